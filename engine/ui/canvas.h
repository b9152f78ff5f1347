#pragma once

#include "engine/render/drawable.h"

namespace Engine {

/// Gives the UI on and below its node a place in the draw list. Disabling it hides all that.
class Canvas : public Component, public Sortable {
public:
    /// When off, a canvas inside another sorts as part of the outer one.
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }

    void ShapeDrawContext(DrawContext& context) override;
    void Members(MemberVisitor& member) override;

private:
    bool overrideSorting_ = true;
};

/// The screen that art is drawn for, in design pixels.
inline constexpr Vec2 kReferenceLayout{1080, 1920};

/// Makes a root canvas follow the camera and fill its view, in the units of a reference layout. A canvas without
/// one, and not below one, stands in the world.
class CanvasScaler : public Component {
public:
    /// Scales so that the whole reference layout always fits.
    static constexpr float kFitInside = -1;

    void SetReferenceSize(Vec2 size);
    /// 0 keeps the reference width, 1 the reference height, and values between blend them; or kFitInside.
    float Match() const { return match_; }
    /// Screen pixels to a canvas unit.
    float ScaleFactor() const;

    void Members(MemberVisitor& member) override;
    void OnMembersChanged() override { Fit(); }

private:
    void OnAwake() override;
    void Fit();

    Vec2 referenceSize_ = kReferenceLayout;
    float match_ = kFitInside;
    float planeDistance_ = 100;
};

/// A root canvas that fills the screen.
Node CreateScreenCanvas(Scene& scene, std::string name, Node parent = {});

/// Fades everything on and below its node, and can let touches through it all.
class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    bool TakesTouches() const { return takesTouches_; }
    void SetTakesTouches(bool on) { takesTouches_ = on; }

    void ShapeDrawContext(DrawContext& context) override;
    void Members(MemberVisitor& member) override;

private:
    float alpha_ = 1;
    bool takesTouches_ = true;
};

/// Keeps a child of a full-screen node clear of notches and system bars.
class SafeArea : public Component {
private:
    void OnAwake() override;
    void Fit();
};

}  // namespace Engine
