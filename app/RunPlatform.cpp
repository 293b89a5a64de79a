// The run's view of the platform.
#include "app/RunPlatform.h"

#include "app/record/InputScript.h"

namespace {

// Picks the clock frames are timed on: a scripted run on a machine with a display gets the run's
// own virtual clock, while a headless machine or an unscripted run keeps the machine's clock.
Clock& PickSource(Platform& machine, bool scripted, VirtualClock& own) {
    if (scripted && !machine.Headless()) return own;
    return machine.GetClock();
}

}  // namespace

void BoxLog::MessageBox(const std::string& text, const std::string& caption) {
    // Texts are stored only until kMaxBoxes are kept; later boxes are still shown, just not
    // logged. While recording, a message box is logged with the fixed answer "ok" at the current
    // frame.
    if (boxes_.size() < kMaxBoxes) boxes_.push_back(text);
    inner_->MessageBox(text, caption);
    if (recorder_) recorder_->Answer(*frame_, "ok");
}

bool BoxLog::Confirm(const std::string& text, const std::string& caption) {
    if (boxes_.size() < kMaxBoxes) boxes_.push_back(text);
    bool yes = inner_->Confirm(text, caption);
    if (recorder_) recorder_->Answer(*frame_, yes ? "yes" : "no");
    return yes;
}

std::optional<std::string> BoxLog::InputBox(const std::string& title, const std::string& prompt,
                                            const std::string& initial) {
    if (boxes_.size() < kMaxBoxes) boxes_.push_back(prompt);
    std::optional<std::string> text = inner_->InputBox(title, prompt, initial);
    // A cancelled box, which returns no value, is recorded as ScriptedDialogs::kCancel in place of
    // text.
    if (recorder_) recorder_->Answer(*frame_, text ? *text : std::string(ScriptedDialogs::kCancel));
    return text;
}

InputSet RecordingInput::Poll() {
    InputSet held = inner_.Poll();
    recorder_.Held(frame_, held);
    return held;
}

RunPlatform::RunPlatform(Platform& machine, bool scripted)
    : machine_(machine),
      scripted_(scripted),
      source_(&PickSource(machine, scripted, ownVirtual_)),
      input_(&machine.GetInput()),
      boxes_(machine.GetDialogs()),
      frameClock_(*source_) {
    // The machine's script clock, input and answers are used only when it offers all three;
    // otherwise a scripted run falls back to its own members and an unscripted run leaves all
    // three null.
    if (machine.ScriptClock() && machine.ScriptInput() && machine.ScriptAnswers()) {
        virtual_ = machine.ScriptClock();
        scriptInput_ = machine.ScriptInput();
        scriptDialogs_ = machine.ScriptAnswers();
    } else if (scripted) {
        virtual_ = &ownVirtual_;
        scriptInput_ = &ownInput_;
        scriptDialogs_ = &ownDialogs_;
    }
    if (scripted) {
        input_ = scriptInput_;
        boxes_.SetInner(*scriptDialogs_);
    }
}

void RunPlatform::StartRecording(ReplayRecorder& recorder, const long& frame) {
    // Wraps input_ as it stands, so after a scripted run's swap it records the script's input;
    // frame is held by reference and must outlive the recording.
    recording_ = std::make_unique<RecordingInput>(*input_, recorder, frame);
    input_ = recording_.get();
    boxes_.SetRecorder(&recorder, &frame);
}
