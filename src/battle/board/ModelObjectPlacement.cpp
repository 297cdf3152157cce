/*
 * Places, moves, shows and fades a board piece through its root object and its materials. Moves
 * are tweens registered with the root's transform as target and fades are tweens registered with a
 * material, so either kind can be ended without touching the other.
 */
#include <functional>

#include "battle/board/ModelObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"

namespace game {

namespace {

// Depth-first in child order, and the first match wins. The parent itself is not tested, so
// GetBorderBip checks the model's own name before calling this.
engine::Transform* FindDescendant(engine::Transform& parent, const std::string& name)
{
    for (engine::Transform* child : parent.Children()) {
        // Skips the child's whole subtree too, so no bone of a model on its way out is returned.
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

void ModelObject::SetParent(engine::Transform* parent)
{
    if (!rootObject_) {
        return;
    }
    engine::Transform& transform = rootObject_->GetTransform();
    transform.SetParent(parent, false);
    // glm::quat takes w first, so this is the identity rotation. The reset also drops a scale set
    // earlier; call SetScale after SetParent.
    transform.SetLocalPose(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), glm::vec3(1.0f));
}

void ModelObject::SetModelPos(glm::vec3 pos, float moveTime)
{
    if (!rootObject_) {
        return;
    }
    // An earlier move writes the same local position and would fight the new one, even when the
    // new one is immediate.
    KillTween();
    engine::Transform* transform = &rootObject_->GetTransform();
    if (moveTime == 0.0f) {
        transform->SetLocalPosition(pos);
        return;
    }
    // The lambdas hold the raw transform, so this tween must not outlive the root object;
    // KillTween and StopTweens find it by its target.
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

// Each step is (alpha, delay, duration), the delay counted from the end of the step before. Steps
// (0, 1, 2) and (1, 0.5, 3) start at 1 and at 1 + 2 + 0.5 = 3.5. An empty list just stops the
// running fade.
void ModelObject::SetFade(const std::vector<glm::vec3>& fadeComponent)
{
    engine::Material* material = GetMat();
    if (!material) {
        return;
    }
    engine::TweenManager& tweens = engine::TweenManager::Default();
    tweens.KillTarget(material, false);
    float delay = 0.0f;
    for (std::size_t i = 0; i < fadeComponent.size(); ++i) {
        const glm::vec3& step = fadeComponent[i];
        delay = i == 0 ? step.y : delay + fadeComponent[i - 1].z + step.y;
        // The tween belongs to the material and may still run when the piece is gone; the weak
        // pointer then makes the setter do nothing.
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

bool ModelObject::IsModelActive() const
{
    // Asks the three models, not the root object that SetActive switches.
    for (const engine::GameObject* model : {model3D_, model2D_, border_}) {
        if (model && model->ActiveSelf()) {
            return true;
        }
    }
    return false;
}

// True means bip is the border model's "bip01" bone. On false bip is still written, with the root
// as fallback, so callers must not read it as unchanged. A bone once found is kept; a failed
// search is repeated on the next call.
bool ModelObject::GetBorderBip(engine::Transform*& bip)
{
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
    KillTween();
    RemoveAllModel();
}

void ModelObject::StopTweens()
{
    engine::TweenManager& tweens = engine::TweenManager::Default();
    // A fade sits on whichever material GetMat gave when it began, so each of the four is cleared.
    for (engine::Material* material : {mat2D_.get(), mat3D_.get(), mat3DMask_.get(), matBorder_.get()}) {
        if (material) {
            tweens.KillTarget(material, false);
        }
    }
    if (rootObject_) {
        tweens.KillTarget(&rootObject_->GetTransform(), false);
    }
}

} // namespace game
