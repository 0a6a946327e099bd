// write_big_map_mod MODS_FOLDER ENTITIES: writes the large map of the map benchmarks into a mods
// folder, for bench/compare-map-switch.sh.
#include "BigMapMod.h"

#include <charconv>
#include <cstdint>
#include <iostream>
#include <string_view>

// Reads the entity count from the second argument and writes the map mod with it into the folder
// named by the first; exits 2 on bad usage, 1 when the write fails, 0 otherwise.
int main(int argc, char** argv)
{
    constexpr std::int64_t MOST_ENTITIES = 10'000'000;
    std::int64_t entities = -1;
    // With the wrong argument count the text is empty, so parsing fails and the usage is printed.
    const std::string_view count = argc == 3 ? argv[2] : "";
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), entities);
    // The end check rejects trailing text: "12x" parses 12 but stops before "x".
    if (argc != 3 || error != std::errc() || end != count.data() + count.size() || entities < 0 ||
        entities > MOST_ENTITIES)
    {
        std::cerr << "usage: write_big_map_mod MODS_FOLDER ENTITIES (a whole number from 0 to "
                  << MOST_ENTITIES << ")\n";
        return 2;
    }
    if (!bench::writeBigMapMod(argv[1], entities))
    {
        std::cerr << "write_big_map_mod: cannot write the map into " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
