/*
 * Finds the anchor bones of a piece's models, hangs effects on them, and moves, turns and fades
 * the piece through tweens. FindModelPoints stores the anchors that GetEffectHP hands to
 * SetModelEffect, so it has to run before a model's effects are added. Each tween is registered
 * under a target: the root transform for moves, the 3D model for turns, a material for fades.
 * Later calls stop tweens by that target, so one kind can be stopped without touching the others.
 */
#include <functional>

#include "effects/EffectObject.h"
#include "rules/board/ModelObject.h"
#include "core/ClientPrefs.h"
#include "design/GameData.h"
#include "design/ModelDataPacket.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"

namespace game {

namespace {

// Searches depth first, a child and its whole subtree before the next sibling, and returns the
// first match. The parent itself is not tested, so a caller that may already hold the wanted
// object must check it.
engine::Transform* FindDescendant(engine::Transform& parent, const std::string& name)
{
    for (engine::Transform* child : parent.Children()) {
        // An object being destroyed is skipped with everything below it, so a model on its way out
        // cannot supply an anchor.
        if (child->IsDestroying()) {
            continue;
        }
        if (child->GetGameObject().Name() == name) {
            return child;
        }
        if (engine::Transform* found = FindDescendant(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

// A name that is not found stores null over the former model's anchor. Border models get nothing
// here; GetBorderBip looks up their bone on demand.
void ModelObject::FindModelPoints(int kind, engine::GameObject& model)
{
    engine::Transform& transform = model.GetTransform();
    auto find = [&transform](const char* name) { return FindDescendant(transform, name); };
    if (kind == TYPE_2D) {
        head2D_ = find("HP_head");
        weaponR2D_ = find("HP_weapon_R");
        weaponL2D_ = find("HP_weapon_L");
    } else if (kind == TYPE_3D) {
        head3D_ = find("HP_head");
        weaponR3D_ = find("HP_weapon_R");
        weaponL3D_ = find("HP_weapon_L");
        switchF_ = transform.Find("switch");
        turnF_ = transform.Find("turn");
    }
}

// A missing model or bone gives null rather than the root, so callers must expect null for every
// position but Root and unknown values.
engine::Transform* ModelObject::GetEffectHP(EffectPositionType pos) const
{
    switch (pos) {
    case EffectPositionType::Default_2D:
        return model2D_ ? &model2D_->GetTransform() : nullptr;
    case EffectPositionType::Default_3D:
        return model3D_ ? &model3D_->GetTransform() : nullptr;
    case EffectPositionType::Head_2D:
        return head2D_.Get();
    case EffectPositionType::Head_3D:
        return head3D_.Get();
    case EffectPositionType::LeftHand_2D:
        return weaponL2D_.Get();
    case EffectPositionType::LeftHand_3D:
        return weaponL3D_.Get();
    case EffectPositionType::RightHand_2D:
        return weaponR2D_.Get();
    case EffectPositionType::RightHand_3D:
        return weaponR3D_.Get();
    default:
        return root();
    }
}

engine::GameObject* ModelObject::SetModelEffect(int effectID, EffectPositionType pos)
{
    engine::GameObject* effect = EffectObject::CreateEffect(effectID, GetEffectHP(pos));
    if (!effect) {
        return nullptr;
    }
    // In high-performance mode the effect is not activated but is still listed, so
    // OnPerformanceChange can show it when the mode is turned off.
    if (!ClientPrefs::HighPerformanceMode()) {
        effect->SetActive(true);
    }
    effects_.push_back(effect);
    return effect;
}

void ModelObject::OnPerformanceChange(bool highPerformanceModeOn)
{
    for (const engine::Ref<engine::GameObject>& effect : effects_) {
        if (effect.IsAlive()) {
            effect->SetActive(!highPerformanceModeOn);
        }
    }
}

// Needs the anchors of the model just built, since the head and hand effects are attached to what
// FindModelPoints stored.
void ModelObject::AddModelEffects(int kind, int id)
{
    if (kind == TYPE_BORDER) {
        return;
    }
    const ModelGameData* row = GameData::Instance().GetModelData(id);
    if (!row) {
        return;
    }
    const bool is2D = kind == TYPE_2D;
    using Pos = EffectPositionType;
    const std::pair<int, Pos> effects[] = {
        {row->ffBody, is2D ? Pos::Default_2D : Pos::Default_3D},
        {row->ffHead, is2D ? Pos::Head_2D : Pos::Head_3D},
        {row->ffLHand, is2D ? Pos::LeftHand_2D : Pos::LeftHand_3D},
        {row->ffRHand, is2D ? Pos::RightHand_2D : Pos::RightHand_3D},
    };
    for (const auto& [effectID, pos] : effects) {
        // An id of 0 or less in the row means no effect at that place.
        if (effectID > 0) {
            SetModelEffect(effectID, pos);
        }
    }
}

void ModelObject::StopListening()
{
    // An id of 0 means not listening, so calling this twice is harmless.
    if (performanceListener_ != 0) {
        ClientPrefs::onPerformanceChange().Remove(performanceListener_);
        performanceListener_ = 0;
    }
}

void ModelObject::SetRotation(float rotate, float time)
{
    if (!model3D_) {
        return;
    }
    engine::TweenManager& tweens = engine::TweenManager::Default();
    // The running turn must stop first, or two tweens would write the yaw in turn. It stops where
    // it is, and the new turn starts from that yaw.
    tweens.KillTarget(model3D_.Get(), false);
    if (time == 0.0f) {
        yaw3D_ = rotate;
        model3D_->GetTransform().SetLocalEulerAngles({0.0f, rotate, 0.0f});
        return;
    }
    // The yaw is tweened as the number last set, so that a turn never takes
    // the long way round through angles the engine has normalised.
    std::weak_ptr<ModelObject*> self = self_;
    tweens
        .To<float>(
            [self] {
                // The piece may be gone by the time the tween runs; the weak pointer then yields
                // nothing and the getter falls back to 0.
                auto piece = self.lock();
                return piece ? (*piece)->yaw3D_ : 0.0f;
            },
            [self](const float& yaw) {
                auto piece = self.lock();
                if (piece && (*piece)->model3D_) {
                    (*piece)->yaw3D_ = yaw;
                    (*piece)->model3D_->GetTransform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
                }
            },
            rotate, time)
        ->SetEase(engine::TweenEase(engine::Ease::OutQuart))
        .SetTarget(model3D_.Get());
}

void ModelObject::SetParent(engine::Transform* parent)
{
    if (!rootObject_) {
        return;
    }
    engine::Transform& transform = rootObject_->GetTransform();
    transform.SetParent(parent, false);
    // The pose includes the scale, so a SetScale made before this call is lost and has to be made
    // again.
    transform.SetLocalPose(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), glm::vec3(1.0f));
}

void ModelObject::SetModelPos(glm::vec3 pos, float moveTime)
{
    if (!rootObject_) {
        return;
    }
    // The old move is completed, not just stopped. A root on its way from x 0 to 4 that is sent to
    // 6 jumps to 4 and moves on from there.
    KillTween();
    engine::Transform* transform = &rootObject_->GetTransform();
    if (moveTime == 0.0f) {
        transform->SetLocalPosition(pos);
        return;
    }
    engine::TweenManager::Default()
        .To<glm::vec3>([transform] { return transform->LocalPosition(); },
                       [transform](const glm::vec3& value) { transform->SetLocalPosition(value); }, pos, moveTime)
        ->SetEase(engine::TweenEase(engine::Ease::OutQuart))
        .SetTarget(transform);
}

void ModelObject::SetScale(glm::vec3 scale)
{
    if (rootObject_) {
        rootObject_->GetTransform().SetLocalScale(scale);
    }
}

// Only tweens registered under the root transform are completed; turns and fades have other
// targets and keep running.
void ModelObject::KillTween()
{
    if (rootObject_) {
        engine::TweenManager::Default().KillTarget(&rootObject_->GetTransform(), true);
    }
}

void ModelObject::SetFade(float alpha, float delayTime, float fadeTime)
{
    SetFade(std::vector<glm::vec3>{{alpha, delayTime, fadeTime}});
}

// An empty list only stops the running fades. Without a material there is nothing to register a
// tween under, so the alpha stays as it is.
void ModelObject::SetFade(const std::vector<glm::vec3>& fadeComponent)
{
    engine::Material* material = GetMat();
    if (!material) {
        return;
    }
    engine::TweenManager& tweens = engine::TweenManager::Default();
    // Only fades under the current first material are stopped here; StopTweens covers all four
    // materials.
    tweens.KillTarget(material, false);
    float delay = 0.0f;
    for (std::size_t i = 0; i < fadeComponent.size(); ++i) {
        const glm::vec3& step = fadeComponent[i];
        // Every delay counts from now, because the tweens are all created at once. Steps (0, 1, 2)
        // and (1, 0.5, 1) get delays 1 and 1 + 2 + 0.5 = 3.5, so the second starts half a second
        // after the first ends at 3.
        delay = i == 0 ? step.y : delay + fadeComponent[i - 1].z + step.y;
        std::weak_ptr<ModelObject*> self = self_;
        tweens
            .To<float>(
                [self] {
                    auto piece = self.lock();
                    return piece ? (*piece)->GetAlpha() : 0.0f;
                },
                [self](const float& value) {
                    if (auto piece = self.lock()) {
                        (*piece)->SetAlpha(value);
                    }
                },
                step.x, step.z)
            ->SetDelay(delay)
            .SetTarget(material);
    }
}

void ModelObject::SetActive(bool active)
{
    if (rootObject_) {
        rootObject_->SetActive(active);
    }
}

// Looks at each model's own flag and not at the root's, so the result can be true while an
// inactive root hides the piece.
bool ModelObject::IsModelActive() const
{
    for (const engine::GameObject* model : {model3D_.Get(), model2D_.Get(), border_.Get()}) {
        if (model && model->ActiveSelf()) {
            return true;
        }
    }
    return false;
}

bool ModelObject::GetBorderBip(engine::Transform*& bip)
{
    // The bone is searched for on the first call and then kept. The reference is weak, so once the
    // bone is gone the next call searches again.
    if (border_ && !borderBip_) {
        engine::Transform& model = border_->GetTransform();
        borderBip_ = border_->Name() == "bip01" ? &model : FindDescendant(model, "bip01");
    }
    if (border_ && borderBip_) {
        bip = borderBip_.Get();
        return true;
    }
    bip = root();
    return false;
}

void ModelObject::DestroyAll()
{
    // The tweens are completed while the root's transform still exists, since removing the models
    // takes the root away.
    KillTween();
    RemoveAllModel();
}

// Nothing is completed here, because completing a fade or turn would call back into a piece that
// is going away. Fades are registered under whichever material was first at the time, so every
// material has to be checked.
void ModelObject::StopTweens()
{
    engine::TweenManager& tweens = engine::TweenManager::Default();
    for (engine::Material* material : {mat2D_.get(), mat3D_.get(), mat3DMask_.get(), matBorder_.get()}) {
        if (material) {
            tweens.KillTarget(material, false);
        }
    }
    if (rootObject_) {
        tweens.KillTarget(&rootObject_->GetTransform(), false);
    }
    if (model3D_) {
        tweens.KillTarget(model3D_.Get(), false);
    }
}

} // namespace game
