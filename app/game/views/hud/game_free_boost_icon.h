#pragma once

#include "app/game/contracts/i_game_free_boost_icon.h"
#include "app/ui/bases/views.h"

namespace Vantor {

class IGame;

struct GameFreeBoostIconReferences : ViewReferences {
    Ref<Button> iconButton;

    void Members(MemberVisitor& member) override;
};

/// Comes up after a level's first move, while there is a video to watch for a booster.
class GameFreeBoostIcon final : public Screen<GameFreeBoostIconReferences, IViewElement>, public IGameFreeBoostIcon {
public:
    static constexpr PrefabType kPrefab{"IconFreeBoost"};

    explicit GameFreeBoostIcon(ICarViews& views);

    void Hide() override;
    void Reset() override;

private:
    void OnShow() override;
    void Follow(IGame& game);
    void OnIconClicked();
    bool IsOffered() const;

    Lifetime following_;
};

}  // namespace Vantor
