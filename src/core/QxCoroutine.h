#pragma once

#include "core/QxBreakCoroutine.h"
#include "core/QxEmptyCoroutine.h"
#include "core/QxReturnCoroutine.h"
#include "core/Routine.h"

#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace game {

class QxCoroutineExecuter;

namespace detail {
struct QxNodeState;
struct QxExecuterState;
} // namespace detail

// A node of a task executor: an ordered list of routines of which the head runs
// and the others wait their turn. Nested calls are entries of the same list, in
// front of their caller. A node with work is linked into its executor's parallel
// chain and stepped once per executor step.
//
// QxCoroutine is a shared handle: copies refer to the same node (wait objects and
// board objects keep nodes this way). A default-constructed handle refers to no
// node.
class QxCoroutine {
public:
    // One entry of a task list.
    struct QxCoroutineTask {
        RoutinePtr Routine;
        std::unique_ptr<QxCoroutineTask> Next;
    };

    QxCoroutine() = default;

    // Appends a routine at the end of the list; a node that had nothing to do is
    // linked again at the end of its executor's chain. Returns this node.
    QxCoroutine& AddOrderedTask(RoutinePtr routine);
    // Puts a routine at the head of the list, so that it runs next, in front of
    // the routine that was running. Returns this node.
    QxCoroutine& InsertOrderedTask(RoutinePtr routine);
    // Starts the routine on a new node of the same executor and returns that node.
    QxCoroutine AddParalleledTask(RoutinePtr routine) const;
    // A new empty node of the same executor, linked by its first task.
    QxCoroutine NewParalleledTask() const;
    // Empties the list and marks the node broken; the chain is left alone.
    void ClearTask();

    // The list is empty (finished, aborted or cleared).
    bool isDone() const;
    // Aborted or cleared, and not given work since.
    bool isBroken() const;
    // Whether an entry of this node's own list holds the routine.
    bool Contains(const Routine* routine) const;
    template <class R>
    bool Contains(const std::shared_ptr<R>& routine) const {
        return Contains(static_cast<const Routine*>(routine.get()));
    }

    explicit operator bool() const { return node_ != nullptr; }
    friend bool operator==(const QxCoroutine& a, const QxCoroutine& b) { return a.node_ == b.node_; }

    // The shared abort marker and the shared empty routine.
    static const std::shared_ptr<QxBreakCoroutine> Break;
    static const std::shared_ptr<QxEmptyCoroutine> Empty;

    // A return marker holding `value`; a routine ends with that result by yielding it.
    template <class T>
    static ReturnMarkerPtr Return(T value) {
        if constexpr (IsObjectResult<T>) {
            if (value == nullptr) return std::make_shared<QxReturnCoroutine>();
        }
        return std::make_shared<QxReturnCoroutine>(std::any(std::move(value)));
    }
    static ReturnMarkerPtr Return(const char* text) { return Return(std::string(text)); }

    // The result a routine left: the value of its return marker when it holds a
    // T; "no value" for an empty marker when T is an object type; else `fallback`.
    template <class T>
    static T GetResult(const Routine& routine, T fallback) {
        const ReturnMarkerPtr* marker = routine.Current().AsReturn();
        if (marker == nullptr) return fallback;
        if (!(*marker)->HasValue()) {
            if constexpr (IsObjectResult<T>) return T{};
            return fallback;
        }
        const T* value = (*marker)->template ValueAs<T>();
        return value != nullptr ? *value : fallback;
    }
    template <class T>
    static T GetResult(const Routine& routine) {
        return GetResult<T>(routine, T{});
    }
    template <class T, class R>
    static T GetResult(const std::shared_ptr<R>& routine, T fallback) {
        return routine ? GetResult<T>(static_cast<const Routine&>(*routine), std::move(fallback)) : fallback;
    }
    template <class T, class R>
    static T GetResult(const std::shared_ptr<R>& routine) {
        return GetResult<T>(routine, T{});
    }

    // Hands a nested routine's result on: its marker when it holds a T (or holds
    // no value while T is an object type), else a new marker holding T's default.
    template <class T, class R>
    static ReturnMarkerPtr ReturnResult(const std::shared_ptr<R>& routine) {
        if (routine) {
            if (const ReturnMarkerPtr* marker = routine->Current().AsReturn()) {
                if ((*marker)->template ValueAs<T>() != nullptr) return *marker;
                if (IsObjectResult<T> && !(*marker)->HasValue()) return *marker;
            }
        }
        return Return<T>(T{});
    }

protected:
    using NodeState = detail::QxNodeState;
    using ExecuterState = detail::QxExecuterState;

    explicit QxCoroutine(std::shared_ptr<NodeState> node) : node_(std::move(node)) {}

    // One node step: runs routines from the head until one waits.
    static void Run(NodeState& node);
    // Applies the outcome of one routine step; true when the node goes on
    // with its (new) head in the same node step.
    static bool GoesOn(NodeState& node, Routine& routine, bool paused);
    static void RemoveFirst(NodeState& node, const Routine* routine);
    static void DropTasks(NodeState& node);
    static void LinkToExecutor(const std::shared_ptr<NodeState>& node);
    // Reports misuse (no node, no routine) and answers whether the task can be added.
    bool CanTake(const RoutinePtr& routine, const char* operation) const;

    std::shared_ptr<NodeState> node_;

    friend class QxCoroutineExecuter;
};

// + starts the routine on a new node; / appends it to the node's list; * does
// both: the routine runs in parallel and the list waits for it before going on.
// Each returns its left operand, so `worker /= routine` leaves `worker` as it was.
QxCoroutine& operator+(QxCoroutine& node, RoutinePtr routine);
QxCoroutine& operator/(QxCoroutine& node, RoutinePtr routine);
QxCoroutine& operator*(QxCoroutine& node, RoutinePtr routine);
QxCoroutine operator+(QxCoroutine&& node, RoutinePtr routine);
QxCoroutine operator/(QxCoroutine&& node, RoutinePtr routine);
QxCoroutine operator*(QxCoroutine&& node, RoutinePtr routine);
QxCoroutine& operator+=(QxCoroutine& node, RoutinePtr routine);
QxCoroutine& operator/=(QxCoroutine& node, RoutinePtr routine);
QxCoroutine& operator*=(QxCoroutine& node, RoutinePtr routine);

} // namespace game
