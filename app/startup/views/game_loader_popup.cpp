/*
 * Covers the start of a level with a popup for one second, then hides it and calls `onFinish`. The
 * picture is chosen once, in the constructor, from a provider kept in the process; hiding the
 * popup also stops the menu music and frees the memory of pages out of sight.
 */
#include "app/startup/views/game_loader_popup.h"

#include "app/assets/audio_service.h"
#include "app/common/contracts/i_application_services.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/label.h"

namespace Vantor {
namespace {

constexpr float kShownSeconds = 1;

// Created on first use. The first loader of a process gets the five moves picture, the second the
// four moves one, and so on in turn.
LoaderBackgroundProvider& BackgroundsOf(AppProcess& process) {
    auto* const provider = process.Find<LoaderBackgroundProvider>();
    return provider != nullptr ? *provider : process.Create<LoaderBackgroundProvider>();
}

}  // namespace

void GameLoaderPopupRefs::Members(MemberVisitor& member) {
    PopupReferences::Members(member);
    member("LoadingText", loadingText);
    member("BoosterText", boosterText);
    member("FiveMoves", fiveMoves);
    member("FourMoves", fourMoves);
}

GameLoaderPopup::GameLoaderPopup(ICarViews& views, Callback onFinish)
    : Popup(views, kPrefab, PopupType::GAME_LOADER),
      loaderType_(BackgroundsOf(ApplicationServices().Process()).Random()) {
    SetLockit(Component().loadingText, "LevelLoaderScreen_Loader");
    // The level starts even if something else has hidden the popup meanwhile.
    const auto finish = [this, shown = Life(), onFinish = std::move(onFinish)] {
        if (shown.Alive()) Hide();
        CallIfSet(onFinish);
    };
    // Bound to the views and not to the popup, or hiding the popup early would cancel `onFinish`.
    // That is why `finish` checks `shown` before it touches the popup.
    ApplicationServices().Rx().Delay(views.Life(), finish, kShownSeconds);
}

void GameLoaderPopup::OnPopupShown() {
    SetLockit(Component().boosterText, "BoostTipPanel_JokerTitle");
    Background().SetActive(true);
}

void GameLoaderPopup::OnPopupHidden() {
    ApplicationServices().AudioService().MusicPlayer().Stop(MusicType::Menu);
    // The popup is poolable, so a picture left on could show beside the other one next time. It
    // also has to be off before the unseen pages are released.
    Background().SetActive(false);
    // Its page is as large as the level's own, and shows again only before the next level.
    ApplicationServices().GetRuntime().ReleaseUnseenPages();
}

Node GameLoaderPopup::Background() const {
    return loaderType_ == GameLoaderType::FiveMoves ? Component().fiveMoves : Component().fourMoves;
}

}  // namespace Vantor
