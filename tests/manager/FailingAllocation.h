#pragma once

#include <cstddef>

namespace manager_testing
{

// While one lives, every allocation through operator new of at least `bytes` throws
// std::bad_alloc, as a host out of memory does. The test program's operator new serves the
// plug-in too.
class FailingAllocation
{
public:
    explicit FailingAllocation(std::size_t bytes);
    ~FailingAllocation();
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;
};

} // namespace manager_testing
