/*
 * Opens a list of options above everything under the root and puts the picked one back into the
 * control. Open builds the list's nodes afresh each time, with AddPanel placing the box and AddRow
 * filling it. Both a new value and a new set of options end in OnMembersChanged, which refreshes
 * the control's own label and icon; only SetValue tells the listeners. list_ is the sole record
 * that the list is open.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/scroll_view.h"

namespace Engine {
namespace {

constexpr int kListOrder = 30000;
constexpr size_t kMostRowsInView = 8;
constexpr float kListPadding = 12;
constexpr Color kChosenRowColor = Color::Hex(0x2b8cf0, 0.22f);

void ShowOption(const Dropdown::Option& option, const Ref<Label>& label, const Ref<Image>& icon) {
    if (label) label->SetText(option.text);
    if (!icon) return;
    icon->SetSprite(option.sprite);
    // An image without a sprite would draw a plain coloured box, so it is switched off instead.
    icon->SetEnabled(static_cast<bool>(option.sprite));
}

template <class T>
Ref<T> CopyInto(Node parent, const Ref<T>& original) {
    return original ? original->GetNode().Clone(parent).template Get<T>() : Ref<T>();
}

}  // namespace

void Dropdown::Option::Members(MemberVisitor& member) {
    member("text", text);
    member("sprite", sprite);
}

int Dropdown::Limit(int index) const {
    // With three options 5 becomes 2 and -1 becomes 0. With no options the answer is still 0, so
    // callers must check for an empty list before they index.
    return std::max(std::min(index, static_cast<int>(options_.size()) - 1), 0);
}

void Dropdown::SetValue(int index, Notify notify) {
    if (Limit(index) == value_) return;
    value_ = Limit(index);
    OnMembersChanged();
    if (notify == Notify::Yes) onChanged_.Invoke(value_);
}

void Dropdown::HandleClick(const PointerEvent&) {
    // A control that is not interactable still receives the click, so it has to be refused here.
    if (Interactable()) Open();
}

void Dropdown::Open() {
    Node root = GetNode();
    while (root.Parent().IsRect()) root = root.Parent();
    if (list_ || options_.empty()) return;

    // The list covers the screen, so that a tap beside the panel closes it.
    list_ = root.AddChild("Dropdown List");
    list_.SetShape(RectShape::Stretched());
    const auto canvas = list_.Add<Canvas>();
    canvas->SetLayer(SortingLayer::Transitions);
    canvas->SetSortingOrder(kListOrder);
    list_.Add<TouchArea>();
    list_.Add<PressListener>()->OnClick().Subscribe(Life(), [this](const PointerEvent&) { Close(); });

    const Node view = AddPanel(list_).AddChild("View");
    view.SetShape(RectShape::Stretched());
    view.SetSizeDelta(Vec2(0, -2 * kListPadding));
    const Node content = view.AddChild("Content");
    content.SetShape({{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}});
    content.Add<VerticalLayout>();
    // Apply skips the X axis for this fit, so only the height follows the rows.
    content.Add<ContentSizeFitter>()->SetFit(ContentSizeFitter::Fit::Height);
    for (int i = 0; i < static_cast<int>(options_.size()); ++i) AddRow(content, i);

    const auto scroll = view.Add<ScrollView>();
    scroll->SetContent(content);
    scroll->ScrollTo(content.Child(value_));
}

// Below the dropdown, or as much higher as it takes to stay on the screen.
Node Dropdown::AddPanel(Node parent) const {
    const Node panel = parent.AddChild("Panel");
    const Rect own = BoundsOf(GetNode().WorldRect(), parent.LocalToWorld().Inverse().value_or(Affine{}));
    const auto rows = static_cast<float>(std::min(options_.size(), kMostRowsInView));
    // Ten options on a dropdown 60 high give 8 * 60 + 24 = 504, unless the screen is lower than
    // that; the other rows are reached by scrolling.
    const float height = std::min(GetNode().Size().y * rows + 2 * kListPadding, parent.Size().y);
    panel.SetSize({GetNode().Size().x, height});
    // The max picks the panel's bottom edge and half the height leads from there to its middle.
    // With the dropdown's bottom at -400, a height of 504 and the screen's bottom at -640, -904 is
    // raised to -640 and the middle lies at -388.
    panel.SetLocalPosition(Vec2(own.Center().x, std::max(own.min.y - height, parent.LocalRect().min.y) + height / 2));
    const auto image = panel.Add<Image>();
    if (const auto look = GetNode().Get<Image>()) {
        image->SetSprite(look->GetSprite());
        image->SetColor(look->GetColor());
    }
    return panel;
}

Node Dropdown::AddRow(Node parent, int index) {
    const Node row = parent.AddChild("Option" + std::to_string(index));
    row.SetSize(GetNode().Size());
    if (index == value_) {
        const Node mark = row.AddChild("Chosen");
        mark.SetSize(row.Size() - Vec2(2 * kListPadding, 0));
        mark.Add<Image>()->SetColor(kChosenRowColor);
    }
    ShowOption(options_[static_cast<size_t>(index)], CopyInto(row, label_), CopyInto(row, icon_));
    row.Add<Button>()->OnClick().Subscribe(Life(), [this, index] {
        // The captures are read again after Close, which relies on a destroyed component's memory
        // lasting until the end of the frame.
        Close();
        SetValue(index);
    });
    return row;
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    // The list hangs under the root, not under this node, so it would otherwise stay on the
    // screen.
    Close();
}

void Dropdown::Members(MemberVisitor& member) {
    member("options", options_);
    member("value", value_);
    member("label", label_, "Text");
    member.Optional("icon", icon_, "Icon");
    Control::Members(member);
}

void Dropdown::OnMembersChanged() {
    // A shorter set of options can leave the index too high: 4 becomes 1 when two remain.
    value_ = Limit(value_);
    ShowOption(options_.empty() ? Option{} : options_[static_cast<size_t>(value_)], label_, icon_);
}

}  // namespace Engine
