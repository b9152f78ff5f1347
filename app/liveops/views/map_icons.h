#pragma once

#include <cstdint>
#include <string>

#include "app/common/views/map_icon.h"
#include "app/liveops/contracts/i_live_op.h"
#include "app/liveops/contracts/i_live_ops_view_controller.h"
#include "app/liveops/model/live_op_models.h"
#include "app/ui/bases/views.h"

namespace Vantor {

struct IconReferences : ViewReferences {
    Ref<Label> timeText;
    Ref<Label> titleText;
    Ref<Button> button;
    Ref<Image> icon;

    void Members(MemberVisitor& member) override;
};

/// An event's icon in the map's left column. It stands there while the event runs, with the event's title and time
/// left, and a tap opens the event; while there is no occurrence its object is off.
template <class T>
class LiveOpIcon : public View<IconReferences> {
protected:
    LiveOpIcon(ICarViews& views, const PrefabType& prefab, ILiveOpManager<T>& manager,
               IBaseLiveOpViewController& controller)
        : View(views, prefab), icon_(views, *this, "DailySpinIcon_Start"), manager_(manager), controller_(controller) {}

    virtual std::string TitleLockit(const T& model) const = 0;
    virtual void OnClicked() = 0;
    /// Draws the occurrence's own picture, at each showing and whenever another occurrence takes its place.
    virtual void UpdateIcon(const T& /*model*/) {}

    ILiveOpManager<T>& Manager() const { return manager_; }

private:
    void OnShow() override;
    void OnHidden() override { icon_.Hidden(); }
    void OnChanged(const LiveOpEntity<T>& entity);
    void OnTimeChanged(std::int64_t milliseconds);

    MapIcon icon_;
    ILiveOpManager<T>& manager_;
    IBaseLiveOpViewController& controller_;
    /// The pop-in of the first showing with an occurrence plays once in the icon's life.
    bool unlocked_ = false;
};

class RewardRushIcon final : public LiveOpIcon<RewardRushModel> {
public:
    static constexpr PrefabType kPrefab{"IconEventWindow_2.0", true};

    explicit RewardRushIcon(ICarViews& views);

private:
    std::string TitleLockit(const RewardRushModel& model) const override { return model.name; }
    void OnClicked() override;
    void UpdateIcon(const RewardRushModel& model) override;
};

class RewardRushExtendedIcon final : public LiveOpIcon<RewardRushExtendedModel> {
public:
    static constexpr PrefabType kPrefab{"IconRewardRushExtendedWindow_2.0", true};

    explicit RewardRushExtendedIcon(ICarViews& views);

private:
    std::string TitleLockit(const RewardRushExtendedModel& model) const override { return model.name; }
    void OnClicked() override;
    void UpdateIcon(const RewardRushExtendedModel& model) override;
};

}  // namespace Vantor
