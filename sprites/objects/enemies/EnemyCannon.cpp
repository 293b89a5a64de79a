// The cannon.
#include "sprites/objects/enemies/EnemyCannon.h"

#include "data/PictureCollectionItem.h"
#include "media/util/Random.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/engine/SpriteEngine.h"
#include "sprites/hero/TavioSprite.h"
#include "sprites/objects/enemies/EnemyShell.h"

// Size and frame count come from the picture, and a missing picture leaves a zero-sized sprite
// with no frames instead of reading through a null pointer.
TEnemyCannon::TEnemyCannon(TSprite* AParent) : TImageSprite(AParent) {
    Image = FindPicture(ImageListNo::Enemies, "Enemy-Cannon");
    Width = Image ? Image->Width() : 0;
    Height = Image ? Image->Height() : 0;
    FrameCount = Image ? Image->PatternCount() : 0;
    FrameLooped = true;
    FrameSpeed = 0.015;
    PixelTest = true;
}

void TEnemyCannon::DoMove(int MoveCount) {
    TImageSprite::DoMove(MoveCount);
    // It follows the scroll itself by subtracting the level's scroll each frame, so it stays on
    // its map spot while the window moves.
    X -= LevelScrollDX();
    Y -= LevelScrollDY();
    Active = X > 50 && X < 280 && Y > 0 && Y < 240;
    if (Active) {
        // The timer is reset to 0 and then raised to 1 in the firing frame, so the next shot comes
        // when it reads 151, which is 151 frames later.
        if (SpawnTimer > 150) {
            HostPlaySound("cannon");
            // The shell goes into the engine when there is one, otherwise into the cannon's
            // parent, so it is never a child of the cannon.
            TSprite* parent = Engine() != nullptr ? static_cast<TSprite*>(Engine()) : Parent();
            auto* shell = new TEnemyShell(parent);
            shell->SetZ(1);
            shell->X = X - shell->Width;
            shell->Y = Y;
            const TTavioSprite* hero = HostLevel().Tavio;
            // It flies right only when a hero exists and stands right of the shell's start; with
            // no hero it flies left.
            shell->SetDirection(hero != nullptr && hero->X > shell->X ? TFacing::Right : TFacing::Left);
            SpawnTimer = 0;
        }
        SpawnTimer += 1;
    } else {
        SpawnTimer += 1;
        // Outside the window the timer restarts now and then, so a cannon that comes into
        // view may have to wait for its first shot.
        if (SpawnTimer > 800 + Rng().Random(150)) SpawnTimer = 0;
    }
}
