// Shows the map library's modal messages.
#include "data/MapBox.h"

#include "companion/Companion.h"
#include "media/platform/Dialogs.h"

void MapBox(Dialogs* dialogs, const std::string& text) {
    if (dialogs)
        dialogs->MessageBox(text, kMapBoxCaption);
    else
        companion::ErrorLog(text);
}
