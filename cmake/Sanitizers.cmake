if(VELLUMRUN_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer (clang only). UBSan
# reports stay recoverable so that the suppressions file applies; scripts/fuzz.sh
# halts on every other report.
if(VELLUMRUN_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "VELLUMRUN_FUZZ needs clang (scripts/fuzz.sh sets it)")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
