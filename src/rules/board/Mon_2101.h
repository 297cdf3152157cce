#pragma once

#include "rules/board/CharObject.h"

namespace game {

// A tower-like unit drawn as part of the scenery and turned to face its side,
// that strikes units passing by unless a tutorial holds it.
class Mon_2101 : public CharObject {
public:
    // How far the 3D model stands out of the scenery, per board depth.
    static constexpr float SceneryOffset = 0.38f;

    Mon_2101(ChessFactory* factory, int objectID, int dataID, MapVector pos)
        : CharObject(factory, objectID, dataID, pos)
    {
    }

    void SetRotate(MapVector dir) override;
    void SetEvent() override;
    void RemoveEvent() override;
    void SetModel() override;
    // The root stands on the cell at once, even for a removed unit.
    void SetVisualPos(MapVector pos, float moveTime) override;
    void CharPass(CharObject* obj, MapVector from);

private:
    bool OnLocalTeam() const;
};

} // namespace game
