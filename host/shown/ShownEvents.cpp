/*
 * Echoes each shown event through printTaggedLine when an echo stream is set. While records are
 * kept, it also stores "[tag] text" with the text unescaped. The free show() passes the line to
 * the running host's recorder.
 */
#include "shown/ShownEvents.h"

#include "qsf/Qsf.h"
#include "shown/KeptRecords.h"
#include "shown/PrintableName.h"

namespace host
{

void ShownEvents::show(std::string_view tag, std::string_view text)
{
    if (mEcho != nullptr)
    {
        printTaggedLine(*mEcho, tag, text);
    }
    if (recordsKept())
    {
        std::string line;
        // The extra 3 characters are the two brackets and the space.
        line.reserve(tag.size() + text.size() + 3);
        line.append("[").append(tag).append("] ").append(text);
        mLines.push_back(std::move(line));
    }
}

void show(std::string_view tag, std::string_view text)
{
    if (qsf::Qsf* const qsf = qsf::Qsf::instance())
    {
        qsf->getShownEvents().show(tag, text);
    }
}

} // namespace host
