#pragma once

#include <boost/signals2/connection.hpp>

namespace script
{

// Gives every multiplayer session the plug-in's operation-message handlers. The
// stand-in host has no network manager yet, so the connection stays empty.
class GameListener
{
public:
    GameListener() = default;
    GameListener(const GameListener&) = delete;
    GameListener& operator=(const GameListener&) = delete;

private:
    boost::signals2::scoped_connection sessionCreatedConnection;
};

} // namespace script
