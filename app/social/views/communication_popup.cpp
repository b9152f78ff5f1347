/*
 * Shows a piece of news as a popup, and as a map icon that brings the popup back. The popup takes
 * its picture, button label and flow setting from the entity it is given, while the icon asks
 * CommunicationService for the selected entity each time it is shown. Either button closes the
 * popup, reports itself and may go on to the next entrance action; the confirm button also follows
 * the news's deeplink.
 */
#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/analytics/contracts/screen_analytics.h"
#include "app/assets/sprite_service.h"
#include "app/common/views/map_icon.h"
#include "app/foundation/entrance_register_action_service.h"
#include "app/social/communication_service.h"
#include "app/social/contracts/social_view_services.h"
#include "app/social/views/social_views.h"
#include "app/ui/bases/popup.h"
#include "app/ui/bases/views.h"
#include "app/ui/contracts/i_car_popups.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_view_elements.h"
#include "app/ui/popups_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Vantor {
namespace {

// Negative, so that it cannot pass for a measured time, not even a zero one.
constexpr std::int64_t kNoDownload = -1;

ICommunicationPopupAnalytics& Analytics(const IApplicationServices& services) {
    return services.AnalyticsService().Helper().CommunicationPopupHelper();
}

struct CommunicationPopupReferences : PopupReferences {
    Ref<Button> buttonClose;
    Ref<Button> buttonConfirm;
    Ref<Button> imageButton;  // over the picture, and not wired
    Ref<Label> confirmText;
    Ref<Image> contentArea;

    void Members(MemberVisitor& member) override {
        PopupReferences::Members(member);
        member("ButtonClose", buttonClose, "MainWindow/Close");
        member("ButtonConfirm", buttonConfirm, "MainWindow/ButtonConfirm");
        member("ImageButton", imageButton, "MainWindow/Content/ImageButton");
        member("ConfirmText", confirmText, "MainWindow/ButtonConfirm/Text");
        member("ContentArea", contentArea, "MainWindow/Content/ContentArea");
    }
};

/// Puts a picture into the popup's area, whole and in its own proportions.
class ContentAreaComponent {
public:
    explicit ContentAreaComponent(const SpriteService& sprites) : sprites_(sprites) {}

    void Setup(const Ref<Image>& area, const std::string& skin) const {
        area->SetSprite(sprites_.Get(skin));
        area->SetMode(Image::Mode::Contain);
    }

private:
    // Held by reference: the sprite service must outlive the popup that owns this component.
    const SpriteService& sprites_;
};

/// A piece of news: its picture, a button that does what the news says, and a close button. Unless the news ends the
/// start-up's greetings, the next one follows when it closes.
class CommunicationPopup final : public Popup<CommunicationPopupReferences> {
public:
    static constexpr PrefabType kPrefab{.prefab = "CommunicationPopup", .poolable = true};

    CommunicationPopup(ICarViews& views, const CommunicationEntity& entity)
        : Popup(views, kPrefab, PopupType::SIMPLE_COMMUNICATION),
          contentArea_(views.ApplicationServices().SpriteFactoryService()),
          entity_(entity) {}

private:
    void OnEarlyShow() override { contentArea_.Setup(Component().contentArea, entity_.model->skin); }

    void OnPopupShown() override {
        const CommunicationPopupReferences& parts = Component();
        SetLockit(parts.confirmText, entity_.model->buttonLabel);
        // FlowStep comes last, so the popup has been told to close and the press is reported
        // before another greeting can open. It reads entity_ after Close, so the popup object has
        // to last until the handler ends.
        AddOnClickEvent(parts.buttonClose, [this] {
            Close();
            Analytics(ApplicationServices()).CloseButton();
            FlowStep();
        });
        // Close comes before the deeplink, so this popup has already been told to go when the
        // deeplink's target opens.
        AddOnClickEvent(parts.buttonConfirm, [this] {
            Close();
            Services<SocialViewServices>().CommunicationService().GetDeeplinkAction()->HandleDeeplink();
            Analytics(ApplicationServices()).ActionButton();
            FlowStep();
        });
        Analytics(ApplicationServices())
            .ShowPopup(Services<SocialViewServices>().CommunicationService().EntryPlacement());
    }

    // Reports the hide itself, apart from the press: a tap on the close button leads to both
    // CloseButton and ClosePopup.
    void OnPopupHidden() override { Analytics(ApplicationServices()).ClosePopup(downloadTime_); }

    void FlowStep() const {
        // With breakFlow true neither button goes on to the next entrance action; with it false
        // both do, the confirm button after its deeplink.
        if (!entity_.model->breakFlow) Services<SocialViewServices>().EntranceRegisterActionsService().TryCallAction();
    }

    ContentAreaComponent contentArea_;
    CommunicationEntity entity_;
    std::int64_t downloadTime_ = kNoDownload;
};

struct CommunicationPopupIconReferences : ViewReferences {
    Ref<Button> button;
    Ref<Image> icon;

    void Members(MemberVisitor& member) override {
        ViewReferences::Members(member);
        member("Button", button);
        member("Icon", icon, "Button/Icon");
    }
};

/// The news's icon in the map's left column, with the news's own picture; a tap shows the news again.
class CommunicationPopupIcon final : public View<CommunicationPopupIconReferences> {
public:
    static constexpr PrefabType kPrefab{.prefab = "IconCommunicationPopup", .poolable = true};

    explicit CommunicationPopupIcon(ICarViews& views)
        : View(views, kPrefab), icon_(views, *this, "DailySpinIcon_Start") {}

private:
    void OnShow() override {
        CommunicationService& news = Services<SocialViewServices>().CommunicationService();
        Go().SetParent(Views().CarView().LeftIconContainer());
        // Read afresh at each show, so the icon follows a change of the selected news. A selected
        // entity must exist by now; showing the icon depends on the condition given in
        // CreateCommunicationPopupIcon.
        Component().icon->SetSprite(
            ApplicationServices().SpriteFactoryService().Get(news.SelectedEntity()->model->iconSkin));
        AddOnClickEvent(Component().button,
                        [this] { Services<SocialViewServices>().CommunicationService().ShowPopupOnMap(); });
        icon_.Shown();
        icon_.SetActive(true);
        // The entrance animation plays once for each icon object: the first show finds seen_ false
        // and sets it, and later shows find it true and skip the animation.
        if (!std::exchange(seen_, true)) icon_.PlayShowIn();
    }
    void OnHidden() override { icon_.Hidden(); }

    MapIcon icon_;
    bool seen_ = false;
};

}  // namespace

TemplateBindings CommunicationTemplates() {
    return {BindingOf<CommunicationPopup>(), BindingOf<CommunicationPopupIcon>()};
}

void CreateCommunicationPopupIcon(ICarViews& views) {
    // The service is optional at this point: without one no icon is set up, and the reference
    // taken below is never asked for.
    if (views.ApplicationServices().Find<CommunicationService>() == nullptr) return;
    // It takes an object, and a place in the column, only while there is news to show.
    views.Create<IViewElement, MapIconSpot<CommunicationPopupIcon>, CommunicationPopupIconSlot>(
        views, [&news = views.Services<SocialViewServices>().CommunicationService()](const CommunicationPopupIcon&) {
            // Asks the service at every call through a captured reference, so the service must
            // outlive the icon's spot.
            return news.CanBeShown();
        });
}

PopupPtr SocialPopups::ShowCommunicationPopup(const CommunicationEntity& entity) {
    return views_.Popups().Manager().Create<CommunicationPopup>(entity);
}

}  // namespace Vantor
