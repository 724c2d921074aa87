find_package(PkgConfig REQUIRED)
pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image SDL2_ttf SDL2_mixer glesv2 libunibreak libcurl openssl x11)
find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(Threads REQUIRED)
find_package(yaml-cpp REQUIRED)

# What any code may use.
add_library(portable_libraries INTERFACE)
target_link_libraries(portable_libraries INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json Threads::Threads)
target_compile_definitions(portable_libraries INTERFACE GLM_FORCE_CTOR_INIT)

# What only the engine may see.
add_library(system_libraries INTERFACE)
target_link_libraries(system_libraries INTERFACE PkgConfig::SYSTEM box2d::box2d spdlog::spdlog)

find_file(QARINDEL_FONT_FILE NotoSansCJK-Bold.ttc REQUIRED
          PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES opentype/noto noto-cjk)
set_property(SOURCE src/engine/text/Typeface.cpp
             PROPERTY COMPILE_DEFINITIONS QARINDEL_FONT_FILE="${QARINDEL_FONT_FILE}")
