// The brick base: skins, the bump's lift and the used-up state.
#include "sprites/objects/bricks/Brick.h"

#include <exception>

#include "companion/Companion.h"
#include "sprites/GameHost.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/background/LevelSkinSet.h"

TBrick::TBrick(TSprite* AParent)
    : TGameSprite(AParent),
      SkinNames{"brick_underground", "brick1", "brick2", "brick2", "brick2", "brick_quiz_underground",
                "brick_quiz1", "brick_quiz2", "brick_quiz3", "brick_quiz4", "brick_quiz_final"} {
    PixelTest = false;
    // Shows the used-up picture first, so a brick whose skin cannot be set still has an image.
    if (TDXImageListEX* list = HostImageList(ImageListNo::Bricks)) SetImage(list, "brick_quiz_final");
    SetSkin(LevelBrickSkin());
}

int32_t TBrick::LevelBrickSkin() { return GameHost() ? GameHost()->Skins().Brick_Skin : 0; }
int32_t TBrick::LevelQuizSkin() { return GameHost() ? GameHost()->Skins().Quiz_Skin : 0; }

void TBrick::SetSkin(int32_t index) {
    SkinIndex = index;
    // Once used up, the index is only recorded and the picture stays.
    if (FFinal) return;
    try {
        // The row picks five names at a time: row 1 with index 3 gives slot 8, "brick_quiz3". A
        // bad slot or a missing picture is logged here and leaves the picture as it was.
        const int32_t slot = SkinRow * 5 + index;
        if (slot < 0 || slot >= static_cast<int32_t>(SkinNames.size())) throw std::out_of_range("skin index");
        TDXImageListEX* list = HostImageList(ImageListNo::Bricks);
        if (list == nullptr || list->IndexOf(SkinNames[static_cast<size_t>(slot)]) < 0)
            throw std::runtime_error("skin picture missing");
        Width = 16;
        Height = 16;
        SetImage(list, SkinNames[static_cast<size_t>(slot)]);
    } catch (const std::exception&) {
        companion::ErrorLog("SetSkin error ");
    }
}

void TBrick::SetImageToQuiz() {
    try {
        // The row is set before SetSkin so the slot falls in the question-block names.
        SkinRow = 1;
        SetSkin(LevelQuizSkin());
    } catch (const std::exception&) {
        if (GameHost()) GameHost()->MessageBox("SetImageToQuiz failed");
    }
}

void TBrick::GoFinal() {
    // A second call only logs and changes nothing.
    if (FFinal) {
        companion::ErrorLog("FFinal=false when call TBrick.GoFinal");
        return;
    }
    FFinal = true;
    if (TDXImageListEX* list = HostImageList(ImageListNo::Bricks)) SetImage(list, "brick_quiz_final");
    Visible = true;
    // It shows its first frame and stays there.
    AnimEnabled = false;
    FramePos = 0;
    FrameSpeed = 0;
}

void TBrick::OnHeadBump() {
    // A used-up block does not lift, but Bump still runs.
    if (!FFinal) Bumping = true;
    Bump();
}

void TBrick::DoMove(int MoveCount) {
    TGameSprite::DoMove(MoveCount);
    // With Width 16 the brick is killed once X is below -26.
    if (X < -Width - 10) Kill();
    if (Bumping) {
        // Frames 0 to 5 lift it one pixel each and frames 6 to 11 lower it back, so Y ends where
        // it started.
        if (BumpCount < 6)
            Y -= 1;
        else if (BumpCount < 12)
            Y += 1;
        if (++BumpCount >= 12) {
            BumpCount = 0;
            Bumping = false;
        }
    }
    Collide();
}

void TBrick::DoCollide(TSprite*, bool& Done) { Done = false; }
