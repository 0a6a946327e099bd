#include "qsf/component/ComponentClasses.h"

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"
#include "qsf/map/Entity.h"

#include <camp/args.hpp>
#include <camp/class.hpp>
#include <camp/classget.hpp>
#include <camp/constructor.hpp>
#include <camp/userobject.hpp>
#include <camp/version.hpp>

#include <memory>
#include <unordered_map>
#include <vector>

namespace qsf
{

namespace
{

// Class hierarchies are declared by code, never by content: the walk is as deep as they are.
bool derivesFrom(const camp::Class& campClass, const camp::Class& base)
{
    if (campClass == base)
    {
        return true;
    }
    for (std::size_t index = 0; index < campClass.baseCount(); ++index)
    {
        if (derivesFrom(campClass.base(index), base))
        {
            return true;
        }
    }
    return false;
}

// camp keeps a class's constructors to itself and offers only to make an object with them. A map
// is judged before anything of it is made, so the list is reached the one way the language leaves
// open: an explicit instantiation may name a private member. The member's name and type are those of
// the camp this was written against; another release must be looked at again.
static_assert(CAMP_VERSION == 8004, "camp::Class::m_constructors is read as camp 0.8.4 declares it");
using ConstructorList = std::vector<std::shared_ptr<camp::Constructor>>;
using ConstructorListMember = ConstructorList camp::Class::*;
ConstructorListMember constructorListMember();
template <ConstructorListMember Member> struct ConstructorListAccess
{
    friend ConstructorListMember constructorListMember() { return Member; }
};
template struct ConstructorListAccess<&camp::Class::m_constructors>;

} // namespace

const camp::Class* findClassByComponentId(std::uint32_t componentId)
{
    // Asked for every component a map builds. Classes are declared, never undeclared: a new count
    // means new classes, which may come anywhere in camp's order, so the table is made anew.
    static std::size_t classesHashed = 0;
    static std::unordered_map<std::uint32_t, const camp::Class*> byComponentId;
    if (classesHashed != camp::classCount())
    {
        classesHashed = camp::classCount();
        byComponentId.clear();
        for (std::size_t index = 0; index < classesHashed; ++index)
        {
            // The first in camp's order keeps an id two names share.
            const camp::Class& campClass = camp::classByIndex(index);
            byComponentId.try_emplace(StringHash(campClass.name()).getHash(), &campClass);
        }
    }
    const auto found = byComponentId.find(componentId);
    return found != byComponentId.end() ? found->second : nullptr;
}

bool canBeMadeForAnEntity(const camp::Class& campClass)
{
    // Matching looks at the argument's class only: an entity no map holds stands for any.
    static const Entity probe(Prototype::UNINITIALIZED_ID);
    const camp::Args forEntity{camp::UserObject(probe)};
    for (const auto& constructor : campClass.*constructorListMember())
    {
        if (constructor->matches(forEntity))
        {
            return true;
        }
    }
    return false;
}

std::string checkComponentClassName(const std::string& className)
{
    const camp::Class* component = camp::classByTypeSafe<Component>();
    for (std::size_t index = 0; component != nullptr && index < camp::classCount(); ++index)
    {
        const camp::Class& campClass = camp::classByIndex(index);
        if (campClass.name() == className)
        {
            if (derivesFrom(campClass, *component))
            {
                return {};
            }
            break;
        }
    }
    return "names a component class that is not declared: " + className;
}

} // namespace qsf
