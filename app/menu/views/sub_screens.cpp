/*
 * Switches between the menu's pages, building each on first use and keeping it for later. Show
 * moves the old page to previous_ and the new one to current_, lets the animator slide them, and
 * hides the old one when the slide ends. A new call may interrupt a slide, so the animator is
 * stopped before the two pointers change. Completed updates build some pages ahead of their first
 * show.
 */
#include "app/menu/views/sub_screens.h"

#include "app/analytics/contracts/i_analytics_service.h"
#include "app/common/contracts/i_application_services.h"
#include "app/menu/views/settings_sub_screen.h"
#include "app/startup/contracts/i_update_service.h"
#include "app/ui/contracts/i_layers.h"

namespace Vantor {

SubScreens::SubScreens(ICarViews& views, SubScreenMakers makers)
    : views_(views),
      makers_{{SubScreenType::Settings, MakeSubScreen<SettingsSubScreen>},
              {SubScreenType::Map, std::move(makers.map)},
              {SubScreenType::Shop, std::move(makers.shop)}},
      lifetime_(views.Life()) {
    views.ApplicationServices().AnalyticsService().Helper().SubScreens().Init(lifetime_, *this);
    views.ApplicationServices().UpdateService().OnComplete().Subscribe(lifetime_, [this] { PreloadSubscreens(); });
}

void SubScreens::Show(SubScreenType type) {
    // A type whose maker is empty falls back to the map, so the map's own maker has to be set.
    ISubScreen& page = GetSubScreen(makers_.at(type) ? type : SubScreenType::Map);
    if (&page == current_) return;

    animator_.Stop();
    // If Map is sliding out for Shop and Settings is asked for, Map is hidden here and Shop slides
    // out next. If Map itself is asked for again, it stays visible and slides back.
    if (previous_ != &page) HidePrevious();
    previous_ = std::exchange(current_, &page);
    SetUpObject(page);
    // With no page to slide against, the first one is put straight into its place.
    if (previous_ == nullptr) ScreenTransitionAnimator::Place(page, 0);
    page.Show();
    if (current_ != &page) return;  // showing it has led somewhere else

    if (previous_ != nullptr) animator_.Animate(*previous_, page, [this] { HidePrevious(); });
    onSwitched_.Invoke(page.Type());
}

void SubScreens::Hide() {
    animator_.Stop();
    HidePrevious();
    if (current_ != nullptr) current_->Hide();
    current_ = nullptr;
}

ISubScreen& SubScreens::GetSubScreen(SubScreenType type) {
    // The maker runs once per type; later calls return the same page.
    if (!typeToScreen_.contains(type)) typeToScreen_.emplace(type, makers_.at(type)(views_));
    return *typeToScreen_.at(type);
}

void SubScreens::PreloadSubscreens() {
    for (const SubScreenType type : {SubScreenType::Shop, SubScreenType::Settings}) {
        // Pages that already exist are skipped, so a repeated update does not set them up again
        // behind the current one.
        if (!makers_.at(type) || typeToScreen_.contains(type)) continue;
        ISubScreen& page = GetSubScreen(type);
        SetUpObject(page);
        page.Prewarm();
    }
}

// Behind the menu's own object, which holds the bars.
void SubScreens::SetUpObject(const ISubScreen& page) const {
    page.Go().SetParent(views_.Layers().GetCanvas());
    page.Go().SetAsFirstSibling();
}

void SubScreens::HidePrevious() {
    // The pointer is emptied before the call, so a repeated or nested call finds nothing left to
    // hide.
    if (ISubScreen* const page = std::exchange(previous_, nullptr)) page->Hide();
}

}  // namespace Vantor
