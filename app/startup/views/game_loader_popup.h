#pragma once

#include "app/ui/bases/popup.h"

namespace Vantor {

enum class GameLoaderType { FourMoves, FiveMoves };

/// Hands out the game loader's pictures in turn. It lives in the process, so a restart does not begin the turn again.
class LoaderBackgroundProvider {
public:
    GameLoaderType Random() {
        return last_ = last_ == GameLoaderType::FourMoves ? GameLoaderType::FiveMoves : GameLoaderType::FourMoves;
    }

private:
    GameLoaderType last_ = GameLoaderType::FourMoves;
};

struct GameLoaderPopupRefs : PopupReferences {
    Ref<Label> loadingText;
    Ref<Label> boosterText;
    Node fiveMoves;
    Node fourMoves;

    void Members(MemberVisitor& member) override;
};

/// Covers the screen with a tip for a second before a level.
class GameLoaderPopup final : public Popup<GameLoaderPopupRefs> {
public:
    static constexpr PrefabType kPrefab{.prefab = "LevelLoaderScreen", .poolable = true};

    GameLoaderPopup(ICarViews& views, Callback onFinish);

    /// The level has been paid for, so there is no way back.
    void Back() override {}

private:
    void OnPopupShown() override;
    void OnPopupHidden() override;
    Node Background() const;

    GameLoaderType loaderType_;
};

}  // namespace Vantor
