// A contact leaving the tree is forgotten by the probes that touched it.
#include "sprites/SpriteContact.h"

#include "sprites/CheckSprite.h"

TSpriteContact::~TSpriteContact() { TCheckSprite::ForgetTouched(self_); }
