#pragma once

namespace script
{

// The global singleton that loads every mod's scripts and starts them by mode and
// map. Loading, the records and the game hooks are not built yet: the manager
// announces its start and runs its shut-down.
class MapScriptManager
{
public:
    // Built by the plug-in's start-up: writes the documentation export first.
    MapScriptManager();
    // Built by a reload: `exportDocumentation` false skips the export.
    explicit MapScriptManager(bool exportDocumentation);
    virtual ~MapScriptManager();
    MapScriptManager(const MapScriptManager&) = delete;
    MapScriptManager& operator=(const MapScriptManager&) = delete;

    void LoadMapScripts(bool exportDocumentation);
    // Stops everything a game started; safe to run more than once.
    void DoShutdown();
};

// The current manager; null while none exists. Whoever destroys the manager clears it.
extern MapScriptManager* gMapScriptManager;

} // namespace script
