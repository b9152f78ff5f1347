#pragma once

#include "app/common/contracts/primitives.h"
#include "engine/render/drawable.h"

/// What is drawn in front of what. Of two depths, the smaller is in front.
namespace Vantor::SortOrder {

// Depths of the ground, from the back.
inline constexpr float kRushSparkle = 1.2F;
inline constexpr float kBackgroundFrame = 1.1F;
inline constexpr float kBackground = 1.0F;
inline constexpr float kRails = 0.9602F;
inline constexpr float kChopperLanding = 0.9602F;
inline constexpr float kSnow = 0.9002F;
inline constexpr float kGrass = 0.9002F;
inline constexpr float kStop = 0.6503F;
inline constexpr float kSign = 0.6403F;
inline constexpr float kArrow = 0.6001F;

// Depths of what stands on it or flies over it.
inline constexpr float kFxPoliceLight = 0.1F;
inline constexpr float kDefault = -0.005F;
inline constexpr float kPlaneHorizontal = -0.2F;
inline constexpr float kFxSparkle = -0.5F;
inline constexpr float kPlaneVertical = -0.52F;
inline constexpr float kFxHelicopter = -0.52F;
inline constexpr float kFxSplash = -0.6F;
inline constexpr float kFxSnowStart = -1.0F;
inline constexpr float kPoliceCar = -2.5F;
inline constexpr float kTargetFly = -2.5F;
inline constexpr float kGhostCar = -2.5F;
inline constexpr float kFxGrassStart = -2.7F;
inline constexpr float kFxSnowEnd = -2.7F;

// How far an effect is in front of its car.
inline constexpr float kFxBlockadeOffset = 0.005F;
inline constexpr float kFxTarpaulinOffset = 0.015F;
inline constexpr float kFxSleepCloudOffset = 0.5F;
inline constexpr float kFxHatGathered = 0.5F;

inline constexpr float kVerticalOffset = 0.02F;

/// The depth of something in row `y`: later rows are in front.
constexpr float SortVertically(float sort, float y) {
    return sort - y * kVerticalOffset;
}

// Sorting orders within a layer; the greater is in front.
inline constexpr int kRingButtonDefault = -12;
inline constexpr int kBlendDefault = -10;
inline constexpr int kRingButtonOnTop = -4;
inline constexpr int kBlendMapTutorial = 2;
inline constexpr int kBlendTutorial = 5;
inline constexpr int kBlendThrobber = 18;

inline constexpr SortingLayer kDefaultLayer = SortingLayer::Default;
inline constexpr SortingLayer kTutorialLayer = SortingLayer::Tutorial;
inline constexpr SortingLayer kTransitionsLayer = SortingLayer::Transitions;

}  // namespace Vantor::SortOrder
