// One level of the map library.
#include "data/Map.h"

TMap::TMap(int width, int height) {
    SetWidth(width);
    SetHeight(height);
}

void TMap::SetWidth(int width) {
    for (auto& layer : Layers) layer.SetWidth(width);
    // Width is read back from layer 0 after resizing, so a negative request is stored as 0, as the
    // layers store it.
    width_ = Layers[0].Width();
}

void TMap::SetHeight(int height) {
    for (auto& layer : Layers) layer.SetHeight(height);
    height_ = Layers[0].Height();
}
