// Shows the map library's modal messages; without a dialog service they go to the error log.
#pragma once

#include <string>

class Dialogs;

// Caption of every box the map library shows.
inline constexpr const char* kMapBoxCaption = "ZOG";

// text is UTF-8.
void MapBox(Dialogs* dialogs, const std::string& text);
