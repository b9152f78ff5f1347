#pragma once

#include <memory>

#include "app/ui/bases/template_binding.h"

namespace Vantor {

class ICarViews;
class ISubScreen;

/// The templates of this family and the references that its popups bind to them.
TemplateBindings ShopTemplates();

/// Beside its popup, in store_sheet.cpp.
TemplateBindings StoreSheetTemplates();

/// Puts the store's payment sheet on offer for as long as the views live.
void PresentStore(ICarViews& views);

/// Beside their views, in ad_screen.cpp and ads_button.cpp.
TemplateBindings AdScreenTemplates();
TemplateBindings AdsButtonTemplates();
/// Beside their popups, in reward_popups.cpp, spin_popups.cpp and review_popups.cpp.
TemplateBindings RewardPopupTemplates();
TemplateBindings SpinPopupTemplates();
TemplateBindings ReviewPopupTemplates();

/// Puts the ad network's full-screen ad on offer for as long as the views live.
void PresentAds(ICarViews& views);
/// The rewarded videos' buttons and the interstitials after a level, and the ads themselves.
void OfferVideos(ICarViews& views);

/// The map's daily spin icon, where the game has a daily spin; beside it in spin_icon.cpp.
void AddSpinIcon(ICarViews& views);
TemplateBindings SpinIconTemplates();

/// The shop's page of the menu.
std::shared_ptr<ISubScreen> MakeShopSubScreen(ICarViews& views);

}  // namespace Vantor
