#pragma once

#include "app/common/views/notice_popup.h"

namespace Vantor {

class QuitAppPopup final : public Popup<QuestionReferences> {
public:
    static constexpr PrefabType kPrefab{.prefab = "QuitAppPopup", .poolable = true};

    explicit QuitAppPopup(ICarViews& views);

    /// A popup that comes over the question (a new booster's announcement) may lead into a level. The question has no
    /// sense there, and a lesson's blend would cover it where no tap could answer it.
    bool LeavesForLevel() const override { return true; }

private:
    void OnPopupShown() override;
    void OnPopupHidden() override;

    bool quit_ = false;
};

}  // namespace Vantor
