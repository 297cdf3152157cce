#pragma once

#include "rules/board/CharObject.h"

namespace game {

// A unit drawn as part of the scenery that strikes units passing by.
class Mon_2111 : public CharObject {
public:
    Mon_2111(ChessFactory* factory, int objectID, int dataID, MapVector pos)
        : CharObject(factory, objectID, dataID, pos)
    {
    }

    void SetEvent() override;
    void RemoveEvent() override;
    void SetModel() override;
    // The root stands on the cell at once, even for a removed unit.
    void SetVisualPos(MapVector pos, float moveTime) override;
    void CharPass(CharObject* obj, MapVector from);
};

} // namespace game
