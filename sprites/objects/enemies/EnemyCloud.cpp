// The cloud that drops hedgehogs.
#include "sprites/objects/enemies/EnemyCloud.h"

#include <array>
#include <cmath>

#include "media/util/Random.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/objects/enemies/EnemyHedgePig.h"

double TEnemyCloud::Cosine(int k) {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i) t[static_cast<size_t>(i)] = std::cos(2 * 3.14159265358979323846 * i / 256);
        return t;
    }();
    return table[static_cast<size_t>(k & 255)];
}

TEnemyCloud::TEnemyCloud(TSprite* AParent) : TEnemy(AParent) {
    Show("Enemy-Cloud", 0.015);
    PixelTest = true;
    // Nothing touches it before it first sways into the band.
    CollideEnabled = false;
    FLife = 3;
    CanTrample = true;
    BounceHero = true;
}

void TEnemyCloud::DoMove(int MoveCount) {
    TEnemy::DoMove(MoveCount);
    if (FMode == emNormal) {
        // The sway: a quarter turn every 60 frames, 4 pixels a frame at its fastest, drawn
        // back toward 70..280.
        X += 4 * Cosine((CloudTime / 15) % 256);
        if (X > 280) X -= 1;
        if (X < 70) X += 1;
        if (X <= 90 || X >= 270) {
            Show("Enemy-Cloud", 0.015);
            Spawning = false;
        } else {
            CollideEnabled = true;
            Spawning = true;
            Show("Enemy-Cloud2", 0.015);
        }
        if (Spawning) {
            if (SpawnTimer > 50) {
                TSprite* parent = SpawnParent();
                auto* hedgehog = new TEnemyHedgePig(parent);
                hedgehog->SetZ(1);
                hedgehog->X = X - hedgehog->Width;
                hedgehog->Y = Y + Height / 2 - hedgehog->Height / 2;
                SpawnCount += 1;
                SpawnTimer = 0;
            }
            SpawnTimer += 1;
        } else {
            SpawnTimer += 1;
            if (SpawnTimer > 1000 + Rng().Random(100)) {
                Spawning = true;
                SpawnCount = 0;
                SpawnTimer = 0;
            }
        }
    } else if (FMode == emFalling && Y > 240) {
        Kill();  // fallen out of the level
    }
    CloudTime += MoveCount;
}

void TEnemyCloud::OnTrample() {
    // The foot probe tests twice a frame: only the first step counts, and a falling cloud
    // touches nothing more.
    if (FMode != emNormal) return;
    CollideEnabled = false;
    OnHit(true);
}

void TEnemyCloud::OnHit(bool Killed) {
    if (!Killed) {
        HostPlaySound("kickboss");
        HostGame().player.score += 100;
        return;
    }
    HostPlaySound("hit_or_kick");
    FMode = emFalling;
    CloudTime = 0;
    HostGame().player.score += 500;
}
