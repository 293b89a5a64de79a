# The six bitmap fonts "zog.fnt", rendered by zogkit from its own base alphabet.
add_custom_command(
    OUTPUT ${ZOG_GAME_DIR}/zog.fnt
    COMMAND zogkit font-build ${ZOG_GAME_DIR}/zog.fnt
    DEPENDS zogkit ${CMAKE_SOURCE_DIR}/tools/font_build.cpp ${CMAKE_SOURCE_DIR}/tools/font_art.cpp
            ${CMAKE_SOURCE_DIR}/tools/font_glyphs.cpp
    COMMENT "Rendering the bitmap fonts zog.fnt"
    VERBATIM)
list(APPEND ZOG_GAME_FILES ${ZOG_GAME_DIR}/zog.fnt)
