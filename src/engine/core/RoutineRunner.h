#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineId.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Component;

// Steps the routines of every component. The main loop calls StepFrame after
// the updates and StepEndOfFrame after rendering; routines are resumed in the
// order they were started.
//
// A routine stops when it finishes, when it fails (the failure is reported),
// when it is stopped, or when its component is destroyed or its object
// deactivated. A stopped routine is never resumed again; its frame is freed
// once no step is running, so a routine may stop itself or its siblings.
class RoutineRunner {
public:
    RoutineRunner();
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs the routine's first step now; returns its id, or an invalid id
    // when it finished in that step.
    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    // Stops the routine only when `owner` started it.
    void Stop(RoutineId id, const Component& owner);
    void StopAll(const Component& owner);
    void StopEverything();
    bool IsRunning(RoutineId id) const;
    std::size_t RunningCount() const;

    // Resumes the routines whose wait is over (seconds, next frame, condition).
    void StepFrame();
    // Resumes the routines waiting for the end of the frame.
    void StepEndOfFrame();

private:
    struct Entry {
        RoutineId id;
        Ref<Component> owner;
        Routine routine;
        bool stopped = false;
    };

    template <typename Ready>
    void Step(Ready ready);
    // Resumes one entry by index; the vector may grow meanwhile.
    void ResumeEntry(std::size_t index);
    void Compact();

    // Entries are boxed: a routine may start others while it runs, and its
    // own entry must not move under it.
    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
    int stepping_ = 0;
};

} // namespace engine
