#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "engine/scene/node.h"

namespace Vantor {

/// A template that code binds references to, and the binding. `Content.EveryTemplateHasAllThatItNames` binds each to a
/// fresh instance, so a template that lacks a node its view needs fails there, not when someone opens the view. A
/// family lists its own in `<family>_templates.cpp`, and `app/root/view_templates.cpp` joins the families.
struct TemplateBinding {
    std::string path;
    void (*bind)(Node instance);
};
using TemplateBindings = std::vector<TemplateBinding>;

template <class... TReferences>
void BindReferences(Node instance) {
    (instance.GetOrAdd<TReferences>(), ...);
}

template <class... TReferences>
TemplateBinding BindingOf(std::string_view path) {
    return {std::string(path), &BindReferences<TReferences...>};
}

/// For a view with a template of its own, `TView::kPrefab`. It binds `TView::Parts`, or whatever `TView::BindParts`
/// binds for a view whose children take parts of its object.
template <class TView>
TemplateBinding BindingOf() {
    if constexpr (requires(Node instance) { TView::BindParts(instance); }) {
        return {std::string(TView::kPrefab.prefab), &TView::BindParts};
    } else {
        return BindingOf<typename TView::Parts>(TView::kPrefab.prefab);
    }
}

inline TemplateBindings Joined(std::initializer_list<TemplateBindings> lists) {
    TemplateBindings joined;
    for (const TemplateBindings& list : lists) joined.insert(joined.end(), list.begin(), list.end());
    return joined;
}

}  // namespace Vantor
