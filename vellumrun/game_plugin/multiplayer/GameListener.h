#pragma once

#include <boost/signals2/connection.hpp>

namespace em5::multiplayer
{
class SessionBase;
}

namespace script
{

// Gives every multiplayer session the plug-in's operation-message handlers.
class GameListener
{
public:
    // Connects to the network manager's session signal when there is one.
    GameListener();
    GameListener(const GameListener&) = delete;
    GameListener& operator=(const GameListener&) = delete;

    void onSessionCreated(em5::multiplayer::SessionBase& session);

private:
    boost::signals2::scoped_connection sessionCreatedConnection;
};

} // namespace script
