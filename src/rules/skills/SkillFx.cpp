/*
 * Forwards effect requests from static calls to the virtual methods of the one installed player.
 * With no player, Play returns -1, searches return null, and the stop and preload calls do
 * nothing, so callers need no test of their own. Callers know a playback only by the id from Play,
 * which they hand to the stop and search calls.
 */
#include "rules/skills/SkillFx.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "effects/EffectLayers.h"

namespace game {

// Not owned: it must be reset through SetInstance before the player is destroyed, or these calls
// would reach a dead object.
SkillFx* SkillFx::instance_ = nullptr;

SkillFx* SkillFx::Instance()
{
    return instance_;
}

void SkillFx::SetInstance(SkillFx* fx)
{
    instance_ = fx;
}

int SkillFx::Play(int identify, Condition condition, std::shared_ptr<const SkillPrepareData> prepareData)
{
    if (identify <= 0 || !instance_) {
        return -1;
    }
    return instance_->V_Play(identify, condition, std::move(prepareData));
}

void SkillFx::Stop(int controlId, bool includeAutoDestroyed)
{
    if (instance_) {
        instance_->V_Stop(controlId, includeAutoDestroyed);
    }
}

void SkillFx::StopOnCondition(int controlId, StopTest stopCondition)
{
    if (instance_) {
        instance_->V_StopOnCondition(controlId, std::move(stopCondition));
    }
}

void SkillFx::StopAll(bool includeAutoDestroyed)
{
    if (instance_) {
        instance_->V_StopAll(includeAutoDestroyed);
    }
}

engine::Transform* SkillFx::FindControlledTransform(int controlId, std::string_view effectName)
{
    return FindControlledTransform(controlId, [effectName](const engine::Transform& transform) {
        // A part of the name is enough, so "fxline" also matches an object named "fxline_2".
        return transform.GetGameObject().Name().find(effectName) != std::string::npos;
    });
}

engine::Transform* SkillFx::FindControlledTransform(int controlId, const TransformMatch& match)
{
    // An empty match gives null here and never reaches the player.
    return instance_ && match ? instance_->V_FindControlledTransform(controlId, match) : nullptr;
}

void SkillFx::PreloadAssets(int identify)
{
    if (instance_) {
        instance_->V_PreloadAssets(identify);
    }
}

void SkillFx::ApplyLayer(engine::GameObject& object, int layer)
{
    game::ApplyLayer(object, layer);
}

void SkillFx::ApplyOverlayLayer(engine::GameObject& object)
{
    if (instance_) {
        instance_->V_ApplyOverlayLayer(object);
    } else {
        ApplyLayer(object, OverlayLayer);
    }
}

void SkillFx::V_ApplyOverlayLayer(engine::GameObject& object)
{
    // A player without an overlay camera still puts the object on its layer.
    ApplyLayer(object, OverlayLayer);
}

} // namespace game
