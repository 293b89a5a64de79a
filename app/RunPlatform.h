// The platform as one run of the game sees it: the machine's own services, with the
// clock frozen per frame, and, when a script or replay drives the run, the script's
// input, clock and answers in place of the player's. Every modal box's text is kept.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "media/platform/Clock.h"
#include "media/platform/Dialogs.h"
#include "media/platform/InputStates.h"
#include "media/platform/Platform.h"
#include "media/platform/SplashWindow.h"
#include "media/scripted/ScriptedDialogs.h"
#include "media/scripted/ScriptedInput.h"
#include "media/scripted/VirtualClock.h"

class ReplayRecorder;

// Forwards boxes, keeping their texts and, while recording, the answers given.
class BoxLog final : public Dialogs {
public:
    explicit BoxLog(Dialogs& inner) : inner_(&inner) {}
    void SetInner(Dialogs& inner) { inner_ = &inner; }
    void SetRecorder(ReplayRecorder* recorder, const long* frame) {
        recorder_ = recorder;
        frame_ = frame;
    }
    void MessageBox(const std::string& text, const std::string& caption) override;
    bool Confirm(const std::string& text, const std::string& caption) override;
    std::optional<std::string> InputBox(const std::string& title, const std::string& prompt,
                                        const std::string& initial) override;
    const std::vector<std::string>& Boxes() const { return boxes_; }

private:
    Dialogs* inner_;
    ReplayRecorder* recorder_ = nullptr;
    const long* frame_ = nullptr;
    std::vector<std::string> boxes_;
    static constexpr size_t kMaxBoxes = 1000;
};

// Records the held states each time the frame polls them.
class RecordingInput final : public InputDevice {
public:
    RecordingInput(InputDevice& inner, ReplayRecorder& recorder, const long& frame)
        : inner_(inner), recorder_(recorder), frame_(frame) {}
    InputSet Poll() override;
    void UseBindings(const InputBindings* bindings) override { inner_.UseBindings(bindings); }

private:
    InputDevice& inner_;
    ReplayRecorder& recorder_;
    const long& frame_;
};

class RunPlatform final : public Platform {
public:
    // scripted: a script or replay drives the run (its own clock, input and answers).
    RunPlatform(Platform& machine, bool scripted);

    Window& GetWindow() override { return machine_.GetWindow(); }
    Clock& GetClock() override { return frameClock_; }
    InputDevice& GetInput() override { return *input_; }
    Dialogs& GetDialogs() override { return boxes_; }
    TextRasterizer& GetText() override { return machine_.GetText(); }
    SoundDevice& GetSound() override { return machine_.GetSound(); }
    MusicPlayer& GetMusic() override { return machine_.GetMusic(); }
    void PumpEvents(EventSink& sink) override { machine_.PumpEvents(sink); }
    void Idle() override { machine_.Idle(); }
    void OpenUrl(const std::string& url) override { machine_.OpenUrl(url); }
    bool Headless() const override { return machine_.Headless(); }
    std::unique_ptr<SplashWindow> CreateSplashWindow() override { return machine_.CreateSplashWindow(); }

    Platform& Machine() { return machine_; }
    bool Scripted() const { return scripted_; }
    FrameClock& GameClock() { return frameClock_; }
    // The clock frames are timed on: the machine's, or the script's virtual one.
    Clock& SourceClock() { return *source_; }
    VirtualClock* Virtual() { return virtual_; }
    VirtualClock* ScriptClock() override { return virtual_; }
    ScriptedInput* ScriptInput() override { return scriptInput_; }
    ScriptedDialogs* ScriptAnswers() override { return scriptDialogs_; }
    BoxLog& Boxes() { return boxes_; }
    void StartRecording(ReplayRecorder& recorder, const long& frame);

private:
    Platform& machine_;
    bool scripted_;
    VirtualClock ownVirtual_;
    ScriptedInput ownInput_;
    ScriptedDialogs ownDialogs_;
    Clock* source_;
    VirtualClock* virtual_ = nullptr;
    ScriptedInput* scriptInput_ = nullptr;
    ScriptedDialogs* scriptDialogs_ = nullptr;
    InputDevice* input_;
    std::unique_ptr<RecordingInput> recording_;
    BoxLog boxes_;
    FrameClock frameClock_;
};
