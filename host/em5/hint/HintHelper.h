#pragma once

#include "qsf/time/Time.h"

#include <cstdint>
#include <string>

namespace em5
{

class FreeplayEvent;
struct EventHintParameters;

class HintHelper
{
public:
    // A helper for the hints of an event.
    explicit HintHelper(FreeplayEvent& freeplayEvent) : mEvent(&freeplayEvent) {}

    // Shown by the game's GUI; without one the hint goes nowhere.
    static void showHint(const std::string& text, std::uint32_t argument, qsf::Time time);

    EventHintParameters& getHintParameters() const;
    // The game picks one of the texts that a localisation id stands for; the stand-in has
    // no localisation, so the id is its own text.
    static std::string getRandomStringOfIdString(const std::string& idString) { return idString; }
    // The supervisor's window with the message of that path, or only its voice; shown as a
    // "[SUPERVISOR]" line by the game's GUI, and nowhere without one.
    static void showSupervisorMessage(const std::string& messagePath, bool audioOnly);

private:
    FreeplayEvent* mEvent = nullptr;
};

} // namespace em5
