#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/platform/storage.h"

namespace Engine {

/// The controllers in "animators/", each read once. Reached as `scene.Service<AnimatorLibrary>()`.
class AnimatorLibrary {
public:
    AnimatorLibrary(const IFiles& resources, const SpriteLibrary& sprites) : resources_(resources), sprites_(sprites) {}

    /// "popup", or with parameters "popup(showIn=ShopShowIn, seconds=0.4)". Throws with the file and the place in it.
    AnimatorController& Get(std::string_view name);
    /// Offers a controller that is not built in, such as a downloaded one. Controllers already read stay as they are.
    void Add(std::string name, std::string json) { added_[std::move(name)] = std::move(json); }

    /// Every clip event of every animator, after the animator's own listeners: one place to play sounds from.
    Event<Animator&, const ClipEvent&>& OnEvent() { return onEvent_; }

    /// Just before drawing. An animator that was switched on too late in the frame to run takes its first pose now,
    /// or a popup would flash at full size before it grows.
    void PoseLatecomers();

private:
    friend class Animator;

    Json Resolve(std::string_view reference, std::vector<std::string> heirs) const;

    const IFiles& resources_;
    const SpriteLibrary& sprites_;
    std::map<std::string, std::string, std::less<>> added_;
    std::map<std::string, AnimatorController, std::less<>> controllers_;
    std::vector<Ref<Animator>> newlyEnabled_;
    Event<Animator&, const ClipEvent&> onEvent_;
};

}  // namespace Engine
