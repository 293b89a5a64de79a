// Scenes 2 and 3, the story and the key help: lines of text scrolling up between two
// pictures, wrapping after a fixed count, until the player moves on.
#pragma once

#include <span>

#include "app/SceneTexts.h"
#include "data/Scenes.h"
#include "app/scenes/Scene.h"

struct TSceneContext;

class TScrollingTextScene final : public TScene {
public:
    // lines: the text; wrapAfter: the scroll count (thirds of a pixel) that starts it
    // over; next: the scene the player moves on to.
    TScrollingTextScene(TSceneContext& ctx, SceneNo self, std::span<const TSceneTextLine> lines, int wrapAfter,
                        SceneNo next)
        : ctx_(ctx), self_(self), lines_(lines), wrapAfter_(wrapAfter), next_(next) {}

    void Start() override;
    void Frame() override;

    int ScrollCounter = 0;  // frames scrolled; the text moves a pixel every three

private:
    TSceneContext& ctx_;
    SceneNo self_;
    std::span<const TSceneTextLine> lines_;
    int wrapAfter_;
    SceneNo next_;
};
