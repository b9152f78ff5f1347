#include "app/ui/car_overlay.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/assets/prefab_service.h"
#include "app/common/contracts/service_slots.h"
#include "app/ui/contracts/i_layers.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_groups.h"

namespace Vantor {

namespace {

// When more icons run than a column has room for between the bars, they first stand closer together, and then are
// drawn smaller, all alike, from the column's top, so that no icon, nor what takes its taps, reaches onto a bar's
// button on a short screen.
class FitBetweenTheBars final : public Component {
public:
    void OnLateUpdate(float) override {
        const Node column = GetNode();
        const Ref<VerticalLayout> layout = column.Require<VerticalLayout>();
        if (spacing_ < 0) spacing_ = layout->Spacing().y;  // the template's
        const float room = column.Size().y;
        int icons = 0;
        for (int i = 0; i < column.ChildCount(); ++i) icons += column.Child(i).ActiveSelf() ? 1 : 0;
        // As it would be with the gaps that the template gives.
        const float wanted = PreferredSizeOf(column, Axis::Y).value_or(0) +
                             (spacing_ - layout->Spacing().y) * static_cast<float>(std::max(icons - 1, 0));
        const float over = std::max(wanted - room, 0.0F);
        const float spacing =
            icons > 1 ? std::max(spacing_ - over / static_cast<float>(icons - 1), kLeastSpacing) : spacing_;
        if (std::abs(layout->Spacing().y - spacing) > kSame) layout->SetSpacing({layout->Spacing().x, spacing});
        const float closer = wanted - (spacing_ - spacing) * static_cast<float>(std::max(icons - 1, 0));
        // Less than a pixel over stays within the gap that the column keeps above the bar.
        const float scale = closer > room + kSlack && room > 0 ? room / closer : 1;
        if (std::abs(column.LocalScale().x - scale) > kSame) column.SetLocalScale(scale);
    }

private:
    static constexpr float kLeastSpacing = 6;  // in the layout's units: the icons still read apart
    static constexpr float kSlack = 2;
    static constexpr float kSame = 0.0001F;
    float spacing_ = -1;
};

void OrderIcons(Node column) {
    column.MarkLayoutDirty();
    std::multimap<int, Node> icons;  // equal priorities keep their order
    for (const auto& icon : column.GetAllInChildren<LayoutElement>()) icons.emplace(icon->Priority(), icon->GetNode());
    int index = 0;
    for (const auto& [priority, icon] : icons) icon.SetSiblingIndex(index++);
}

}  // namespace

CarOverlay::CarOverlay(PrefabService& prefabService, ILayers& layers, const ServiceSlots& views)
    : views_(views),
      blend_(prefabService, layers),
      containersParent_(prefabService.GetActive({"EmptyExpanded"}, layers.GetCanvas())),
      leftIconContainer_(prefabService.GetActive({"LeftIconContainer"}, containersParent_)),
      rightIconContainer_(prefabService.GetActive({"RightIconContainer"}, containersParent_)) {
    leftIconContainer_.GetOrAdd<FitBetweenTheBars>();
    rightIconContainer_.GetOrAdd<FitBetweenTheBars>();
}

void CarOverlay::RebuildLeftContainerLayout() {
    OrderIcons(leftIconContainer_);
}

void CarOverlay::RebuildRightContainerLayout() {
    OrderIcons(rightIconContainer_);
}

ISettingsRingButton& CarOverlay::SettingsRingButton() {
    return views_.Get<ISettingsRingButton>();
}

IGameFreeBoostIcon& CarOverlay::GameFreeBoostIcon() {
    return views_.Get<IGameFreeBoostIcon>();
}

void CarOverlay::OnTutorialStarted() {
    if (auto* button = views_.Find<ISettingsRingButton>()) {
        button->SetParentToGameCanvas();
        button->DisableButtons();
    }
    mode_ = SettingsMode::TUTORIAL;
}

void CarOverlay::OnTutorialFinished() {
    if (auto* button = views_.Find<ISettingsRingButton>()) {
        button->SetParentToCanvas();
        button->EnableButtons();
    }
    mode_ = SettingsMode::DEFAULT;
}

}  // namespace Vantor
