#include "qsf/Qsf.h"
#include "qsf/asset/AssetProxy.h"
#include "qsf/asset/PrefabManager.h"
#include "qsf/base/StringHash.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/map/Map.h"

namespace qsf
{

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
        // A class that cannot be made adds nothing; the host program refuses a mod's prefab that
        // names an undeclared one before play (em5::checkPrefabComponentClasses).
        entity.createComponentById(StringHash(className));
    }
    entity.startupComponents();
    return &entity;
}

} // namespace qsf
