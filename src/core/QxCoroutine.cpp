/*
 * Keeps the task lists of nodes and carries out the steps of the routines in them. Adding work to
 * an idle node links it into its executor's chain; Run then steps the head entry, and GoesOn turns
 * the outcome into a list change or a pause until the next step. Code that changes the first entry
 * must bring the node's head up to date, since Run follows that pointer. Tasks dropped while the
 * executor is stepping are buried, and FlushBuried destroys them later.
 */
#include "core/QxCoroutine.h"

#include "core/Log.h"
#include "core/QxCoroutineState.h"
#include "core/QxWaitForCoroutine.h"
#include "core/Task.h"

namespace game {

// One marker can serve many nodes at once, because Run recognises it without stepping it and so
// leaves no state in it.
const std::shared_ptr<QxBreakCoroutine> QxCoroutine::Break = std::make_shared<QxBreakCoroutine>();
const std::shared_ptr<QxEmptyCoroutine> QxCoroutine::Empty = std::make_shared<QxEmptyCoroutine>();

namespace {

using Entry = QxCoroutine::QxCoroutineTask;

std::unique_ptr<Entry> MakeEntry(RoutinePtr routine, std::unique_ptr<Entry> next) {
    auto entry = std::make_unique<Entry>();
    entry->Routine = std::move(routine);
    entry->Next = std::move(next);
    return entry;
}

// The link that holds the first entry holding `routine`, or the empty link at
// the end of the list.
std::unique_ptr<Entry>* FindLink(std::unique_ptr<Entry>& head, const Routine* routine) {
    // Walking the links instead of the entries lets callers insert or remove at the head and in
    // the middle with the same assignment.
    std::unique_ptr<Entry>* link = &head;
    while (*link && (*link)->Routine.get() != routine) link = &(*link)->Next;
    return link;
}

std::unique_ptr<Entry>* LastLink(std::unique_ptr<Entry>& head) {
    std::unique_ptr<Entry>* link = &head;
    while (*link) link = &(*link)->Next;
    return link;
}

} // namespace

// Frees the entries one by one. Letting the head's destructor free the rest would recurse once per
// entry and could exhaust the stack on a long list.
void DestroyTaskList(std::unique_ptr<QxCoroutine::QxCoroutineTask> head) {
    while (head) head = std::move(head->Next);
}

void detail::QxExecuterState::Bury(std::unique_ptr<QxCoroutine::QxCoroutineTask> tasks) {
    if (tasks) buriedTasks.push_back(std::move(tasks));
}

void detail::QxExecuterState::Bury(std::shared_ptr<QxNodeState> node) {
    if (node) buriedNodes.push_back(std::move(node));
}

void detail::QxExecuterState::FlushBuried() {
    // Destroying a routine may run code that drops further tasks; keep going
    // until nothing is left.
    while (!buriedTasks.empty() || !buriedNodes.empty()) {
        // The batch is moved to locals first, because a destructor that buries more would
        // otherwise grow the vector being walked. The outer loop picks up such late additions.
        auto tasks = std::move(buriedTasks);
        auto nodes = std::move(buriedNodes);
        buriedTasks.clear();
        buriedNodes.clear();
        for (auto& list : tasks) DestroyTaskList(std::move(list));
        nodes.clear();
    }
}

void detail::QxExecuterState::Link(const std::shared_ptr<QxNodeState>& node) {
    if (node->linked) return;
    // The slot is the index the new chain entry is about to get, so it must be taken before
    // push_back.
    node->slot = static_cast<std::uint32_t>(chain.size());
    node->chainOwner = this;
    chain.push_back({node->head, node});
    node->linked = true;
}

void QxCoroutine::DropTasks(NodeState& node) {
    // The list is detached and the head cleared before any routine is destroyed, so code run by a
    // destructor finds the node already empty.
    std::unique_ptr<QxCoroutineTask> tasks = std::move(node.task);
    node.SetHead(nullptr);
    if (!tasks) return;
    std::shared_ptr<ExecuterState> executor = node.executor.lock();
    // During a step the dropped list may hold the very routine whose Step is still on the call
    // stack; freeing it now would pull the object from under it.
    if (executor && executor->stepDepth > 0) {
        executor->Bury(std::move(tasks));
    } else {
        DestroyTaskList(std::move(tasks));
    }
}

bool QxCoroutine::CanTake(const RoutinePtr& routine, const char* operation) const {
    if (!node_) {
        Log::Error("{0} on a handle that holds no node; make nodes with NewParalleledTask", operation);
        return false;
    }
    if (!routine) {
        Log::Error("{0} was given no routine; the task is ignored", operation);
        return false;
    }
    return true;
}

QxCoroutine& QxCoroutine::AddOrderedTask(RoutinePtr routine) {
    if (!CanTake(routine, "AddOrderedTask")) return *this;
    NodeState& node = *node_;
    // An idle node gets a new head, loses its broken mark and is linked. Appending behind existing
    // work leaves the head as it is, so none of that is needed.
    if (!node.task) {
        node.task = MakeEntry(std::move(routine), nullptr);
        node.SyncHead();
        node.isBroken = false;
        if (!node.isExecutor) LinkToExecutor(node_);
        return *this;
    }
    *LastLink(node.task) = MakeEntry(std::move(routine), nullptr);
    return *this;
}

QxCoroutine& QxCoroutine::InsertOrderedTask(RoutinePtr routine) {
    if (!CanTake(routine, "InsertOrderedTask")) return *this;
    NodeState& node = *node_;
    // Must be read before the next line, which moves the old list behind the new entry: inserting
    // X before A, B gives X, A, B.
    const bool wasEmpty = !node.task;
    node.task = MakeEntry(std::move(routine), std::move(node.task));
    node.SyncHead();
    node.isBroken = false;
    if (wasEmpty && !node.isExecutor) LinkToExecutor(node_);
    return *this;
}

QxCoroutine QxCoroutine::AddParalleledTask(RoutinePtr routine) const {
    QxCoroutine node = NewParalleledTask();
    if (node) node.AddOrderedTask(std::move(routine));
    return node;
}

QxCoroutine QxCoroutine::NewParalleledTask() const {
    if (!node_) {
        Log::Error("NewParalleledTask on a handle that holds no node; ask an executor or one of its nodes");
        return {};
    }
    auto node = std::make_shared<NodeState>();
    // The new node shares just the weak reference to the executor, not the list, and stays out of
    // the chain until it gets a task.
    node->executor = node_->executor;
    return QxCoroutine(std::move(node));
}

void QxCoroutine::ClearTask() {
    if (!node_) return;
    DropTasks(*node_);
    // Set even when the list was already empty, so clearing a finished node makes it report
    // broken.
    node_->isBroken = true;
}

bool QxCoroutine::isDone() const { return !node_ || !node_->task; }

bool QxCoroutine::isBroken() const { return node_ && node_->isBroken; }

bool QxCoroutine::Contains(const Routine* routine) const {
    if (!node_ || routine == nullptr) return false;
    for (const QxCoroutineTask* entry = node_->task.get(); entry != nullptr; entry = entry->Next.get()) {
        if (entry->Routine.get() == routine) return true;
    }
    return false;
}

void QxCoroutine::LinkToExecutor(const std::shared_ptr<NodeState>& node) {
    std::shared_ptr<ExecuterState> executor = node->executor.lock();
    // The state object can still be reachable after the executor is marked dead, so both are
    // tested. The task stays in the node's list, and isDone keeps answering false.
    if (!executor || !executor->alive) {
        Log::Error("A node got work after its executor was destroyed; the work will never run");
        return;
    }
    executor->Link(node);
}

void QxCoroutine::Run(NodeState& node) {
    // The head is read again after each step because the step may have changed the list. If A
    // yields B, the list becomes B, A and B is stepped at once; when B ends, A goes on in the same
    // node step.
    for (Routine* routine = node.head; routine != nullptr; routine = node.head) {
        if (routine->IsBreakMarker()) {
            // Drops the routine that yielded the marker and everything queued
            // behind it, without a further step.
            DropTasks(node);
            node.isBroken = true;
            return;
        }
        if (!GoesOn(node, *routine, StepRoutine(*routine))) return;
    }
}

bool QxCoroutine::GoesOn(NodeState& node, Routine& routine, bool paused) {
    if (!paused) {
        // Searched by identity rather than popped from the front: if A inserted X before itself
        // and then ended, the list is X, A and X must stay.
        RemoveFirst(node, &routine);
        return true;
    }
    const Yielded& current = routine.Current();
    if (const RoutinePtr* nested = current.AsRoutine()) {
        std::unique_ptr<QxCoroutineTask>* link = FindLink(node.task, &routine);
        // The routine removed itself or cleared its node while it ran: its
        // nested call has nowhere to go.
        if (!*link) return false;
        *link = MakeEntry(*nested, std::move(*link));
        node.SyncHead();
        return true;
    }
    // The routine leaves the list but still holds its return marker, so whoever kept a pointer to
    // it can read the result with GetResult.
    if (current.AsReturn() != nullptr) {
        RemoveFirst(node, &routine);
        return true;
    }
    // Nothing, or an object the scheduler does not interpret: the next frame.
    return false;
}

void QxCoroutine::RemoveFirst(NodeState& node, const Routine* routine) {
    std::unique_ptr<QxCoroutineTask>* link = FindLink(node.task, routine);
    // Nothing to remove when the routine's own step has already cleared the node.
    if (!*link) return;
    // The entry is held until the function returns, so the routine is released after the list and
    // head are consistent again.
    std::unique_ptr<QxCoroutineTask> removed = std::move(*link);
    *link = std::move(removed->Next);
    node.SyncHead();
}

QxCoroutine& operator+(QxCoroutine& node, RoutinePtr routine) {
    node.AddParalleledTask(std::move(routine));
    return node;
}

QxCoroutine& operator/(QxCoroutine& node, RoutinePtr routine) { return node.AddOrderedTask(std::move(routine)); }

QxCoroutine& operator*(QxCoroutine& node, RoutinePtr routine) {
    // Tested here because AddParalleledTask would still return an empty node, and a wait for it
    // would be queued for no work.
    if (!routine) {
        Log::Error("operator * was given no routine; the task is ignored");
        return node;
    }
    // The routine starts on its own node without waiting for the list. With A queued, node * R
    // leaves A followed by a wait for R's node.
    QxCoroutine worker = node.AddParalleledTask(std::move(routine));
    return node.AddOrderedTask(std::make_shared<QxWaitForCoroutine>(std::move(worker)));
}

// Returns a handle by value for temporaries, so a chained expression does not end in a reference
// to a destroyed handle; the node itself is shared.
QxCoroutine operator+(QxCoroutine&& node, RoutinePtr routine) { return std::move(node + std::move(routine)); }
QxCoroutine operator/(QxCoroutine&& node, RoutinePtr routine) { return std::move(node / std::move(routine)); }
QxCoroutine operator*(QxCoroutine&& node, RoutinePtr routine) { return std::move(node * std::move(routine)); }
QxCoroutine& operator+=(QxCoroutine& node, RoutinePtr routine) { return node + std::move(routine); }
QxCoroutine& operator/=(QxCoroutine& node, RoutinePtr routine) { return node / std::move(routine); }
QxCoroutine& operator*=(QxCoroutine& node, RoutinePtr routine) { return node * std::move(routine); }

} // namespace game
