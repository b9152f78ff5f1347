// libFuzzer's entry points. CARPOOL_FUZZ_TARGET names the target; scripts/fuzz.py sets it.

#include <cstdlib>
#include <random>

#include "shared/log.h"
#include "tests/fuzz/targets/targets.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

Fuzz::Target target = nullptr;

constexpr std::string_view kOddValues[] = {
    "0",    "1",      "2",          "3",           "4",     "5",    "7",      "-1",    "-2",  "100",
    "1000", "100000", "2147483647", "-2147483648", "1e-30", "1e30", "-1e30",  "1e300", "0.5", "9223372036854775807",
    "null", "true",   "\"\"",       "[]",          "{}",    "[0]",  "[null]", "[{}]",
};

/// The first `"key": value` at or after a place in a JSON text, roughly: brackets inside strings may mislead it.
struct Member {
    // In {"a":1,"b":2} a search from 0 finds the quote that closes a at 3, so begin is 1, value is
    // 5 and end is 6, the comma. When no member follows, all three stay 0, and callers test end
    // for that.
    Member(std::string_view text, std::size_t from) {
        const std::size_t colon = text.find("\":", from);
        if (colon == text.npos || colon == 0 || (begin = text.rfind('"', colon - 1)) == text.npos) return;
        end = value = colon + 2;
        for (int depth = 0; end < text.size(); ++end) {
            if (text[end] == '[' || text[end] == '{') ++depth;
            if (text[end] == ']' || text[end] == '}') --depth;
            // A comma inside nested brackets belongs to the value; a depth below 0 means that the
            // bracket enclosing the member has closed.
            if (depth < 0 || (depth == 0 && text[end] == ',')) break;
        }
    }

    std::size_t begin = 0, value = 0, end = 0;
};

/// Random bytes seldom get past the parser, so this changes a member and leaves the text well-formed.
bool ChangeMember(std::string& text, std::minstd_rand& random) {
    // The text must not be empty, or the remainder divides by zero; the mutator sees to that by
    // asking for a leading brace first.
    const Member to(text, random() % text.size());
    const Member from(text, random() % text.size());
    if (to.end == 0 || from.end == 0) return false;
    const std::string odd(kOddValues[random() % std::size(kOddValues)]);
    // The key keeps its quotes and colon, and both parts are copied before the edit moves any
    // positions.
    const std::string key = text.substr(from.begin, from.value - from.begin);
    const std::string value = text.substr(from.value, from.end - from.value);
    switch (random() % 5) {
        case 0: text.replace(to.value, to.end - to.value, odd); break;
        case 1: text.replace(to.value, to.end - to.value, value); break;
        // With a as the target and b as the source, {"a":1,"b":2} becomes {"a":1,"b":2,"b":2},
        // which tries repeated keys.
        case 2: text.insert(to.end, "," + key + value); break;
        case 3: text.insert(to.end, "," + key + odd); break;
        default:
            const std::size_t digit = text.find_first_of("0123456789", to.value + random() % (to.end - to.value + 1));
            if (digit == text.npos) return false;
            // A number that ends the text gives npos here, and replace cuts the huge count off at
            // the end.
            text.replace(digit, text.find_first_not_of("0123456789.", digit) - digit, odd);
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("CARPOOL_FUZZ_TARGET");
    // An unset variable becomes an empty name, which matches no target, so FindTarget throws and
    // lists the known ones.
    target = Fuzz::FindTarget(name != nullptr ? name : "");
    Jastrel::Shared::Log::SetUp({});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Targets swallow refusals themselves; an exception that gets out of here ends the process,
    // and libFuzzer records the input as a crash.
    target({reinterpret_cast<const char*>(data), size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    std::minstd_rand random(seed);
    std::string text(data, data + size);
    // ChangeMember edits a copy, so data is still intact for the byte mutator when the edit fails
    // or outgrows maxSize. One JSON input in eight goes there regardless.
    if (!text.starts_with('{') || random() % 8 == 0 || !ChangeMember(text, random) || text.size() > maxSize) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    std::copy(text.begin(), text.end(), data);
    return text.size();
}
