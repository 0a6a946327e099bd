#pragma once

#include "qsf/component/Component.h"
#include "qsf/game/Command.h"
#include "qsf/logic/Action.h"
#include "qsf/map/Entity.h"

#include <camp/class.hpp>
#include <camp/classbuilder.hpp>

namespace script
{

// The start of every reflected class's declaration chain: its camp name, the
// "Name" and "Description" tags and its host base. Each class adds its properties
// to the builder these return.
template <typename T, typename Base>
camp::ClassBuilder<T> declareReflectedClass(const char* campName, const char* nameTag,
                                            const char* descriptionTag)
{
    return camp::Class::declare<T>(campName)
        .tag("Name", nameTag)
        .tag("Description", descriptionTag)
        .template base<Base>();
}

// Actions, the freeplay event and its factory are made with their default constructor.
template <typename T, typename Base = qsf::Action>
camp::ClassBuilder<T> declareDefaultConstructedClass(const char* campName, const char* nameTag,
                                                     const char* descriptionTag)
{
    return declareReflectedClass<T, Base>(campName, nameTag, descriptionTag).constructor0();
}

// Commands are made by the host's command manager.
template <typename T>
camp::ClassBuilder<T> declareCommandClass(const char* campName, const char* nameTag,
                                          const char* descriptionTag)
{
    return declareReflectedClass<T, qsf::game::Command>(campName, nameTag, descriptionTag)
        .template constructor1<qsf::game::CommandManager*>();
}

// Components are made for a prototype or for an entity.
template <typename T, typename Base = qsf::Component>
camp::ClassBuilder<T> declareComponentClass(const char* campName, const char* nameTag,
                                            const char* descriptionTag)
{
    return declareReflectedClass<T, Base>(campName, nameTag, descriptionTag)
        .template constructor1<qsf::Prototype*>()
        .template constructor1<qsf::Entity*>();
}

} // namespace script
