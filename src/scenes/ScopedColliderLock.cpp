#include "scenes/ScopedColliderLock.h"

#include "scenes/SceneBase.h"
#include "scenes/SceneServices.h"

namespace game {

ScopedColliderLock::ScopedColliderLock() {
    SceneServices::Global().DoSetColliderEnable(false);
}

ScopedColliderLock::~ScopedColliderLock() {
    Release();
}

void ScopedColliderLock::Release() {
    if (!held_) return;
    held_ = false;
    // Tasks dropped while the application quits have no scene left to unlock.
    if (SceneBase::ApplicationIsQuitting()) return;
    SceneServices::Global().DoSetColliderEnable(true);
}

} // namespace game
