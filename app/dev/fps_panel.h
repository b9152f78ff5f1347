#pragma once

#include <vector>

#include "app/common/contracts/primitives.h"
#include "engine/render/drawable.h"
#include "engine/ui/label.h"

namespace Vantor {

class FpsPanel;

/// The panel's rates as a line graph along the bottom of the screen, the newest at the left. A rate of 60 stands at
/// `buttomOffset` of the screen's height, and 0 at `usedScreen` above that.
class FpsGraph : public Drawable {
public:
    void Init(const FpsPanel& fpsPanel);
    void Draw(const DrawTarget& target) override;

private:
    const FpsPanel* panel_ = nullptr;
    float buttomOffset_ = 0.02F;
    float usedScreen_ = 0.2F;
    float limit_ = 0;
};

/// The frame rate and its limit, whose buttons move it by 10 within [minFpsLimit, maxFpsLimit]. On the root of
/// "DevTools/FpsPanel"; its graph hides with it.
class FpsPanel : public Component {
public:
    static constexpr int kStep = 10;

    int minFpsLimit = 10;
    int maxFpsLimit = 60;
    int numOfFrames = 600;

    /// Newest first.
    const std::vector<float>& SavedScores() const { return savedScores_; }
    int ClampFpsLimit(int fps) const { return fps < minFpsLimit ? minFpsLimit : fps > maxFpsLimit ? maxFpsLimit : fps; }
    void IncreaseFpsLimit() { SetFpsLimit(ClampFpsLimit(FpsLimit() + kStep)); }
    void DecreaseFpsLimit() { SetFpsLimit(ClampFpsLimit(FpsLimit() - kStep)); }
    void ChangeVisibility() const { GetNode().SetActive(!GetNode().ActiveInHierarchy()); }

private:
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;
    void InitButtons();
    void InitGraph();

    int FpsLimit() const;
    void SetFpsLimit(int fps) const;

    std::vector<float> savedScores_;
    float deltaTime_ = 0;
    Ref<Label> fpsText_;
    Ref<Label> fpsLimitText_;
    Ref<FpsGraph> graph_;
};

}  // namespace Vantor
