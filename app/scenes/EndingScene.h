// Scene 11, the ending after "2-4": the rescue, the ending picture "zog.bmp", then the
// credits scrolling up, held five seconds before the title.
#pragma once

#include <memory>

#include "app/scenes/Scene.h"

struct TSceneContext;
class TPictureCollectionItem;

class TEndingScene final : public TScene {
public:
    explicit TEndingScene(TSceneContext& ctx);
    ~TEndingScene() override;
    void Start() override;
    void Frame() override;
    void End() override;

    // "zog.bmp" while the ending runs; null when it is missing or damaged.
    const TPictureCollectionItem* EndingPicture() const { return picture_.get(); }
    int ScrollCounter = 0;  // frames the credits have scrolled

private:
    TSceneContext& ctx_;
    std::unique_ptr<TPictureCollectionItem> picture_;
};
