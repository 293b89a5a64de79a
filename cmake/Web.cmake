# The browser's build, configured by emcmake into its own folder (scripts/zog web): the
# game's libraries as in the native build but without SDL, ImGui, libpng or the test and
# benchmark frameworks, and two programs:
#   zog-node   the headless game for node (the golden runs replay on it, files through the
#              host's own file system);
#   the page   index.html with zog.js/zog.wasm, the game's data files packed beside them,
#              built when the browser backend (media/web/) and the page (web/) are there.
# The data files come from the native build's game folder (ZOG_NATIVE_GAME_DIR): the tool
# that makes them runs on the build machine, and the browser gets the very same files.
set(ZOG_NATIVE_GAME_DIR ${CMAKE_SOURCE_DIR}/build/game CACHE PATH "the native build's game folder (data files)")

# Exceptions are part of the game's error handling: the libc++ and the code must both
# unwind. Memory grows as a level needs it.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

# nlohmann/json is header-only: its folder alone from the host (never all of /usr/include,
# whose C library headers are not the browser's).
find_path(ZOG_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(ZOG_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${ZOG_HOST_HEADERS})
file(CREATE_LINK ${ZOG_JSON_INCLUDE}/nlohmann ${ZOG_HOST_HEADERS}/nlohmann SYMBOLIC)
add_library(zog_json INTERFACE)
target_include_directories(zog_json SYSTEM INTERFACE ${ZOG_HOST_HEADERS})

zog_library(zog_companion companion)
zog_library(zog_media media EXCLUDE sdl web DEPS zog_companion)
zog_library(zog_data data DEPS zog_media)
zog_library(zog_sprites sprites DEPS zog_data)
zog_library(zog_app app DEPS zog_sprites zog_data zog_media zog_json)
set_source_files_properties(media/draw/ImageDraw.cpp media/draw/Surface.cpp media/draw/Canvas.cpp
                            TARGET_DIRECTORY zog_media PROPERTIES COMPILE_OPTIONS -O3)

# Every program of this build links ZOG_WEB_TRIG: the sine and cosine the windowed build's
# state hashes were made with (cmake/web/Trig.cpp says why).
set(ZOG_WEB_TRIG ${CMAKE_SOURCE_DIR}/cmake/web/Trig.cpp)

# node: the headless game, reading and writing the host's files where it runs (NODERAWFS),
# so a run in a scratch folder behaves as the native program's does; the environment
# (ZOG_HOME) comes through web/node-env.js.
add_executable(zog-node app/node/main.cpp ${ZOG_WEB_TRIG})
target_link_libraries(zog-node PRIVATE zog_app)
target_link_options(zog-node PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
                    --pre-js ${CMAKE_SOURCE_DIR}/cmake/node-env.js)
set_target_properties(zog-node PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/node
                      LINK_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/node-env.js)

# The page: the browser backend's library and the page's program, when they are there. All
# the page loads goes into ZOG_SITE_DIR, the folder a static web server hosts; the npm
# packages (the synthesizer) lie in ZOG_NODE_MODULES.
set(ZOG_SITE_DIR ${CMAKE_BINARY_DIR}/site)
set(ZOG_NODE_MODULES ${CMAKE_SOURCE_DIR}/node_modules)
file(MAKE_DIRECTORY ${ZOG_SITE_DIR})
file(GLOB ZOG_WEB_BACKEND CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/media/web/*.cpp)
if(ZOG_WEB_BACKEND AND EXISTS ${CMAKE_SOURCE_DIR}/web/CMakeLists.txt)
    add_subdirectory(web)
endif()
