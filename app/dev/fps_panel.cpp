/*
 * Measures the frame rate, shows it as text and as a line graph, and lets two buttons change the
 * limit. Each OnUpdate smooths the frame time, puts the new rate at the front of a fixed-length
 * history and refreshes both labels. FpsGraph keeps a pointer to the panel and reads that history
 * when it draws, so the panel must outlive its graph. The limit itself is held by the window, not
 * here.
 */
#include "app/dev/fps_panel.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"

namespace Vantor {
namespace {

constexpr float kSmoothing = 0.1F;
constexpr float kLineWidth = 3;
constexpr Color kLineColor = Color::Hex(0xffcb1f);

// While time stands still the frame takes no time, and the smoothed time only tends to 0, its rate to infinity: both
// read 0, as does a rate beyond an int's reach.
float RateOf(float frameTime, float smoothed) {
    const float rate = frameTime > 0 && smoothed > 0 ? 1 / smoothed : 0;
    return std::isfinite(rate) && rate < static_cast<float>(std::numeric_limits<int>::max()) ? rate : 0;
}

}  // namespace

void FpsGraph::Init(const FpsPanel& fpsPanel) {
    panel_ = &fpsPanel;
    limit_ = static_cast<float>(fpsPanel.numOfFrames);
    SetColor(kLineColor);
    SetSortsWithCanvas(true);
}

void FpsGraph::Draw(const DrawTarget& target) {
    if (panel_ == nullptr) return;
    const Vec2 screen(target.drawing.Size());
    const std::vector<float>& scores = panel_->SavedScores();
    const auto at = [&](std::size_t i) {
        // Rate 60 gives 0.02 + 0.2 * 0 = 0.02 of the height, rate 30 gives 0.12 and rate 0 gives
        // 0.22.
        return Vec2(static_cast<float>(i) / limit_, buttomOffset_ + usedScreen_ * (1 - scores[i] / 60)) * screen;
    };
    for (std::size_t i = 0; i + 1 < static_cast<std::size_t>(limit_) && i + 1 < scores.size(); ++i) {
        const Vec2 from = at(i);
        const Vec2 to = at(i + 1);
        const Vec2 along = to - from;
        const float length = glm::length(along);
        // Two equal points have no direction, and the division by length below needs a length
        // above 0.
        if (length <= 0) continue;
        const Vec2 side = Vec2(-along.y, along.x) * (kLineWidth / 2 / length);
        target.drawing.Add({.corners = {from - side, to - side, to + side, from + side}, .color = target.tint});
    }
}

void FpsPanel::OnAwake() {
    savedScores_.assign(static_cast<std::size_t>(std::max(numOfFrames, 0)), 0.0F);
    fpsText_ = GetNode().At("FPS/Text").Require<Label>();
    fpsLimitText_ = GetNode().At("Max/Text").Require<Label>();
    InitButtons();
    InitGraph();
}

void FpsPanel::InitButtons() {
    GetNode().At("Increase").Require<Button>()->OnClick().Subscribe(Life(), [this] { IncreaseFpsLimit(); });
    GetNode().At("Decrease").Require<Button>()->OnClick().Subscribe(Life(), [this] { DecreaseFpsLimit(); });
}

// Over the whole screen, so that it hides with the panel.
void FpsPanel::InitGraph() {
    graph_ = GetNode().At("Graph").Add<FpsGraph>();
    graph_->Init(*this);
}

void FpsPanel::OnUpdate(float deltaTime) {
    // An exponential average: 0.02 followed by a frame of 0.03 gives 0.021, so the reading moves
    // from 50 to 47, not to 33.
    deltaTime_ += (deltaTime - deltaTime_) * kSmoothing;
    if (!savedScores_.empty()) {
        // Turns the oldest score to the front, where the new one replaces it: a, b, c becomes c,
        // a, b. The length stays the same.
        std::rotate(savedScores_.rbegin(), savedScores_.rbegin() + 1, savedScores_.rend());
        savedScores_.front() = RateOf(deltaTime, deltaTime_);
    }
    const float rate = savedScores_.empty() ? RateOf(deltaTime, deltaTime_) : savedScores_.front();
    fpsText_->SetText(fmt::format("FPS: {}", static_cast<int>(rate)));
    fpsLimitText_->SetText(fmt::format("Max: {}", FpsLimit()));
}

int FpsPanel::FpsLimit() const {
    return GetScene().Service<Input>().Window().TargetFrameRate();
}

void FpsPanel::SetFpsLimit(int fps) const {
    GetScene().Service<Input>().Window().SetTargetFrameRate(fps);
}

}  // namespace Vantor
