#pragma once

#include <memory>

#include "app/common/contracts/i_car_services.h"
#include "app/common/model/content/content_paths.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/startup/pipeline/consolidate_settings_promise.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_menu_screen.h"
#include "app/ui/popups_manager.h"
#include "engine/platform/native/disk_files.h"
#include "shared/storage/files.h"
#include "shared/storage/json.h"
#include "tests/journeys/support/playing_game.h"

namespace Vantor {

/// The content where every event runs at once: the baked demo variant over the game's own, with each event's
/// occurrence chosen again from it.
inline void UseDemoContent(PlayingGame& game) {
    ICarServices& services = game.Services();
    const auto variant = Jastrel::Shared::JSON::Parse<Settings>(
        Jastrel::Shared::ReadFile(BakedDataFolder() / ResourcePaths::Variant("demo")));
    auto content = std::make_shared<Settings>(services.SettingsService().Content());
    LayVariant(*content, variant);
    services.SettingsService().Replace(content);
    ILiveOpsService& liveOps = services.LiveOps();
    const auto chooseAgain = [](auto& event) {
        event.Manager().SetEntity({});
        event.Activator().TryUpdateLiveOp();
    };
    chooseAgain(liveOps.RewardRush());
    chooseAgain(liveOps.RewardRushExtended());
    chooseAgain(liveOps.TropicalAdventure());
    chooseAgain(liveOps.ProgressEvent());
    chooseAgain(liveOps.WinStreakEvent());
    chooseAgain(liveOps.StarRace());
    game.Step(2);
}

/// The demo content on the map, with the popups of its entrance closed and its drawing done.
inline void ToTheMapOfEveryEvent(PlayingGame& game) {
    UseDemoContent(game);
    game.Views().Screens().ShowMenu(SubScreenType::Map);
    PopupsManager& popups = game.Views().Popups().Manager();
    for (int tries = 0; tries < 20 && !popups.PopupStack().empty(); ++tries) {
        popups.Hide(popups.Active().get());
        game.Step(2);
    }
    game.Run(1);
    game.GetRuntime().BuildDrawing();
}

}  // namespace Vantor
