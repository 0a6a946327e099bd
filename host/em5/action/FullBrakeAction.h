#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/logic/Action.h"

#include <cstdint>

namespace em5
{

// A vehicle stops at once. The stand-in's vehicles do not move, so it is done on its first
// update; its flag is kept as given.
class FullBrakeAction : public qsf::Action
{
public:
    static constexpr std::uint32_t ACTION_ID = qsf::StringHash("em5::FullBrakeAction");

    FullBrakeAction() : qsf::Action(ACTION_ID) {}

    void init(bool flag) { mFlag = flag; }
    bool getFlag() const { return mFlag; }

    const char* campClassName() const override { return "em5::FullBrakeAction"; }

private:
    bool mFlag = false;
};

} // namespace em5
