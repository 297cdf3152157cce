#pragma once

namespace game {

// Holds the panel event lock of the current main scene for as long as it
// lives. Tasks keep one as a local: the lock is released when the task ends,
// when it releases it earlier, and also when the task is dropped before its
// end (its executor cleared, its panel destroyed), so that a stopped task
// can never leave the screen deaf to touches.
//
// The lock follows the current main scene: taken on one scene and released
// after a switch, it unlocks the new one, so the lock stays balanced across
// a main-scene switch.
class ScopedColliderLock {
public:
    ScopedColliderLock();
    ~ScopedColliderLock();
    ScopedColliderLock(const ScopedColliderLock&) = delete;
    ScopedColliderLock& operator=(const ScopedColliderLock&) = delete;

    void Release();
    bool IsHeld() const { return held_; }

private:
    bool held_ = true;
};

} // namespace game
