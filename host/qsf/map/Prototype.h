#pragma once

#include <camp/camptype.hpp>

#include <cstdint>

namespace qsf
{

// Something that carries components: a prototype in an asset, or an entity on a map.
class Prototype
{
public:
    static constexpr std::uint64_t UNINITIALIZED_ID = ~std::uint64_t(0);

    explicit Prototype(std::uint64_t id) : mId(id) {}
    virtual ~Prototype() = default;
    Prototype(const Prototype&) = delete;
    Prototype& operator=(const Prototype&) = delete;

    std::uint64_t getId() const { return mId; }

    CAMP_RTTI()

private:
    std::uint64_t mId;
};

} // namespace qsf

CAMP_TYPE_NONCOPYABLE(qsf::Prototype)
