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
        // A class the host does not know adds nothing.
        entity.createComponentById(StringHash(className));
    }
    entity.startupComponents();
    return &entity;
}

} // namespace qsf
