#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace engine_test {

// Writes "<label>.<hook>" for every engine hook it receives into a shared
// journal, so that tests can compare the order of hooks across objects.
class HookRecorder : public engine::Component {
public:
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    // Counts of live recorders, to see that objects are freed.
    static int& Alive() {
        static int alive = 0;
        return alive;
    }

    explicit HookRecorder(std::string label = "") : label_(std::move(label)) { ++Alive(); }
    ~HookRecorder() override { --Alive(); }

    void SetLabel(std::string label) { label_ = std::move(label); }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* hook) { Journal().push_back((label_.empty() ? Name() : label_) + "." + hook); }

    std::string label_;
};

// Clears the journal; call at the start of each test.
inline std::vector<std::string>& FreshJournal() {
    HookRecorder::Journal().clear();
    return HookRecorder::Journal();
}

} // namespace engine_test
