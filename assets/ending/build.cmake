# The ending picture "zog.bmp", painted by zogkit.
add_custom_command(
    OUTPUT ${ZOG_GAME_DIR}/zog.bmp
    COMMAND zogkit ending-picture ${ZOG_GAME_DIR}/zog.bmp
    DEPENDS zogkit ${CMAKE_SOURCE_DIR}/tools/ending_picture.cpp
    COMMENT "Painting the ending picture zog.bmp"
    VERBATIM)
list(APPEND ZOG_GAME_FILES ${ZOG_GAME_DIR}/zog.bmp)
