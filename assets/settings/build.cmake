# The shipped settings file "zog.ini": the default high-score table, with "enable" set.
# Copied into the game folder only when the game has none yet.
add_custom_target(game_settings ALL
    COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_CURRENT_LIST_DIR}/zog.ini -DDST=${ZOG_GAME_DIR}/zog.ini
            -P ${CMAKE_CURRENT_LIST_DIR}/CopyIfAbsent.cmake
    COMMENT "zog.ini (kept when present)"
    VERBATIM)
