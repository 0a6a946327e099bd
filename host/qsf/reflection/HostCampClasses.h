#pragma once

namespace qsf
{

// Declares, once per process, the host classes that plug-in classes derive from or
// take in their constructors. camp's registry cannot forget a class, so later hosts
// in the same process reuse the declarations.
void declareHostCampClasses();

// The value of the "Slot" tag on properties that link other entities.
struct SlotHelper
{
    static constexpr const char* HARD_LINK_TYPE = "HardLink";
};

} // namespace qsf
