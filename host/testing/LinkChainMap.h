#pragma once

#include <cstdint>
#include <ostream>

namespace host::testing
{

// A map file of entities 1 to `entities`, each linked below the one before it, listed
// parents first or children first: what the tests and the benchmark of long chains load.
inline void writeLinkChainMap(std::ostream& map, std::uint64_t entities, bool parentsFirst)
{
    map << R"({"LocalAssetName": "t/map/chain", "Entities": [)" << '\n';
    for (std::uint64_t entry = 0; entry < entities; ++entry)
    {
        const std::uint64_t id = parentsFirst ? entry + 1 : entities - entry;
        map << (entry == 0 ? "" : ",\n") << R"({"Id": )" << id
            << R"(, "Components": {"qsf::LinkComponent": {)";
        if (id > 1)
        {
            map << R"("ParentId": ")" << id - 1 << '"';
        }
        map << "}}}";
    }
    map << "]}\n";
}

} // namespace host::testing
