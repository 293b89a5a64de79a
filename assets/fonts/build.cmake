# The six bitmap fonts "zog.fnt", rendered by zogkit from its own base alphabet.
add_custom_command(
    OUTPUT ${ZOG_GAME_DIR}/zog.fnt
    COMMAND zogkit font-build ${ZOG_GAME_DIR}/zog.fnt
    DEPENDS zogkit ${CMAKE_SOURCE_DIR}/tools/font_build.cpp ${CMAKE_SOURCE_DIR}/tools/font_art.cpp
            ${CMAKE_SOURCE_DIR}/tools/font_glyphs.cpp
    COMMENT "Rendering the bitmap fonts zog.fnt"
    VERBATIM)
list(APPEND ZOG_GAME_FILES ${ZOG_GAME_DIR}/zog.fnt)

# "canvas.glyphs": the canvas font glyph by glyph for the browser's build, which has no
# font renderer; the characters beyond ASCII are those the game's sources and texts hold.
file(GLOB_RECURSE ZOG_TEXT_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/app/*.cpp ${CMAKE_SOURCE_DIR}/app/*.h ${CMAKE_SOURCE_DIR}/data/*.cpp
     ${CMAKE_SOURCE_DIR}/data/*.h ${CMAKE_SOURCE_DIR}/sprites/*.cpp ${CMAKE_SOURCE_DIR}/assets/*.txt)
add_custom_command(
    OUTPUT ${ZOG_GAME_DIR}/canvas.glyphs
    COMMAND zogkit canvas-glyphs ${ZOG_GAME_DIR}/canvas.glyphs ${ZOG_TEXT_SOURCES}
    DEPENDS zogkit ${CMAKE_SOURCE_DIR}/tools/canvas_glyphs.cpp ${ZOG_TEXT_SOURCES}
    COMMENT "Rendering the canvas glyphs canvas.glyphs"
    VERBATIM)
list(APPEND ZOG_GAME_FILES ${ZOG_GAME_DIR}/canvas.glyphs)
