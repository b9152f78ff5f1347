/*
 * Plays one level as a newcomer would and keeps track of what the taps cost. Taps from the script,
 * from the caller and from the simulated player all end in Note, which records them and updates
 * the number of moves needed. The simulated player scores each free arrow with ForecastTap and
 * adds chance, drawn from a generator that the temper seeds.
 */
#include "tools/levels/play/first_time_game.h"

#include "gameplay/tutorial/tutorial_script.h"
#include "shared/random.h"
#include "tools/levels/play/forecast.h"

namespace Levels {
namespace {

constexpr double kBlunderChance = 0.06;
constexpr double kMisjudgement = 1.5;
// Runs of five give moves back, so a game could go on for ever.
constexpr size_t kMostTaps = 200;

// Needs at least one free arrow, which PlayToTheEnd checks beforehand.
Point ChooseArrow(HeadlessPlayer& player, Skill skill, SubtractiveRandom& whim) {
    const std::vector<Point> arrows = player.FreeArrows();
    if (skill == Skill::Random || whim.NextDouble() < kBlunderChance) return RandomElement(arrows, whim);

    const Glance glance(player.Controller());
    const Car car = player.Session().NextCar();
    Point best;
    double bestWorth = std::numeric_limits<double>::lowest();
    for (const Point arrow : arrows) {
        // The error is below 1.5 and never negative, so an arrow forecast at 9 can beat one at 10,
        // but one at 8 cannot.
        const double worth = ForecastTap(glance, car, arrow) + kMisjudgement * whim.NextDouble();
        if (worth > bestWorth) {
            best = arrow;
            bestWorth = worth;
        }
    }
    return best;
}

}  // namespace

GameSettings FirstTimeSettings(const LevelLibrary& library, const Board& level, std::string_view seed, int garageSeed) {
    GameSettings settings = CreateHeadlessSettings(level, library.Tables(), ParseSeeds(level, seed, garageSeed));
    if (level.position < 0) settings.garage = FeatureStatus::Active;  // events open after the garage
    settings.isBoostTutorial = true;                                  // only a script selects boosters here
    return settings;
}

// Members are set up in the order of their declaration: the intro reads tutorial_, and the move
// counts read player_. Keep that order in the header.
FirstTimeGame::FirstTimeGame(const LevelLibrary& library, const Board& level, GameSettings settings,
                             const HeadlessPlayer::Intro& intro)
    : tutorial_(library.Tutorials().Find(level.id)),
      // The tutorial takes over the car supply when the level starts, before anything of its intro lands.
      player_(level, std::move(settings), {.keepLog = false},
              [this, &intro](GameSession& session) {
                  if (tutorial_) OverridePredefinedColors(session.Controller().ColorController(), *tutorial_);
                  if (intro) intro(session);
              }),
      movesAtStart_(player_.MovesLeft()),
      movesBeforeTap_(movesAtStart_) {}

void FirstTimeGame::PlayScript(ScriptChecks checks) {
    if (tutorial_) PlayTutorialScript(player_, *tutorial_, [this](Point tap) { Note(tap); }, checks);
}

bool FirstTimeGame::Tap(Point cell) {
    if (!player_.Tap(cell)) return false;
    Note(cell);
    return true;
}

void FirstTimeGame::PlayToTheEnd(Skill skill, int temper) {
    SubtractiveRandom whim(temper);
    // Taps made before this call, the script's included, count towards the limit.
    while (player_.Result() == GameResult::Playing && taps_.size() < kMostTaps) {
        if (player_.FreeArrows().empty() || !Tap(ChooseArrow(player_, skill, whim))) return;
    }
}

void FirstTimeGame::Note(Point tap) {
    taps_.push_back(tap);
    // A tap needs one move more than were spent before it. From 20 moves with 17 left, this tap
    // needs 20 - 17 + 1 = 4. The maximum stays when a run gives moves back, as those came too late
    // for the earlier taps.
    movesNeeded_ = std::max(movesNeeded_, movesAtStart_ - movesBeforeTap_ + 1);
    movesBeforeTap_ = player_.MovesLeft();
    if (report_) report_(tap);
}

}  // namespace Levels
