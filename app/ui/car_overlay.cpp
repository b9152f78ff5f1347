#include "app/ui/car_overlay.h"

#include <cmath>
#include <map>

#include "app/assets/prefab_service.h"
#include "app/common/contracts/service_slots.h"
#include "app/ui/contracts/i_layers.h"
#include "engine/ui/layout.h"

namespace Vantor {

namespace {

// When more icons run than a column has room for between the bars, they are drawn smaller, all alike, from the
// column's top, so that no icon, nor what takes its taps, reaches onto a bar's button on a short screen.
class FitBetweenTheBars final : public Component {
public:
    void OnLateUpdate(float) override {
        const Node column = GetNode();
        const float room = column.Size().y;
        const float wanted = PreferredSizeOf(column, Axis::Y).value_or(0);
        const float scale = wanted > room && room > 0 ? room / wanted : 1;
        if (std::abs(column.LocalScale().x - scale) > kSameScale) column.SetLocalScale(scale);
    }

private:
    static constexpr float kSameScale = 0.0001F;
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
