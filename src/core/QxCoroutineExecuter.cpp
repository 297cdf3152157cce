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

// Runs part of a node step; a routine's failure is reported and ends it.
template <class Part>
void Guarded(Part&& part) {
    try {
        part();
    } catch (const std::exception& failure) {
        ReportFailure(failure.what());
    } catch (...) {
        ReportFailure("unknown failure");
    }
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

// A node step from its head routine, the way the walk takes the nodes that a
// run of waiting routines stops at (and the executor's own queue).
void QxCoroutineExecuter::RunGuarded(NodeState& node, Routine* routine) {
    Guarded([&node, routine] {
        if (!routine->IsBreakMarker()) {
            if (!GoesOn(node, *routine, StepRoutine(*routine))) return;
        }
        Run(node);
    });
}

namespace {

// Where a run of waiting routines stopped.
enum class RunEnd : unsigned char {
    // At the chain's end: every node up to it was stepped.
    ChainEnd,
    // At a node that was not stepped: its head is a break marker, or it has none.
    NotStepped,
    // At a node whose routine was stepped and did something other than wait
    // for the next frame.
    Stepped,
    // At a node whose routine waits for the next frame but changed the chain
    // in its step (linked a node, changed a node's list, cleared the chain).
    Changed,
    // At a node whose routine failed in its step (reported).
    Failed,
};

struct RunStop {
    RunEnd end = RunEnd::ChainEnd;
    bool paused = false;
    Routine* routine = nullptr;
};

// Steps the chain from `at` on for as long as each node's head routine only
// waits for the next frame and changes nothing: the common case of a busy
// board or panel, done as one tight loop over the slots that reads neither the
// nodes nor anything else per node. Anything else stops the run at that node
// and leaves the rest of its step to the general walk, so the order of steps
// is the walk's own.
[[gnu::always_inline]] inline RunStop StepWaitingRoutines(detail::QxExecuterState& state, std::size_t& at) {
    RunStop stop;
    if (at >= state.chain.size()) return stop;
    detail::QxChainSlot* const base = state.chain.data();
    detail::QxChainSlot* slot = base + at;
    // A change to the chain sets the run's end to null, which ends the loop
    // after the step that made it.
    state.runEnd = base + state.chain.size();
    try {
        for (; slot < state.runEnd; ++slot) {
            Routine* routine = slot->head;
            bool paused;
            // A coroutine body is stepped without the virtual call.
            if (routine != nullptr && routine->IsTask()) [[likely]] {
                paused = static_cast<Task::promise_type*>(routine)->Step();
            } else if (routine == nullptr || routine->IsBreakMarker()) {
                stop.end = RunEnd::NotStepped;
                break;
            } else {
                paused = routine->Step();
            }
            if (!paused || !routine->Current().IsNothing()) [[unlikely]] {
                stop = {RunEnd::Stepped, paused, routine};
                break;
            }
        }
        if (stop.end == RunEnd::ChainEnd && state.runEnd == nullptr) {
            --slot;
            stop.end = RunEnd::Changed;
        }
    } catch (const std::exception& failure) {
        ReportFailure(failure.what());
        stop.end = RunEnd::Failed;
    } catch (...) {
        ReportFailure("unknown failure");
        stop.end = RunEnd::Failed;
    }
    at = static_cast<std::size_t>(slot - base);
    return stop;
}

// Closes the places of the nodes unlinked in a walk, from the first of them,
// keeping the chain's order.
void CloseUnlinkedPlaces(std::vector<detail::QxChainSlot>& chain, std::size_t first) {
    std::size_t kept = first;
    for (std::size_t at = first; at < chain.size(); ++at) {
        detail::QxChainSlot& slot = chain[at];
        if (!slot.node) continue;
        slot.node->slot = static_cast<std::uint32_t>(kept);
        chain[kept++] = std::move(slot);
    }
    chain.resize(kept);
}

} // namespace

void QxCoroutineExecuter::UpdateInternal(ExecuterState& state, NodeState& root) {
    if (root.head != nullptr) RunGuarded(root, root.head);

    auto& chain = state.chain;
    std::uint32_t clears = state.clearCount;
    // Nodes that run out of work leave an empty place, closed once the walk is
    // over; the chain's size is read anew after every node that changed it, so
    // nodes linked during the walk are stepped in this step too.
    constexpr std::size_t none = static_cast<std::size_t>(-1);
    std::size_t firstUnlinked = none;
    std::size_t at = 0;
    // Where the chain walked now goes among the buried ones if a Clear replaces it.
    std::size_t walked = state.buriedChains.size();
    for (;;) {
        const RunStop stop = StepWaitingRoutines(state, at);
        if (stop.end == RunEnd::ChainEnd) break;
        if (stop.end == RunEnd::NotStepped) {
            if (Routine* routine = chain[at].head) RunGuarded(*chain[at].node, routine);
        } else if (stop.end == RunEnd::Stepped) {
            // The rest of the node step, as RunGuarded goes on after the step.
            // The node is in its place still: a link keeps the places (if it
            // moves the chain), and a chain that Clear replaced is buried whole.
            NodeState& node =
                state.clearCount != clears ? *state.buriedChains[walked][at].node : *chain[at].node;
            Guarded([&node, &stop] {
                if (GoesOn(node, *stop.routine, stop.paused)) Run(node);
            });
        }
        if (state.clearCount != clears) {
            // The chain was cleared while the node ran; what is linked now
            // was linked after that and has not been stepped yet.
            clears = state.clearCount;
            firstUnlinked = none;
            at = 0;
            walked = state.buriedChains.size();
            continue;
        }
        // The routine may have linked nodes: the chain may have moved.
        detail::QxChainSlot& slot = chain[at];
        if (slot.head == nullptr && slot.node) {
            // Unlinked; the node may be destroyed here, nothing of it is used afterwards.
            slot.node->linked = false;
            slot.node.reset();
            if (firstUnlinked == none) firstUnlinked = at;
        }
        ++at;
    }
    if (firstUnlinked != none) CloseUnlinkedPlaces(chain, firstUnlinked);
}

void QxCoroutineExecuter::Clear() {
    ExecuterState& state = *state_;
    std::vector<detail::QxChainSlot> chain = std::move(state.chain);
    state.chain.clear();
    for (detail::QxChainSlot& slot : chain) {
        // A walk under way may have emptied slots.
        NodeState* node = slot.node.get();
        if (node == nullptr) continue;
        // Out of the chain before its tasks go: a routine destroyed with them
        // may give the node work again, which links it into the new chain.
        node->linked = false;
        DropTasks(*node);
        node->isBroken = true;
    }
    // The walk under way finds the node it was stepping in its old place.
    if (state.stepDepth > 0) state.Bury(std::move(chain));
    DropTasks(*node_);
    node_->isBroken = true;
    ++state.clearCount;
    state.runEnd = nullptr;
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
