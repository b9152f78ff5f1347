#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/editor/board_editor_service.h"
#include "app/editor/editor_services.h"
#include "app/editor/views/editor_views.h"
#include "app/foundation/process.h"

namespace Vantor::Editor {

/// The level editor's entry, in place of the game's: it owns the editor's container and windows, loads the content
/// settings a second after start, and opens the board list or the board that the start asked for.
class EditorController {
public:
    static constexpr float kStartDelaySeconds = 1;

    EditorController(Runtime& runtime, const LaunchSettings& launch);
    ~EditorController();

    AppProcess& Process() { return process_; }
    ICarServices& Services() { return *services_; }
    EditorWindows& Windows() { return *windows_; }

    /// Where the page asks for a refused designer's key itself, in place of the editor's own prompt; the page then
    /// gives the key that was typed to `SetDesignerKey`.
    using AskForKey = std::function<void()>;
    void AskForDesignerKeyWith(AskForKey ask);
    void SetDesignerKey(std::string key);

private:
    class DesktopPage;

    void Init();
    void LoadSettings();
    void OnSettings(const Engine::HttpResponse& answer);

    AppProcess process_;
    std::unique_ptr<EditorServices> services_;
    std::unique_ptr<BoardEditorService> boards_;
    std::unique_ptr<DesktopPage> page_;
    std::unique_ptr<EditorWindows> windows_;
    Lifetime lifetime_;
};

}  // namespace Vantor::Editor
