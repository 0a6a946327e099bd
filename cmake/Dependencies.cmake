# Every dependency comes from Debian's packages; scripts/setup-deps.sh installs them.
find_package(PkgConfig REQUIRED)
find_package(Boost 1.74 REQUIRED COMPONENTS system thread date_time)
find_package(CAMP REQUIRED)
find_package(glm REQUIRED)
find_package(TBB REQUIRED)
find_package(pugixml REQUIRED)
# Header-only; its package sets the include folder alone.
find_package(RapidJSON REQUIRED)
pkg_check_modules(OGRE REQUIRED IMPORTED_TARGET OGRE)
pkg_check_modules(OIS REQUIRED IMPORTED_TARGET OIS)
# Bullet is used for its collision-object types only (header code).
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)

# camp installs its headers under the standard include folder.
if(NOT TARGET camp::camp)
    message(FATAL_ERROR "camp target not found")
endif()

if(VELLUMRUN_TESTS)
    find_package(GTest REQUIRED)
    include(GoogleTest)
endif()
if(VELLUMRUN_BENCHMARKS)
    find_package(benchmark REQUIRED)
endif()
