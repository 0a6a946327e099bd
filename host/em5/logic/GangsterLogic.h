#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/logic/gamelogic/GameLogicComponent.h"

#include <cstdint>
#include <string>

namespace em5
{

// What makes a person a gangster: whether it is flagged as one and whether it escapes.
// An escape is shown as a "[GANGSTER]" line.
class GangsterBaseLogic : public qsf::GameLogic
{
public:
    static constexpr std::uint32_t GAMELOGIC_TYPE_ID = qsf::StringHash("em5::GangsterBaseLogic");

    // How a gangster gets away; the stand-in only tells them apart by value.
    enum EscapeType : std::uint32_t
    {
        ESCAPE_ON_FOOT = 0
    };

    bool isOfTypeId(std::uint32_t typeId) const override { return typeId == GAMELOGIC_TYPE_ID; }

    bool isGangsterFlagged() const { return mGangsterFlagged; }
    void setAsGangsterFlagged(bool flagged) { mGangsterFlagged = flagged; }

    // The logic class a gangster type names, or "gangster type <hash>" for one the
    // stand-in does not know.
    static std::string getGangsterTypeName(std::uint32_t gangsterType);

    // The gangster type that em5::EntityHelper::turnIntoGangster gave the person; 0 while none.
    std::uint32_t getGangsterType() const { return mGangsterType; }
    void setGangsterType(std::uint32_t gangsterType) { mGangsterType = gangsterType; }

    bool isEscaping() const { return mEscaping; }
    std::uint32_t getEscapeType() const { return mEscapeType; }
    void escape(EscapeType escapeType);

private:
    std::uint32_t mGangsterType = 0;
    std::uint32_t mEscapeType = ESCAPE_ON_FOOT;
    bool mGangsterFlagged = false;
    bool mEscaping = false;
};

// A gangster who sets fires.
class GangsterArsonist : public GangsterBaseLogic
{
public:
    static constexpr std::uint32_t GAMELOGIC_TYPE_ID = qsf::StringHash("em5::GangsterArsonist");

    bool isOfTypeId(std::uint32_t typeId) const override
    {
        return typeId == GAMELOGIC_TYPE_ID || GangsterBaseLogic::isOfTypeId(typeId);
    }
};

} // namespace em5
