/*
 * Declares the master of the synchronisation helpers to reflection. Its only data is the slot list
 * of slave entity ids.
 */
#include "component/MultiplayerSynchronizationMasterComponent.h"

#include "plugin/ReflectedClassBuilders.h"
#include "qsf/reflection/HostCampClasses.h"

namespace script
{

MultiplayerSynchronizationMasterComponent::MultiplayerSynchronizationMasterComponent(
    qsf::Prototype* prototype)
    : qsf::Component(prototype)
{
}

void MultiplayerSynchronizationMasterComponent::declareCampClass()
{
    // The slot's order is the slaves' numbering on the wire, so reordering the slot renumbers
    // them. Entries after the 256th are stored but cannot be addressed in 8 bits.
    script::declareComponentClass<MultiplayerSynchronizationMasterComponent>(
        "script::MultiplayerSynchronizationMasterComponent", "MultiplayerSynchronizationMasterComponent",
        "This component serves as master for all the helpers. It may not have any parents, because then it "
        "can not do it's magic")
        .property("[MP] Slave Slot", &MultiplayerSynchronizationMasterComponent::slaveIds)
        .tag("Description", "The slave entities, each with a helper; only the first 256 are synchronized")
        .tag("Slot", qsf::SlotHelper::HARD_LINK_TYPE);
}

} // namespace script
