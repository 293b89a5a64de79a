// The drawing operations at the sizes the game uses them: a screen of 16x16 sprites and tiles,
// and blended 64x64 pictures.
#include <benchmark/benchmark.h>

#include "data/Picture.h"
#include "data/PictureCollectionItem.h"
#include "media/draw/Surface.h"

namespace {

// A 4-frame 16x16 strip with a quarter of its pixels on the colour key, like a sprite.
TPictureCollectionItem Sprite(int size, int frames) {
    std::vector<TColor> px;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size * frames; ++x)
            px.push_back(((x + y) % 4 == 0) ? RGB(255, 0, 255) : RGB(x * 5 & 255, y * 9 & 255, 90));
    TPictureCollectionItem item;
    item.SetPicture(TPicture::FromDib(TDIB::FromColors(size * frames, size, px)));
    item.PatternWidth = item.PatternHeight = size;
    item.TransparentColor = RGB(255, 0, 255);
    return item;
}

void BM_Draw300Transparent16(benchmark::State& state) {
    Surface screen;
    TPictureCollectionItem item = Sprite(16, 4);
    for (auto _ : state) {
        // 20 x 15 cells cover the screen; positions are offset so that the edges clip.
        for (int i = 0; i < 300; ++i) item.Draw(screen, (i % 20) * 16 - 3, (i / 20) * 16 + 5, i & 3);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Draw300Transparent16)->Unit(benchmark::kMicrosecond);

void BM_DrawAlpha64(benchmark::State& state) {
    Surface screen;
    TPictureCollectionItem item = Sprite(64, 1);
    for (auto _ : state) {
        item.DrawAlpha(screen, {100, 80, 164, 144}, 0, 128);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawAlpha64);

void BM_DrawAdd64(benchmark::State& state) {
    Surface screen;
    TPictureCollectionItem item = Sprite(64, 1);
    for (auto _ : state) {
        item.DrawAdd(screen, {100, 80, 164, 144}, 0, 128);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawAdd64);

void BM_DrawAdd64Full(benchmark::State& state) {
    Surface screen;
    TPictureCollectionItem item = Sprite(64, 1);
    for (auto _ : state) {
        item.DrawAdd(screen, {100, 80, 164, 144}, 0, 255);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawAdd64Full);

}  // namespace
