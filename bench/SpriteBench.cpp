// One play frame's sprite passes without game logic: a 230 x 15 tile background and 300
// animated 16 x 16 image sprites, moved, swept and drawn onto the 320 x 240 surface.
#include <benchmark/benchmark.h>

#include <vector>

#include "data/Dib.h"
#include "data/Picture.h"
#include "data/PictureCollectionItem.h"
#include "media/util/Random.h"
#include "media/draw/Surface.h"
#include "sprites/engine/ScrollBackground.h"
#include "sprites/engine/ImageSprite.h"
#include "sprites/engine/SpriteEngine.h"

namespace {

// A sheet of size x size patterns, perRow across and rows down, with a colour key corner.
TPictureCollectionItem Sheet(int size, int perRow, int rows) {
    std::vector<TColor> px;
    for (int y = 0; y < size * rows; ++y)
        for (int x = 0; x < size * perRow; ++x)
            px.push_back((x % size) + (y % size) < 3 ? RGB(255, 0, 255) : RGB(x * 3 & 255, y * 5 & 255, 90));
    TPictureCollectionItem item;
    item.SetPicture(TPicture::FromDib(TDIB::FromColors(size * perRow, size * rows, px)));
    item.PatternWidth = item.PatternHeight = size;
    item.TransparentColor = RGB(255, 0, 255);
    return item;
}

void SpriteFrame(benchmark::State& state) {
    Surface surface;
    TSpriteEngine engine;
    engine.SetSurface(&surface);
    auto tiles = Sheet(16, 16, 16);
    auto frames = Sheet(16, 4, 1);
    int frameCounter = 0;
    auto* bg = new TScrollBackground(&engine);
    bg->TileImage = &tiles;
    bg->SetMapSize(230, 15);
    GameRandom rng(3);
    for (auto& c : bg->Cells) c = rng.Random(3) == 0 ? rng.Random(256) : -1;
    bg->AnimateTiles = true;
    bg->FrameCounter = &frameCounter;
    for (int i = 0; i < 300; ++i) {
        auto* s = new TImageSprite(&engine);
        s->Image = &frames;
        s->Width = s->Height = 16;
        s->X = rng.Random(400) - 40;
        s->Y = rng.Random(260) - 10;
        s->FrameCount = 4;
        s->FrameLooped = true;
        s->FrameSpeed = 0.01;
    }
    for (auto _ : state) {
        ++frameCounter;
        bg->ScrollDX = bg->X < -3000 ? -2 : 2;
        engine.Move(16);
        engine.Sweep();
        engine.Draw();
    }
    state.counters["drawn"] = engine.DrawnCount;
}

BENCHMARK(SpriteFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
