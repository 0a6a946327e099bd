/*
 * Lists what the host still holds whose code comes from one plug-in library. A Census looks up the
 * library's base address once with dladdr. It then records "where: demangled type" for each type
 * it is given whose type_info lies in that same library. heldPluginCode walks the host's
 * registries, map, commands, freeplay, network and GUI in a fixed order and returns the lines in
 * that order.
 */
#include "testing/HeldPluginCode.h"

#include "em5/application/ZavudavorEda.h"
#include "em5/freeplay/FreeplayEvent.h"
#include "em5/freeplay/FreeplaySystem.h"
#include "em5/multiplayer/DataCacheItemFactory.h"
#include "em5/network/NetworkManager.h"
#include "em5/plugin/Plugin.h"
#include "qsf/component/Component.h"
#include "qsf/game/command/CommandSystem.h"
#include "qsf/gui/GuiContext.h"
#include "qsf/gui/GuiDocument.h"
#include "qsf/logic/ActionComponent.h"

#include <cxxabi.h>
#include <dlfcn.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace host::testing
{

namespace
{

// The base address of the library an address lies in; null for none.
const void* libraryOf(const void* address)
{
    Dl_info info{};
    // dli_fbase is the load base of the shared object that holds the address, so two addresses are
    // in the same library exactly when their bases match.
    return dladdr(address, &info) != 0 ? info.dli_fbase : nullptr;
}

std::string readableName(const std::type_info& type)
{
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    // If demangling fails, the mangled name is printed instead. The unique_ptr frees the buffer
    // that __cxa_demangle allocates with malloc.
    return status == 0 && name != nullptr ? name.get() : type.name();
}

// A type's run-time type information lies in the library that defines the type, or, for a
// closure or template the library instantiates, in that library.
class Census
{
public:
    // When the symbol lies in no loaded object, mLibrary stays null, check records nothing, and
    // the result is empty.
    explicit Census(const void* librarySymbol) : mLibrary(libraryOf(librarySymbol)) {}

    void check(const std::type_info& type, const std::string& where)
    {
        if (mLibrary != nullptr && libraryOf(&type) == mLibrary)
        {
            mHeld.push_back(where + ": " + readableName(type));
        }
    }
    template <typename T> void checkObject(const T& object, const std::string& where)
    {
        // For a polymorphic object, typeid of the reference gives the dynamic type, so an object
        // held through a host base type still shows the plug-in's derived class.
        check(typeid(object), where);
    }

    // This field is public so that heldPluginCode can add lines that report a count rather than a
    // type.
    std::vector<std::string> mHeld;

private:
    const void* mLibrary;
};

void checkElements(Census& census, const Rocket::Core::Element& element, const std::string& document,
                   int depth)
{
    for (Rocket::Core::EventListener* listener : element.GetEventListeners())
    {
        census.checkObject(*listener, "listener on " + document + "#" + element.GetId());
    }
    // Host documents are shallow; the bound keeps a broken tree from running away.
    if (depth >= 64)
    {
        return;
    }
    for (int index = 0; index < element.GetNumChildren(); ++index)
    {
        checkElements(census, *element.GetChild(index), document, depth + 1);
    }
}

} // namespace

std::vector<std::string> heldPluginCode(qsf::Qsf& host, const void* librarySymbol)
{
    Census census(librarySymbol);
    for (const auto& [actionId, factory] : host.getActionRegistry().getFactories())
    {
        // The type checked is that of the callable the factory stores, so a plug-in lambda
        // registered here is found.
        census.check(factory.target_type(), "action factory " + std::to_string(actionId));
    }
    for (const auto& entry : host.getMessageSystem().getRegistry().getEntries())
    {
        census.check(entry->callback.target_type(),
                     "message handler " + std::to_string(entry->key.getMessageId()));
    }
    for (const auto& entry : host.getJobManager().getRegistry().getEntries())
    {
        census.check(entry->callback.target_type(), "job " + std::to_string(entry->key.jobId));
    }
    // Components are checked as objects, and so are the actions queued in an entity's action plan.
    for (const qsf::Entity* entity : host.getMainMap().getEntities())
    {
        const std::string where = "entity " + std::to_string(entity->getId());
        for (const auto& [componentId, component] : entity->getComponents())
        {
            census.checkObject(*component, "component of " + where);
        }
        if (const auto* actions = entity->getComponent<qsf::ActionComponent>(); actions != nullptr)
        {
            for (const qsf::Action* action : actions->getPlan().getActions())
            {
                census.checkObject(*action, "action of " + where);
            }
        }
    }
    for (const auto& command : host.getCommandManager().getCommands())
    {
        census.checkObject(*command, "command");
    }
    // getInstanceSafe returns a reference, so the freeplay factories and events are always walked.
    em5::FreeplaySystem& freeplay = em5::Plugin::getInstanceSafe().getFreeplaySystem();
    for (const auto& [path, factory] : freeplay.getFactories())
    {
        census.checkObject(*factory, "freeplay factory " + path);
    }
    for (const auto& [eventId, event] : freeplay.getEventManager().getCurrentEvents())
    {
        census.checkObject(*event, "freeplay event " + std::to_string(eventId));
    }
    for (const em5::multiplayer::DataCacheItemFactory::Listener* listener :
         host.getDataCacheItemFactory().getListeners())
    {
        census.checkObject(*listener, "data-cache listener");
    }
    if (em5::NetworkManager* network = host.getNetworkManager(); network != nullptr)
    {
        // Connected slots carry no type to check here, so only their count is reported; two slots
        // give "session-created slots: 2".
        if (network->sessionCreated.num_slots() != 0)
        {
            census.mHeld.push_back("session-created slots: " +
                                   std::to_string(network->sessionCreated.num_slots()));
        }
        if (em5::multiplayer::SessionBase* session = network->getSession(); session != nullptr)
        {
            for (const auto& [messageId, handler] :
                 session->getOperationMessageHandlerManager().getHandlers())
            {
                census.checkObject(*handler, "session handler " + std::to_string(messageId));
            }
        }
    }
    // GUI documents are walked only when an application instance exists.
    if (em5::ZavudavorEda* gui = em5::ZavudavorEda::getInstance(); gui != nullptr)
    {
        for (const qsf::GuiDocument* document : gui->getGuiContext().getDocuments())
        {
            census.checkObject(*document, "GUI document " + document->getFileName());
            if (const Rocket::Core::ElementDocument* elements = document->getRocketCoreElementDocument();
                elements != nullptr)
            {
                // Depth starts at 0, and the document element's own listeners are included.
                checkElements(census, *elements, document->getFileName(), 0);
                census.check(elements->GetInlineHandler().target_type(),
                             "inline handler of " + document->getFileName());
            }
        }
    }
    return census.mHeld;
}

} // namespace host::testing
