// What the scene machine asks of a scene: its start, one frame, its end, and the keys and
// characters typed while it runs. Each scene object owns the state only it uses.
#pragma once

#include "media/platform/Keys.h"

class TScene {
public:
    virtual ~TScene() = default;
    // Entered: the change protocol has already reset SubScene, the scene clock and input.
    virtual void Start() {}
    // One frame while current: draws the surface and may request the next scene.
    virtual void Frame() = 0;
    // Left, before the next scene starts.
    virtual void End() {}
    // A key pressed between frames while the scene is current (after the form's own keys).
    virtual void Key(const KeyEvent&) {}
    // A character typed between frames, after the form has added it to its typed buffer.
    virtual void Text(char32_t) {}
};
