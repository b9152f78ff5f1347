#include <benchmark/benchmark.h>

#include "app/editor/editor_services.h"
#include "app/editor/views/board_panel.h"
#include "app/framework/z_framework.h"
#include "app/state/contracts/i_settings_service.h"
#include "engine/platform/i_platform.h"
#include "engine/runtime/runtime.h"
#include "gameplay/field/gameplay_prefab_utils.h"
#include "tests/app/support/test_services.h"

namespace Vantor::Editor {
namespace {

struct NoPage final : IPageBridge {
    void Copy(const std::string&) override {}
    void ShowPopup(const std::string&) override {}
    void ShowAskForSeedPrompt(const std::string&) override {}
    void AskForDesignerKey() override {}
};

// The editor's grid of an 8 x 8 board on the headless platform, as a designer sees it.
struct EditorGrid {
    EditorGrid() {
        process.process.Create<ZFramework>(process.process);
        services.emplace(process.process);
        services->SettingsService().Replace(std::make_shared<Settings>());
        boards.emplace(
            services->Platform().Http(), life, BoardStorage{"http://storage.test/", ""},
            [this]() -> const Settings& { return services->SettingsService().Content(); }, [](BoardData&) {},
            [](const BoardData&) {}, [](const std::string&) {});
        windows.emplace(*services, *boards, page);
        const Node panel = windows->PageLayer().AddChild("ViewRect");
        panel.SetSize({1000, 860});
        grid.emplace(BoardDataBuilder(boards->CreateBoard(1)), panel, *windows, nullptr);
        // Every cell but the last row holds a car, each drawn with its picture.
        const Tool car = Tools::Car(*grid, {CarStateTypes::NONE}, *GameplayPrefabUtils::Car(2));
        for (int x = 0; x < BoardPanel::kStartDimension; ++x) {
            for (int y = 0; y + 1 < BoardPanel::kStartDimension; ++y) car->Modify(grid->Builder().GetField(x, y));
        }
        grid->ExecuteAction(BoardPanelAction::REFRESH);
        process.driver.Run(0.1F);
    }

    /// What a click on a cell does: the tool writes the cell, the cell draws itself, and the frame is drawn.
    void Click(const Tool& tool, int x, int y) {
        BoardFieldElement& cell = *grid->GetFieldElement(x, y);
        grid->SetModifier(tool);
        cell.OnClick();
        benchmark::DoNotOptimize(&process.driver.GetRuntime().BuildDrawing());
    }

    TestProcess process;
    std::optional<EditorServices> services;
    Lifetime life;
    std::optional<BoardEditorService> boards;
    NoPage page;
    std::optional<EditorWindows> windows;
    std::optional<BoardPanel> grid;
};

// A car turns on the clicked cell alone.
void EditorGridRedrawsACellAfterAClick(benchmark::State& state) {
    EditorGrid editor;
    const Tool car = Tools::Car(*editor.grid, {CarStateTypes::NONE}, *GameplayPrefabUtils::Car(1));
    for (auto _ : state) editor.Click(car, 3, 3);
}
BENCHMARK(EditorGridRedrawsACellAfterAClick)->Unit(benchmark::kMillisecond);

// A barrier changes several cells, so the whole grid is drawn again.
void EditorGridRedrawsEveryCellAfterAClick(benchmark::State& state) {
    EditorGrid editor;
    const Tool barrier = Tools::Barrier(*editor.grid, Direction::RIGHT);
    for (auto _ : state) editor.Click(barrier, 0, 7);
}
BENCHMARK(EditorGridRedrawsEveryCellAfterAClick)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vantor::Editor
