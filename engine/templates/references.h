#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// The parts of a template instance that code needs, bound by name:
///
///     struct QuitReferences : References {
///         Ref<Label> title;
///         Ref<Button> quit;
///         void Members(MemberVisitor& member) override {
///             member("Title", title);
///             member("Quit", quit);
///         }
///     };
///     const auto parts = instance.GetOrAdd<QuitReferences>();
///
/// It needs no registering, and the template need not name it; the node's "refs" can give other paths and plain values.
/// A member that cannot be bound throws, with the template's file and the node's path.
class References : public Component {
public:
    /// A Ref to references adds them to its node, so references nest.
    static constexpr bool kAddedOnDemand = true;

protected:
    void OnAdded() override;
};

}  // namespace Engine
