#pragma once

#include "qsf/component/Component.h"

#include <camp/camptype.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace script
{

// A log that every peer of a multiplayer session collects: the last lines of each of
// four players and of all of them mixed, also appended to a file per player and a
// mixed file. It belongs on the main map's core entity.
class MP_LOG_COMPONENT : public qsf::Component
{
public:
    static const std::uint32_t COMPONENT_ID;
    // An origin meaning the local player: the line is kept under that player and sent on.
    static constexpr std::uint8_t LOCAL_PLAYER_ORIGIN = 5;
    // A history drops its oldest line before an append once it holds more than this.
    static constexpr std::size_t KEPT_LINES = 20;

    static void declareCampClass();

    explicit MP_LOG_COMPONENT(qsf::Prototype* prototype);

    bool onStartup() override;
    void onShutdown() override {}

    void Log(std::string text, std::uint8_t origin);
    // Writes the line through the core entity's component, made when missing.
    static void LogToCoreEntity(std::string text);
    // The core entity's component, made and started when missing; null without a core entity.
    static MP_LOG_COMPONENT* GetOrCreateOnCoreEntity();

    std::string GetIncomingMessage() const { return incomingMessage; }
    void SetIncomingMessage(std::string text);
    static std::string AddTimeStamp(std::string text);

    const std::string& GetPluginDirectory() const { return pluginDirectory; }
    // index 0 to 3: a player's history; 4: the mixed one.
    const std::vector<std::string>& GetHistory(std::size_t index) const { return *histories[index]; }

    CAMP_RTTI()

private:
    void InitPluginDirectory();
    std::string LogFolderPath() const;
    // file 0 to 3: a player's history and file; 4: the mixed ones.
    void Append(std::size_t file, const std::string& text);
    void WriteFile(std::size_t file, std::string_view text, bool emptied);
    static void WarnUnwritten(const std::string& path, const std::string& reason);

    std::string incomingMessage;
    std::string pluginDirectory;
    std::vector<std::string> player1Log;
    std::vector<std::string> player2Log;
    std::vector<std::string> player3Log;
    std::vector<std::string> player4Log;
    std::vector<std::string> mixedPlayersLog;
    std::vector<std::string>* const histories[5] = {&player1Log, &player2Log, &player3Log, &player4Log,
                                                    &mixedPlayersLog};
    // Whether the folder's failure, and each file's, has been logged: each is told once.
    bool unwrittenFolder = false;
    bool unwrittenFiles[5] = {};
};

} // namespace script

CAMP_TYPE_NONCOPYABLE(script::MP_LOG_COMPONENT)
