#pragma once

#include <cstdint>

#include "rules/board/WyObjectAction.h"

namespace game {

// The death presentation of a unit, chained on its actions: the unit's last
// moment on the board, then its removal.
class DeadAction : public WyObjectAction {
public:
    explicit DeadAction(CharObject* obj) { SetActor(obj); }
    void SetKiller(CharObject* killer) { killer_ = killer; }
    void SetKillType(std::uint8_t killType) { killType_ = killType; }

protected:
    Task Action() override;

private:
    CharObject* killer_ = nullptr;
    std::uint8_t killType_ = 0;
};

} // namespace game
