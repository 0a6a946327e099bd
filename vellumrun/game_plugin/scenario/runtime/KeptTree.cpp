#include "scenario/runtime/KeptTree.h"

#include <vector>

namespace script
{

KeptTree::Extent KeptTree::extentOf(const boost::property_tree::ptree& tree)
{
    // A tree read from a file is as deep as the reader allows; the walk keeps its own stack.
    Extent extent;
    std::vector<const boost::property_tree::ptree*> pending{&tree};
    while (!pending.empty())
    {
        const boost::property_tree::ptree* node = pending.back();
        pending.pop_back();
        extent.bytes += node->data().size();
        for (const auto& [key, child] : *node)
        {
            ++extent.nodes;
            extent.bytes += key.size();
            pending.push_back(&child);
        }
    }
    return extent;
}

} // namespace script
