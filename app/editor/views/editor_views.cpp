/*
 * Keeps the editor's canvas and puts one screen and one popup at a time on its layers, with an
 * error line over them. Views reach the page through `EditorWindows`, and a pasted answer comes
 * back through the callback stored last. Replaced views are destroyed at once, but their objects
 * pass through the graveyard.
 */
#include "app/editor/views/editor_views.h"

#include "app/assets/audio_service.h"
#include "app/editor/views/screens.h"
#include "app/editor/views/test_play.h"
#include "app/foundation/rx_service.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/text_input.h"
#include "shared/log.h"

namespace Vantor::Editor {

EditorView::EditorView(EditorWindows& windows, std::string_view templateName)
    : BaseGui(windows.Services().AudioService()), windows_(windows) {
    SetGo(windows.Instantiate(templateName, {}));
}

void EditorView::PasteString(std::string path, std::string prompt) {
    // The callback is stored before the prompt opens, so an answer given at once finds it. `alive`
    // guards `this`, since the view may be gone by the time the text comes.
    windows_.WaitForValue([this, alive = Life(), path = std::move(path)](const std::string& value) {
        if (alive.Alive()) GetChild<TextInput>(path)->SetText(value);
    });
    windows_.Page().ShowAskForSeedPrompt(prompt);
}

EditorWindows::EditorWindows(IApplicationServices& services, BoardEditorService& boards, IPageBridge& page)
    : services_(services), boards_(boards), page_(page) {
    canvas_ = Instantiate("Editor/Canvas", {});
    screenLayer_ = canvas_.At("Screens");
    popupLayer_ = canvas_.At("Popups");
    errorLine_ = canvas_.At("ErrorLine");
    errorLine_.SetActive(false);
    errorLine_.Require<Button>()->OnClick().Subscribe(lifetime_, [this] { errorLine_.SetActive(false); });
}

EditorWindows::~EditorWindows() {
    // Views and the stage go before the canvas, so their own teardown still finds its nodes.
    popup_.reset();
    screen_.reset();
    stage_.reset();
    canvas_.Destroy();
}

Node EditorWindows::Instantiate(std::string_view templateName, Node parent) const {
    return services_.GetRuntime().Templates().Instantiate(templateName, parent);
}

void EditorWindows::Retire(std::shared_ptr<EditorView> view) {
    // `ClosePopup` moves its pointer in here and leaves null behind, so closing twice ends at this
    // check.
    if (!view) return;
    view->Destroy();
    graveyard_.Keep(std::move(view), services_.Rx());
}

void EditorWindows::ClosePopup() {
    Retire(std::move(popup_));
}

void EditorWindows::ShowError(const std::string& line) {
    Log::Warning(line);
    errorLine_.At("Text").Require<Label>()->SetText(line);
    errorLine_.SetActive(true);
    errorLine_.SetAsLastSibling();
}

void EditorWindows::OnValuePasted(const std::string& value) {
    if (seedChanged_) seedChanged_(value);
}

void EditorWindows::OpenBoard(int boardId, int mode) {
    ShowScreen<LevelEditorView>(boardId, static_cast<LevelEditorMode>(mode))->Show();
}

TestStage& EditorWindows::Stage() {
    if (!stage_) stage_ = std::make_unique<TestStage>(services_);
    return *stage_;
}

void EditorWindows::OpenChooser() {
    ShowScreen<LevelChooserView>()->Show();
}

}  // namespace Vantor::Editor
