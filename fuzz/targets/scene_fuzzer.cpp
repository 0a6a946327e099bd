/*
 * libFuzzer entry point: each input is played through fuzz::scene.
 */
#include "FuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::scene(data, size);
    return 0;
}
