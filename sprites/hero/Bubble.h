// A breathing bubble of the swimming hero ("Bubble"): rises one pixel per frame and
// bursts at the water surface line (48) or the screen's edges.
#pragma once

#include "sprites/engine/ImageSprite.h"

class TTavioSprite;

class TBubble : public TImageSprite {
public:
    explicit TBubble(TSprite* AParent);
    void DoMove(int MoveCount) override;

    TTavioSprite* Hero = nullptr;  // who blew it; not owned, not read
};
