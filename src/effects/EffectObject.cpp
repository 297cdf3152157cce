/*
 * Turns a row of the effect table into a live object with a countdown. PlayEffect finds the row,
 * has CreateEffect build an inactive instance, places it, attaches the component holding the
 * lifetime and only then activates it. From there Update runs the time down and ends in Destroy.
 * Effects without a parent hang under one container, held in a function-local static.
 */
#include "effects/EffectObject.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "assets/QxAssetManager.h"
#include "design/EffectDataPacket.h"
#include "design/GameData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/LayerMask.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "effects/EffectComponents.h"
#include "effects/EffectLayers.h"

namespace game {
namespace {

engine::Ref<engine::GameObject>& container()
{
    static engine::Ref<engine::GameObject> shared;
    return shared;
}

} // namespace

engine::Transform* EffectObject::GetEffectContainer()
{
    engine::Ref<engine::GameObject>& shared = container();
    // The static reference outlives any one scene, so a destroyed container is noticed here and
    // replaced before use.
    if (!shared.IsAlive()) {
        shared = engine::GameObject::Create("EffectObjs");
    }
    const int game = engine::LayerMask::NameToLayer("Game");
    // A negative index means no such layer; the container then keeps the layer it has.
    if (game >= 0) {
        shared->SetLayer(game);
    }
    return &shared->GetTransform();
}

engine::GameObject* EffectObject::CreateEffect(int effectID, engine::Transform* parent)
{
    if (!parent || !engine::Engine::Exists()) {
        return nullptr;
    }
    const EffectGameData* row = GameData::Instance().GetEffectData(effectID);
    if (!row) {
        return nullptr;
    }
    // Effect templates name the effect components: they are known before
    // the first one loads.
    static const bool registered = [] {
        RegisterEffectComponents(engine::ComponentRegistry::Shared());
        return true;
    }();
    (void)registered;
    const std::string path = row->AssetName.str();
    std::shared_ptr<engine::ObjectTemplate> tmpl =
        QxAssetManager::Instance()->LoadObject<engine::ObjectTemplate>(path, QxAssetManager::GetAssetName(path).value_or(""));
    engine::GameObject* effect = tmpl ? tmpl->Instantiate(parent) : nullptr;
    if (!effect) {
        return nullptr;
    }
    effect->SetActive(false);
    engine::Transform& t = effect->GetTransform();
    // glm::quat takes w first, so this is the identity rotation.
    t.SetLocalPose(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), glm::vec3(1.0f));
    ApplyLayer(*effect, parent->GetGameObject().Layer());
    return effect;
}

engine::Ref<EffectObject> EffectObject::PlayEffect(int effectID, glm::vec3 pos, engine::Transform* parent)
{
    // Battles played without a scene (the battle tools) show no effects.
    const EffectGameData* row = GameData::Instance().GetEffectData(effectID);
    if (!row || !engine::Engine::Exists()) {
        return nullptr;
    }
    engine::GameObject* effect = CreateEffect(effectID, parent ? parent : GetEffectContainer());
    if (!effect) {
        return nullptr;
    }
    engine::Transform& t = effect->GetTransform();
    // With SetRot set, `pos` is ignored, under the container as well.
    if (!row->SetRot) {
        if (parent) {
            t.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
        const engine::ParticleSystem* system = effect->GetComponent<engine::ParticleSystem>();
        if (pos == glm::vec3(0.0f)) {
            // Nothing to add: the round trip through the parent's axes would
            // only blur the origin.
        } else if (!system || system->Settings().simulationSpace != engine::SimulationSpace::Local) {
            // A parent at (10, 0, 0) and `pos` (0, 2, 0) give world (10, 2, 0), however the parent
            // is turned or scaled.
            t.SetPosition(t.Position() + pos);
        } else {
            t.SetLocalPosition(t.LocalPosition() + pos);
        }
    }
    auto* played = effect->AddComponent<EffectObject>();
    // Zero leaves the member's default in place; a negative value is stored too, so AliveTime
    // shows that nothing counts down.
    if (row->LifeTime != 0.0f) {
        played->aliveTime_ = row->LifeTime;
        if (row->LifeTime < 0.0f) {
            played->SetEnabled(false);
        }
    }
    effect->SetActive(true);
    return played;
}

void EffectObject::Destroy()
{
    // Set before the removal: an Update that still runs on this object takes its early exit
    // instead of destroying it again.
    aliveTime_ = -1.0f;
    engine::Object::Destroy(&GetGameObject());
}

void EffectObject::SetActive(bool show) { GetGameObject().SetActive(show); }

void EffectObject::Update()
{
    if (aliveTime_ < 0.0f) {
        SetEnabled(false);
        return;
    }
    aliveTime_ -= engine::Time::DeltaTime();
    // With the default 0.5 s and frames of 0.2 s the time goes 0.3, 0.1, -0.1, so the third Update
    // ends the effect.
    if (aliveTime_ <= 0.0f) {
        Destroy();
    }
}

} // namespace game
