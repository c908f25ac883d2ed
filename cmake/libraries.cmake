# The outside libraries, grouped by the layer that may use them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(Fmt REQUIRED IMPORTED_TARGET fmt)
add_library(common INTERFACE)
target_link_libraries(common INTERFACE PkgConfig::Fmt Threads::Threads)

pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image SDL2_mixer x11 vorbisfile glesv2 egl bullet-float64 freetype2 pugixml libcrypto zlib libcurl)
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::EngineLibraries tinygltf)
if(VELLORA_DEVELOPER)
  pkg_check_modules(ImGui REQUIRED IMPORTED_TARGET imgui stb)
  target_link_libraries(engine_libraries INTERFACE PkgConfig::ImGui)
endif()

pkg_check_modules(PlatformLibraries REQUIRED IMPORTED_TARGET sqlite3 libnotify libcrypto)
add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE PkgConfig::PlatformLibraries)

add_library(game_libraries INTERFACE)
if(VELLORA_DEVELOPER)
  target_link_libraries(game_libraries INTERFACE PkgConfig::ImGui)
endif()
