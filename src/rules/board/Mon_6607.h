#pragma once

#include "rules/board/CharObject.h"

namespace game {

// A pick-up that its creator collects by stepping on it: the creator's
// passive skill gives money and buffs, and the pick-up is gone.
class Mon_6607 : public CharObject {
public:
    Mon_6607(ChessFactory* factory, int objectID, int dataID, MapVector pos)
        : CharObject(factory, objectID, dataID, pos)
    {
    }

    void SetEvent() override;
    void RemoveEvent() override;
    void OtherCharPass(CharObject* targetObj);
};

} // namespace game
