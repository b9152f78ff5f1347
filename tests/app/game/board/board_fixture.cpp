/*
 * Turns a level text into a board that a test can play, with a real session and view but without
 * the rest of the app. TextGame holds the level, the view and the session together, and Open
 * brings them up in a fixed order, from creating the fields to opening the board for taps. From
 * then on each frame updates the session and then the view, until Leave ends the game's Lifetime
 * and takes everything down. Only one game is open at a time.
 */
#include "tests/app/game/board/board_fixture.h"

#include "app/common/model/animation_hashes.h"
#include "app/game/board/creation.h"
#include "engine/scene/camera.h"
#include "gameplay/phases/create_field_helper.h"
#include "gameplay/setup/content_tables.h"
#include "gameplay/setup/headless_player.h"
#include "gameplay/setup/notation/level_text.h"
#include "tests/app/support/asset_services.h"
#include "tests/support/folders.h"

namespace Vantor {
namespace {

constexpr Rect kArea{{-5.4F, -6.8F}, {5.4F, 5.2F}};

// Read from the content folder at the first call and then shared by all games of the process.
const ContentTables& Tables() {
    static const ContentTables tables(Testing::SourceFolder() / "content");
    return tables;
}

// As the intro does, without its pauses.
void ShowFields(BoardView& view) {
    using enum CarStateTypes;
    for (FieldModel* field : view.Game().Model().GameFields()) {
        if (CreateFieldHelper::ShouldCreateField(*field, view.Controller())) view.CreateField(*field);
        // The view is requested whatever the check above decided, since the hiding animation needs
        // one. Such a field skips the loop below, so BLOCKED and SLEEP are not shown on it.
        if (field->HasState(TARPAULIN)) {
            view.CreateField(*field).PlayAnimation(AnimationHashes::kHide);
            field->ShowStatus(TARPAULIN);
            continue;
        }
        for (const CarStateTypes state : {BLOCKED, SLEEP}) {
            if (field->HasState(state)) field->ShowStatus(state);
        }
    }
}

}  // namespace

// Offers just as much of IGame as a board needs. History and advice throw, so a board that starts
// to use them stops the test with a clear message. The seeds are fixed, so the same text plays the
// same way each time.
class BoardFixture::TextGame final : public IGame {
public:
    TextGame(IApplicationServices& services, std::string_view text)
        : level(std::make_shared<Jastrel::Gameplay::Board>(ParseLevelText(text, Tables()))),
          view(BoardViewPeersOf(services), kArea),
          session(*level, CreateHeadlessSettings(*level, Tables(), ParseSeeds(*level, "1,1")), view.Presentation()) {}

    LifetimeRef Life() const override { return lifetime; }
    const std::string& GameId() const override { return id; }
    GameType Type() const override { return GameType::None; }
    int Position() const override { return 0; }
    const Jastrel::Gameplay::Board& Board() const override { return *level; }
    const std::shared_ptr<Jastrel::Gameplay::Board>& SharedBoard() const override { return level; }
    const GameSettings& Settings() const override { return session.Controller().Settings(); }
    const BoardModel& Model() const override { return session.Controller().Model(); }
    GameSession& Session() const override { return session; }
    IPlayedLevel& Controller() const override { return session.Controller(); }
    IBoardView& View() const override { return view; }
    IGameHistory& History() const override { throw std::logic_error("This game keeps no history"); }
    void Advise(std::unique_ptr<ISuggestBoostBehaviour>) override {
        throw std::logic_error("This game takes no advice");
    }
    ISuggestBoostBehaviour* SuggestBoost() const override { return nullptr; }
    StarController& Stars() const override { return session.Stars(); }
    IBoostController& Boost() const override { return session.Boost(); }
    IGarageController& Garage() const override { return session.Garage(); }

    // The session comes first, so the view finds the game model set up.
    void Init() override {
        session.Init();
        view.Init();
    }
    void Start() override { session.Start(); }

    std::string id = "text";
    // The order of these members matters: they are built from top to bottom, and the session takes
    // both the level and the view's presentation. They are destroyed in reverse, so the session
    // goes before what it uses.
    std::shared_ptr<Jastrel::Gameplay::Board> level;
    // Mutable, because the const getters of the interface hand out references that can be changed.
    mutable BoardView view;
    mutable GameSession session;
    Lifetime lifetime;
};

BoardFixture::BoardFixture() : TestProcess({.size = {720, 1280}}) {
    // Must come before the layers are made, which take the prefab service.
    AddAssetServices(services);
    driver.GetScene().GetCamera().SetBackground(Color::Hex(0x7ccf5a));
    layers_ = std::make_unique<Layers>(services.PrefabService(), driver.GetScene().GetCamera());
}

// Closes the game while the driver and services of the base class still exist.
BoardFixture::~BoardFixture() {
    Leave();
}

void BoardFixture::Open(std::string_view levelText) {
    // Lets a test open one board after another without leaving the last one itself.
    Leave();
    scores.clear();
    game_ = std::make_shared<TextGame>(services, levelText);
    // Bound to the game's lifetime, like the update below, so neither outlives the board.
    View().OnDelayedShowScoreRequest().Subscribe(game_->Life(), [this](const auto& fx) { scores.push_back(fx); });
    View().Attach(*game_);
    Session().CreateFields();
    Session().CreateRules();
    View().Build(hud, *layers_);
    game_->Init();
    driver.GetScene().GetCamera().GetNode().SetPosition(Vec2(0));
    ShowFields(View());
    game_->Start();
    Session().OpenForTaps();
    // The session moves first, so the view shows the state of this frame and not of the one
    // before.
    driver.GetRuntime().EachUpdate(game_->Life(), [this](float deltaTime) {
        Session().Update(deltaTime);
        View().Update(deltaTime);
    });
}

// May be called at any time, also twice or with no game open. The lifetime ends first, so that no
// update or score reaches a board that is being taken down, and the game itself is released last.
void BoardFixture::Leave() {
    if (!game_) return;
    game_->lifetime.End();
    View().Destroy();
    Session().Destroy();
    game_.reset();
}

// Only gives the input; the caller has to let frames pass. If the board takes no taps, the
// assertion fails and returns from here alone, so the test goes on without the tap.
void BoardFixture::Send(Point arrow) {
    ASSERT_TRUE(Session().AcceptsTaps());
    Session().OnInput(InputState::Hit, arrow);
    Session().OnInput(InputState::Release, arrow);
}

void BoardFixture::Settle() {
    driver.WaitUntil([this] { return Session().IsAtRest(); }, "the board to rest");
}

// Needs an open game. The reference holds until the next Leave or Open.
BoardView& BoardFixture::View() const {
    return game_->view;
}

GameSession& BoardFixture::Session() const {
    return game_->session;
}

// Throws both when the cell has no field and when its field has no view, so the result can be used
// without a check.
FieldView& BoardFixture::FieldAt(Point cell) const {
    const FieldModel* const model = game_->Model().GetField(cell);
    FieldView* const view = model ? View().FindField(*model) : nullptr;
    if (view == nullptr) throw std::runtime_error("Nothing is shown on that cell");
    return *view;
}

// Checks both directions: each field that should be shown has a view within 0.02 of its cell, and
// the number of nodes equals the views found, so a leftover node is noticed. It is meant for a
// board at rest, since moving fields are off their cells.
void BoardFixture::ExpectFieldsInPlace() const {
    int shown = 0;
    for (const FieldModel* field : game_->Model().GameFields()) {
        const FieldView* const view = View().FindField(*field);
        EXPECT_TRUE(view || !CreateFieldHelper::ShouldCreateField(*field, game_->Controller())) << field->ToString();
        if (view == nullptr) continue;
        ++shown;
        EXPECT_LT(glm::distance(Vec2(view->Go().Position()), View().PositionOf(field->Position())), 0.02F)
            << field->ToString();
    }
    EXPECT_EQ(View().Fields().ChildCount(), shown) << "a field that has gone is still shown";
}

void BoardFixture::Screenshot(std::string_view name) {
    driver.SaveScreenshot(Testing::BuildFolder() / "screenshots" / (std::string(name) + ".png"));
}

}  // namespace Vantor
