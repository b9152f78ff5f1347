#include "app/editor/editor_controller.h"

#include "app/common/model/content/content_paths.h"
#include "app/common/model/game_config.h"
#include "app/common/model/web_parameters.h"
#include "app/editor/editor_web_parameters.h"
#include "app/foundation/contracts/i_application.h"
#include "app/foundation/rx_service.h"
#include "app/framework/z_framework.h"
#include "app/startup/contracts/http_requests.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/state/converter_service.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/text_input.h"
#include "gameplay/setup/create_settings.h"
#include "shared/log.h"
#include "shared/storage/compression.h"
#include "shared/storage/json.h"

namespace Vantor::Editor {

// The editor always works on the content of the players in no test.
constexpr int kSettingsTestId = -1;

// The clipboard is the system's, and the page's prompt and message are small windows over the editor's own.
class EditorController::DesktopPage final : public IPageBridge {
public:
    explicit DesktopPage(ICarServices& services) : services_(services) {}

    // The windows are built with a reference to this page, so the page exists first and gets them
    // afterwards. Until then windows_ is null, and no prompt or message may be opened.
    void Attach(EditorWindows& windows) { windows_ = &windows; }

    void Copy(const std::string& text) override { services_.Platform().Window().SetClipboard(text); }

    void ShowPopup(const std::string& text) override {
        const Node message = Open("Editor/PageMessage");
        message.At("Panel/Text").Require<Label>()->SetText(text);
        Close(message, "Panel/OkButton");
    }

    void ShowAskForSeedPrompt(const std::string& prompt) override {
        // The input starts with the clipboard's text, so a seed that was just copied only needs
        // confirming.
        Ask(prompt, services_.Platform().Window().Clipboard(),
            [this](const std::string& value) { windows_->OnValuePasted(value); });
    }

    void AskForDesignerKey() override {
        // A handler that was set through AskForDesignerKeyWith replaces the window altogether, and
        // then has to deliver the key itself through SetDesignerKey.
        if (askForDesignerKey_) return askForDesignerKey_();
        const Ref<TextInput> input = Ask(
            kDesignerKeyRefused, "", [this](const std::string& value) { windows_->Boards().SetDesignerKey(value); });
        input->SetSecret(true);
    }

    void AskForDesignerKeyWith(AskForKey ask) { askForDesignerKey_ = std::move(ask); }

private:
    static constexpr char kDesignerKeyRefused[] = "The storage refused that designer's key: type it again.";

    // Opens a prompt and returns its input at once; the answer comes later through onAnswer. The
    // OK button and submitting the input do the same thing. Cancel just destroys the window, so
    // onAnswer is not called and the asker hears nothing.
    Ref<TextInput> Ask(const std::string& prompt, const std::string& value,
                       std::function<void(const std::string&)> onAnswer) {
        const Node window = Open("Editor/PagePrompt");
        window.At("Panel/Text").Require<Label>()->SetText(prompt);
        const Ref<TextInput> input = window.At("Panel/Input").Require<TextInput>();
        input->SetText(value);
        input->Focus();
        const auto answer = [window, input, onAnswer = std::move(onAnswer)] {
            // The text is copied out before the window, and the input with it, is destroyed. The
            // window goes before onAnswer runs, so the answer may open another one.
            const std::string typed = input->Text();
            window.Destroy();
            onAnswer(typed);
        };
        window.At("Panel/OkButton").Require<Button>()->OnClick().Subscribe(window.Life(), answer);
        input->OnSubmit().Subscribe(window.Life(), [answer](const std::string&) { answer(); });
        Close(window, "Panel/CancelButton");
        return input;
    }

    // Above the editor's popup, which stays open beneath it.
    Node Open(std::string_view name) const { return windows_->Instantiate(name, windows_->PageLayer()); }

    static void Close(Node window, std::string_view button) {
        window.At(button).Require<Button>()->OnClick().Subscribe(window.Life(), [window] { window.Destroy(); });
    }

    ICarServices& services_;
    EditorWindows* windows_ = nullptr;
    AskForKey askForDesignerKey_;
};

EditorController::EditorController(Runtime& runtime, const LaunchSettings& launch) {
    // The process comes first, since the web parameters, the framework and the services are all
    // built on it.
    SetUpProcess(process_, runtime, launch);
    process_.Create<EditorWebParameters>(
        EditorWebParameters::Load(runtime.Platform().Resources(), process_.WebParameters()));
    process_.Create<ZFramework>(process_);
    services_ = std::make_unique<EditorServices>(process_);
    const GameConfig& config = process_.GameConfig();
    // The callbacks below look up services_ and windows_ when they are called, not now. That is
    // why they can name windows_, which is made further down, as long as no board is loaded before
    // the constructor is done.
    boards_ = std::make_unique<BoardEditorService>(
        services_->Platform().Http(), lifetime_,
        BoardStorage{config.storageApiUrl, config.storageApiSecret, launch.designerKey},
        [this]() -> const Settings& { return services_->SettingsService().Content(); },
        [this](BoardData& board) { ConverterService(services_->SettingsService()).ConvertBoard(board); },
        [this](const BoardData& board) {
            // The level is checked from its serialized text, the same form that a save puts into
            // the request, and against the content settings that are current at that moment.
            Jastrel::Gameplay::CheckStoredLevel(board.id, board.ToString(), services_->SettingsService());
        },
        [this](const std::string& line) { windows_->ShowError(line); });
    page_ = std::make_unique<DesktopPage>(*services_);
    windows_ = std::make_unique<EditorWindows>(*services_, *boards_, *page_);
    // Completes the circle between page and windows, and has to come before anything can ask the
    // page for a prompt.
    page_->Attach(*windows_);
    // The delay is given in seconds and converted to milliseconds. Init uses the boards and the
    // windows, so it is scheduled last.
    services_->Rx().DelayMilliseconds(lifetime_, [this] { Init(); }, kStartDelaySeconds * 1000);
}

void EditorController::AskForDesignerKeyWith(AskForKey ask) {
    page_->AskForDesignerKeyWith(std::move(ask));
}

void EditorController::SetDesignerKey(std::string key) {
    boards_->SetDesignerKey(std::move(key));
}

EditorController::~EditorController() {
    // Taken down in the reverse order of use: the windows refer to the boards and the services,
    // and the boards use the HTTP of the services. The scene is unloaded once all three are gone.
    windows_.reset();
    boards_.reset();
    services_.reset();
    process_.GetRuntime().UnloadScene();
}

void EditorController::Init() {
    LoadSettings();
}

void EditorController::LoadSettings() {
    const GameConfig& config = process_.GameConfig();
    const GetSettingsRequest settings(kSettingsTestId);
    Engine::HttpRequest request{.url = settings.CreatePath(config, services_->App().Version()),
                                .maxBodyBytes = settings.MaxAnswerBytes()};
    // Without a secret, the request goes out with no extra headers.
    if (!config.storageApiSecret.empty()) request.headers = settings.Headers(config);
    services_->Platform().Http().Send(lifetime_, std::move(request),
                                      [this](const Engine::HttpResponse& answer) { OnSettings(answer); });
}

// Every failure, be it the status, the unpacking or the parsing, throws into the one catch below,
// which shows the reason and stops. Neither the chooser nor a board opens then.
void EditorController::OnSettings(const Engine::HttpResponse& answer) {
    try {
        if (!answer.Ok()) {
            throw std::runtime_error(answer.status != 0 ? "HTTP " + std::to_string(answer.status) : answer.error);
        }
        // The request object from LoadSettings is gone by now, so a new one with the same test id
        // unpacks the body.
        GetSettingsRequest settings(kSettingsTestId);
        settings.OnSuccess(answer.body);
        // The new settings are parsed completely before Replace is called, so a broken answer
        // leaves the old ones in place.
        services_->SettingsService().Replace(
            std::make_shared<Settings>(JSON::Parse<Settings>(Decompress(settings.GetSettings()))));
    } catch (const std::exception& error) {
        windows_->ShowError(std::string("The content settings could not be loaded: ") + error.what());
        return;
    }
    const auto& parameters = process_.Get<EditorWebParameters>();
    if (!parameters.IsThereBoardIdToLoad()) return windows_->OpenChooser();
    // This has to follow Replace, because the position, the conversion and the later check of a
    // board all read the content settings. If the load fails, OpenBoard is not called and only the
    // error line appears.
    boards_->LoadBoard(parameters.BoardId(), [this](int boardId) { windows_->OpenBoard(boardId); });
}

}  // namespace Vantor::Editor
