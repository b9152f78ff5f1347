/*
 * Checks the board seeds found in downloaded settings, and shows the seed of the running level on
 * screen. CheckSeeds asks for the tests, and the answer leads to one settings request per test;
 * the boards in each answer go through CheckBoardSeeds, and its findings end up in the log. The
 * Assert functions neither throw nor stop anything: they append to the list they are given, so one
 * seed can have several findings. The debug view is independent of all this and reads the running
 * level when it is set up and when play starts.
 */
#include "app/dev/board_seeds.h"

#include <fmt/format.h>

#include "app/content/model/settings.h"
#include "app/dev/running_level.h"
#include "app/startup/contracts/http_requests.h"
#include "app/startup/contracts/i_http_service.h"
#include "app/state/contracts/i_boards_data_service.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "gameplay/field/gameplay_prefab_utils.h"
#include "shared/log.h"
#include "shared/storage/compression.h"
#include "shared/storage/json.h"
#include "shared/text.h"

namespace Vantor {
namespace {

constexpr std::size_t kLongestNumericSeed = 3;
// Stands in for a test's id when the default settings are requested, so their warnings name test
// -1.
constexpr int kDefaultSettings = -1;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The part before the first comma of each seed that has one.
void ParseSeeds(const std::optional<std::vector<std::string>>& seeds, std::vector<std::string>& boardSeeds) {
    if (!seeds) return;
    for (const std::string& seed : *seeds) {
        // "123,9" gives "123". A seed that begins with a comma gives an empty one, which goes on
        // to the checks for short seeds.
        if (const std::size_t comma = seed.find(','); comma != std::string::npos)
            boardSeeds.push_back(seed.substr(0, comma));
    }
}

int RandomStateFieldsCount(const std::vector<FieldData>& fields) {
    return static_cast<int>(std::count_if(fields.begin(), fields.end(), [](const FieldData& field) {
        // A field with both statuses is still one random car and counts once.
        return field.HasStatus(CarStateTypes::RANDOM_COLOR) || field.HasStatus(CarStateTypes::RANDOM_DIRECTION);
    }));
}

void AssertIsNumeric(const std::string& seed, std::vector<WrongSeed>& wrong) {
    // A minus sign is no digit, so "-5" is listed here. An empty seed passes, because all_of holds
    // for an empty range.
    if (!std::all_of(seed.begin(), seed.end(), IsDigit)) wrong.push_back({seed, "Not numeric"});
}

void AssertCanBeParsedToInt(const std::string& seed, std::vector<WrongSeed>& wrong) {
    if (!ParseInt(seed)) wrong.push_back({seed, "Couldn't be parsed to int"});
}

// The result points into `cars`, so it holds only while that vector is unchanged; null means that
// no car has the id.
const Car* FindFirstCarWithId(const std::vector<Car>& cars, int id) {
    const auto car = std::find_if(cars.begin(), cars.end(), [id](const Car& candidate) { return candidate.id == id; });
    return car != cars.end() ? &*car : nullptr;
}

void AssertInPoolCars(const std::string& seed, const BoardData& data, int colorId, std::vector<WrongSeed>& wrong) {
    const std::vector<CarRandom>& pool = data.randomness.inPool;
    // An empty pool sets no limit, so any car passes.
    if (!pool.empty() &&
        std::none_of(pool.begin(), pool.end(), [colorId](const CarRandom& car) { return car.type == colorId; }))
        wrong.push_back({seed, fmt::format("No car in pool:{}", colorId)});
}

// A seed of another length than two digits a random car would have its pairs read past its end, or not all read.
void AssertBoardCanBeCreated(const std::string& seed, const BoardData& data, const std::vector<Car>& cars,
                             std::vector<WrongSeed>& wrong) {
    std::vector<int> digits;
    for (const char c : seed) {
        // Other characters are skipped without a finding: "1a32b4" is checked as 1, 3, 2, 4.
        if (IsDigit(c)) digits.push_back(c - '0');
    }
    const int randomCars = RandomStateFieldsCount(data.fields);
    // Returns at once, since the loop below would otherwise index past `digits`.
    if (digits.size() != static_cast<std::size_t>(randomCars) * 2)
        return wrong.push_back({seed, "Length does not match random cars count"});
    // With two random cars, "1325" reads as car 1 with direction 3 and car 2 with direction 5. The
    // second is reported at index 2 * 1 + 1 = 3, which counts digits and not characters of the
    // seed. One digit per id means that only cars 0 to 9 can be named.
    for (int i = 0; i < randomCars; ++i) {
        const int carId = digits[2 * i];
        if (FindFirstCarWithId(cars, carId) == nullptr)
            wrong.push_back({seed, fmt::format("No car with index:{}", carId)});
        const int direction = digits[2 * i + 1];
        if (direction < 1 || direction > 4)
            wrong.push_back({seed, fmt::format("Can't parse direction at index: {}", 2 * i + 1)});
        AssertInPoolCars(seed, data, carId, wrong);
    }
}

void AssertBoardRequiredSeeds(const Board& board, std::vector<WrongSeed>& wrong) {
    // A missing list is as wrong as one of another length. The finding has no seed, as it concerns
    // the whole board.
    if (!board.gamesRequiredToChangeSeed || board.gamesRequiredToChangeSeed->size() != 1)
        wrong.push_back({"", "Expected gamesRequiredToChangeSeed length to be 1 board without boards"});
}

void LogWrongSeed(int testId, const Board& board, const WrongSeed& wrong) {
    Log::Warning(fmt::format("Wrong seed in test {}, board {} (id {}){}: {}", testId, board.name.value_or(""), board.id,
                             wrong.seed.empty() ? "" : ", seed " + wrong.seed, wrong.reason));
}

void CheckTest(ICarServices& services, int testId) {
    services.HttpService().Send(
        services.Life(), GetSettingsRequest(testId),
        [&services, testId](GetSettingsRequest& request) {
            Settings settings;
            try {
                // Both unpacking and parsing may throw. Either one costs only this test its check,
                // and the exception does not leave the callback.
                settings = JSON::Parse<Settings>(Decompress(request.bytes));
            } catch (const std::exception&) {
                return Log::Warning(fmt::format("Seeds of test {} not checked: Settings not in binary format", testId));
            }
            const std::vector<Car>& cars = GameplayPrefabUtils::GetCars();
            // Settings without boards give an empty list, so nothing is checked and nothing is
            // logged.
            for (const std::shared_ptr<Board>& board : settings.boards.value_or(Rows<Board>{})) {
                const auto& data = board->GetBoardDataSafe(
                    [&services](const Board& wanted) { return services.BoardsDataService().GetData(wanted.id); });
                if (!data) {
                    LogWrongSeed(testId, *board, {"", "The board's contents could not be loaded"});
                    // Without its contents the random cars cannot be counted, so this board is
                    // passed over and the others are still checked.
                    continue;
                }
                for (const WrongSeed& wrong : CheckBoardSeeds(*board, *data, cars)) LogWrongSeed(testId, *board, wrong);
            }
        },
        [](int) {});
}

void OnTestsGet(ICarServices& services, const std::vector<AbTest>& tests) {
    for (const AbTest& test : tests) CheckTest(services, test.id);
    // Asked for even when the list of tests is empty. If the list itself fails to download, this
    // function does not run, and the defaults go unchecked too.
    CheckTest(services, kDefaultSettings);
}

}  // namespace

std::vector<WrongSeed> CheckBoardSeeds(const Board& board, const BoardData& data, const std::vector<Car>& cars) {
    std::vector<std::string> boardSeeds;
    ParseSeeds(board.easySeeds, boardSeeds);
    ParseSeeds(board.regularSeeds, boardSeeds);
    std::vector<WrongSeed> wrong;
    for (const std::string& seed : boardSeeds) {
        // The length alone picks the format: "321" must be a number, while "1324" must be digit
        // pairs.
        if (seed.size() <= kLongestNumericSeed) {
            AssertIsNumeric(seed, wrong);
            AssertCanBeParsedToInt(seed, wrong);
        } else {
            AssertBoardCanBeCreated(seed, data, cars, wrong);
        }
    }
    // Runs once per board whatever its seeds, so a board without any can still have a finding.
    AssertBoardRequiredSeeds(board, wrong);
    return wrong;
}

void CheckSeeds(ICarServices& services) {
    services.HttpService().Send(
        services.Life(), GetAvailableTestsRequest(),
        [&services](GetAvailableTestsRequest& request) { OnTestsGet(services, request.tests); }, [](int) {});
}

void BoardSeedDebugView::Init(ICarServices& services) {
    // The service pointer and both labels must be set before RefreshView, which uses all three.
    services_ = &services;
    seedText_ = GetNode().At("SafeArea/SeedText").Require<Label>();
    boardVerText_ = GetNode().At("SafeArea/BoardVerText").Require<Label>();
    // The subscription is tied to the view's own Life(), as the callback captures `this`.
    services.PlayService().OnStart().Subscribe(Life(), [this](IGame& game) { OnPlayServiceStart(game); });
    RefreshView();
}

void BoardSeedDebugView::RefreshView() {
    // Asks anew on each call instead of keeping the game, so both labels are cleared when no level
    // is running.
    const std::shared_ptr<IGame> game = RunningLevel(services_);
    seedText_->SetText(game ? game->Settings().seeds.board : "");
    boardVerText_->SetText(game ? fmt::format("board ver: {}", game->Board().boardVersion) : "");
}

// Clear of the notch and the rounded corners, as the HUD is.
void BoardSeedDebugView::OnStart() {
    const Rect safe = GetScene().GetCamera().SafeArea();
    const Vec2 screen = GetScene().GetCamera().ScreenSize();
    // Anchors are fractions of the screen: a safe area from x = 100 to 1900 on a screen 2000 wide
    // gives 0.05 and 0.95.
    GetNode().At("SafeArea").SetAnchors(safe.min / screen, safe.max / screen);
}

}  // namespace Vantor
