#pragma once

#include "app/common/contracts/primitives.h"
#include "engine/ui/image.h"

namespace Vantor {

// Each hands its members to the material of its node's image every frame, so that a clip can drive them.

/// A glow.
class BloomBehaviour final : public Component {
public:
    void Members(MemberVisitor& member) override {
        member("bloomAmount", bloomAmount_);
        member("color", color_);
        member("firstAlpha", firstAlpha_);
        member("secondAlpha", secondAlpha_);
    }

private:
    void OnLateUpdate(float) override {
        Material& material = GetNode().Require<Image>()->OwnMaterial();
        material.SetColor(MaterialProperty::kBloomColor, color_);
        material.SetFloat(MaterialProperty::kBloomAmount, bloomAmount_);
        material.SetFloat("_FirstAlpha", firstAlpha_);
        material.SetFloat("_SecondAlpha", secondAlpha_);
    }

    Color color_;
    float bloomAmount_ = 0;
    float firstAlpha_ = 1;
    float secondAlpha_ = 1;
};

/// A lean.
class SkewHorizontalBehaviour final : public Component {
public:
    void Members(MemberVisitor& member) override { member("value", value_); }

private:
    void OnLateUpdate(float) override {
        GetNode().Require<Image>()->OwnMaterial().SetFloat(MaterialProperty::kSkew, value_);
    }

    float value_ = 0;
};

/// The values of a ribbon's glint. They reach every image that shares the material.
class RibbonMaskBehaviour final : public Component {
public:
    void Members(MemberVisitor& member) override {
        member("alpha", alpha_);
        member("speed", speed_);
        member("positionBlik", positionBlik_);
        member("blikOn", blikOn_);
    }

private:
    void OnLateUpdate(float) override {
        const Ref<Image> image = GetNode().Get<Image>();
        if (!image || !image->SharedMaterial()) return;
        Material& material = *image->SharedMaterial();
        material.SetFloat("_Alpha", alpha_);
        material.SetFloat("_SpeedY", speed_);
        material.SetFloat("_PositionBlik", positionBlik_);
        material.SetFloat("_IsBlik", blikOn_ ? 1 : 0);
    }

    float alpha_ = 1;
    float speed_ = 0;
    float positionBlik_ = 0;
    bool blikOn_ = false;
};

}  // namespace Vantor
