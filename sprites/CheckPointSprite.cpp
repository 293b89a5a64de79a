// Point probes.
#include "sprites/CheckPointSprite.h"

// Hands the probe base the class name "CheckPoint"; it adds no state of its own.
TCheckPointSprite::TCheckPointSprite(TSprite* AParent) : TCheckSprite(AParent, "CheckPoint") {}
