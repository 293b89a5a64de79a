// The scene machine: which scene runs, the protocol of a change between scenes (the
// scene clock, the wipe, the idle rotation of the attract scenes) and the scenes by
// number. The form fills it with the scene list and runs one frame of it per tick.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/scenes/Scene.h"
#include "data/Scenes.h"

class Clock;
class DXInput;
class Surface;

class TSceneMachine {
public:
    // What a change reaches around it: the clock of the scene time, the input it clears
    // (a wipe outside the level starts on Button1), the surface the wipe covers, the
    // border a style-20 wipe leaves standing and the sound a wipe starts with.
    struct Wiring {
        Clock* clock = nullptr;
        DXInput* input = nullptr;
        Surface* surface = nullptr;
        std::function<void()> drawBorder;
        std::function<void(const std::string&)> playWave;
    };

    explicit TSceneMachine(Wiring wiring) : wiring_(std::move(wiring)) {}

    // The scene of number n (1..kSceneCount); a number without one runs nothing.
    void Add(SceneNo n, std::unique_ptr<TScene> scene);
    // Scene n's object, or null (0, out of range, none added).
    TScene* Object(int n) const;

    // Asks for scene n once this frame is over (SceneNone: no change).
    void Request(SceneNo n) { NextScene = n; }
    // Changes now: the old scene ends, input clears, the scene clock starts again, the
    // new scene starts.
    void Change(SceneNo n);
    // One frame: the current scene's, then the idle rotation after 3600 idle frames,
    // then at most one requested change.
    void Frame();
    // The wipe: starts in the level at once, elsewhere on Button1 (with its sound), then
    // darkens the surface step by step; true on the frame it has covered it.
    bool Transition(int style);
    // Adds the time since the last update to the scene clock.
    void UpdateClock();

    // The state of the machine, as the scenes, the state hash and the tests read it.
    SceneNo Scene = SceneNone;
    SceneNo NextScene = SceneNone;  // requested change; SceneNone: none
    int SubScene = 0;               // a scene's own step, 0 on entering it
    int SceneTime = 0;              // ms in the current scene
    uint32_t LastTick = 0;          // tick of the last SceneTime update
    int IdleFrames = 0;             // frames since the player last typed
    bool FadeActive = false;
    int FadeLevel = 0;              // 0..256 while the wipe runs

private:
    Wiring wiring_;
    std::array<std::unique_ptr<TScene>, kSceneCount + 1> scenes_;  // by number; 0 stays empty
};
