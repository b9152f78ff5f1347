#pragma once

#include <string>

#include "app/common/views/notice_popup.h"
#include "app/ui/bases/popup.h"

namespace Vantor {

struct RewardRushExtendedIntroPopupReferences : PopupReferences {
    Ref<Button> buttonOk;
    Ref<Button> buttonClose;
    Ref<Label> title;
    Ref<Label> description;
    Ref<Label> collectText;
    Ref<Label> time;

    void Members(MemberVisitor& member) override;
};

/// Introduces a running grand reward rush. Taking part, or closing while closing is not allowed, opens its stages as
/// a showcase: from the last stage down to the player's.
class RewardRushExtendedIntroPopup final : public Popup<RewardRushExtendedIntroPopupReferences> {
public:
    /// For an occurrence that names no template of its own.
    static constexpr PrefabType kPrefab{"RewardRushExtendedIntroPopup"};

    RewardRushExtendedIntroPopup(ICarViews& views, const std::string& prefab);

    Color BlendColor() const override;
    /// Only closes.
    void Back() override;

private:
    enum class RewardRushExtendedIntroState { Back, Start, StartAnyway };

    void OnPopupShown() override;
    void OnPopupHidden() override;
    void OnTimeChanged(std::int64_t milliseconds);
    void ShowEvent();
    void OnCloseClick();

    RewardRushExtendedIntroState closeState_ = RewardRushExtendedIntroState::Start;
};

struct TropicalAdventureIntroPopupReferences : CommonPopupReferences {
    Ref<Label> buttonText;
    Ref<Label> timer;
    Ref<Button> button;

    void Members(MemberVisitor& member) override;
};

/// Introduces a running tropical adventure; its button opens the island.
class TropicalAdventureIntroPopup final : public Popup<TropicalAdventureIntroPopupReferences> {
public:
    static constexpr PrefabType kPrefab{"TropicalAdventureIntroPopup"};

    explicit TropicalAdventureIntroPopup(ICarViews& views);

    Color BlendColor() const override;

private:
    void OnPopupShown() override;
    void OnTimeChanged(std::int64_t milliseconds);
    void Play();
    void Quit();
};

}  // namespace Vantor
