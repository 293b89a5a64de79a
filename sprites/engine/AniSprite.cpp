// Animated sprites: picture lookup by name, pattern and numbered-sequence animation.
#include "sprites/engine/AniSprite.h"

#include <exception>

#include "companion/Companion.h"
#include "data/GameState.h"
#include "sprites/GameHost.h"
#include "sprites/engine/LevelGlobals.h"

namespace {

// Without a game host the text is dropped.
void ShowBox(const std::string& text) {
    if (GameHost()) GameHost()->MessageBox(text);
}

// The component name of a pack list, as the failure line names it.
std::string ListName(const TDXImageListEX* list) {
    // Compares the list's address with each pack image list. A list that is none of them, such as
    // a sprite's own FrameList, is named FrameList.
    if (GameHost())
        for (ImageListNo n : kImageLists)
            if (&GameHost()->ImageList(n) == list) return "ImageList" + std::to_string(ImageListNumber(n));
    return "FrameList";
}

// name + "[" + one digit + "]", compared case-sensitively.
bool IsSequenceItem(const std::string& item, const std::string& name) {
    // With name "coin", "coin[3]" matches (size 7 = 4 + 3), while "coin[10]" and "Coin[3]" do not.
    return item.size() == name.size() + 3 && item.compare(0, name.size(), name) == 0 &&
           item[name.size()] == '[' && item[name.size() + 1] >= '0' && item[name.size() + 1] <= '9' &&
           item[name.size() + 2] == ']';
}

}  // namespace

// Animations loop unless SetLooped(false) is called.
TAniSprite::TAniSprite(TSprite* AParent) : TImageSprite(AParent) { FrameLooped = true; }

void TAniSprite::SetImage(TDXImageListEX* list, std::string_view name) {
    SourceList = list;
    ImageName = std::string(name);
    Load(true);
}

// Turning the mode on stops pattern play. Turning it off restarts pattern play only when an image
// is set, though the flag changes either way.
void TAniSprite::SetSequenceMode(bool b) {
    if (b) {
        FrameCount = 0;
        FrameSpeed = 0;
    } else if (Image != nullptr) {
        FrameCount = Image->PatternCount();
        FrameLooped = true;
        FrameSpeed = 0.005;
    }
    SequenceMode = b;
}

void TAniSprite::Load(bool enabled) {
    AnimEnabled = enabled;
    if (!enabled) {
        FrameCount = 0;
        FrameSpeed = 0;
        return;
    }
    // A FrameList that already holds frames keeps its count. Otherwise each name[digit] item of
    // the source list adds one.
    int count = FrameList.Count();
    if (count == 0 && SourceList != nullptr)
        for (int i = 0; i < SourceList->Count(); ++i)
            if (IsSequenceItem((*SourceList)[i].Name, ImageName)) ++count;

    // Sequence mode reloads the frames from SourceList, sizes the sprite from the first one and
    // steps every 4 frames.
    if (count != 0) {
        AniImageLoad(SourceList, ImageName, count);
        if (FrameList.Count() > 0) {
            Image = &FrameList[0];
            Width = Image->Width();
            Height = Image->Height();
        } else {
            ShowBox("AniImagelist.Items.Items[0]  Width/Height error");
        }
        FrameDelay = 4;
        SetSequenceMode(true);
        return;
    }

    // Otherwise the bare name must be in the list, compared case-sensitively. A miss is shown and
    // logged, and Image is left as it was.
    const int index = SourceList ? SourceList->IndexOf(ImageName) : -1;
    if (index < 0) {
        const std::string text = ImageName + " not found ( Capical sensitivity )";
        ShowBox(text);
        companion::ErrorLog(text);
        return;
    }
    Image = &(*SourceList)[index];
    Width = Image->Width();
    Height = Image->Height();
    // A zero-size picture is only reported; loading goes on.
    if (Width <= 0 || Height <= 0) ShowBox("Image width/height error");
    FrameCount = Image->PatternCount();
    FrameLooped = true;
    FrameSpeed = 0.005;
    SequenceMode = false;
}

void TAniSprite::AniImageLoad(TDXImageListEX* src, const std::string& imageName, int imageCount) {
    // Each of these checks logs and returns with FrameList and Image untouched.
    if (src == nullptr) {
        companion::ErrorLog("the \"src\" of AniImageLoad is illegal");
        return;
    }
    if (imageName.empty()) {
        companion::ErrorLog("the \"ImageName\" of AniImageLoad is illegal");
        return;
    }
    if (imageCount < 1 || imageCount > 20) {
        companion::ErrorLog("then \"ImageCount\"(" + std::to_string(imageCount) + ") of AniImageLoad  is illegal");
        return;
    }
    const std::string failure = "AniImageLoad failed: src=" + ListName(src) + " ImageName=" + imageName +
                                " ImageCount=" + std::to_string(imageCount);
    try {
        // The sprite's own copies go; Image must not keep pointing into them.
        for (int i = 0; i < FrameList.Count(); ++i)
            if (Image == &FrameList[i]) Image = nullptr;
        FrameList.Clear();
        // Frame names run from imageName[0] to imageName[imageCount - 1]. A failed insert is
        // logged and the loop goes on with the next name.
        for (int i = 0; i < imageCount; ++i)
            if (FrameList.ItemInsert(src, imageName + "[" + std::to_string(i) + "]") < 0) companion::ErrorLog(failure);
        if (FrameList.Count() > 0) {
            FirstFrame = 0;
            CurrentFrame = 0;
            // The range restarts at frame 0. For example, four frames give FirstFrame 0 and
            // LastFrame 3.
            LastFrame = static_cast<uint8_t>(FrameList.Count() - 1);
        } else {
            companion::ErrorLog(failure);
        }
    } catch (const std::exception&) {
        // Only std::exception is caught here.
        ShowBox("AniImageLoad failed!");
    }
}

// A looped animation never finishes. A sequence finishes on LastFrame; pattern play finishes on
// the last pattern with its speed at 0.
bool TAniSprite::IsFinished() const {
    if (FrameLooped) return false;
    if (SequenceMode) return CurrentFrame == LastFrame;
    return FramePos == FrameCount - 1 && FrameSpeed == 0;
}

void TAniSprite::DoMove(int MoveCount) {
    TImageSprite::DoMove(MoveCount);
    if (SequenceMode) {
        // Steps on the game's shared frame counter, so sprites with the same delay step together;
        // a delay of 4 steps on counts 0, 4, 8 and so on.
        if (HostGame().FrameCounter % FrameDelay == 0) {
            // At LastFrame a looped sequence wraps back to FirstFrame, while a one-shot stays on
            // LastFrame.
            if (CurrentFrame < LastFrame)
                ++CurrentFrame;
            else if (FrameLooped)
                CurrentFrame = FirstFrame;
        }
        // Image follows CurrentFrame only while animation is enabled and the index lies inside
        // FrameList.
        if (AnimEnabled && FrameList.Count() > 0 && CurrentFrame < FrameList.Count()) Image = &FrameList[CurrentFrame];
    }
    // A one-shot with KillWhenDone removes itself once it is finished.
    if (!FrameLooped && KillWhenDone && IsFinished()) Kill();
}
