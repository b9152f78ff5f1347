#pragma once

#include "app/common/views/notice_popup.h"
#include "app/foundation/time_measurement_manager.h"
#include "app/startup/contracts/i_startup_popups.h"

namespace Vantor {

struct ForceUpdatePopupReferences : PopupReferences {
    Ref<Label> rewardText;
    Ref<Button> updateButton;
    Ref<Button> laterButton;

    void Members(MemberVisitor& member) override;
};

/// Sends the player to the store. It can be passed only when the update is a voluntary one.
class ForceUpdatePopup final : public Popup<ForceUpdatePopupReferences> {
public:
    static constexpr PrefabType kPrefab{"ForceUpdatePopup"};

    ForceUpdatePopup(ICarViews& views, Callback onClose);

    void Back() override;

private:
    void OnPopupShown() override;
    void OnPopupHidden() override { CallIfSet(onClose_); }

    Callback onClose_;
};

struct ForceUpdateRewardPopupReferences : PopupReferences {
    Ref<Label> title;
    Ref<Label> amount;
    Ref<Button> okButton;

    void Members(MemberVisitor& member) override;
};

/// The thanks for updating. The coins are the player's as soon as it shows.
class ForceUpdateRewardPopup final : public Popup<ForceUpdateRewardPopupReferences> {
public:
    static constexpr PrefabType kPrefab{"ForceUpdateRewardPopup"};

    explicit ForceUpdateRewardPopup(ICarViews& views);

private:
    void OnPopupShown() override;
    void OnPopupClose() override;
};

/// At the end of the map, when a newer app has more levels.
class NewLevelsPopup final : public Popup<QuestionReferences> {
public:
    static constexpr PrefabType kPrefab{"NewLevelsScreen"};

    explicit NewLevelsPopup(ICarViews& views);

private:
    void OnPopupShown() override;
};

/// Asks before new assets are downloaded.
class NewUpdatePopup final : public Popup<DialogReferences> {
public:
    static constexpr PrefabType kPrefab{"NewUpdatePopup"};

    NewUpdatePopup(ICarViews& views, NewUpdatePopupData data);

private:
    void OnPopupShown() override;
    void OnPopupHidden() override;
    void Answer(UpdatePopupCloseStatus status);

    NewUpdatePopupData data_;
    UpdatePopupCloseStatus status_ = UpdatePopupCloseStatus::Accepted;
    std::optional<Measured> confirming_;
};

}  // namespace Vantor
