# GCC's undefined leaves out float-cast-overflow, the check that a script's number converted
# to an integer fits; it is named on its own so that both compilers check it.
if(VELLUMRUN_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined,float-cast-overflow)
    add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

# libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer (clang only). UBSan
# reports stay recoverable so that the suppressions file applies; scripts/fuzz.sh
# halts on every other report.
if(VELLUMRUN_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "VELLUMRUN_FUZZ needs clang (scripts/fuzz.sh sets it)")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
