// One named picture of an image list, cut into equal patterns (animation frames or
// tiles); the pattern grid and drawing come from ImageItem.
#pragma once

#include <memory>
#include <string>

#include "data/Picture.h"
#include "media/draw/ImageItem.h"

class TPictureCollectionItem : public ImageItem {
public:
    std::string Name;  // lookup key, letter case ignored; may be empty
    bool SystemMemory = false;

    // The picture (shared, never changed once made); null for an item without one.
    const std::shared_ptr<const TPicture>& Picture() const { return picture_; }
    // Replaces the picture and rebuilds the drawable copy in surface pixels.
    void SetPicture(std::shared_ptr<const TPicture> picture);

private:
    std::shared_ptr<const TPicture> picture_;
};
