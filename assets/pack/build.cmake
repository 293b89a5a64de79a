# Builds the resource pack "zog.pak" into the game folder from the picture sources here
# (palette.txt, ImageList1..6/*.pic) and, when the audio rules define them, the waves.
file(GLOB_RECURSE ZOG_PACK_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_LIST_DIR}/palette.txt ${CMAKE_CURRENT_LIST_DIR}/waves.txt ${CMAKE_CURRENT_LIST_DIR}/*.pic)
set(ZOG_PACK_ARGS "")
set(ZOG_PACK_DEPENDS ${ZOG_PACK_SOURCES} zogkit)
if(DEFINED ZOG_WAVE_DIR)
    list(APPEND ZOG_PACK_ARGS --waves ${ZOG_WAVE_DIR})
    if(DEFINED ZOG_WAVE_STAMP)
        list(APPEND ZOG_PACK_DEPENDS ${ZOG_WAVE_STAMP})
    endif()
endif()
add_custom_command(
    OUTPUT ${ZOG_GAME_DIR}/zog.pak
    COMMAND zogkit pack-build ${CMAKE_CURRENT_LIST_DIR} ${ZOG_GAME_DIR}/zog.pak ${ZOG_PACK_ARGS}
    DEPENDS ${ZOG_PACK_DEPENDS}
    COMMENT "Building the resource pack zog.pak"
    VERBATIM)
list(APPEND ZOG_GAME_FILES ${ZOG_GAME_DIR}/zog.pak)
