#pragma once

#include "testing/HostFixture.h"

#include "scenario/runtime/MapScriptManager.h"
#include "scenario/runtime/ScenarioHandler.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace handler_testing
{

// A host with a manager (whose global stores the handler shares) and one handler
// that belongs to no record. The log starts empty.
class HandlerFixture : public host::testing::HostFixture
{
protected:
    HandlerFixture() : manager(std::make_unique<script::MapScriptManager>(false)) { log().clear(); }

    // Texts of the lines logged at severity INFO, in order.
    std::vector<std::string> infoLines();

    std::unique_ptr<script::MapScriptManager> manager;
    script::ScenarioHandler handler;
};

// The section sign as a Windows-1252 script file spells it, and as a UTF-8 one does.
inline const std::string SECTION_SIGN_1252 = "\xA7";
inline const std::string SECTION_SIGN_UTF8 = "\xC2\xA7";

} // namespace handler_testing
