#include "shown/ShownEvents.h"

#include "qsf/Qsf.h"
#include "shown/KeptRecords.h"

namespace host
{

void ShownEvents::show(std::string_view tag, std::string_view text)
{
    std::string line;
    line.reserve(tag.size() + text.size() + 3);
    line.append("[").append(tag).append("] ").append(text);
    if (mEcho != nullptr)
    {
        *mEcho << line << '\n';
    }
    if (recordsKept())
    {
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
