#pragma once

#include "engine/platform/i_window.h"
#include "engine/render/draw_list.h"
#include "engine/ui/pointer_handlers.h"

namespace Engine {

/// Hands the frame's input to the UI, and keeps what the game polls. Components reach it as
/// `GetScene().Service<Input>()`.
class Input {
public:
    /// The finger, or the left mouse button. A quick tap goes down and up in the same frame.
    struct Pointer {
        Vec2 position{0};  // screen pixels, y upwards
        Vec2 pressPosition{0};
        bool held = false;
        bool wentDown = false;  // in this frame
        bool wentUp = false;
        bool cancelled = false;  // it went up because the window lost the focus
        /// The latest touch began on UI, which may since have closed itself.
        bool beganOnUi = false;
        Vec2 wheel{0};  // this frame's notches
    };

    Input(Scene& scene, DrawList& drawList, IWindow& window) : scene_(scene), drawList_(drawList), window_(window) {}

    void Process();

    const Pointer& GetPointer() const { return pointer_; }
    bool KeyWentDown(Key key) const;
    bool IsHeld(Key key) const { return window_.IsHeld(key); }

    Node HitTest(Vec2 screenPoint) { return drawList_.HitTest(screenPoint); }
    std::vector<Node> HitTest(std::span<const Vec2> screenPoints) { return drawList_.HitTest(screenPoints); }
    /// Also true from the start to the end of a touch that began on UI, so a tap that closes a popup never falls
    /// through.
    bool IsPointerOverUi();
    /// The control under a held finger, or else the text input with the focus. A button lets go with the finger.
    Node Selected() const;
    bool IsDragging() const { return static_cast<bool>(dragged_); }

    /// Pixels that a finger may wander before its touch becomes a drag.
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    /// The node's IKeyHandler gets the keyboard; an empty node takes it away.
    void SetFocus(Node node);
    Node Focus() const { return focus_; }
    IWindow& Window() { return window_; }

private:
    void Handle(const InputEvent& event);
    void Down(Vec2 position);
    void Move(Vec2 position);
    void Up(bool mayClick);
    void TryBeginDrag();
    PointerEvent Now(Vec2 delta = Vec2(0)) const { return {pointer_.position, pointer_.pressPosition, delta}; }

    Scene& scene_;
    DrawList& drawList_;
    IWindow& window_;
    Pointer pointer_;
    float dragThreshold_ = 10;
    Node hit_;
    Node pressed_;
    Node dragged_;
    Node focus_;
    bool overPressed_ = false;
};

}  // namespace Engine
