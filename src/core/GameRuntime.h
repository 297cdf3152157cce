#pragma once

#include "core/SingletonBase.h"

namespace game {

// The runtime object: a singleton whose only job is to know that the
// application is quitting, so that objects torn down all at once can skip
// their own tear-down work. The start-up scene, every scene and every panel
// touch it when they are created, so that it exists before anything is torn
// down and receives the quit notification.
class GameRuntime final : public SingletonBase<GameRuntime> {
public:
    // False until the application's quit notification, true from then on.
    static bool IsShuttingDown();

protected:
    void Awake() override;
    void OnApplicationQuit() override;
};

} // namespace game
