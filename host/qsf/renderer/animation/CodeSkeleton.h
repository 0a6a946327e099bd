#pragma once

#include <OgreSkeleton.h>

#include <string>

namespace qsf
{

// A master skeleton built in code, for a mesh animation component to make its instance of.
// Without a resource manager it is never loaded, so OGRE's unloading would leave its bones
// behind; it frees them itself.
class CodeSkeleton : public Ogre::Skeleton
{
public:
    explicit CodeSkeleton(const std::string& name) : Ogre::Skeleton(nullptr, name, 0, "General") {}
    ~CodeSkeleton() override { unloadImpl(); }
};

} // namespace qsf
