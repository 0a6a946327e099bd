#pragma once

#include <cstdint>
#include <set>
#include <utility>

namespace qsf
{

// The main map's links by the parent id they name, whether or not an entity of that id
// exists (yet or again). A parent's own list of children only holds the links made while
// it was there; deciding whether a new link would close a cycle needs every one.
class ChildLinkIndex
{
public:
    // Ordered by parent, then child: the children of one parent stand together.
    using Links = std::set<std::pair<std::uint64_t, std::uint64_t>>;

    void add(std::uint64_t parentId, std::uint64_t childId) { mLinks.emplace(parentId, childId); }
    void remove(std::uint64_t parentId, std::uint64_t childId) { mLinks.erase({parentId, childId}); }
    bool hasChildren(std::uint64_t parentId) const { return firstChild(parentId) != mLinks.end(); }
    // The link to the parent's first child in id order; end() when it has none.
    Links::const_iterator firstChild(std::uint64_t parentId) const;
    // The link to the child after the one `link` names, of the same parent; end() after the last.
    Links::const_iterator nextChild(Links::const_iterator link) const;
    Links::const_iterator end() const { return mLinks.end(); }

private:
    Links mLinks;
};

} // namespace qsf
