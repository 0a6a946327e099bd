/*
 * Iterates one parent's child links in the ordered set of pairs.
 */
#include "qsf/link/ChildLinkIndex.h"

namespace qsf
{

ChildLinkIndex::Links::const_iterator ChildLinkIndex::firstChild(std::uint64_t parentId) const
{
    // Child id zero sorts first, so this finds the parent's first pair, or a later parent's pair
    // when it has none.
    const auto link = mLinks.lower_bound({parentId, 0});
    return link != mLinks.end() && link->first == parentId ? link : mLinks.end();
}

ChildLinkIndex::Links::const_iterator ChildLinkIndex::nextChild(Links::const_iterator link) const
{
    // The link passed in must not be end().
    const std::uint64_t parentId = link->first;
    ++link;
    return link != mLinks.end() && link->first == parentId ? link : mLinks.end();
}

} // namespace qsf
