/*
 * Shows one entity sound as [SOUND] lines; stop shows a line only while playing, and the
 * destructor stops only an attached proxy.
 */
#include "qsf/audio/AudioProxy.h"

#include "shown/ShownEvents.h"

namespace qsf
{

AudioProxy::~AudioProxy()
{
    if (mAttached)
    {
        stop();
    }
}

void AudioProxy::play(const std::string& file, std::uint64_t entityId)
{
    mFile = file;
    mEntityId = entityId;
    mPlaying = true;
    mAttached = true;
    host::show("SOUND", "play " + file + " on entity " + std::to_string(entityId));
}

void AudioProxy::stop()
{
    if (mPlaying)
    {
        mPlaying = false;
        host::show("SOUND", "stop " + mFile + " on entity " + std::to_string(mEntityId));
    }
}

} // namespace qsf
