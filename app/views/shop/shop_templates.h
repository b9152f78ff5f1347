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

/// Puts the ad network's full-screen ad on offer for as long as the views live.
void PresentAds(ICarViews& views);
/// The rewarded videos' buttons and the interstitials after a level, and the ads themselves.
void OfferVideos(ICarViews& views);

/// The shop's page of the menu.
std::shared_ptr<ISubScreen> MakeShopSubScreen(ICarViews& views);

}  // namespace Vantor
