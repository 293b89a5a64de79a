// The hero's shot. The hero names the kind it fires; the weapons family
// (sprites/objects/weapons/Shot.cpp) makes and launches it, so the hero knows no bullet class.
#pragma once

#include <string_view>

class TSprite;
class TTavioSprite;

// A shot of the kind ("Laser", "FireBall", "Arrow") made under parent and launched from the
// hero; nothing for an empty or unknown kind.
void FireShot(TSprite* parent, std::string_view kind, TTavioSprite& hero);
