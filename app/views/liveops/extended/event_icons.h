#pragma once

#include <string>

#include "app/contracts/liveops/i_live_ops_view_controller.h"
#include "app/ui/bases/views.h"
#include "app/views/common/map_icon.h"

namespace Vantor {

struct TropicalIconReferences : ViewReferences {
    Ref<Label> timeText;
    Ref<Label> titleText;
    Ref<Button> button;
    Ref<Image> icon;

    void Members(MemberVisitor& member) override;
};

/// An event's icon in the map's left column: there while an occurrence runs, with its title and countdown; a tap
/// opens the event. It pops in once in its life, the first time that it shows an occurrence.
class BoardEventIcon : public View<TropicalIconReferences> {
protected:
    BoardEventIcon(ICarViews& views, const PrefabType& prefab) : View(views, prefab), icon_(views, *this, kShowIn) {}

    virtual bool Running() const = 0;
    /// Calls `changed` with whether an occurrence runs, each time the occurrence changes.
    virtual void FollowOccurrence(LifetimeRef life, std::function<void(bool)> changed) = 0;
    virtual IBaseLiveOpViewController& Countdown() const = 0;
    virtual std::string TitleLockit() const = 0;
    virtual void UpdateIcon() {}
    virtual void OnClicked() = 0;

private:
    static constexpr char kShowIn[] = "DailySpinIcon_Start";

    void OnShow() override;
    void OnHidden() override { icon_.Hidden(); }
    void OnChanged(bool running);

    MapIcon icon_;
    bool unlocked_ = false;
};

/// The island's icon.
class TropicalAdventureIcon final : public BoardEventIcon {
public:
    static constexpr PrefabType kPrefab{"IconTropicalAdventure", true};

    explicit TropicalAdventureIcon(ICarViews& views) : BoardEventIcon(views, kPrefab) {}

private:
    bool Running() const override;
    void FollowOccurrence(LifetimeRef life, std::function<void(bool)> changed) override;
    IBaseLiveOpViewController& Countdown() const override;
    std::string TitleLockit() const override { return "MiniEpisode_Title"; }
    void OnClicked() override;
};

}  // namespace Vantor
