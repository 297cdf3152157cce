#pragma once

#include "rules/board/CharObject.h"

namespace game {

// A hero that hides in the hideouts it has placed: standing on one of its
// own it holds the hiding buff, and it loses it when it steps off.
class Hero0010 : public CharObject {
public:
    static constexpr int HideoutA = 4001;
    static constexpr int HideoutB = 4003;
    static constexpr int HidingBuff = 559;

    Hero0010(ChessFactory* factory, int objectID, int dataID, MapVector pos)
        : CharObject(factory, objectID, dataID, pos)
    {
    }

    void SetEvent() override;
    void RemoveEvent() override;
    void OnCollide(CharObject* target);
    void OnSelfMove(MapVector from);
    bool IsVaildHide(const CharObject* target) const;
};

} // namespace game
