#pragma once

#include "qsf/message/MessageSystem.h"

namespace qsf
{

// One message registration of a plug-in object; unregisters when destroyed.
class MessageProxy
{
public:
    // False when there is no host to register with.
    bool registerAt(const MessageConfiguration& configuration, const MessageSystem::Callback& callback);
    void unregister() { mHandle.release(); }
    bool isValid() const { return mHandle.isHeld(); }

private:
    detail::RegistrationHandle<MessageSystem::Registry> mHandle;
};

} // namespace qsf
