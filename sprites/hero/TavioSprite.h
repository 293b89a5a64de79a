// The hero: reads the input, jumps, runs, swims and flies, grows and shrinks, takes
// damage, dies, and starts the level exits (pipe tiles, the bridge tile, exit sprites).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "data/LevelTraits.h"
#include "media/platform/InputStates.h"
#include "sprites/LevelState.h"
#include "sprites/engine/MotionStates.h"
#include "sprites/engine/SuperSprite.h"

class TClimbable;
class TPictureCollectionItem;
class TTavioSprite;

// How the hero leaves the level while the flow waits for it (State Leaving): standing, sinking
// into the pipe under it or into the pipe mouth ahead of it (drawn behind the pipe), or
// walking from the flag pole into the castle's door.
enum class TLeaveStyle : uint8_t { Stand, IntoPipeDown, IntoPipeRight, ToCastle };

class TTavioSprite : public TSuperSprite {
public:
    // Loads the picture set, starts on the level's start cell facing right; the hero
    // becomes the global Tavio.
    explicit TTavioSprite(TSprite* AParent);
    ~TTavioSprite() override;

    void DoMove(int MoveCount) override;
    // Contacts while State is Normal: enemies hurt, the star, pipe and bridge tiles, exits.
    void DoCollide(TSprite* Other, bool& Done) override;
    // Its own picture, then the star glitter.
    void DoDraw() override;
    void StartRising(int32_t speed) override {
        VState = TVState::Rising;
        VSpeed = speed;
    }

    // The picture set of player.FStatus (and of a flying level), side probes included.
    // Only in the play scene.
    void LoadPictureSet();
    void PowerUp();
    void BecomeBig();
    void BecomeFire();
    void PowerDown();
    void SetState(THeroState s);
    // The player's controls for this frame (the held input states), handed over by the level
    // before the engine moves. The hero works on its own copy: a press it has used (the Up
    // of a jump) stays used for the rest of the frame.
    void TakeControls(InputSet held) { controls_ = held; }
    InputSet Controls() const { return controls_; }
    // State Leaving, with the way the hero is seen to go.
    void StartLeaving(TLeaveStyle style);

    int32_t BubbleCount = 0;
    int32_t BubbleTimer = 0;  // frames
    bool BubbleBurst = false;
    int32_t LastFireTime = 0;  // StateTime of the last shot
    bool Growing = false;
    bool Shrinking = false;
    int32_t GroundTimer = 0;  // frames in which a jump is still allowed off the ground
    THeroState State = THeroState::Normal;
    int32_t StateTime = 0;    // frames since State was set
    int32_t VSpeed = 0;       // fifths of a pixel per frame (sixths when flying), >= 0
    int32_t HSpeed = 0;       // thirds of a pixel per frame, >= 0
    bool ControlOn = true;
    TVState VState = TVState::Ground;
    TFacing Facing = TFacing::Right;  // Left or Right
    int32_t BulletCount = 0;  // own shots alive; the shots count themselves
    int32_t InvincibleTime = 0;  // frames of Hurt or Star left
    bool StateDone = false;   // the dying or leaving sequence is over
    TLeaveStyle LeaveStyle = TLeaveStyle::Stand;
    double LeaveTravel = 0;   // pixels gone into the pipe or the door so far

    // Holding on to a ladder: no gravity; Up and Down climb, Left or Right lets go, Up
    // pressed together with Button5 jumps off.
    bool Climbing = false;

    // One spark of the star's glitter (screen pixels, pixels per frame, frames).
    struct TGlitter {
        double x = 0, y = 0, sx = 0, sy = 0;
        int32_t life = 0;
    };
    std::array<TGlitter, 50> Glitter{};

    enum TPictureSlot { psRest, psMove, psJump, psSwim, psSquat, psSlots };
    // The picture of a slot for a facing; null when missing.
    TPictureCollectionItem* Picture(TPictureSlot slot, TFacing facing) const;

private:
    TLevelKind LevelKind() const;
    bool Held(int state) const;
    bool JumpPossible() const;
    void GroundControls();
    void FlyingControls();
    void VerticalPhysics();
    void GroundMotion();
    void WaterMotion();
    void FlyingMotion();
    void KeepInside(bool vertically);
    // Moves X by dx; off the ground the hero stops at the level's solid cells instead of
    // entering them (a wall beside a jump), and one already in a wall's edge leaves it.
    void MoveSideways(double dx);
    void Fire(bool flying);
    void Bubbles();
    void StatusStep();
    // The death: the first frame silences every contact and shows the death picture; each
    // frame after, the death hop up and the fall through the floor.
    void StartDeath();
    void DeathMotion();
    TPictureCollectionItem* DeathPicture() const;
    // One frame of the leaving: the sink into a pipe or the walk into the castle.
    void LeavingMotion();
    void CastleWalk();
    // Screen x of the left edge of the castle door (tile 331) ahead of the hero on its
    // rows or the row under its feet, if one stands within a screen's width.
    std::optional<double> CastleDoorAhead() const;
    void Damage(TSprite* Other);
    void Leave(const std::string& targetLevel);
    // Shows a picture: a new one starts at its first pattern; the speed is set each call.
    void Show(TPictureCollectionItem* pic, bool looped, double speed, bool takeSize = false);
    void SetSideProbePicture(const std::string& name);
    TPictureCollectionItem* StylePicture(const std::string& name) const;

    std::array<std::array<TPictureCollectionItem*, psSlots>, 2> pictures_{};  // [0] right, [1] left
    // Climbing. ClimbStep runs before the ground controls of an ordinary level: true when
    // the hero holds a ladder this frame and has moved on it (the ground controls, gravity
    // and ground motion are then left out).
    bool ClimbStep(bool controls);
    // The grown ladder whose rails the hero's middle is between (or up to 4 pixels beside),
    // the feet anywhere from its top to its bottom; null when there is none.
    const TClimbable* LadderAt() const;
    // Holds on where it is; the climb then centres the hero on the rails.
    void TakeHold();
    // Lets go into a fall (Left or Right below the top, or the end of the ladder).
    void LetGo();
    // Left or Right on the top of the ladder: a step along it until the feet stand on
    // what is beside it; past its reach without a floor the hero lets go.
    void StepOffTheTop(TFacing way);
    // Up and Down along the ladder, from feet on its top to feet on its bottom.
    void ClimbMotion(const TClimbable& ladder, bool up, bool down);
    TPictureCollectionItem* ClimbPicture() const;

    InputSet controls_ = 0;   // this frame's controls, less the presses used
    bool squatting_ = false;  // Down held where a jump is possible
    bool jumpKeysHeld_ = false;  // Up with Button5 last frame: a jump off a ladder needs a new press
    bool upLatched_ = false;  // Up jumped once; it counts again after it is released
};
