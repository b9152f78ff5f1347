#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/common/contracts/i_application_services.h"
#include "app/editor/board_editor_service.h"
#include "app/ui/bases/base_gui.h"
#include "app/ui/bases/graveyard.h"

namespace Vantor::Editor {

class LevelEditorView;
class TestStage;

/// What the editor's page would do in a browser; on the desktop, the system clipboard and a prompt of our own.
class IPageBridge {
public:
    virtual ~IPageBridge() = default;
    virtual void Copy(const std::string& text) = 0;
    virtual void ShowPopup(const std::string& text) = 0;
    /// Asks the designer for a text; the answer goes to whoever waits for one (`EditorWindows::OnValuePasted`).
    virtual void ShowAskForSeedPrompt(const std::string& prompt) = 0;
    /// Asks again for the designer's key that the storage refused; the answer goes to
    /// `BoardEditorService::SetDesignerKey`. The board being edited stays as it is.
    virtual void AskForDesignerKey() = 0;
};

/// The base of the editor's screens and popups: one template, and the editor's services.
class EditorView : public BaseGui {
public:
    ~EditorView() override = default;
    /// Idempotent: a popup is often destroyed by its own button and again by the one that replaces it.
    void Destroy() override { BaseGui::Destroy(); }
    using BaseGui::Go;

protected:
    EditorView(class EditorWindows& windows, std::string_view templateName);

    /// Asks the page for a text that goes into the input at `path`; only the latest request gets an answer.
    void PasteString(std::string path, std::string prompt);

    EditorWindows& windows_;
};

/// One screen at a time and at most one popup over it, the line that reports failures, and the seed prompt. Views
/// that are let go are kept until the next frame, because they are mostly let go inside their own clicks.
class EditorWindows {
public:
    EditorWindows(IApplicationServices& services, BoardEditorService& boards, IPageBridge& page);
    ~EditorWindows();

    IApplicationServices& Services() const { return services_; }
    BoardEditorService& Boards() const { return boards_; }
    IPageBridge& Page() const { return page_; }
    Node Instantiate(std::string_view templateName, Node parent) const;
    /// Where the page's own windows go, above every popup.
    Node PageLayer() const { return canvas_.At("Page"); }

    template <class Screen, class... Arguments>
    std::shared_ptr<Screen> ShowScreen(Arguments&&... arguments) {
        ClosePopup();
        Retire(std::move(screen_));
        auto screen = std::make_shared<Screen>(*this, std::forward<Arguments>(arguments)...);
        screen_ = screen;
        screen->Go().SetParent(screenLayer_);
        return screen;
    }

    template <class Popup, class... Arguments>
    std::shared_ptr<Popup> ShowPopup(Arguments&&... arguments) {
        ClosePopup();
        auto popup = std::make_shared<Popup>(*this, std::forward<Arguments>(arguments)...);
        popup_ = popup;
        popup->Go().SetParent(popupLayer_);
        return popup;
    }

    void ClosePopup();

    /// Shows one line about what went wrong, over whatever is shown, until the next one or a click on it.
    void ShowError(const std::string& line);
    /// The seed prompt's answer goes to the last one who asked for it.
    void WaitForValue(std::function<void(const std::string&)> onValue) { seedChanged_ = std::move(onValue); }
    void OnValuePasted(const std::string& value);

    /// Opens the editor screen of a board that the storage service holds.
    void OpenBoard(int boardId, int mode = 0);
    void OpenChooser();
    /// The game's views for test play, made on the first test game.
    TestStage& Stage();

private:
    void Retire(std::shared_ptr<EditorView> view);

    IApplicationServices& services_;
    BoardEditorService& boards_;
    IPageBridge& page_;
    Node canvas_;
    Node screenLayer_;
    Node popupLayer_;
    Node errorLine_;
    std::shared_ptr<EditorView> screen_;
    std::shared_ptr<EditorView> popup_;
    std::function<void(const std::string&)> seedChanged_;
    std::unique_ptr<TestStage> stage_;
    Graveyard graveyard_;
    Lifetime lifetime_;
};

}  // namespace Vantor::Editor
