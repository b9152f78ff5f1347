/*
 * Checks what winning a level does to scores, the frontier, coins, stars and the leaderboard. Win
 * builds a WonGame that already holds the wanted score and hands it to the level service, and the
 * endless modes take the same kind of game. The star race and the leaderboard are replaced by logs
 * that the fixture creates before Start. In the score list a -1 is an open level that has not been
 * won.
 */
#include "app/game/contracts/i_game.h"
#include "app/play/contracts/i_endless_levels_service.h"
#include "app/play/contracts/i_level_score_service.h"
#include "gameplay/score/i_score_controller.h"
#include "gameplay/setup/game_session.h"
#include "gameplay/setup/notation/level_text.h"
#include "tests/app/play/economy_fixture.h"
#include "tests/app/support/absent/empty_events.h"
#include "tests/app/support/absent/empty_live_ops.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

/// A board's header, and rules that have counted a score.
class WonGame final : public IGame {
public:
    WonGame(ICarServices& services, int position, int score)
        : board_(services.BoardService().GetBoard(position)),
          session_(ParseLevelText("> . R R #", services.SettingsService()), OnePointPerCar(), nothingShown_) {
        // Fields come first and the rules next, since the score is added through the controller of
        // the finished set-up.
        session_.CreateFields();
        session_.CreateRules();
        Controller().ScoreController().AddMultiple(ScoreType::RUSH_HOUR, score);
    }

    LifetimeRef Life() const override { return Controller().Life(); }
    GameType Type() const override { return GameType::RegularGame; }
    int Position() const override { return board_->position; }
    const Jastrel::Gameplay::Board& Board() const override { return *board_; }
    const std::shared_ptr<Jastrel::Gameplay::Board>& SharedBoard() const override { return board_; }
    const GameSettings& Settings() const override { return Controller().Settings(); }
    const BoardModel& Model() const override { return Controller().Model(); }
    GameSession& Session() const override { return session_; }
    IPlayedLevel& Controller() const override { return session_.Controller(); }
    StarController& Stars() const override { return session_.Stars(); }
    IBoostController& Boost() const override { return session_.Boost(); }
    IGarageController& Garage() const override { return session_.Garage(); }
    void Init() override { session_.Init(); }
    void Start() override { session_.Start(); }
    // The members that throw are ones a win has no need of, so a call to one fails the test at
    // once.
    const std::string& GameId() const override { throw std::logic_error("This game has no id"); }
    IBoardView& View() const override { throw std::logic_error("This game has no view"); }
    IGameHistory& History() const override { throw std::logic_error("This game has no history"); }
    void Advise(std::unique_ptr<ISuggestBoostBehaviour>) override {
        throw std::logic_error("This game takes no advice");
    }
    ISuggestBoostBehaviour* SuggestBoost() const override { return nullptr; }

private:
    // At one point for a car, the count passed to AddMultiple is the score itself: 1999 cars give
    // 1999 points.
    static GameSettings OnePointPerCar() {
        GameSettings settings{.seeds = {.board = "1"}};
        settings.scores.emplace_back().type = ScoreType::RUSH_HOUR;
        settings.scores.back().points = 1;
        return settings;
    }

    std::shared_ptr<Jastrel::Gameplay::Board> board_;
    // Declared before session_, because members are built in this order and the session is given
    // this object.
    GamePresentation nothingShown_;
    // Mutable, because the const getters above hand out parts of the session that can be changed.
    mutable GameSession session_;
};

struct StarRaceLog : EmptyLiveOpsService {
    struct Race : EmptyStarRace {
        void GainStars(int stars) override { gains.push_back(stars); }
        std::vector<int> gains;
    };

    IStarRace& StarRace() override { return race; }
    Race race;
};

struct LeaderboardLog : EmptyLeaderboardService {
    // Keeps the value and leaves the response handler uncalled, so no answer reaches the caller.
    void PostScoreAdditive(LifetimeRef, int value, ResponseHandler<int>) override { posts.push_back(value); }
    std::vector<int> posts;
};

class Levels : public EconomyFixture {
protected:
    void Win(int position, int score) { services.LevelService().LevelWon(WonGame(services, position, score)); }

    // These references lead into the logs, so a test sees new entries without asking the services
    // again.
    const std::vector<int>& starGains = services.Create<ILiveOpsService, StarRaceLog>().race.gains;
    const std::vector<int>& posts = services.Create<ILeaderboardService, LeaderboardLog, GrandPrixSlot>().posts;
};

TEST_F(Levels, AFirstWinPaysAndOpensTheNextWhileAReplayOnlyImprovesTheScore) {
    Start();
    std::vector<int> heard;
    // Conquered levels are stored as negative numbers, so one list shows the order of both events.
    services.LevelService().OnLevelConquered().Subscribe(services.Life(), [&](int level) { heard.push_back(-level); });
    services.LevelService().OnLevelChanged().Subscribe(services.Life(), [&](int level) { heard.push_back(level); });
    Win(1, 1999);
    Reload();
    EXPECT_THAT(State().playerProgress.scores, ElementsAre(1999, -1));

    Win(1, 3000);
    Win(1, 2000);
    EXPECT_THAT(State().playerProgress.scores, ElementsAre(3000, -1));
    // The race gets the stars gained, not those reached. 1999 is below the second star at 2000 and
    // gives 1, a score of 3000 then adds 2, and the lower replay adds 0.
    EXPECT_THAT(starGains, ElementsAre(1, 2, 0));
    EXPECT_THAT(heard, ElementsAre(2, -1));
    EXPECT_EQ(State().stats.coins, 110);

    SetLevel(kHardLevel);
    Win(kHardLevel, 0);
    EXPECT_EQ(State().stats.coins, 135);
}

TEST_F(Levels, FinishingAnEpisodeLeavesItsRewardToClaim) {
    Start();
    // Level 15 ends the first of the two episodes, so a win on 14 must leave the flag alone.
    SetLevel(14);
    Win(14, 1000);
    EXPECT_FALSE(State().isEpisodeRewardUnclaimed);
    Win(15, 1000);
    Reload();
    EXPECT_TRUE(State().isEpisodeRewardUnclaimed);
}

TEST_F(Levels, TheFrontierMovesBothWaysAndLockedLevelsTakeNoScore) {
    Start();
    ILevelScoreService& scores = services.LevelScore();
    const auto& changes = Record(services.LevelService().OnLevelChanged());
    scores.SetScore(5000, 1);
    services.LevelService().UnlockLevelsAndSetStars(4, 2);
    // Nine stars for level 3 are cut to three, which is stored as a score of 3000. Level 2 got its
    // 2000 from the two stars given while unlocking, and level 1 keeps its better 5000.
    scores.SetStars(9, 3);
    EXPECT_THAT(State().playerProgress.scores, ElementsAre(5000, 2000, 3000, -1));

    services.LevelService().UnlockLevelsAndSetStars(2, 3);
    // Position 0 does not exist and level 3 is locked again, so neither score is taken.
    scores.SetScore(1000, 0);
    scores.SetScore(1000, 3);
    EXPECT_THAT(State().playerProgress.scores, ElementsAre(5000, 2000));
    // The same level can be announced more than once in a row, so a listener must bear repeats.
    EXPECT_THAT(changes, ElementsAre(4, 4, 4, 2, 2));
    EXPECT_EQ(scores.GetPlayerScore(3), 0);
    EXPECT_EQ(scores.GetStarCount(99, 5000), 0);
}

TEST_F(Levels, BeyondTheMapBothModesGoRoundOneCycle) {
    Start([](Settings& settings) {
        for (const int id : {7, kHardLevel, 9}) {
            EnsureRows(settings.endlessLevels).emplace_back(std::make_shared<EndlessLevelModel>())->boardId = id;
        }
    });
    IEndlessLevelsService& endless = services.EndlessLevels();
    SetLevel(kLastLevel);
    EXPECT_FALSE(endless.IsActive());
    SetLevel(kLastLevel + 1);
    EXPECT_TRUE(endless.IsActive());

    // Progress goes round the three boards: 7 modulo 3 is 1, the hard board, which pays 25.
    State().endlessLevelsProgress = 7;
    endless.Won(WonGame(services, endless.Board()->position, 1000));
    EXPECT_EQ(State().stats.coins, 125);
    IEndlessLevelsService& grandPrix = services.GrandPrixEndlessLevels();
    // Both modes share one progress. It is now 8, which is the third board, a regular one that
    // pays 10. This win makes it 9 and the cycle is back at board 7.
    grandPrix.Won(WonGame(services, grandPrix.Board()->position, 3000));

    Reload();
    EXPECT_EQ(State().stats.coins, 135);
    EXPECT_EQ(endless.Board()->id, 7);
    EXPECT_THAT(starGains, ElementsAre(1, 3));
    // The stars of both wins go to the star race, but only the Grand Prix win is posted to the
    // leaderboard.
    EXPECT_THAT(posts, ElementsAre(3));
}

TEST_F(Levels, WithoutEndlessBoardsThereIsNothingToPlay) {
    Start();
    SetLevel(kLastLevel + 1);
    // The fixture cleared the endless levels and nothing adds one here, so a caller must expect
    // null even beyond the map.
    EXPECT_EQ(services.EndlessLevels().Board(), nullptr);
    EXPECT_NO_THROW(services.EndlessLevels().Play(0)) << "this container has no play service to ask";
}

}  // namespace
}  // namespace Vantor
