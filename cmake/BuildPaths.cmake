# zog_build_paths(TARGET): gives a test or benchmark program the paths of this build (see
# tests/support/BuildPaths.h) through one source generated into the target's build folder.
# A path in the compile command of every file would keep them all out of the compiler
# cache of any other checkout.
function(zog_build_paths target)
    set(x_close "")
    if(TARGET x_close)
        target_compile_definitions(${target} PRIVATE ZOG_HAS_X_CLOSE)
        set(x_close "const char* const kXCloseExe = R\"zog($<TARGET_FILE:x_close>)zog\";\n")
    endif()
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_BuildPaths.cpp)
    file(GENERATE OUTPUT ${source} CONTENT
"// Made by cmake/BuildPaths.cmake for this build folder.
#include \"tests/support/BuildPaths.h\"
namespace build_paths {
const char* const kGameDir = R\"zog(${ZOG_GAME_DIR})zog\";
const char* const kSourceDir = R\"zog(${CMAKE_SOURCE_DIR})zog\";
const char* const kBinaryDir = R\"zog(${CMAKE_BINARY_DIR})zog\";
const char* const kZogExe = R\"zog($<TARGET_FILE:zog>)zog\";
const char* const kZogkitExe = R\"zog($<TARGET_FILE:zogkit>)zog\";
${x_close}}
")
    target_sources(${target} PRIVATE ${source})
    set_source_files_properties(${source} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()
