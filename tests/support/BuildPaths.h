// Where this build put the game, its data and the tools, and where the sources are. The
// paths live in one source that cmake/BuildPaths.cmake generates into the build folder, not
// in any test file's compile command, so a fresh clone or a second worktree compiles its
// tests and benchmarks from the compiler cache instead of again.
#pragma once

namespace build_paths {
extern const char* const kGameDir;    // the built game with its data files (zog.map, zog.pak)
extern const char* const kSourceDir;  // the checkout
extern const char* const kBinaryDir;  // the build folder
extern const char* const kZogExe;     // the game
extern const char* const kZogkitExe;  // the data tool
#ifdef ZOG_HAS_X_CLOSE
extern const char* const kXCloseExe;  // closes the game's window on the virtual display
#endif
}  // namespace build_paths

#define ZOG_GAME_DIR (build_paths::kGameDir)
#define ZOG_SOURCE_DIR (build_paths::kSourceDir)
#define ZOG_BINARY_DIR (build_paths::kBinaryDir)
#define ZOG_EXE (build_paths::kZogExe)
#define ZOGKIT_EXE (build_paths::kZogkitExe)
#ifdef ZOG_HAS_X_CLOSE
#define X_CLOSE_EXE (build_paths::kXCloseExe)
#endif
