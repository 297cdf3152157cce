#include "core/QxCoroutineExecuter.h"

#include "core/Log.h"
#include "core/QxCoroutineState.h"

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

// How far ahead of the walk the chain's nodes and their routines are fetched
// from memory: a node step is short next to a cache miss.
constexpr std::size_t NodePrefetchDistance = 4;
constexpr std::size_t RoutinePrefetchDistance = 2;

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

// Inlined into the walk: one call less per node and step.
[[gnu::always_inline]] inline void QxCoroutineExecuter::RunGuarded(NodeState& node) {
    try {
        Routine* routine = node.head;
        if (!routine->IsBreakMarker()) {
            const bool paused = routine->Step();
            // By far the most common case, kept off the general path: the
            // routine waits for the next frame.
            if (paused && routine->Current().IsNothing()) return;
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
    if (root.head != nullptr) RunGuarded(root);

    auto& chain = state.chain;
    std::uint32_t clears = state.clearCount;
    // Nodes that keep work move down to `kept`; the size is read anew at every
    // node, so nodes linked during the walk are stepped in this step too.
    std::size_t kept = 0;
    std::size_t at = 0;
    while (at < chain.size()) {
        if (at + NodePrefetchDistance < chain.size()) __builtin_prefetch(chain[at + NodePrefetchDistance].get());
        if (at + RoutinePrefetchDistance < chain.size()) {
            if (const Routine* ahead = chain[at + RoutinePrefetchDistance]->head) __builtin_prefetch(ahead);
        }
        NodeState* node = chain[at].get();
        if (node->head != nullptr) {
            RunGuarded(*node);
            if (state.clearCount != clears) {
                // The chain was cleared while the node ran; what is linked now
                // was linked after that and has not been stepped yet.
                clears = state.clearCount;
                kept = 0;
                at = 0;
                continue;
            }
        }
        if (node->head != nullptr) {
            if (kept != at) chain[kept] = std::move(chain[at]);
            ++kept;
        } else {
            // Unlinked; the node may be destroyed here, nothing of it is used afterwards.
            node->linked = false;
            chain[at].reset();
        }
        ++at;
    }
    chain.resize(kept);
}

void QxCoroutineExecuter::Clear() {
    ExecuterState& state = *state_;
    std::vector<std::shared_ptr<NodeState>> chain = std::move(state.chain);
    state.chain.clear();
    for (std::shared_ptr<NodeState>& node : chain) {
        // Slots behind a walk that is under way may be empty.
        if (!node) continue;
        DropTasks(*node);
        node->isBroken = true;
        node->linked = false;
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
