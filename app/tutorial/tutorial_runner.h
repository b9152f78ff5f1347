#pragma once

#include <optional>

#include "app/tutorial/tutorial.h"

namespace Vantor {

/// Runs a step's items one after another. A finished move ends a step, and the last also ends with its last item.
class TutorialRunner {
public:
    /// Starts at once, and stops without a word when the tutorial's stage is cleared.
    void Run(Tutorial& tutorial, std::vector<TutorialStepModel> steps, Callback onFinished);

private:
    void StartStep();
    void StartItem();
    void EndStep();

    Tutorial* tutorial_ = nullptr;
    std::vector<TutorialStepModel> steps_;
    Callback onFinished_;
    std::size_t currentStep_ = 0;
    std::size_t currentItem_ = 0;
    std::optional<Lifetime> step_;
};

}  // namespace Vantor
