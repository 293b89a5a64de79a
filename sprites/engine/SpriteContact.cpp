// A contact leaving the tree is forgotten by the probes that touched it.
#include "sprites/engine/SpriteContact.h"

#include "sprites/engine/CheckSprite.h"

TSpriteContact::~TSpriteContact() { TCheckSprite::ForgetTouched(self_); }
