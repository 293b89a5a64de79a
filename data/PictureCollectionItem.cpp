// An image item's picture and its drawable copy.
#include "data/PictureCollectionItem.h"

void TPictureCollectionItem::SetPicture(std::shared_ptr<const TPicture> picture) {
    picture_ = std::move(picture);
    // No picture, or one whose DIB is empty, leaves no drawable copy.
    if (!picture_ || picture_->Dib().Empty()) {
        ClearDrawable();
        return;
    }
    const TDIB& dib = picture_->Dib();
    std::vector<uint16_t> px(dib.Pixels().size());
    // Each DIB pixel is converted with ToPixel565 into a 16-bit surface pixel; the DIB's width and
    // height are kept.
    for (size_t i = 0; i < px.size(); ++i) px[i] = ToPixel565(dib.Pixels()[i]);
    SetDrawable(dib.Width(), dib.Height(), std::move(px));
}
