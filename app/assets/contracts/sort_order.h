#pragma once

#include "app/common/contracts/primitives.h"
#include "engine/render/drawable.h"

/// What is drawn in front of what. Of two depths, the smaller is in front.
namespace Vantor::SortOrder {

// Depths of the ground, from the back.
inline constexpr float RushSparkle = 1.2F;
inline constexpr float BackgroundFrame = 1.1F;
inline constexpr float Background = 1.0F;
inline constexpr float Rails = 0.9602F;
inline constexpr float ChopperLanding = 0.9602F;
inline constexpr float Snow = 0.9002F;
inline constexpr float Grass = 0.9002F;
inline constexpr float Stop = 0.6503F;
inline constexpr float Sign = 0.6403F;
inline constexpr float Arrow = 0.6001F;

// Depths of what stands on it or flies over it.
inline constexpr float FxPoliceLight = 0.1F;
inline constexpr float Default = -0.005F;
inline constexpr float PlaneHorizontal = -0.2F;
inline constexpr float FxSparkle = -0.5F;
inline constexpr float PlaneVertical = -0.52F;
inline constexpr float FxHelicopter = -0.52F;
inline constexpr float FxSplash = -0.6F;
inline constexpr float FxSnowStart = -1.0F;
inline constexpr float PoliceCar = -2.5F;
inline constexpr float TargetFly = -2.5F;
inline constexpr float GhostCar = -2.5F;
inline constexpr float FxGrassStart = -2.7F;
inline constexpr float FxSnowEnd = -2.7F;

// How far an effect is in front of its car.
inline constexpr float FxBlockadeOffset = 0.005F;
inline constexpr float FxTarpaulinOffset = 0.015F;
inline constexpr float FxSleepCloudOffset = 0.5F;
inline constexpr float FxHatGathered = 0.5F;

inline constexpr float VerticalOffset = 0.02F;

/// The depth of something in row `y`: later rows are in front.
constexpr float SortVertically(float sort, float y) {
    return sort - y * VerticalOffset;
}

// Sorting orders within a layer; the greater is in front.
inline constexpr int RingButtonDefault = -12;
inline constexpr int BlendDefault = -10;
inline constexpr int RingButtonOnTop = -4;
inline constexpr int BlendMapTutorial = 2;
inline constexpr int BlendTutorial = 5;
inline constexpr int BlendThrobber = 18;

inline constexpr SortingLayer DefaultLayer = SortingLayer::Default;
inline constexpr SortingLayer TutorialLayer = SortingLayer::Tutorial;
inline constexpr SortingLayer TransitionsLayer = SortingLayer::Transitions;

}  // namespace Vantor::SortOrder
