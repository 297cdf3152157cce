#pragma once

#ifdef TACTICS_DEVELOPMENT

#include "client/DevTaskAutoStart.h"

#include <functional>

namespace game {

// For unattended runs of a development build (--enter-stage N): once the
// signed-in player is in the lobby (`ready`), it enters stage N as the lobby
// would, with the hero the lobby chose (the login's hero with most wins) and
// fight type 8 (adventure, local); the entry's boxes show on the global
// panels, and the match's ready state loads the battle. Step it once per
// frame; it acts once.
class EnterStageAutoStart {
public:
    EnterStageAutoStart(int stageId, std::function<bool()> ready);

    void Step();
    bool Started() const { return run_.Started(); }
    bool Finished() const { return run_.Finished(); }

private:
    DevTaskAutoStart run_;
};

} // namespace game

#endif // TACTICS_DEVELOPMENT
