#pragma once

#include "app/common/contracts/primitives.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace Vantor {

/// Applies the scale of the nearest `UIScaler` above it, once.
class ScalableElement final : public Component {
public:
    void Members(MemberVisitor& member) override;

private:
    void OnStart() override;

    bool scaleTransform_ = false;
    bool updatePosition_ = false;
    bool scaleWidth_ = false;
    bool scaleHeight_ = false;
};

/// On a list's content: while it is short the scroll view fits itself to it, and past a length it scrolls instead.
class DynamicScrollRectEnabler final : public Component {
public:
    void Members(MemberVisitor& member) override;

private:
    void OnRectChanged() override;

    Axis axis_ = Axis::Y;
    float scrollSizeThreshold_ = 0;
    float scrollSizeDifference_ = 0;
    Ref<ScrollView> scrollRect_;
    Ref<ContentSizeFitter> contentSizeFitter_;
};

}  // namespace Vantor
