#include "scenario/runtime/KeptTree.h"

#include <vector>

namespace script
{

std::size_t KeptTree::bytesOf(const boost::property_tree::ptree& tree)
{
    // A tree read from a file is as deep as the reader allows; the walk keeps its own stack.
    std::size_t bytes = tree.data().size();
    std::vector<const boost::property_tree::ptree*> pending{&tree};
    while (!pending.empty())
    {
        const boost::property_tree::ptree* node = pending.back();
        pending.pop_back();
        for (const auto& [key, child] : *node)
        {
            bytes += nodeBytes(key, child.data());
            pending.push_back(&child);
        }
    }
    return bytes;
}

void KeptTree::replace(boost::property_tree::ptree tree)
{
    const std::size_t bytes = bytesOf(tree);
    swap(tree);
    mKept.replace(bytes);
}

} // namespace script
