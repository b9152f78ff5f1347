/*
 * A question that quits the app after it has hidden, and only if noButton was tapped; yesButton
 * and close just close it.
 */
#pragma once

#include "app/views/common/notice_popup.h"

namespace Vantor {

class QuitAppPopup final : public Popup<QuestionReferences> {
public:
    static constexpr PrefabType kPrefab{.prefab = "QuitAppPopup", .poolable = true};

    explicit QuitAppPopup(ICarViews& views);

private:
    void OnPopupShown() override;
    void OnPopupHidden() override;

    bool quit_ = false;
};

}  // namespace Vantor
