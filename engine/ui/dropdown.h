#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Engine {

/// Shows the chosen option in its descendants "Text" (a label) and "Icon" (an image, optional). A click opens a list,
/// "Dropdown List" under the root canvas, whose rows "Option0", "Option1"... copy that look.
class Dropdown : public Control {
public:
    struct Option {
        std::string text;
        Sprite sprite{};

        void Members(MemberVisitor& member);
    };

    const std::vector<Option>& Options() const { return options_; }
    /// Keeps the chosen index where the new list allows it, without telling anyone.
    void SetOptions(std::vector<Option> options) {
        options_ = std::move(options);
        OnMembersChanged();
    }
    int Value() const { return value_; }
    void SetValue(int index, Notify notify = Notify::Yes);
    Event<int>& OnChanged() { return onChanged_; }

    void Open();
    void Close() { list_.Destroy(); }
    bool IsOpen() const { return static_cast<bool>(list_); }

    void HandleClick(const PointerEvent&) override;
    void Members(MemberVisitor& member) override;
    void OnMembersChanged() override;

private:
    void OnDisable() override;

    int Limit(int index) const;
    Node AddPanel(Node parent) const;
    Node AddRow(Node parent, int index);

    std::vector<Option> options_;
    int value_ = 0;
    Ref<Label> label_;
    Ref<Image> icon_;
    Node list_;
    Event<int> onChanged_;
};

}  // namespace Engine
