#pragma once

#include <map>

#include "app/common/contracts/primitives.h"
#include "engine/scene/node.h"

namespace Vantor {

enum class Element { TopBarCoinBar };

/// The places on the screen that things fly to.
class ElementsTransformService {
public:
    /// The first node given for an element stays.
    void AddElement(Element element, Node transform) { elements_.emplace(element, transform); }

    /// Empty when there is none.
    Node GetElementTransform(Element element) const {
        const auto found = elements_.find(element);
        return found == elements_.end() ? Node() : found->second;
    }

private:
    std::map<Element, Node> elements_;
};

}  // namespace Vantor
