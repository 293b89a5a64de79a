// The player's controls in "zog.ini": section [controls], per input state a line of keys
// ("Up.keys=Up, W") and a line of gamepad inputs ("Up.pad=DPadUp, South").
#pragma once

#include <string>

#include "media/platform/InputBindings.h"

class ProfileFile;

inline constexpr char kBindingsSection[] = "controls";

// The bindings the file holds. What it lacks or holds damaged (a name no key or pad input
// has, too many entries) is the game's own, each such line logged when log is set. A file
// without the section (older than the controls screen) reads as the game's own, unlogged.
InputBindings ReadBindings(const ProfileFile& ini, bool log);
// Sets the section: every state that has, or by default would have, an input.
void WriteBindings(ProfileFile& ini, const InputBindings& bindings);
