#pragma once

#include <cstddef>
#include <cstdint>

// What each fuzz target does with one input. The fuzz targets call these from
// libFuzzer; the test suite replays the seed corpus and the reproducers through them.
namespace fuzz
{

// The bytes as a script file, parsed by ScriptFileParser::LoadScript.
void scriptFile(const std::uint8_t* data, std::size_t size);
// The bytes as one cleaned command line, parsed by ScriptFileParser::ParseCommand.
void commandLine(const std::uint8_t* data, std::size_t size);
// The bytes as a mod's MapScript.json, loaded by the map script manager, whose
// editor-start scripts then start.
void mapScriptJson(const std::uint8_t* data, std::size_t size);
// The first byte picks the file (mod.json, a map or a prefab), the rest is its text;
// the mods folder is mounted and a map that mounts is loaded.
void hostJson(const std::uint8_t* data, std::size_t size);
// The bytes as the GAME_STARTUP script of a mod, played as a whole headless game on
// that mod's map: game start, two simulated seconds, game shut-down. The plug-in is
// installed and started once per process (again after every thousand games, with a new
// host); each input is a fresh game, its scripts read anew.
void game(const std::uint8_t* data, std::size_t size);
// A map, a script and a player's input file, separated by zero bytes, played like the host
// program plays them: the map is loaded and shown through its first camera, the script is the
// GAME_STARTUP script, and each of twenty frames of 0.1 s plays the input due by its start. The
// games are those of `game`, one after another in one host.
void scene(const std::uint8_t* data, std::size_t size);

// Bytes another peer of a multiplayer session sent. The first byte chooses this peer's
// side (bit 0: 0 host, 1 client) and how many bits of the last byte are not part of the
// message (bits 1 to 3); the rest is the message. This peer runs a game with the
// plug-in started, a script with a GUI-sync trigger "fuzz/mp.txt/Order", a core entity
// and a synchronisation master (entity 1) with two slaves. The game is made once per
// process and goes on from input to input; each input gets a new session of its side.
// Operation message 48 (script instructions):
void scriptMessage(const std::uint8_t* data, std::size_t size);
// Operation message 140 (a line of the multiplayer log):
void logMessage(const std::uint8_t* data, std::size_t size);
// A data-cache update from the host, read and applied by a client (bit 0 is ignored).
void dataCacheUpdate(const std::uint8_t* data, std::size_t size);

} // namespace fuzz
