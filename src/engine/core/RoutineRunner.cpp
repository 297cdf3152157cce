/*
 * Keeps started routines in start order and resumes those whose wait is over. Stopping only sets a
 * flag; Compact removes flagged entries when stepping_ is 0, so indices and entries hold still
 * while a routine runs and starts or stops others. Start runs the first step itself, and later
 * steps come from StepFrame and StepEndOfFrame, which share Step and differ in the test they pass
 * to it.
 */
#include "engine/core/RoutineRunner.h"

#include "engine/core/Component.h"
#include "engine/system/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine {
namespace {

// Timed waits compare accumulated frame times; a micro second of slack keeps
// 30 frames of 1/30 s from missing a 1 s wait by a rounding error.
constexpr double TimeSlack = 1e-6;

bool OwnerRuns(const Ref<Component>& owner) {
    Component* component = owner.Get();
    return component && !component->IsDestroying() && component->GetGameObject().ActiveInHierarchy();
}

} // namespace

RoutineRunner::RoutineRunner() = default;
RoutineRunner::~RoutineRunner() = default;

RoutineId RoutineRunner::Start(Component& owner, Routine routine) {
    if (owner.IsDestroying() || !owner.GetGameObject().ActiveInHierarchy()) {
        Log::Warning(fmt::format("a routine cannot start on '{}': the object is inactive or being destroyed",
                                  owner.Name()));
        return {};
    }
    if (routine.Done()) return {};
    // Ids start at 1 and count up, so 0 stays free to mean no routine.
    const RoutineId id{nextId_++};
    // Added before the first step, so that StopAll or IsRunning called from within that step
    // already finds it.
    entries_.push_back(std::unique_ptr<Entry>(new Entry{id, Ref<Component>(&owner), std::move(routine)}));
    ResumeEntry(entries_.size() - 1);
    // Started from outside any step: nothing else is running, tidy up now.
    if (stepping_ == 0) Compact();
    // Looked up by id because the entry may have been freed by Compact, or merely flagged if this
    // start was nested in another step.
    return IsRunning(id) ? id : RoutineId{};
}

void RoutineRunner::Stop(RoutineId id) {
    for (auto& entry : entries_) {
        if (entry->id == id) entry->stopped = true;
    }
    if (stepping_ == 0) Compact();
}

void RoutineRunner::Stop(RoutineId id, const Component& owner) {
    for (auto& entry : entries_) {
        // The Ref of a freed owner gives null and so matches no component.
        if (entry->id == id && entry->owner.Get() == &owner) entry->stopped = true;
    }
    if (stepping_ == 0) Compact();
}

void RoutineRunner::StopAll(const Component& owner) {
    for (auto& entry : entries_) {
        if (entry->owner.Get() == &owner) entry->stopped = true;
    }
    if (stepping_ == 0) Compact();
}

void RoutineRunner::StopEverything() {
    for (auto& entry : entries_) entry->stopped = true;
    if (stepping_ == 0) Compact();
}

bool RoutineRunner::IsRunning(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const auto& entry) { return entry->id == id && !entry->stopped; });
}

std::size_t RoutineRunner::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& entry) { return !entry->stopped; }));
}

void RoutineRunner::ResumeEntry(std::size_t index) {
    // The pointer stays good while the vector grows, since entries are boxed, and the raised
    // stepping_ keeps Compact from freeing this one.
    Entry* entry = entries_[index].get();
    ++stepping_;
    const bool suspended = entry->routine.Resume();
    --stepping_;
    if (suspended) return;
    if (entry->routine.Failed()) {
        // The step may have freed the owner, hence the null check on its name.
        Component* owner = entry->owner.Get();
        Log::Warning(fmt::format("a routine of '{}' failed and was stopped: {}", owner ? owner->Name() : "?",
                                  entry->routine.Failure()));
    }
    entry->stopped = true;
}

template <typename Ready>
void RoutineRunner::Step(Ready ready) {
    ++stepping_;
    // Routines started during this walk made their first step already; they
    // wait for the next walk.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry* entry = entries_[i].get();
        if (entry->stopped) continue;
        // Deactivation ends a routine for good; activating the object again does not bring it
        // back.
        if (!OwnerRuns(entry->owner)) {
            entry->stopped = true;
            continue;
        }
        if (ready(entry->routine.Wait())) ResumeEntry(i);
    }
    --stepping_;
    if (stepping_ == 0) Compact();
}

void RoutineRunner::StepFrame() {
    const std::int64_t frame = Time::FrameCount();
    Step([frame](const RoutineWait& wait) {
        // A routine that suspended in frame 5 is first considered in frame 6, even if it began
        // waiting before this walk.
        if (wait.frame >= frame) return false;
        switch (wait.kind) {
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::GameSeconds:
            // A wait until 1.0 is met at 0.9999999, since adding the slack gives 1.0000009.
            return Time::GameTime() + TimeSlack >= wait.until;
        case RoutineWait::Kind::RealSeconds:
            return Time::RealtimeSinceStartup() + TimeSlack >= wait.until;
        case RoutineWait::Kind::Condition:
            // An empty condition counts as met; calling an empty std::function would throw.
            return !wait.condition || wait.condition();
        case RoutineWait::Kind::EndOfFrame:
            return false;
        }
        return false;
    });
}

void RoutineRunner::StepEndOfFrame() {
    // No frame check here, so a wait begun earlier in this frame ends in it. Each entry is visited
    // once per walk, so one that waits again is left for the next walk.
    Step([](const RoutineWait& wait) { return wait.kind == RoutineWait::Kind::EndOfFrame; });
}

void RoutineRunner::Compact() {
    // Freeing a routine's frame can run destructors that stop other
    // routines; take the stopped ones out first, then free them.
    std::vector<std::unique_ptr<Entry>> finished;
    // The stable form preserves start order, which is also the order of resuming.
    auto kept = std::stable_partition(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; });
    std::move(kept, entries_.end(), std::back_inserter(finished));
    entries_.erase(kept, entries_.end());
    // Keeps a Stop called from a destructor from entering Compact again. It only sets the flag,
    // and a later Compact removes that entry.
    ++stepping_;
    finished.clear();
    --stepping_;
}

} // namespace engine
