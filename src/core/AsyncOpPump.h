#pragma once

#include "engine/core/Component.h"

namespace game {

// Drives the managed operations' pool from a scene object of its own that is
// kept across scene loads, apart from every task executor: each frame it steps
// the pool's refresh.
class AsyncOpPump : public engine::Component {
public:
    // Creates the object the first time (and again after it was destroyed);
    // the engine must be running.
    static AsyncOpPump* Install();

protected:
    void Update() override;
};

} // namespace game
