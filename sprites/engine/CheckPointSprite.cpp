// Point probes.
#include "sprites/engine/CheckPointSprite.h"

// Takes the CheckPoint picture and keeps the base probe's move and its solid-only collision rule.
TCheckPointSprite::TCheckPointSprite(TSprite* AParent) : TCheckSprite(AParent, "CheckPoint") {}
