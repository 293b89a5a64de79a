// Level objects make other objects (pop-ups, items, chips) beside themselves: the new sprite
// joins the engine that holds the maker, at a screen point.
#pragma once

#include "sprites/engine/Sprite.h"
#include "sprites/engine/SpriteEngine.h"

// A new T, a child of maker's engine (of maker's parent when maker is not in an engine yet),
// with its X and Y set. The engine owns it.
template <class T>
T* SpawnAt(TSprite* maker, double x, double y) {
    TSprite* parent = maker->Engine() != nullptr ? static_cast<TSprite*>(maker->Engine()) : maker->Parent();
    auto* s = new T(parent);
    s->X = x;
    s->Y = y;
    return s;
}
