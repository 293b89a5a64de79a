# The shipped settings file "zog.ini" (the default high-score table, with "enable" set) and
# the guide.
# Copied into the game folder only when the game has none yet.
add_custom_target(game_settings ALL
    COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_CURRENT_LIST_DIR}/zog.ini -DDST=${ZOG_GAME_DIR}/zog.ini
            -P ${CMAKE_CURRENT_LIST_DIR}/CopyIfAbsent.cmake
    COMMENT "zog.ini (kept when present)"
    VERBATIM)

# The guide the Help menu opens, installed beside the game.
add_custom_command(
    OUTPUT ${ZOG_GAME_DIR}/README.md
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/README.md ${ZOG_GAME_DIR}/README.md
    DEPENDS ${CMAKE_SOURCE_DIR}/README.md
    VERBATIM)
list(APPEND ZOG_GAME_FILES ${ZOG_GAME_DIR}/README.md)
