#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

namespace qsf
{

class Entity;

// A value of a material property: a flag or a number.
class MaterialPropertyValue
{
public:
    static MaterialPropertyValue fromBoolean(bool value)
    {
        return MaterialPropertyValue(value ? 1.0f : 0.0f, true);
    }
    static MaterialPropertyValue fromFloat(float value) { return MaterialPropertyValue(value, false); }

    bool isBoolean() const { return mBoolean; }
    bool getBooleanValue() const { return mValue != 0.0f; }
    float getFloatValue() const { return mValue; }

private:
    MaterialPropertyValue(float value, bool boolean) : mValue(value), mBoolean(boolean) {}

    float mValue;
    bool mBoolean;
};

// Material properties changed for single entities, on top of their materials.
class MaterialVariationManager
{
public:
    // The last argument selects which of the entity's materials; the stand-in keeps one set per entity.
    void setEntityMaterialPropertyValue(const Entity& entity, std::uint32_t propertyId,
                                        const MaterialPropertyValue& value, std::uint64_t materialSelection);
    // Empty while the entity's material keeps its own value.
    std::optional<MaterialPropertyValue> getEntityMaterialPropertyValue(std::uint64_t entityId,
                                                                        std::uint32_t propertyId) const;

private:
    std::map<std::pair<std::uint64_t, std::uint32_t>, MaterialPropertyValue> mValues;
};

class MaterialSystem
{
public:
    MaterialVariationManager& getMaterialVariationManager() { return mMaterialVariationManager; }

private:
    MaterialVariationManager mMaterialVariationManager;
};

class RendererSystem
{
public:
    MaterialSystem& getMaterialSystem() { return mMaterialSystem; }

private:
    MaterialSystem mMaterialSystem;
};

} // namespace qsf
