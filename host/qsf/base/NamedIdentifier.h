#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/base/StringHashManager.h"

#include <cstdint>
#include <string>

namespace qsf
{

// A name and its string hash; building one registers the name with the host.
class NamedIdentifier
{
public:
    explicit NamedIdentifier(const std::string& name) : mName(name), mHash(StringHash(name))
    {
        StringHashManager::registerStringHash(mName, mHash);
    }

    const std::string& getName() const { return mName; }
    std::uint32_t getHash() const { return mHash; }
    operator std::uint32_t() const { return mHash; }

private:
    std::string mName;
    std::uint32_t mHash;
};

} // namespace qsf
