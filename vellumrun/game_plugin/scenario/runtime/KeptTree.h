#pragma once

#include "scenario/runtime/KeptText.h"

#include <boost/property_tree/ptree.hpp>

#include <cstddef>
#include <cstdint>
#include <utility>

namespace script
{

// A script's JSON tree, counted in what the scripts keep while it holds it: each value's text,
// and each node below the root with its key and BYTES_PER_KEPT_VALUE for the node itself. It reads
// as the tree it is; whoever changes it tells what the tree keeps more or less.
class KeptTree : public boost::property_tree::ptree
{
public:
    KeptTree() = default;
    KeptTree(const KeptTree&) = default;
    // The tree library copies where it could move; a swap hands the tree over.
    KeptTree(KeptTree&& other) noexcept : mKept(std::move(other.mKept)) { swap(other); }
    KeptTree& operator=(const KeptTree&) = default;
    KeptTree& operator=(KeptTree&& other) noexcept
    {
        swap(other);
        mKept = std::move(other.mKept);
        other.clear();
        other.data().clear();
        return *this;
    }
    ~KeptTree() = default;

    // What a walk of a tree finds: its nodes below the root, and the bytes of their keys and of every
    // text, the root's included.
    struct Extent
    {
        std::uint64_t nodes = 0;
        std::uint64_t bytes = 0;
    };
    static Extent extentOf(const boost::property_tree::ptree& tree);
    // What a tree keeps, by a walk of it: the root's text and every node below.
    static std::size_t bytesOf(const boost::property_tree::ptree& tree)
    {
        const Extent extent = extentOf(tree);
        return extent.bytes + extent.nodes * FillLimit::BYTES_PER_KEPT_VALUE;
    }
    // What one node below the root keeps besides its own children: its key, its text, itself.
    static std::size_t nodeBytes(const std::string& key, const std::string& text)
    {
        return key.size() + text.size() + FillLimit::BYTES_PER_KEPT_VALUE;
    }

    // The tree in place of all this held; `bytes` is what it keeps (bytesOf), when known.
    void replace(boost::property_tree::ptree tree)
    {
        const std::size_t bytes = bytesOf(tree);
        replace(std::move(tree), bytes);
    }
    void replace(boost::property_tree::ptree tree, std::size_t bytes)
    {
        swap(tree);
        mKept.replace(bytes);
    }
    KeptText& kept() { return mKept; }
    const KeptText& kept() const { return mKept; }

private:
    KeptText mKept;
};

} // namespace script
