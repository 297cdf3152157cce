#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

// A unit frame of the board (focus, selection, acting computer unit): picks
// the frame shape that fits the unit and the render layer it is drawn on.
// The four shapes are set by the frame template.
class ChessIndicator : public engine::Component {
public:
    enum class Type : int { None = 0, Sold1x1 = 1, Sold2x2 = 2, Hero1x1 = 3, Hero2x2 = 4 };
    enum class LayerType : int { Game = 0, Scene = 1 };

    static constexpr int kGameLayer = 15;
    static constexpr int kSceneLayer = 10;

    engine::GameObject* sold_select1x1 = nullptr;
    engine::GameObject* sold_select2x2 = nullptr;
    engine::GameObject* hero_select1x1 = nullptr;
    engine::GameObject* hero_select2x2 = nullptr;

    void SetActive(bool active);
    // The shape for a unit's design-data id; a unit without a monster or
    // model row gets Sold1x1.
    void SetInfo(int dataID);
    void SetInfo(Type type);
    void SetLayer(LayerType layerType);

    // The shape a unit's design rows ask for.
    static Type TypeFor(int dataID);
};

} // namespace game
