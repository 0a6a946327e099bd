/*
 * Collects data-cache items for an entity from listeners that plug-ins register. The static add
 * and remove calls reach the live host's factory rather than any object they are called on, and
 * the factory only borrows each listener by pointer.
 */
#include "em5/multiplayer/DataCacheItemFactory.h"

#include "qsf/Qsf.h"

#include <algorithm>

namespace em5::multiplayer
{

void DataCacheItemFactory::addListener(Listener& listener)
{
    if (qsf::Qsf* qsf = qsf::Qsf::instance(); qsf != nullptr)
    {
        // Adding the same listener twice lists it twice, so its items are made twice.
        qsf->getDataCacheItemFactory().mListeners.push_back(&listener);
    }
}

void DataCacheItemFactory::removeListener(Listener& listener)
{
    if (qsf::Qsf* qsf = qsf::Qsf::instance(); qsf != nullptr)
    {
        auto& listeners = qsf->getDataCacheItemFactory().mListeners;
        // Erases every entry of this listener, duplicates included.
        listeners.erase(std::remove(listeners.begin(), listeners.end(), &listener), listeners.end());
    }
}

DataCacheItemFactory::ItemMap DataCacheItemFactory::createItems(const qsf::Entity& entity) const
{
    ItemMap items;
    // Listeners run in the order they were added, all filling the one shared map.
    for (Listener* listener : mListeners)
    {
        if (listener->isResponsibleFor(entity))
        {
            listener->createDataCacheItems(entity, items);
        }
    }
    return items;
}

} // namespace em5::multiplayer
