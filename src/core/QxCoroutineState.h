#pragma once

// The insides of nodes and executors, shared by QxCoroutine.cpp and
// QxCoroutineExecuter.cpp only.

#include "core/QxCoroutine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

namespace detail {

struct QxExecuterState;

struct QxNodeState {
    // The routine of the head entry, or null: the executor step reads it for
    // every node without going through the entry. Kept by SetHead, which also
    // keeps the copy in the node's chain slot.
    Routine* head = nullptr;
    // The head entry: the routine that runs; the entries behind wait their turn.
    std::unique_ptr<QxCoroutine::QxCoroutineTask> task;
    bool isBroken = false;
    bool linked = false;
    bool isExecutor = false;
    // While linked: the chain that holds the node and the node's place in it.
    std::uint32_t slot = 0;
    QxExecuterState* chainOwner = nullptr;
    // The executor this node belongs to; it may be gone before the node.
    std::weak_ptr<QxExecuterState> executor;

    inline void SetHead(Routine* routine);
    void SyncHead() { SetHead(task ? task->Routine.get() : nullptr); }
};

// A place in the parallel chain. It holds a copy of its node's head routine,
// so that a walk over many nodes whose routines only wait for the next frame
// reads the chain and the routines and never the nodes themselves.
struct QxChainSlot {
    Routine* head = nullptr;
    std::shared_ptr<QxNodeState> node;
};

struct QxExecuterState {
    // The parallel chain: the linked nodes in the order they were linked. It is
    // a vector rather than a linked list so that a walk over many nodes reads
    // it front to back; a walk compacts it in place as nodes run out of work.
    // While a walk is under way some slots behind it may be empty.
    std::vector<QxChainSlot> chain;
    // Executor steps (or node steps) under way; while above 0, tasks and nodes
    // that are dropped are buried instead of destroyed, since one of their
    // routines may be running further up the stack.
    int stepDepth = 0;
    // Counts Clear calls, so that a walk notices that its chain was replaced.
    std::uint32_t clearCount = 0;
    bool alive = true;
    std::vector<std::unique_ptr<QxCoroutine::QxCoroutineTask>> buriedTasks;
    std::vector<std::shared_ptr<QxNodeState>> buriedNodes;

    void Bury(std::unique_ptr<QxCoroutine::QxCoroutineTask> tasks);
    void Bury(std::shared_ptr<QxNodeState> node);
    // Destroys what was buried; called when the outermost step ends.
    void FlushBuried();
    // Links a node that got work at the end of the chain (a node is linked once).
    void Link(const std::shared_ptr<QxNodeState>& node);
};

inline void QxNodeState::SetHead(Routine* routine) {
    head = routine;
    if (linked) chainOwner->chain[slot].head = routine;
}

} // namespace detail

// Destroys a task list from its head without recursing through the entries.
void DestroyTaskList(std::unique_ptr<QxCoroutine::QxCoroutineTask> head);

} // namespace game
