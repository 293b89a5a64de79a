// Probes: picture, self test and the rule of what counts as solid.
#include "sprites/engine/CheckSprite.h"

#include <algorithm>
#include <vector>

#include "data/PictureCollectionItem.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/engine/SpriteContact.h"
#include "sprites/engine/ProbeOwner.h"

namespace {

// Every live probe, so that a sprite leaving the tree can be forgotten by all of them.
std::vector<TCheckSprite*>& LiveProbes() {
    static std::vector<TCheckSprite*> probes;
    return probes;
}

}  // namespace

TCheckSprite::TCheckSprite(TSprite* AParent) : TCheckSprite(AParent, {}) {}

TCheckSprite::TCheckSprite(TSprite* AParent, std::string_view picture) : TImageSprite(AParent) {
    TileRole = TTileRole::Probe;
    LiveProbes().push_back(this);
    if (!picture.empty()) SetPicture(picture);
    // Shown only when bounding boxes were switched on at the time the probe was made.
    Visible = HostOptions().ShowBox.Checked();
}

TCheckSprite::~TCheckSprite() {
    auto& probes = LiveProbes();
    probes.erase(std::find(probes.begin(), probes.end(), this));
    if (Owner != nullptr) Owner->ProbeGone(this);
}

void TCheckSprite::ForgetTouched(const TSprite* s) {
    for (TCheckSprite* p : LiveProbes())
        if (p->TouchedSprite == s) p->TouchedSprite = nullptr;
}

void TCheckSprite::SetPicture(std::string_view name) {
    Image = FindPicture(ImageListNo::General, name);
    Width = Image ? Image->Width() : 0;
    Height = Image ? Image->Height() : 0;
}

bool TCheckSprite::SolidForAll(TSprite* Other) {
    if (Other->IsTileBackground()) return true;
    TSpriteContact* c = Other->Contact();
    return c != nullptr && c->SolidForProbes();
}

void TCheckSprite::DoMove(int MoveCount) {
    TImageSprite::DoMove(MoveCount);
    CollideExceptProbes();
}

void TCheckSprite::DoCollide(TSprite* Other, bool&) {
    if (SolidForAll(Other)) Touch(Other);
}
