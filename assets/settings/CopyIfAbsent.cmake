# cmake -DSRC=... -DDST=... -P CopyIfAbsent.cmake: puts the shipped file in place once;
# the game's own copy (the player's high scores) is never overwritten.
if(NOT EXISTS "${DST}")
    configure_file("${SRC}" "${DST}" COPYONLY)
endif()
