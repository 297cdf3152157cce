#include "core/QxCoroutineExecuter.h"

#include "core/Log.h"
#include "core/QxCoroutineState.h"
#include "core/Task.h"

#include <exception>

namespace game {

namespace {

// Holds an executor's step depth up while a step runs, also when a routine's
// failure unwinds through it.
class StepScope {
public:
    explicit StepScope(detail::QxExecuterState& state) : state_(state) { ++state_.stepDepth; }
    ~StepScope() {
        if (--state_.stepDepth == 0) state_.FlushBuried();
    }
    StepScope(const StepScope&) = delete;
    StepScope& operator=(const StepScope&) = delete;

private:
    detail::QxExecuterState& state_;
};

void ReportFailure(const char* what) {
    Log::Error("A routine failed in its step ({0}); it stays where it is and is stepped again in the next "
               "step, and the other nodes go on",
               what);
}

} // namespace

QxCoroutineExecuter::QxCoroutineExecuter() : state_(std::make_shared<ExecuterState>()) {
    node_ = std::make_shared<NodeState>();
    node_->isExecutor = true;
    node_->executor = state_;
}

QxCoroutineExecuter::~QxCoroutineExecuter() {
    Clear();
    state_->alive = false;
}

void QxCoroutineExecuter::Update() {
    if (state_->stepDepth > 0) {
        Log::Error("Update was called from one of the executor's own routines; the nested step is skipped, "
                   "step the executor from its owner only");
        return;
    }
    // A routine may destroy the owner, and this executor with it, while it
    // runs; the step goes on with these references and finds the chain cleared.
    std::shared_ptr<ExecuterState> state = state_;
    std::shared_ptr<NodeState> root = node_;
    StepScope scope(*state);
    UpdateInternal(*state, *root);
}

// Inlined into the walk: one call less per node and step. `routine` is the
// node's head, as its chain slot holds it: the common case never reads the node.
[[gnu::always_inline]] inline void QxCoroutineExecuter::RunGuarded(NodeState& node, Routine* routine) {
    try {
        if (!routine->IsBreakMarker()) [[likely]] {
            // A coroutine body is stepped without the virtual call.
            const bool paused = routine->IsTask() ? static_cast<Task::promise_type*>(routine)->Step()
                                                  : routine->Step();
            // By far the most common case, kept off the general path: the
            // routine waits for the next frame.
            if (paused && routine->Current().IsNothing()) [[likely]]
                return;
            if (!GoesOn(node, *routine, paused)) return;
        }
        Run(node);
    } catch (const std::exception& failure) {
        ReportFailure(failure.what());
    } catch (...) {
        ReportFailure("unknown failure");
    }
}

void QxCoroutineExecuter::UpdateInternal(ExecuterState& state, NodeState& root) {
    if (root.head != nullptr) RunGuarded(root, root.head);

    auto& chain = state.chain;
    std::uint32_t clears = state.clearCount;
    // Nodes that keep work move down to `kept`; the size is read anew at every
    // node, so nodes linked during the walk are stepped in this step too.
    std::size_t kept = 0;
    std::size_t at = 0;
    while (chain.begin() + at < chain.end()) {
        if (Routine* routine = chain[at].head) [[likely]] {
            RunGuarded(*chain[at].node, routine);
            if (state.clearCount != clears) [[unlikely]] {
                // The chain was cleared while the node ran; what is linked now
                // was linked after that and has not been stepped yet.
                clears = state.clearCount;
                kept = 0;
                at = 0;
                continue;
            }
        }
        // The routine may have linked nodes: the chain may have moved.
        detail::QxChainSlot& slot = chain[at];
        if (slot.head != nullptr) [[likely]] {
            if (kept != at) [[unlikely]] {
                slot.node->slot = static_cast<std::uint32_t>(kept);
                chain[kept] = std::move(slot);
            }
            ++kept;
        } else {
            // Unlinked; the node may be destroyed here, nothing of it is used afterwards.
            slot.node->linked = false;
            slot.node.reset();
        }
        ++at;
    }
    chain.resize(kept);
}

void QxCoroutineExecuter::Clear() {
    ExecuterState& state = *state_;
    std::vector<detail::QxChainSlot> chain = std::move(state.chain);
    state.chain.clear();
    for (detail::QxChainSlot& slot : chain) {
        // Slots behind a walk that is under way may be empty.
        std::shared_ptr<NodeState>& node = slot.node;
        if (!node) continue;
        // Out of the chain before its tasks go: a routine destroyed with them
        // may give the node work again, which links it into the new chain.
        node->linked = false;
        DropTasks(*node);
        node->isBroken = true;
        if (state.stepDepth > 0) state.Bury(std::move(node));
    }
    DropTasks(*node_);
    node_->isBroken = true;
    ++state.clearCount;
}

bool QxCoroutineExecuter::isIdle() const { return !node_->task && state_->chain.empty(); }

QxCoroutineExecuter& operator+(QxCoroutineExecuter& executor, RoutinePtr routine) {
    static_cast<QxCoroutine&>(executor) + std::move(routine);
    return executor;
}

QxCoroutineExecuter& operator/(QxCoroutineExecuter& executor, RoutinePtr routine) {
    static_cast<QxCoroutine&>(executor) / std::move(routine);
    return executor;
}

QxCoroutineExecuter& operator*(QxCoroutineExecuter& executor, RoutinePtr routine) {
    static_cast<QxCoroutine&>(executor) * std::move(routine);
    return executor;
}

QxCoroutineExecuter& operator+=(QxCoroutineExecuter& executor, RoutinePtr routine) {
    return executor + std::move(routine);
}
QxCoroutineExecuter& operator/=(QxCoroutineExecuter& executor, RoutinePtr routine) {
    return executor / std::move(routine);
}
QxCoroutineExecuter& operator*=(QxCoroutineExecuter& executor, RoutinePtr routine) {
    return executor * std::move(routine);
}

} // namespace game
