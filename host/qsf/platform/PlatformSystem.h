#pragma once

#include <string>
#include <vector>

namespace qsf
{

// The operating system's services. Addresses are recorded, never handed to a shell
// or another program: a mod's text must not start anything on the player's machine.
class PlatformSystem
{
public:
    // True when the address was taken; the stand-in takes every one and opens none.
    bool openUrlExternal(const std::string& url);
    const std::vector<std::string>& getOpenedUrls() const { return mOpenedUrls; }

private:
    std::vector<std::string> mOpenedUrls;
};

} // namespace qsf
