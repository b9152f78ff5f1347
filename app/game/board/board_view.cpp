/*
 * Runs one board from its layout to its end. `Attach` lays out the cells and makes the root nodes,
 * `Build` adds the HUD, the ground and the fixed fields, and `Init` wires the presentation;
 * `Update` then runs frame by frame until `Destroy`. Field views are kept in a map by the address
 * of their model, and the presentation, the animators and the rules reach them through it.
 * `game_`, `hud_` and `wasDestroyed_` record how far the board has come, and the methods check
 * them before they touch what may not exist.
 */
#include "app/game/board/board_view.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <glm/trigonometric.hpp>

#include "app/assets/prefab_service.h"
#include "app/common/model/prefab_utils.h"
#include "app/game/board/board_presentation.h"
#include "app/game/board/fields/idle_animation_controller.h"
#include "app/game/board/fields/police_glow.h"
#include "app/game/board/ground.h"
#include "app/game/board/trail_animator.h"
#include "app/game/contracts/i_game_hud.h"
#include "app/ui/contracts/i_layers.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "gameplay/board/i_board_view_base.h"
#include "gameplay/field/gameplay_prefab_utils.h"
#include "gameplay/phases/create_field_helper.h"
#include "gameplay/phases/i_move_controller.h"
#include "gameplay/setup/game_session.h"

namespace Vantor {

// The audio service is fetched here, so it must exist by the time a view is made, though the
// factory may be older. The presentation receives a view without a game and may only keep the
// reference for now.
BoardView::BoardView(const BoardViewPeers& peers, Rect area)
    : peers_(peers), area_(area), screen_(peers.scene.GetCamera().ScreenSize()), lifetime_(peers.lifetime) {
    sounds_ = std::make_unique<GameSounds>(peers_.rx, *peers_.audio, lifetime_);
    presentation_ = std::make_unique<BoardPresentation>(*this);
}

// Without `Destroy` before it the services may be gone, so nothing goes back to a pool.
BoardView::~BoardView() {
    // Ending the life comes first, so that tweens and subscriptions bound to it stop before their
    // nodes go. Without a game there are no roots, and `tileCreator_` is still empty and must not
    // be dereferenced.
    lifetime_.End();
    if (game_ == nullptr || wasDestroyed_) return;
    for (const Node root : {fields_, effects_, tileCreator_->GetBackground()}) root.Destroy();
}

GamePresentation& BoardView::Presentation() {
    return *presentation_;
}

IGame& BoardView::Game() const {
    if (game_ == nullptr) throw std::logic_error("The board view has no game yet");
    return *game_;
}

IGameHud& BoardView::Hud() const {
    if (hud_ == nullptr) throw std::logic_error("The board view is not built yet");
    return *hud_;
}

// `game_` is set last because the destructor and `Destroy` take it as the sign that the tile
// creator and both roots exist.
void BoardView::Attach(IGame& game) {
    const Point dimension = game.Model().Dimension();
    positionProvider_.emplace(Vantor::PositionProvider::FitWithKerb(area_, dimension), dimension);
    tileCreator_.emplace(peers_.prefabs, peers_.sprites, *positionProvider_);
    fields_ = peers_.prefabs.New("Fields");
    effects_ = peers_.prefabs.New("Effects");
    game_ = &game;
}

void BoardView::Build(IGameHud& hud, ILayers& layers) {
    hud_ = &hud;
    CreateGround(*this);
    ShowFixtures();

    idleAnimations_ = std::make_unique<IdleAnimationController>(*this);
    Controller().MoveController().OnMoveFinished().Subscribe(lifetime_, [this] { RefreshIdleAnimations(); });
    Game().Session().View().OnScoreRefresh().Subscribe(lifetime_, [this] { textController_.Refresh(); });

    // The intro slides it onto the board.
    MoveCameraTo(layers.Dimensions().x);
}

// What the intro does not drop in. An obstacle of several cells is drawn once, by the field that it began as.
void BoardView::ShowFixtures() {
    for (FieldModel* field : Game().Model().GameFields()) {
        // An obstacle that starts at (2, 3) and also covers (3, 3) has a field in both cells. The
        // one at (3, 3) has a different start position and is skipped, so the picture appears
        // once.
        const bool isFiller = field->HasNoAsset() || field->StartPosition().position != field->Position();
        if (isFiller || field->IsWagon() || CreateFieldHelper::ShouldCreateField(*field, Game().Controller())) continue;
        CreateField(*field);
    }
}

void BoardView::Init() {
    presentation_->Init();
}

void BoardView::Update(float deltaTime) {
    if (wasDestroyed_) return;
    FollowScreen();
    if (idleAnimations_) idleAnimations_->Update(deltaTime);
}

// The screen has changed its shape: the camera shows the board where the HUD now leaves room for it, as a board laid
// out on this screen would stand. The HUD is laid out anew at the end of a frame, so this waits for the next one.
void BoardView::FollowScreen() {
    Camera& camera = peers_.scene.GetCamera();
    if (hud_ == nullptr || camera.ScreenSize() == screen_) {
        screenChanged_ = false;
        return;
    }
    // The first frame that sees a new size only sets the flag and leaves; the next one finds it
    // set and goes on. A change seen in frame 10 is thus fitted in frame 11.
    if (!std::exchange(screenChanged_, true)) return;
    screenChanged_ = false;
    screen_ = camera.ScreenSize();
    const Rect room = hud_->GetGameRectAnchors();
    if (room.Empty() || game_ == nullptr) return;
    // The fit keeps proportions, so where a board laid out now would stand can be worked out in pixels.
    const Vec2 screen = camera.ScreenSize();
    const Point cells = game_->Model().Dimension();
    // `room` is given in fractions of the screen, so multiplying by the screen size turns it into
    // pixels. `board` is the same fit in world units.
    const Rect fresh = Vantor::PositionProvider::FitWithKerb({room.min * screen, room.max * screen}, cells);
    const Rect board = Vantor::PositionProvider::FitWithKerb(area_, cells);
    // Board height over fresh height is world units per pixel, and the orthographic size is half
    // the height of the view. A board 10 units high that should take 500 of 1000 pixels gives 10 *
    // 1000 / 500 / 2 = 10, a view 20 units high.
    camera.SetOrthographicSize(board.Height() * screen.y / fresh.Height() / 2);
    // The camera moves opposite to where the board should appear. If the board's centre belongs at
    // 0.6 of the width and the view is 20 units wide, the camera stands 2 units left of the board.
    // `ViewSize()` is read here, so the new size has to be set first.
    camera.GetNode().SetPosition(board.Center() - (fresh.Center() / screen - Vec2(0.5F)) * camera.ViewSize());
}

// A second call does nothing. The field views return their nodes to the pool before `fields_`, the
// parent of those nodes, is destroyed; the other way round the nodes would go with it. The map
// keeps its views, so references to them stay valid. The camera returns to 0 only if `Build` had
// moved it.
void BoardView::Destroy() {
    if (std::exchange(wasDestroyed_, true)) return;
    lifetime_.End();
    if (game_ == nullptr) return;

    sounds_->Destroy();
    for (const auto& [model, view] : fieldViewsForModel_) view->Destroy();
    tileCreator_->Destroy();
    fields_.Destroy();
    effects_.Destroy();
    if (hud_ != nullptr) MoveCameraTo(0);
}

void BoardView::MoveCameraTo(float x) const {
    const Node camera = peers_.scene.GetCamera().GetNode();
    camera.SetPosition(Vec2(x, camera.Position().y));
}

// The lookup comes before the check, so a known view is still returned after `Destroy`, and only a
// new one is refused.
FieldView& BoardView::CreateField(FieldModel& model) {
    if (const auto found = fieldViewsForModel_.find(&model); found != fieldViewsForModel_.end()) return *found->second;
    if (wasDestroyed_) throw std::logic_error("The board is gone, and cannot show " + model.ToString());
    return *fieldViewsForModel_.emplace(&model, std::make_unique<FieldView>(*this, model)).first->second;
}

FieldView* BoardView::FindField(const FieldModel& model) const {
    const auto found = fieldViewsForModel_.find(&model);
    return found != fieldViewsForModel_.end() && found->second->Go() ? found->second.get() : nullptr;
}

// Unlike `FindField`, this also returns a view whose node is gone. The list holds one view at
// most.
std::vector<IFieldView*> BoardView::FindFields(const FieldModel& model) const {
    const auto found = fieldViewsForModel_.find(&model);
    if (found == fieldViewsForModel_.end()) return {};
    return {found->second.get()};
}

void BoardView::ShowScoreFx(const ScoreFxSetup& setup) {
    onDelayedShowScoreRequest_.Invoke(setup);
    if (setup.color == GamePlayCarColorTypes::kTarget) {
        sounds_->SpecialPoints(setup.delay);
    } else {
        sounds_->Points(setup.delay);
    }
}

// The controller does not exist before `Build`, so an early call is ignored.
void BoardView::RefreshIdleAnimations() {
    if (idleAnimations_ && !wasDestroyed_) idleAnimations_->Refresh();
}

IAnimationBuilder& BoardView::Place(const AnimationBuilderPtr& effect, Vec3 position) const {
    return effect->SetParent(effects_).SetPosition(position).SetScale(Vec2(PositionProvider().GetTileScale()));
}

void BoardView::ShowPoliceGlow(LifetimeRef lifetime, Node car, int cells, Direction direction) {
    if (!wasDestroyed_) PoliceGlow::Play(*this, lifetime, car, cells, direction);
}

Task<> BoardView::AnimateTrail(FieldColor color, Vec2 scale, Vec2 start, Vec2 end) {
    return TrailAnimator::Animate(*this, PrefabUtils::GetCarAsset(color), scale, start, end);
}

}  // namespace Vantor
