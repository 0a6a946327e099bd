#include "qsf/Qsf.h"
#include "qsf/asset/AssetProxy.h"
#include "qsf/asset/PrefabManager.h"
#include "qsf/base/StringHash.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/logic/ActionComponent.h"
#include "qsf/map/Map.h"

namespace qsf
{

namespace
{
// Host components without a reflected class that prefabs may still name.
void createUnreflectedComponent(Entity& entity, const std::string& className)
{
    if (className == "qsf::ActionComponent")
    {
        entity.createComponent<ActionComponent>();
    }
}
} // namespace

Entity* Map::createObjectByLocalPrefabAssetId(std::uint32_t localAssetId)
{
    Qsf* host = Qsf::instance();
    const Prefab* prefab =
        host != nullptr ? host->getPrefabManager().getPrefabByLocalAssetId(localAssetId) : nullptr;
    if (prefab == nullptr)
    {
        return nullptr;
    }
    Entity& entity = createEntity();
    entity.createComponent<MetadataComponent>()->setBasePrefab(AssetProxy(prefab->localAssetName));
    for (const std::string& className : prefab->componentClassNames)
    {
        // A class the host does not know adds nothing.
        if (entity.createComponentById(StringHash(className)) == nullptr)
        {
            createUnreflectedComponent(entity, className);
        }
    }
    entity.startupComponents();
    return &entity;
}

} // namespace qsf
