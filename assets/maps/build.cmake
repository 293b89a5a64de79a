# The map library "zog.map", built by zogkit map-build from the level sources in this folder.
file(GLOB ZOG_MAP_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.txt)
add_custom_command(
    OUTPUT ${ZOG_GAME_DIR}/zog.map
    COMMAND zogkit map-build ${CMAKE_CURRENT_LIST_DIR} ${ZOG_GAME_DIR}/zog.map
    DEPENDS zogkit ${ZOG_MAP_SOURCES}
    COMMENT "Building zog.map from the level sources"
    VERBATIM)
list(APPEND ZOG_GAME_FILES ${ZOG_GAME_DIR}/zog.map)
