#pragma once

#include "app/common/views/notice_popup.h"

namespace Vantor {

/// The template of the popups that say that a purchase has gone through.
inline constexpr PrefabType kConfirmPrefab{.prefab = "Losing/ConfirmScreen", .poolable = true};

/// Gives such a popup the texts of the keys `<lockit>_Title`, `_Description` and `_Button`, and its picture.
void ShowConfirmation(ICarViews& views, Node popup, const std::string& lockit, Sprite picture);

}  // namespace Vantor
