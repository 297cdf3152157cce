// The hero equipment screen's model viewer: the shown skin's battle model in
// front of a backdrop, playing its entrance with the unit's entrance effect
// and sound. A tap on the backdrop closes it; on the Story face the model
// flies onto the story card first.

#include "ui/hero/equip/PanelHeroEquip.h"

#include "rules/board/ModelAssets.h"
#include "rules/board/ModelObject.h"
#include "battle/TemplateModelAssets.h"
#include "core/Log.h"
#include "design/GameData.h"
#include "design/MonsterDataPacket.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UISprite.h"
#include "effects/EffectObject.h"
#include "player/equip/ManagerHero.h"
#include "player/profile/PlayerGlobal.h"
#include "ui/battle/result/BattlePlayerHandler.h"

namespace game {

namespace {

// Shows the skin's model under modelRoot and takes it away again. OpenModelPage sets up model,
// border and entrance animation, and the start of that animation comes back through
// MonAnimStartEvent, which adds effect and sound. The fades and moves share the id from
// ModelTweenId, so opening or closing first kills what still runs. Their setters take a value from
// near 0, hidden, to 1, fully shown. CloseModelOnComplete ends a close by resetting the root for
// the next opening, while coPanelUpdate keeps the model animating.
constexpr int IdleAnim = 1, EntranceAnim = 5;
constexpr int EntranceSound = 4;
// The border rows of the rank grades start at 10000.
constexpr int RankBorderBase = 10000;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* found = object.Get()) found->SetActive(shown);
}

// Goes down the whole hierarchy, since setting a parent's layer leaves its children on theirs.
// Null is accepted, so a model part that doesn't exist can be passed straight in.
void SetLayerDeep(engine::GameObject* object, int layer) {
    if (!object) return;
    object->SetLayer(layer);
    for (engine::Transform* child : object->GetTransform().Children()) SetLayerDeep(&child->GetGameObject(), layer);
}

// The first camera that draws `layer`, or null.
engine::Camera* CameraOf(int layer) {
    for (engine::Camera* camera : engine::Camera::AllCameras())
        if (camera && camera->DrawsLayer(layer)) return camera;
    return nullptr;
}

// The world point that `camera` sees where `from` sees `world`; the point
// itself without either camera.
glm::vec3 Reproject(const engine::Camera* from, const engine::Camera* camera, const glm::vec3& world) {
    if (!from || !camera) return world;
    return camera->ScreenToWorldPoint(from->WorldToScreenPoint(world));
}

} // namespace

PanelHeroEquip::PanelHeroEquip() = default;

// The model's type is complete here.
PanelHeroEquip::~PanelHeroEquip() = default;

// Open and close each work out the id anew, so it has to come from an object that stays the same
// between them. Without a backdrop it is 0.
int PanelHeroEquip::ModelTweenId() const {
    const engine::GameObject* backdrop = btnModelBackGround.Get();
    return backdrop ? backdrop->InstanceId() : 0;
}

// Opens nothing itself: it clears the flag and leaves the rest to the next redraw.
void PanelHeroEquip::OnClickShowModel(engine::GameObject&) {
    _skinShowed = false;
    MarkUIDirty();
}

void PanelHeroEquip::OpenModelPage() {
    engine::GameObject* root = modelRoot.Get();
    const SingleSkin* skin = ShownSkin();
    if (!root || !skin) return;
    // Runs before the unit check, so the card is set and darkened even if no unit is found and the
    // viewer stays shut.
    SetStoryHero(skin->ID(), StoryHeroDarkColor());
    const MonsterGameData* unit = ShownUnit();
    if (!unit) return;
    // The lobby installs no model templates of its own (the battle scene
    // does): the viewer brings the built-in ones while none are installed.
    if (!ModelAssets::Instance()) modelAssets_ = std::make_unique<TemplateModelAssets>();
    // The model object is made once and reused by later openings. Subscribing outside this block
    // would add a handler per opening and play the entrance sound several times.
    if (!skinModel) {
        skinModel = std::make_unique<ModelObject>();
        skinModel->SetParent(&root->GetTransform());
        skinModel->onAnimStart.Subscribe(EventHandler<int>::Bind(this, &PanelHeroEquip::MonAnimStartEvent));
    }
    const int layer = root->Layer();
    if (skinModel->SetMonModel(unit->id, false)) {
        SetLayerDeep(skinModel->Model2D(), layer);
        SetLayerDeep(skinModel->Model3D(), layer);
    }
    // Without a touched PlayerGlobal the rank is 0 and the border row 10000; rank 3 gives row
    // 10003.
    const int rank = PlayerGlobal::IsTouched() ? PlayerGlobal::Instance()->GetPlayerRank() : 0;
    if (skinModel->SetBorderModel(rank + RankBorderBase)) SetLayerDeep(skinModel->Border(), layer);
    Show(fxModelClose, false);
    Show(btnModelBackGround, true);
    skinModel->SetNextAnim(EntranceAnim, false, 1.0f, false);
    engine::TweenManager& tweens = engine::TweenManager::Default();
    // A close still under way would go on lowering the alpha and finish by hiding the backdrop
    // that was just shown.
    tweens.Kill(ModelTweenId());
    engine::Ref<PanelHeroEquip> self(this);
    // The tween can outlast the screen, so it holds a Ref and does nothing once that yields null.
    tweens.To(0.001f, 1.0f, ModelFadeInSeconds, [self](float value) {
        if (PanelHeroEquip* screen = self.Get()) screen->ShowModelSetter(value);
    })->SetId(ModelTweenId());
}

void PanelHeroEquip::ShowModelSetter(float val) {
    if (skinModel) skinModel->SetAlpha(val);
    HideBackgroundSetter(val);
}

void PanelHeroEquip::HideModelSetter(float val) { ShowModelSetter(val); }

// Scales the designed alpha instead of setting val directly: a designed 0.6 at val 0.5 gives 0.3.
// A negative alphaModelBackGround means not taken yet; reading it again during a fade would make
// the backdrop dimmer each time.
void PanelHeroEquip::HideBackgroundSetter(float val) {
    if (!spModelBackGround)
        if (engine::GameObject* backdrop = btnModelBackGround.Get()) spModelBackGround = backdrop->GetComponent<engine::UISprite>();
    engine::UISprite* sprite = spModelBackGround.Get();
    if (!sprite) return;
    // The backdrop's designed alpha, taken the first time it fades.
    if (alphaModelBackGround < 0.0f) alphaModelBackGround = sprite->Alpha();
    sprite->SetAlpha(alphaModelBackGround * val);
}

// Ties the card's tint to the model's alpha, so the card brightens as the model disappears. With a
// dark red of 0.4, val 0.5 gives 1 + (0.4 - 1) * 0.5 = 0.7.
void PanelHeroEquip::HideModelOnlySetter(float val) {
    if (skinModel) skinModel->SetAlpha(val);
    HeroBigHandler* card = storyHero.Get();
    if (!card) return;
    const engine::Color dark = StoryHeroDarkColor();
    const engine::Color white = engine::Color::White();
    // White at 0, the dark tint at 1.
    const engine::Color blend(white.r + (dark.r - white.r) * val, white.g + (dark.g - white.g) * val,
                              white.b + (dark.b - white.b) * val, white.a + (dark.a - white.a) * val);
    card->SetColor(blend, blend);
}

void PanelHeroEquip::MonAnimStartEvent(int anim) {
    // The event reports a hash, not the animation's number, and other animations such as idle
    // arrive here too.
    if (anim != ModelObject::GetAnimHash(EntranceAnim) || !skinModel) return;
    // A replayed entrance replaces the running effect, so two never overlap.
    if (EffectObject* playing = _intoFx.Get()) playing->Destroy();
    _intoFx = {};
    const MonsterGameData* unit = ShownUnit();
    if (!unit) return;
    if (unit->intofx > 0)
        if (engine::Transform* anchor = skinModel->GetEffectHP(ModelObject::EffectPositionType::Default_3D))
            _intoFx = EffectObject::PlayEffect(unit->intofx, glm::vec3(0.0f), anchor);
    // Every hero unit has its five sounds; a bundle without the entrance one plays none.
    const int sound = unit->charsound[EntranceSound];
    if (sound > 0)
        PlayAudio(sound);
    else
        Log::Warn("unit {0} has no entrance sound", unit->id);
}

void PanelHeroEquip::CloseModelPage(engine::GameObject&) {
    engine::TweenManager& tweens = engine::TweenManager::Default();
    const int id = ModelTweenId();
    tweens.Kill(id);
    engine::GameObject* effect = fxModelClose.Get();
    if (effect) effect->GetTransform().SetLocalPosition(defaultStoryModelFxPos);
    engine::Ref<PanelHeroEquip> self(this);
    engine::Ref<engine::GameObject> closeEffect(effect);
    // Holds its own Ref by value, because on the Story face it runs from a tween's completion,
    // long after this method has returned.
    const auto showEffect = [closeEffect] {
        if (engine::GameObject* found = closeEffect.Get()) found->SetActive(true);
    };
    if (_entranceMode == eEntranceMode::Story) {
        if (skinModel) skinModel->SetAnim(IdleAnim, false, 1.0f, false);
        engine::GameObject* root = modelRoot.Get();
        HeroBigHandler* card = storyHero.Get();
        if (root && card) {
            const glm::vec3 cardAt = card->GetGameObject().GetTransform().Position();
            // Card and model may be drawn by different cameras, so the card's world position is
            // converted to the point that looks the same to the model's camera.
            const engine::Camera* ui = CameraOf(GetGameObject().Layer());
            const glm::vec3 modelAt = Reproject(ui, CameraOf(root->Layer()), cardAt);
            if (effect) {
                const engine::Camera* top = fxTopCam.Get();
                effect->GetTransform().SetPosition(Reproject(ui, top, cardAt) + glm::vec3(0.0f, 0.0f, 0.1f));
            }
            engine::Transform& moved = root->GetTransform();
            // Height stays the root's own: a target of (2, 5, 1) with the root at y 0 becomes (2,
            // 0, 1).
            const glm::vec3 target(modelAt.x, moved.Position().y, modelAt.z);
            engine::ObjectTweens::Move(moved, target, ModelFlySeconds)->SetId(id);
            engine::ObjectTweens::Scale(moved, glm::vec3(ModelFlyScale), ModelFlySeconds)->SetId(id);
        }
        // The backdrop fades during the flight, and the closing effect appears when it is gone.
        tweens.To(1.0f, 0.001f, ModelFlySeconds, [self](float value) {
            if (PanelHeroEquip* screen = self.Get()) screen->HideBackgroundSetter(value);
        })->SetId(id).OnComplete(showEffect);
        // The delay equals the flight time, so the model stays fully visible until it reaches the
        // card and only then fades.
        tweens.To(1.0f, 0.001f, ModelFadeOutSeconds, [self](float value) {
            if (PanelHeroEquip* screen = self.Get()) screen->HideModelOnlySetter(value);
        })->SetDelay(ModelFlySeconds).SetId(id).OnComplete([self] {
            if (PanelHeroEquip* screen = self.Get()) screen->CloseModelOnComplete();
        });
    } else {
        // Off the Story face nothing flies: the effect shows at once, then model and backdrop fade
        // together after the delay.
        showEffect();
        tweens.To(1.0f, 0.001f, ModelFadeOutSeconds, [self](float value) {
            if (PanelHeroEquip* screen = self.Get()) screen->HideModelSetter(value);
        })->SetDelay(ModelCloseDelaySeconds).SetId(id).OnComplete([self] {
            if (PanelHeroEquip* screen = self.Get()) screen->CloseModelOnComplete();
        });
    }
    if (EffectObject* playing = _intoFx.Get()) playing->Destroy();
    _intoFx = {};
}

// Undoes the flight's move and scale; otherwise the next opening would start at the card, at the
// flight's end size.
void PanelHeroEquip::CloseModelOnComplete() {
    if (engine::GameObject* root = modelRoot.Get()) {
        root->GetTransform().SetLocalPosition(ModelRestPosition);
        root->GetTransform().SetLocalScale(glm::vec3(1.0f));
    }
    Show(btnModelBackGround, false);
    if (HeroBigHandler* card = storyHero.Get()) card->isSelect(true);
}

Task PanelHeroEquip::coPanelUpdate() {
    for (;;) {
        // The viewer's model runs its animation machine once a frame.
        if (skinModel) skinModel->V_UpdateAfter();
        co_yield nullptr;
    }
}

void PanelHeroEquip::OnPanelDestroy() {
    // The model is torn down before the templates are released. modelAssets_ is empty if others
    // were already installed, and the reset then does nothing.
    if (skinModel) skinModel->DestroyAll();
    skinModel.reset();
    modelAssets_.reset();
}

} // namespace game
