/*
 * Maps the names a template may use to a maker function, a kind and the member that the short form
 * sets. The constructor registers the built-in components through AddAll, which names each after
 * its type. To learn the first member's name, Add makes a component just to send a visitor through
 * it.
 */
#include "engine/templates/component_registry.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/masks.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"

namespace Engine {
namespace {

class FirstMemberFinder final : public MemberVisitor {
public:
    std::string first;

private:
    void Note(std::string_view name) {
        // The order in which a component's Members lists its members therefore decides what the
        // short form sets.
        if (first.empty()) first = name;
    }

    void VisitValue(std::string_view name, ValuePointer) override { Note(name); }
    void VisitChoice(std::string_view name, int&, std::span<const std::string_view>) override { Note(name); }
    void VisitLink(std::string_view name, const LinkMember&, Binding) override { Note(name); }
    void VisitList(std::string_view name, const ListMember&, Binding) override { Note(name); }
    void VisitRecord(std::string_view name, const std::function<void()>&, Binding) override { Note(name); }
};

}  // namespace

template <class... T>
void ComponentRegistry::AddAll(Kind kind) {
    (Add<T>(TypeName(typeid(T)), kind), ...);
}

ComponentRegistry::ComponentRegistry() {
    AddAll<SpriteRenderer, Collider>(Kind::Plain);
    AddAll<Canvas, CanvasScaler, CanvasGroup, SafeArea, RectMask, ShapeMask, HoleMask>(Kind::Ui);
    AddAll<Image, Label, TouchArea, PressListener, DragListener>(Kind::Ui);
    AddAll<Button, Toggle, Slider, Scrollbar, ScrollView, TextInput, Dropdown>(Kind::Ui);
    AddAll<HorizontalLayout, VerticalLayout, GridLayout, LayoutElement, ContentSizeFitter>(Kind::Ui);
}

void ComponentRegistry::Add(std::string name, ComponentMaker make, Kind kind) {
    FirstMemberFinder finder;
    // This component is on no node, so Members must not rely on being attached.
    make()->Members(finder);
    entries_.insert_or_assign(std::move(name), Entry{make, kind, std::move(finder.first)});
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) const {
    const auto found = entries_.find(name);
    // Adding other names leaves this pointer valid, as a map does not move its entries; adding the
    // same name again overwrites the entry behind it.
    return found != entries_.end() ? &found->second : nullptr;
}

}  // namespace Engine
