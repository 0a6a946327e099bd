#pragma once

// The large map the map benchmarks play, written in one place for the benchmark programs and
// bench/compare-map-switch.sh: the mod "big" whose map "big/map/main" holds N entities, a name and
// a place each.
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace bench
{

// Writes the mod into the mods folder; false when the map file cannot be written.
inline bool writeBigMapMod(const std::filesystem::path& mods, std::int64_t entities)
{
    const std::filesystem::path maps = mods / "big" / "maps";
    std::error_code error;
    std::filesystem::create_directories(maps, error);
    std::ofstream map(maps / "big.json", std::ios::binary);
    map << R"({"LocalAssetName": "big/map/main", "Entities": [)";
    for (std::int64_t entity = 0; entity < entities; ++entity)
    {
        map << (entity == 0 ? "" : ",\n") << R"({"Id": )" << entity + 1
            << R"(, "Components": {"qsf::MetadataComponent": {"Name": "Crate )" << entity
            << R"("}, "qsf::TransformComponent": {"Position": ")" << entity % 100 << " 0 " << entity / 100
            << R"("}}})";
    }
    map << "]}\n";
    map.close();
    return !map.fail();
}

} // namespace bench
