#include <string>
#include <utility>

#include "app/common/model/content/parameters.h"
#include "app/common/views/map_icon.h"
#include "app/foundation/event_service.h"
#include "app/social/contracts/i_car_facebook_service.h"
#include "app/social/contracts/i_social_popups.h"
#include "app/social/contracts/i_social_service.h"
#include "app/social/contracts/social_view_services.h"
#include "app/social/views/social_views.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/ui/bases/views.h"
#include "app/ui/contracts/i_car_popups.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_view_elements.h"
#include "app/ui/popups_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace Vantor {
namespace {

struct FbIconReferences : ViewReferences {
    Ref<Button> button;
    Ref<Label> description;

    void Members(MemberVisitor& member) override {
        ViewReferences::Members(member);
        member("Button", button);
        member("Description", description, "Coins/Description");
    }
};

/// The coins of the first sign-in, offered in the map's right column from a level on to a player who has never
/// signed in; a tap opens the sign-in popup. It leaves the column once the player is signed in.
class FbIcon final : public View<FbIconReferences> {
public:
    static constexpr PrefabType kPrefab{.prefab = "FacebookMapLoginIcon", .poolable = true};

    explicit FbIcon(ICarViews& views)
        : View(views, kPrefab),
          icon_(views, *this, "FacebookMapLoginIcon_Start", "FacebookMapLoginIcon", MapIcon::Column::Right) {}

    bool IsIconVisible() const {
        const IApplicationServices& services = ApplicationServices();
        const SocialViewServices socialServices = Services<SocialViewServices>();
        const ISocialService& social = socialServices.SocialService();
        // A game without sign-in offers none.
        return social.IsAvailable() && !social.IsLoggedIn() &&
               services.GameStateService().Level() >= services.SettingsService().GetParameters().fbLoginIconLevel &&
               socialServices.FacebookService().ServiceHelper().FirstTimeLogin();
    }

private:
    void OnShow() override {
        Go().SetParent(Views().CarView().RightIconContainer());
        AddOnClickEvent(Component().button, [this] { OnClicked(); });
        Component().description->SetText(
            QuantityText(ApplicationServices().TranslationService(),
                         ApplicationServices().SettingsService().GetParameters().fbLoginCoins));
        icon_.SetActive(IsIconVisible());
        ApplicationServices().EventService().AddListener<SocialConnectionChangeEvent>(
            UntilHidden(), [this](const SocialConnectionChangeEvent&) { Recheck(); });
        icon_.Shown();
        // Its object comes active from the template, so it pops in once a run here rather than at a switch.
        if (!std::exchange(introduced_, true)) icon_.PlayShowIn();
    }
    void OnHidden() override { icon_.Hidden(); }

    // The sign-in may also have failed, or brought the coins already; what holds now decides.
    void Recheck() {
        if (Go()) icon_.SetActive(IsIconVisible());
    }

    void OnClicked() {
        const ICarPopups& popups = Views().Popups();
        if (popups.Manager().Active()) return;
        // Until the popup appears a frame later, the clear blend takes the touches; the popups hide it.
        Views().CarView().ShowBlend(0, 0, 0, 0);
        popups.Social().ShowFbLoginPopup(UntilHidden().Guard([this] { Recheck(); }), OpenActionType::Click);
    }

    MapIcon icon_;
    bool introduced_ = false;
};

}  // namespace

TemplateBindings FbIconTemplates() {
    return {BindingOf<FbIcon>()};
}

void CreateFbIcon(ICarViews& views) {
    if (views.ApplicationServices().Find<ICarFacebookService>() == nullptr) return;
    // Nothing that happens while the map is shown can make the icon one to see: the level and a first sign-in
    // change elsewhere.
    views.Create<IViewElement, MapIconSpot<FbIcon>, FbIconSlot>(
        views, [](const FbIcon& icon) { return icon.IsIconVisible(); });
}

}  // namespace Vantor
