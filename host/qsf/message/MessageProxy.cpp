/*
 * Binds one callback into the running host's message registry and keeps the registry's handle.
 */
#include "qsf/message/MessageProxy.h"

#include "qsf/Qsf.h"

namespace qsf
{

bool MessageProxy::registerAt(const MessageConfiguration& configuration,
                              const MessageSystem::Callback& callback)
{
    // Any earlier registration is released first, even when no host is found and false is
    // returned.
    mHandle.release();
    Qsf* qsf = Qsf::instance();
    if (qsf == nullptr)
    {
        return false;
    }
    mHandle.hold(qsf->getMessageSystem().getRegistry().add(configuration, callback));
    return true;
}

} // namespace qsf
