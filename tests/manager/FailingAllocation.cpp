#include "manager/FailingAllocation.h"

#include <cstdlib>
#include <new>

namespace
{

// Zero while no FailingAllocation lives.
std::size_t gFailingFrom = 0;

void* allocate(std::size_t bytes)
{
    if (gFailingFrom != 0 && bytes >= gFailingFrom)
    {
        return nullptr;
    }
    return std::malloc(bytes == 0 ? 1 : bytes);
}

void* allocateOrThrow(std::size_t bytes)
{
    void* memory = allocate(bytes);
    if (memory == nullptr)
    {
        throw std::bad_alloc();
    }
    return memory;
}

} // namespace

namespace manager_testing
{

FailingAllocation::FailingAllocation(std::size_t bytes)
{
    gFailingFrom = bytes;
}

FailingAllocation::~FailingAllocation()
{
    gFailingFrom = 0;
}

} // namespace manager_testing

// Every form that allocates or frees with malloc, so none meets the sanitizer's own of another
// kind; the aligned forms stay the library's, which pair among themselves.
void* operator new(std::size_t bytes)
{
    return allocateOrThrow(bytes);
}
void* operator new[](std::size_t bytes)
{
    return allocateOrThrow(bytes);
}
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept
{
    return allocate(bytes);
}
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept
{
    return allocate(bytes);
}
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}
