#pragma once

#include "core/QxCoroutine.h"

#include <memory>

namespace game {

// A task executor: a node whose own list is its ordered queue and which steps,
// after that queue, every node of its parallel chain in the order they were
// linked. Its owner (a scene, a panel, a service) calls Update once per frame.
//
// Stepping order, as the rest of the system relies on it:
// - a node runs until one of its routines waits, so nested calls and ordered
//   tasks that never pause all complete in one step;
// - nodes linked during a step (from any routine of this executor) make their
//   first step in that same step; a routine added to the ordered queue while
//   the chain is being walked starts in the next step;
// - a routine that fails (throws) in its step is reported and stays where it
//   is; the nodes behind it are still stepped, and it is stepped again in the
//   next executor step.
class QxCoroutineExecuter : public QxCoroutine {
public:
    QxCoroutineExecuter();
    QxCoroutineExecuter(const QxCoroutineExecuter&) = delete;
    QxCoroutineExecuter& operator=(const QxCoroutineExecuter&) = delete;
    // Clears: nothing of this executor runs after its owner is gone.
    ~QxCoroutineExecuter();

    // One executor step.
    void Update();
    // Every node of the chain and the ordered queue are emptied and marked
    // broken; the chain is emptied.
    void Clear();
    // No ordered task and no linked node.
    bool isIdle() const;

private:
    static void UpdateInternal(ExecuterState& state, NodeState& root);
    static void RunGuarded(NodeState& node, Routine* routine);

    std::shared_ptr<ExecuterState> state_;
};

QxCoroutineExecuter& operator+(QxCoroutineExecuter& executor, RoutinePtr routine);
QxCoroutineExecuter& operator/(QxCoroutineExecuter& executor, RoutinePtr routine);
QxCoroutineExecuter& operator*(QxCoroutineExecuter& executor, RoutinePtr routine);
QxCoroutineExecuter& operator+=(QxCoroutineExecuter& executor, RoutinePtr routine);
QxCoroutineExecuter& operator/=(QxCoroutineExecuter& executor, RoutinePtr routine);
QxCoroutineExecuter& operator*=(QxCoroutineExecuter& executor, RoutinePtr routine);

} // namespace game
