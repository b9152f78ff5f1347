/*
 * Provides the terminal commands that show loading times, report what a frame costs and switch on
 * the showing of every frame. DiagnosticCommands ties each name, argument limits and help text to
 * a handler, which reaches the game through call.Services() and may leave its answer in
 * call.result.
 */
#include <fmt/format.h>

#include "app/common/contracts/i_car_services.h"
#include "app/dev/commands/commands.h"
#include "app/dev/time_measurement_view.h"
#include "engine/runtime/runtime.h"

namespace Vantor {
namespace {

void SpawnLoadingTimeView(CommandCall& call) {
    const ICarServices& services = call.Services();
    const auto view =
        services.GetRuntime().Templates().Instantiate("LoadingTimeMeasurementView").Add<TimeMeasurementView>();
    view->SetHeaderText("Loading time data");
    view->SetData(services.Process().Measurements().GetMeasurements());
    view->RefreshView();
}

// Overdraw is the area of every quad, as far as its clip lets it, over the window's: 1 paints each pixel once. The
// painter leaves out some of what is hidden, and says how much it painted of the last picture.
void FrameStats(CommandCall& call) {
    Runtime& runtime = call.Services().GetRuntime();
    const Drawing& drawing = runtime.BuildDrawing();
    const auto vertices = drawing.Vertices();
    double painted = 0;
    for (const Drawing::Batch& batch : drawing.Batches()) {
        for (uint32_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            // Four vertices in a row make a quad. The box starts as the first corner and grows by
            // the other three, so a rotated quad counts with its whole bounding box.
            Rect bounds{vertices[quad * 4].position, vertices[quad * 4].position};
            for (int corner = 1; corner < 4; ++corner) {
                bounds = {glm::min(bounds.min, vertices[quad * 4 + corner].position),
                          glm::max(bounds.max, vertices[quad * 4 + corner].position)};
            }
            const Rect shown = bounds.Intersection(batch.clip);
            // Only the part inside the clip counts, and a quad clipped away adds nothing. In a 100
            // by 50 window, one full quad and one covering half add 5000 and 2500, which is
            // reported as an overdraw of 1.50.
            if (!shown.Empty()) painted += double{shown.Size().x} * shown.Size().y;
        }
    }
    const Vec2 window(drawing.Size());
    // These two figures come from the painter's last picture, while the quads and draw calls
    // belong to the drawing built above.
    const IPainter& painter = runtime.Platform().Painter();
    call.result = fmt::format(
        "presents: {}, quads: {}, draw calls: {}, overdraw: {:.2f}, painted: {:.2f}, last repainted: {:.3f}",
        runtime.Presents(), vertices.size() / 4, drawing.Batches().size(), painted / (window.x * window.y),
        painter.Overdraw(), painter.Repainted());
}

}  // namespace

std::vector<TerminalCommand> DiagnosticCommands() {
    return {
        {"spawnLoadingTimeView", 0, TerminalCommand::kAny, "Spawns loading time summary view", SpawnLoadingTimeView},
        {"frameStats", 0, 0,
         "Frames shown so far, and what the next one paints: quads, draw calls, overdraw; and the share of the window "
         "that the last one painted again.",
         FrameStats},
        {"presentEveryFrame", 1, 1,
         "[x] true shows every frame, changed or not, painted whole, to measure what a frame costs.",
         [](CommandCall& call) { call.Services().GetRuntime().SetPresentEveryFrame(call.Bool(0)); }},
    };
}

}  // namespace Vantor
