// The level editor as a page: the page gives its address, its query and the keys that the designer typed in,
// and the editor runs in the page's canvas.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <emscripten/emscripten.h>

#include "app/common/model/web_parameters.h"
#include "app/editor/editor_controller.h"
#include "engine/platform/browser/browser_platform.h"
#include "engine/runtime/runtime.h"
#include "shared/log.h"

namespace {

EM_JS(char*, PageValue, (const char* name), {
    const value = {
        origin : location.origin,
        query : location.search,
        secret : Module.storageSecret || "",
        designerKey : Module.designerKey || ""
    };
    return Module.newText(value[UTF8ToString(name)]);
});

EM_JS(void, ShowPageError, (const char* text), {
    if (Module.showError) Module.showError(UTF8ToString(text));
});

// The page's own form asks again; it then calls `DesignerKeyTyped`.
EM_JS(void, AskPageForDesignerKey, (), {
    if (Module.askForDesignerKey) Module.askForDesignerKey();
});

std::string Page(const char* name) {
    char* value = PageValue(name);
    std::string text = value;
    std::free(value);
    return text;
}

Vantor::Editor::EditorController* editor = nullptr;

}  // namespace

// The page took the designer's key again, in place of the one that the storage refused.
extern "C" EMSCRIPTEN_KEEPALIVE void DesignerKeyTyped() {
    if (editor != nullptr) editor->SetDesignerKey(Page("designerKey"));
}

int main() {
    using namespace Vantor;
    try {
        const LaunchSettings launch{.serverAddress = Page("origin"),
                                    .serverSecret = Page("secret"),
                                    .query = Page("query"),
                                    .designerKey = Page("designerKey")};
        if (!WebParameters(launch.query).IsEditor()) {
            throw std::runtime_error("This page holds the level editor: open it with ?editor=true");
        }
        // They live as long as the page; the loop never returns.
        static const std::unique_ptr<Engine::IPlatform> platform = Engine::OpenBrowser({});
        static Engine::Runtime runtime(*platform);
        static Editor::EditorController pageEditor(runtime, launch);
        pageEditor.AskForDesignerKeyWith(AskPageForDesignerKey);
        editor = &pageEditor;
        Engine::RunBrowserLoop([] { runtime.RunFrame(); });
    } catch (const std::exception& error) {
        std::fprintf(stderr, "carpool: %s\n", error.what());
        ShowPageError(error.what());
        return 1;
    }
}
