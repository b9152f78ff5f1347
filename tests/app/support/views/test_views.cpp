/*
 * Builds the view framework over a headless process and takes pictures of it. `CreateViews` adds
 * the view components, texts and assets first and the views last, since the views are made from
 * them.
 */
#include "tests/app/support/views/test_views.h"

#include "app/common/model/languages.h"
#include "app/common/views/common_popups.h"
#include "app/common/views/throbber.h"
#include "app/foundation/app_state_service.h"
#include "app/startup/translation_service.h"
#include "app/ui/back_press_handler.h"
#include "app/ui/view_components.h"
#include "app/ui/view_framework.h"
#include "tests/app/support/asset_services.h"
#include "tests/support/folders.h"

namespace Vantor {

namespace {

ICarViews& CreateViews(ICarServices& services) {
    AddViewComponents(services.GetRuntime().Templates().Components());
    const auto& texts = services.Create<ITranslationService, TranslationService>(services.Platform());
    // The runtime is given the language that the translation service found on the platform, so
    // both use the same one.
    services.GetRuntime().UseLanguage(Languages::GetLanguageCode(texts.GetCurrentSystemLanguage()));
    AddAssetServices(services);
    services.Create<AppStateService>(services.Life(), services.Process(), AppStateService::Peers(services));

    ICarViews& views = services.Create<ICarViews>(services, services);
    // Input is looked up late through the container.
    CreateViewFramework(views, Late<InputService>(services));
    views.Create<IBackPressHandler, BackPressHandler>(views);
    views.Create<ICommonPopups, CommonPopups>(views);
    views.Create<IThrobber, Throbber>(views);
    return views;
}

}  // namespace

// Relies on the order of declaration: the base builds the process, then `services` is made on it,
// then `views`, and `popups` is read from `views` last.
TestViews::TestViews(const HeadlessOptions& options) : TestProcess(options), views(CreateViews(services)) {}

void TestViews::Screenshot(std::string_view name) {
    driver.Run(1);
    // The name "popups_1" gives screenshots/popups_1.png under the build folder.
    driver.SaveScreenshot(Testing::BuildFolder() / "screenshots" / (std::string(name) + ".png"));
}

}  // namespace Vantor
