import pathlib
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "scripts"))
import check_constants  # noqa: E402

SOURCE = """\
#include "a.h"
namespace Vantor {
constexpr int kTick = 500;
constexpr int DOWNLOAD_INTERVAL = 5;
const std::string ExpireOffset = "1";
inline constexpr float dogMoveDuration{0.5f};
const char* pointer = "moves";
const char* const kText = "a;b{c}";
constexpr std::array<int, 2> table = {1, 2};
// constexpr int inComment = 1;
enum class Kind { first, second };
int Counted(int value) {
    constexpr int local = 2;
    static const int alsoLocal = 3;
    return value * local;
}
struct Record {
    static constexpr int kCount = 3;
    static constexpr int maxCount = 4;
    static const int limit;
    const int member_;
    constexpr int Twice() const { return 2; }
    struct Inner {
        static constexpr char nested = 'x';
    };
};
template <class T>
class Holder {
    static constexpr bool kReady = true;
    static std::size_t Slot() {
        static const std::size_t slot = 1;
        return slot;
    }
};
namespace {
constexpr RefilledCounter fuels{&GamerStats::fuels, &GamerStats::lastFuelTime};
}  // namespace
}  // namespace Vantor
"""


class CheckConstants(unittest.TestCase):
    def test_names_each_misnamed_constant_of_a_namespace_or_a_class(self):
        with tempfile.TemporaryDirectory() as folder:
            path = pathlib.Path(folder) / "constants.h"
            path.write_text(SOURCE)
            self.assertEqual(list(check_constants.misnamed(path)),
                             [(4, "DOWNLOAD_INTERVAL"), (5, "ExpireOffset"), (6, "dogMoveDuration"), (9, "table"),
                              (19, "maxCount"), (20, "limit"), (24, "nested"), (36, "fuels")])

    def test_every_constant_of_the_tree_is_named_kName(self):
        found = [f"{path.relative_to(ROOT)}:{line}: {name}" for path in check_constants.sources(ROOT)
                 for line, name in check_constants.misnamed(path)]
        self.assertEqual(found, [])


if __name__ == "__main__":
    unittest.main()
