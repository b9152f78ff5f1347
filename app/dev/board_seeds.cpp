#include "app/dev/board_seeds.h"

#include <fmt/format.h>

#include "app/contracts/startup/http_requests.h"
#include "app/contracts/startup/i_http_service.h"
#include "app/contracts/state/i_boards_data_service.h"
#include "app/dev/running_level.h"
#include "app/model/content/settings.h"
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
constexpr int kDefaultSettings = -1;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The part before the first comma of each seed that has one.
void ParseSeeds(const std::optional<std::vector<std::string>>& seeds, std::vector<std::string>& boardSeeds) {
    if (!seeds) return;
    for (const std::string& seed : *seeds) {
        if (const std::size_t comma = seed.find(','); comma != std::string::npos)
            boardSeeds.push_back(seed.substr(0, comma));
    }
}

int RandomStateFieldsCount(const std::vector<FieldData>& fields) {
    return static_cast<int>(std::count_if(fields.begin(), fields.end(), [](const FieldData& field) {
        return field.HasStatus(CarStateTypes::RANDOM_COLOR) || field.HasStatus(CarStateTypes::RANDOM_DIRECTION);
    }));
}

void CheckNumeric(const std::string& seed, std::vector<WrongSeed>& wrong) {
    if (!std::all_of(seed.begin(), seed.end(), IsDigit)) return wrong.push_back({seed, "Not numeric"});
    if (!ParseInt(seed)) wrong.push_back({seed, "Couldn't be parsed to int"});
}

// A seed of another length than two digits a random car would have its pairs read past its end, or not all read.
void CheckPairs(const std::string& seed, const BoardData& data, const std::vector<Car>& cars,
                std::vector<WrongSeed>& wrong) {
    std::vector<int> digits;
    for (const char c : seed) {
        if (IsDigit(c)) digits.push_back(c - '0');
    }
    const int randomCars = RandomStateFieldsCount(data.fields);
    if (digits.size() != static_cast<std::size_t>(randomCars) * 2)
        return wrong.push_back({seed, "Length does not match random cars count"});
    const std::vector<CarRandom>& pool = data.randomness.inPool;
    for (int i = 0; i < randomCars; ++i) {
        const int carId = digits[2 * i];
        if (std::none_of(cars.begin(), cars.end(), [carId](const Car& car) { return car.id == carId; }))
            wrong.push_back({seed, fmt::format("No car with index:{}", carId)});
        const int direction = digits[2 * i + 1];
        if (direction < 1 || direction > 4)
            wrong.push_back({seed, fmt::format("Can't parse direction at index: {}", 2 * i + 1)});
        if (!pool.empty() &&
            std::none_of(pool.begin(), pool.end(), [carId](const CarRandom& car) { return car.type == carId; }))
            wrong.push_back({seed, fmt::format("No car in pool:{}", carId)});
    }
}

void LogWrongSeed(int testId, const Board& board, const WrongSeed& wrong) {
    Log::Warning(fmt::format("Wrong seed in test {}, board {} (id {}){}: {}", testId, board.name.value_or(""), board.id,
                             wrong.seed.empty() ? "" : ", seed " + wrong.seed, wrong.reason));
}

void CheckTest(ICarServices& services, int testId) {
    services.HttpService().Send(
        services.Life(), GetSettingsRequest(testId),
        [&services, testId](GetSettingsRequest& request) {
            const auto settings = JSON::Parse<Settings>(Decompress(request.bytes));
            const std::vector<Car> cars = GameplayPrefabUtils::GetCars();
            for (const std::shared_ptr<Board>& board : settings.boards.value_or(Rows<Board>{})) {
                const auto& data = board->GetBoardDataSafe(
                    [&services](const Board& wanted) { return services.BoardsDataService().GetData(wanted.id); });
                if (!data) {
                    LogWrongSeed(testId, *board, {"", "The board's contents could not be loaded"});
                    continue;
                }
                for (const WrongSeed& wrong : CheckBoardSeeds(*board, *data, cars)) LogWrongSeed(testId, *board, wrong);
            }
        },
        [](int) {});
}

}  // namespace

std::vector<WrongSeed> CheckBoardSeeds(const Board& board, const BoardData& data, const std::vector<Car>& cars) {
    std::vector<std::string> boardSeeds;
    ParseSeeds(board.easySeeds, boardSeeds);
    ParseSeeds(board.regularSeeds, boardSeeds);
    std::vector<WrongSeed> wrong;
    for (const std::string& seed : boardSeeds) {
        if (seed.size() <= kLongestNumericSeed) {
            CheckNumeric(seed, wrong);
        } else {
            CheckPairs(seed, data, cars, wrong);
        }
    }
    if (!board.gamesRequiredToChangeSeed || board.gamesRequiredToChangeSeed->size() != 1)
        wrong.push_back({"", "Expected gamesRequiredToChangeSeed length to be 1 board without boards"});
    return wrong;
}

void CheckSeeds(ICarServices& services) {
    services.HttpService().Send(
        services.Life(), GetAvailableTestsRequest(),
        [&services](GetAvailableTestsRequest& request) {
            for (const AbTest& test : request.tests) CheckTest(services, test.id);
            CheckTest(services, kDefaultSettings);
        },
        [](int) {});
}

void BoardSeedDebugView::Init(ICarServices& services) {
    services_ = &services;
    seedText_ = GetNode().At("SafeArea/SeedText").Require<Label>();
    boardVerText_ = GetNode().At("SafeArea/BoardVerText").Require<Label>();
    services.PlayService().OnStart().Subscribe(Life(), [this](IGame&) { RefreshView(); });
    RefreshView();
}

void BoardSeedDebugView::RefreshView() {
    const std::shared_ptr<IGame> game = RunningLevel(services_);
    seedText_->SetText(game ? game->Settings().seeds.board : "");
    boardVerText_->SetText(game ? fmt::format("board ver: {}", game->Board().boardVersion) : "");
}

// Clear of the notch and the rounded corners, as the HUD is.
void BoardSeedDebugView::OnStart() {
    const Rect safe = GetScene().GetCamera().SafeArea();
    const Vec2 screen = GetScene().GetCamera().ScreenSize();
    GetNode().At("SafeArea").SetAnchors(safe.min / screen, safe.max / screen);
}

}  // namespace Vantor
