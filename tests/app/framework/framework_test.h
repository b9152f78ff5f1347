#pragma once

#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

#include "shared/text.h"
#include "tests/app/support/test_framework.h"

namespace Vantor {

/// A device with a framework that has not started.
struct FrameworkDevice : TestProcess {
    using TestProcess::TestProcess;

    void Start() { AddStartedFramework(*this, services); }
    ScriptedHttp& Http() { return driver.Platform().Http(); }

    /// Hands `call` a lifetime and a callback, and waits for the one answer.
    template <class Result, class Call>
    Result Await(Call call) {
        std::vector<Result> answers;
        const Lifetime waiting;
        call(waiting, [&](const Result& answer) { answers.push_back(answer); });
        driver.WaitUntil([&] { return !answers.empty(); }, "an answer");
        driver.Step(2);
        EXPECT_EQ(answers.size(), 1U);
        return answers.front();
    }

    TestServices services{process};
    ZFramework& framework = AddFramework(services);
    Lifetime life;
};

using Texts = std::vector<std::string>;

inline int CountContaining(const Texts& lines, std::string_view part) {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return Contains(line, part); }));
}

}  // namespace Vantor
