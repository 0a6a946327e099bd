#pragma once

#include "Rocket/Core/Element.h"

#include <utility>
#include <vector>

namespace Rocket::Core
{

enum class Walk
{
    INTO, // on to the element's children
    OVER, // on to the next element, past the children
    STOP
};

// Visits `root` and the elements below it depth first in document order, without recursing,
// so no tree exhausts the stack. `enter` tells where to go on; `leave` is called for an element
// gone into once its children are done. Neither may change the tree.
template <typename ElementType, typename Enter, typename Leave>
void walkElements(ElementType& root, Enter&& enter, Leave&& leave)
{
    if (enter(root) != Walk::INTO)
    {
        return;
    }
    std::vector<std::pair<ElementType*, int>> path{{&root, 0}};
    while (!path.empty())
    {
        ElementType* element = path.back().first;
        const int next = path.back().second++;
        if (next == element->GetNumChildren())
        {
            path.pop_back();
            leave(*element);
            continue;
        }
        ElementType* child = element->GetChild(next);
        const Walk walk = enter(*child);
        if (walk == Walk::STOP)
        {
            return;
        }
        if (walk == Walk::INTO)
        {
            path.emplace_back(child, 0);
        }
    }
}

template <typename ElementType, typename Enter> void walkElements(ElementType& root, Enter&& enter)
{
    walkElements(root, std::forward<Enter>(enter), [](ElementType&) {});
}

} // namespace Rocket::Core
