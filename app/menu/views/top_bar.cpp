/*
 * Fills the menu's top bar with coins, waiting requests and one of two heart displays. Each show
 * first brings the parts up to date and then relies on subscriptions that last until the bar is
 * hidden. The change events lead back to the same small refresh methods that the show itself uses,
 * so both paths give the same picture.
 */
#include "app/menu/views/top_bar.h"

#include "app/analytics/contracts/i_analytics_service.h"
#include "app/assets/contracts/elements_transform_service.h"
#include "app/menu/contracts/menu_view_services.h"
#include "app/menu/views/heart_components.h"
#include "app/menu/views/sale_ribbon.h"
#include "app/play/contracts/i_coins_service.h"
#include "app/play/contracts/i_item_service.h"
#include "app/shop/contracts/i_store_service.h"
#include "app/social/contracts/i_apple_id_service.h"
#include "app/social/contracts/i_car_facebook_service.h"
#include "app/social/contracts/i_request_service.h"
#include "app/social/contracts/i_social_popups.h"
#include "app/social/contracts/i_social_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_items.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_car_popups.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace Vantor {

void TopBarReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("CoinsText", coinsText);
    // The badge and its count are nested under the message button, so they are given by explicit
    // paths.
    member("MessagesText", messagesText, "Row/MessageCenterButton/Badge/Count");
    member("MessagesBadge", messagesBadge, "Row/MessageCenterButton/Badge");
    member("AddCoinsButton", addCoinsButton);
    member("MessageCenterButton", messageCenterButton);
    member("Heart", heartGo);
    member("SaleRibbon", saleRibbon);
    member("CoinIcon", coinIcon);
}

void TopBar::BindParts(Node go) {
    // GetOrAdd reuses references that are already there, so binding the same node again adds no
    // second set.
    go.GetOrAdd<TopBarReferences>()->heartGo.GetOrAdd<HeartComponentReferences>();
}

TopBar::TopBar(ICarViews& views)
    : View(views),
      defaultHeartComponent_(std::make_shared<DefaultHeartComponent>(views)),
      infiniteLivesHeartComponent_(std::make_shared<InfiniteLivesHeartComponent>(views)) {}

void TopBar::OnShow() {
    RefreshMessages();
    // Runs at every show. The subscriptions are tied to UntilHidden, as they would otherwise pile
    // up with each show.
    AddListeners();
    ChooseHeart();
    SetCoins(Services<MenuViewServices>().Coins().Coins());
    Services<MenuViewServices>().ElementsTransformService().AddElement(Element::TopBarCoinBar, Component().coinIcon);
    Component().addCoinsButton->GetNode().SetActive(Services<MenuViewServices>().StoreService().IsAvailable());
    KeepSaleRibbonFresh(UntilHidden(), Views(), Component().saleRibbon);
}

void TopBar::AddListeners() {
    AddOnClickEvent(Component().addCoinsButton, [this] { OpenShop(); });
    AddOnClickEvent(Component().messageCenterButton, [this] { Views().Popups().Social().ShowMessageCenter(); });

    const IApplicationServices& services = ApplicationServices();
    const MenuViewServices menu = Services<MenuViewServices>();
    menu.Coins().OnCoinsChanged().Subscribe(UntilHidden(), [this](int coins) { SetCoins(coins); });
    // Both a changed count of the no-limit item and a newly set game state can alter which heart
    // is right, so each leads to ChooseHeart.
    services.ItemService().SubscribeToSetCount(UntilHidden(), ItemType::BuffLivesNoLimit,
                                               [this](int) { ChooseHeart(); });
    services.GameStateService().OnGameStateSet().Subscribe(UntilHidden(), [this] { ChooseHeart(); });
    menu.RequestService().OnRequestsCountChange().Subscribe(UntilHidden(), [this] { RefreshMessages(); });
    menu.AppleIdService().OnLoggedIn().Subscribe(UntilHidden(), [this] { RefreshMessages(); });
}

void TopBar::OpenShop() {
    IAnalyticsHelper& analytics = ApplicationServices().AnalyticsService().Helper();
    analytics.ShopWindowEvent("open");
    // Marks coins as the source of a purchase before the shop opens, so that the mark is in place
    // by the time the player can buy.
    analytics.PurchaseSource().SetCoins();
    Views().Screens().ShowMenu(SubScreenType::Shop);
}

void TopBar::SetCoins(int coins) const {
    Component().coinsText->SetNumber(coins);
}

void TopBar::RefreshMessages() const {
    const MenuViewServices services = Services<MenuViewServices>();
    // Requests count only while logged in to Facebook. With 3 waiting, the text is "3" and the
    // badge shows; after a logout the same call gives "0" and hides the badge.
    const int requests = services.FacebookService().IsLoggedIn() ? services.RequestService().RequestsCount() : 0;
    Component().messagesText->SetText(std::to_string(requests));
    Component().messagesBadge.SetActive(requests > 0);
    // The button needs all three conditions, whatever the number of requests; an Apple ID login
    // alone hides it, which is why OnLoggedIn triggers a refresh.
    Component().messageCenterButton->GetNode().SetActive(services.SocialService().IsAvailable() &&
                                                         Views().Popups().Social().HasLifeRequests() &&
                                                         !services.AppleIdService().IsLoggedIn());
}

void TopBar::ChooseHeart() {
    const bool infinite = ApplicationServices().Items().GetCount(ItemType::BuffLivesNoLimit) > 0;
    const std::shared_ptr<IViewElement>& wanted = infinite ? infiniteLivesHeartComponent_ : defaultHeartComponent_;
    // Stores the choice and compares it with the former one in a single step. If the item count
    // goes from 1 to 2, the infinite heart is still wanted and nothing is replaced. At the first
    // call the former value is null, so a heart is always put in.
    if (std::exchange(heartComponent_, wanted.get()) == wanted.get()) return;

    const IViewElement& other = infinite ? *defaultHeartComponent_ : *infiniteLivesHeartComponent_;
    ReplaceChild(other, wanted, [this] { return Component().heartGo; });
    // The heart put in may not have been there when the bar's buttons were disabled, so that state
    // is applied to it here.
    if (!InteractionEnabled()) wanted->DisableButtons();
}

}  // namespace Vantor
