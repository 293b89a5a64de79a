// An image sprite that takes its picture by name from an image list and plays either the
// picture's own patterns or a numbered sequence of separate pictures ("coin[0]".."coin[3]").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/DXImageListEX.h"
#include "sprites/engine/ImageSprite.h"

class TAniSprite : public TImageSprite {
public:
    explicit TAniSprite(TSprite* AParent);

    // The pattern step, then the sequence step; kills a finished one-shot with KillWhenDone.
    void DoMove(int MoveCount) override;

    // Stores the list and the name, then Load(true).
    void SetImage(TDXImageListEX* list, std::string_view name);
    // Chooses sequence mode when the list holds name[0]..name[9], else plays the patterns.
    void Load(bool enabled);
    // Fills FrameList with ImageName[0]..ImageName[ImageCount - 1] (ImageCount 1..20).
    void AniImageLoad(TDXImageListEX* src, const std::string& imageName, int imageCount);
    void SetFrameDelay(uint8_t n) { FrameDelay = n == 0 ? 1 : n; }
    void SetLooped(bool b) { FrameLooped = b; }
    bool Looped() const { return FrameLooped; }
    void SetSequenceMode(bool b);
    bool IsFinished() const;

    TDXImageListEX FrameList;  // owned copies of the sequence's pictures
    bool AnimEnabled = false;
    uint8_t FirstFrame = 0;
    uint8_t CurrentFrame = 0;
    uint8_t LastFrame = 0;
    uint8_t FrameDelay = 1;  // frames of the game's frame counter per sequence step; never 0
    bool SequenceMode = false;
    TDXImageListEX* SourceList = nullptr;  // not owned
    std::string ImageName;
    bool KillWhenDone = false;
};
