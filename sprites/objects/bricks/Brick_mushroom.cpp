// Mushroom bricks.
#include "sprites/objects/bricks/Brick_mushroom.h"

#include "companion/Companion.h"
#include "data/GameState.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/objects/items/Flower.h"
#include "sprites/objects/items/Mushroom.h"
#include "sprites/objects/items/Spawn.h"

void TBrick_mushroom::Bump() {
    if (FFinal) {
        HostPlaySound("bump");
        return;
    }
    // The brick is used up whatever the switch below lets out.
    GoFinal();
    HostPlaySound("mushroom");
    // The item follows the hero's status at the moment of the bump; for example, fsFire gives a
    // TFlower.
    switch (HostGame().player.FStatus) {
        case fsSmall: Content = SpawnAt<TMushroom>(this, X, Y - 10); break;
        case fsBig:
        case fsFire: Content = SpawnAt<TFlower>(this, X, Y - 10); break;
        // An unknown status only logs. Content stays null, but the brick is already used up and
        // "mushroom" has played.
        default: companion::ErrorLog("tavio.FStatus出错"); break;
    }
}
