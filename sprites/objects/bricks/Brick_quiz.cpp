// Question blocks.
#include "sprites/objects/bricks/Brick_quiz.h"

#include "sprites/engine/LevelGlobals.h"
#include "sprites/objects/items/BonusCoin.h"
#include "sprites/objects/items/CoinAward.h"
#include "sprites/objects/items/Spawn.h"

// The question-block picture is set at construction; the hidden subclass keeps it while it is
// unseen.
TBrick_quiz::TBrick_quiz(TSprite* AParent) : TBrick(AParent) { SetImageToQuiz(); }

void TBrick_quiz::Bump() {
    if (FFinal) {
        HostPlaySound("bump");
        return;
    }
    // The brick is used up before the coin is spawned.
    GoFinal();
    Content = SpawnAt<TBonusCoin>(this, X, Y - 10);
    // No sound is played here directly; the paying, and any sound with it, is left to
    // AwardBrickCoin.
    AwardBrickCoin();
}
