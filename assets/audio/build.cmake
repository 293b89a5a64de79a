# Sound effects and music. Every wave recipe in waves/ is synthesised into
# ${ZOG_WAVE_DIR}/NAME.wav (NAME = the wave's name in the pack, spaces and all), for the
# resource pack to take in; every score in tunes/ becomes NAME.mid in the game folder.
set(ZOG_WAVE_DIR ${CMAKE_BINARY_DIR}/waves)
set(ZOG_WAVE_STAMP ${CMAKE_BINARY_DIR}/waves.stamp)

file(GLOB ZOG_WAVE_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/waves/*.wave)
list(SORT ZOG_WAVE_SOURCES)
set(zog_wave_args "")
foreach(recipe IN LISTS ZOG_WAVE_SOURCES)
    get_filename_component(wave_name ${recipe} NAME_WLE)
    list(APPEND zog_wave_args ${recipe} ${ZOG_WAVE_DIR}/${wave_name}.wav)
endforeach()
# The folder is rebuilt whole, so a wave whose recipe was removed leaves no stale file.
add_custom_command(
    OUTPUT ${ZOG_WAVE_STAMP}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${ZOG_WAVE_DIR}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZOG_WAVE_DIR}
    COMMAND zogkit audio-wave ${zog_wave_args}
    COMMAND ${CMAKE_COMMAND} -E touch ${ZOG_WAVE_STAMP}
    DEPENDS zogkit ${ZOG_WAVE_SOURCES}
    COMMENT "Synthesising the sound effects"
    VERBATIM)
list(APPEND ZOG_GAME_FILES ${ZOG_WAVE_STAMP})

file(GLOB ZOG_TUNE_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/tunes/*.score)
list(SORT ZOG_TUNE_SOURCES)
foreach(score IN LISTS ZOG_TUNE_SOURCES)
    get_filename_component(tune_name ${score} NAME_WLE)
    add_custom_command(
        OUTPUT ${ZOG_GAME_DIR}/${tune_name}.mid
        COMMAND zogkit audio-midi ${score} ${ZOG_GAME_DIR}/${tune_name}.mid
        DEPENDS zogkit ${score}
        COMMENT "Composing ${tune_name}.mid"
        VERBATIM)
    list(APPEND ZOG_GAME_FILES ${ZOG_GAME_DIR}/${tune_name}.mid)
endforeach()
