/*
 * Gives each multiplayer session that the network manager announces new instances of the plug-in's
 * script and log operation-message handlers.
 */
#include "multiplayer/GameListener.h"

#include "multiplayer/MP_LOG_Handler.h"
#include "multiplayer/ScriptHandler.h"
#include "plugin/Log.h"

#include "em5/network/NetworkManager.h"

namespace script
{

GameListener::GameListener()
{
    em5::NetworkManager* network = em5::NetworkManager::getInstance();
    if (network == nullptr)
    {
        // Without a network manager no connection is made, so sessions never get these handlers.
        return;
    }
    // The scoped connection disconnects when the listener is destroyed, so the captured this is
    // not called after that.
    sessionCreatedConnection = network->sessionCreated.connect([this](em5::multiplayer::SessionBase& session)
                                                               { onSessionCreated(session); });
    VELLUMRUN_LOG(qsf::LOG_INFO, "Application Startup finished");
}

void GameListener::onSessionCreated(em5::multiplayer::SessionBase& session)
{
    // The session's handler manager owns the handlers and frees them with the session.
    em5::multiplayer::OperationMessageHandlerManager& handlers = session.getOperationMessageHandlerManager();
    handlers.registerHandler(::multiplayer::ScriptHandler::OPERATION_MESSAGE_ID,
                             *new ::multiplayer::ScriptHandler());
    handlers.registerHandler(::multiplayer::MP_LOG_Handler::OPERATION_MESSAGE_ID,
                             *new ::multiplayer::MP_LOG_Handler());
    VELLUMRUN_LOG(qsf::LOG_INFO, "ScriptHandler was created");
}

} // namespace script
