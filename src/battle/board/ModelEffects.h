#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

// What the visuals of board pieces need of the effects subsystem: an effect
// of the effect table made on an anchor of a model. The effects subsystem
// installs itself; without it no model effect is made.
class ModelEffects {
public:
    virtual ~ModelEffects() = default;

    static ModelEffects* Instance();
    static void SetInstance(ModelEffects* effects);

    // A new effect of the effect-table row, inactive, under `parent` at its
    // origin and on its layer; null when the parent is missing, the row is
    // missing or its asset does not load.
    virtual engine::GameObject* CreateEffect(int effectID, engine::Transform* parent) = 0;

private:
    static ModelEffects* instance_;
};

} // namespace game
