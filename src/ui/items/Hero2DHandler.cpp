/*
 * Shows a unit's model inside a UI widget, together with its names, border and attached effects.
 * SetHero fills the texts and calls LoadModel, which replaces the old model, gives the new one its
 * own material copy and attaches the effects its model row lists. SetAliveState and SetAlpha then
 * work on that copy, so they need a loaded model to have a visible result. ApplyPerformance
 * decides whether effects show, from the performance setting and _alive, and runs again whenever
 * either may have changed.
 */
#include "ui/items/Hero2DHandler.h"

#include "assets/QxAssetManager.h"
#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "design/GameData.h"
#include "design/IconDefineDataPacket.h"
#include "design/ModelDataPacket.h"
#include "design/MonsterDataPacket.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObjectExtension.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformExtension.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/templates/MaterialLibrary.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "effects/EffectObject.h"
#include "panels/PanelBase.h"
#include "ui/items/WyVipMark.h"

#include <glm/vec3.hpp>

namespace game {

namespace {

constexpr const char* Saturation = "_Saturation";
constexpr const char* Opacity = "_Opacity";

void Text(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (engine::UILabel* found = label.Get()) found->SetText(text);
}

// Sets a property of the widget's own material copy; false when it has none.
bool SetMaterialFloat(engine::Material* material, const char* name, float value) {
    if (!material || !material->HasProperty(name)) return false;
    material->SetFloat(name, value);
    return true;
}

} // namespace

void Hero2DHandler::Awake() {
    // An enabled sprite with no picture would be drawn as a plain rectangle.
    if (engine::UISprite* border = frame.Get(); border && border->SpriteName().empty()) border->SetEnabled(false);
    ApplyPerformance();
    engine::Ref<Hero2DHandler> self(this);
    // The setting can change while the widget is on screen, so the listener stays registered until
    // OnDestroy removes it; the Ref keeps a late call from reaching a widget that is gone.
    performanceListener_ = ClientPrefs::onPerformanceChange().Add([self](bool) {
        if (Hero2DHandler* widget = self.Get()) widget->ApplyPerformance();
    });
    subscribed_ = true;
}

void Hero2DHandler::OnDestroy() {
    // The flag covers a widget destroyed before Awake ran, which has no listener to remove.
    if (subscribed_) ClientPrefs::onPerformanceChange().Remove(performanceListener_);
    subscribed_ = false;
    ClearModel();
}

// Id 0 stands for a hero not known: names are emptied and the unknown mark appears. An id without
// a data row is only logged, and the widget keeps what it showed.
void Hero2DHandler::SetHero(int heroID, bool isEnemy, const std::string& playerName) {
    if (heroID == 0) {
        Text(Name, "");
        if (engine::GameObject* vip = gpWyVip.Get()) vip->SetActive(false);
        Text(heroName, "");
        if (engine::GameObject* unknown = unknowMark.Get()) unknown->SetActive(true);
        return;
    }
    const MonsterGameData* row = GameData::Instance().GetMonsterData(heroID);
    if (!row) {
        Log::Warn("No Monster Data for {0}", heroID);
        return;
    }
    Text(Name, playerName);
    Text(heroName, std::string(row->name));
    LoadModel(heroID, isEnemy);
    // The new model arrives with the layers of its template, so the root's layer is passed down
    // the whole tree to have it drawn with the rest of the widget.
    if (engine::GameObject* model = _2DModel.Get())
        if (engine::GameObject* root = rootObj.Get()) SetLayer(*model, root->Layer());
}

void Hero2DHandler::LoadModel(int heroID, bool isEnemy) {
    const MonsterGameData* unit = GameData::Instance().GetMonsterData(heroID);
    if (!unit) return;
    int id = unit->modelid2d;
    // Units with the team colour flag keep the enemy look in the next model id: 40 stays 40 for an
    // ally and becomes 41 for an enemy. Ids of 0 or below are not shifted.
    if (id > 0 && (unit->flag & MonsterGameData::FLAG_TEAM_COLOR) != 0 && isEnemy) ++id;
    // Asking for the model already set returns here, so the alive state and running animation are
    // left alone.
    if (id == _monID) return;
    _alive = true;
    _monID = id;
    const ModelGameData* row = GameData::Instance().GetModelData(id);
    if (!row) return;
    // The old model goes before the new one is loaded, so if the asset or root is missing the
    // widget ends up with no model.
    ClearModel();
    if (engine::GameObject* unknown = unknowMark.Get()) unknown->SetActive(false);
    const std::string assetPath(row->AssetName);
    const std::string assetName = QxAssetManager::GetAssetName(assetPath).value_or(std::string());
    std::shared_ptr<engine::ObjectTemplate> asset =
        QxAssetManager::Instance()->LoadObject<engine::ObjectTemplate>(assetPath, assetName);
    engine::GameObject* root = rootObj.Get();
    if (!asset || !root) return;
    engine::GameObject* model = asset->Instantiate(&root->GetTransform());
    if (!model) return;
    _2DModel = model;
    _2DAnimator = model->GetComponent<engine::Animator>();
    engine::Transform& placed = model->GetTransform();
    const glm::vec3 position(row->UIPos[0], row->UIPos[1], row->UIPos[2]);
    // Zeros in the row mean "not set" and leave the template's own position or scale. A UIScale of
    // 2 gives (2, 1, 2): y always stays 1.
    if (position != glm::vec3(0.0f)) placed.SetLocalPosition(position);
    if (row->UIScale != 0.0f) placed.SetLocalScale({row->UIScale, 1.0f, row->UIScale});
    placed.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    model->SetActive(true);

    // The first child is taken as the body that holds the mesh and the attachment points; a model
    // without children stays visible but gets no material copy and no effects.
    engine::GameObject* body = model->ChildCount() > 0 ? model->ChildAt(0) : nullptr;
    if (!body) return;
    _2DModelMesh = engine::SceneObjectExtension::GetChildComponent<engine::SkinnedMeshRenderer>(*body);
    if (engine::SkinnedMeshRenderer* mesh = _2DModelMesh.Get()) {
        // A copy of its own: greying and fading touch only this widget.
        if (auto shared = engine::MaterialLibrary::Shared().Load(std::string(row->MaterialName))) {
            _2DMat = shared->Copy();
            mesh->SetSharedMaterial(_2DMat);
        }
    }
    const engine::Transform& bodyTransform = body->GetTransform();
    auto point = [&bodyTransform](const char* name) {
        return engine::TransformExtension::GetChildByName(bodyTransform, name, true);
    };
    // An effect id of 0 or below means none. Hand and head effects are skipped when the body has
    // no point of that name, while the body effect hangs on the body itself.
    if (row->ffRHand > 0)
        if (engine::Transform* hand = point("HP_weapon_R")) AddEffect(row->ffRHand, hand);
    if (row->ffLHand > 0)
        if (engine::Transform* hand = point("HP_weapon_L")) AddEffect(row->ffLHand, hand);
    if (row->ffHead > 0)
        if (engine::Transform* head = point("HP_head")) AddEffect(row->ffHead, head);
    if (row->ffBody > 0) AddEffect(row->ffBody, &body->GetTransform());
}

void Hero2DHandler::AddEffect(int effectID, engine::Transform* point) {
    engine::GameObject* effect = EffectObject::CreateEffect(effectID, point);
    if (!effect) return;
    // Inactive children are included, so parts of the effect that switch on later have the right
    // queue too.
    for (engine::Renderer* renderer : effect->GetComponentsInChildren<engine::Renderer>(true))
        for (engine::Material* material : renderer->GetMaterials())
            if (material) material->SetRenderQueue(EffectRenderQueue);
    effect->SetActive(true);
    _effects.emplace_back(effect);
    // Overrides the activation above where needed: in high performance mode the new effect is
    // hidden again at once.
    ApplyPerformance();
}

void Hero2DHandler::ApplyPerformance() {
    const bool shown = !ClientPrefs::HighPerformanceMode() && _alive;
    for (const auto& effect : _effects)
        if (engine::GameObject* found = effect.Get()) found->SetActive(shown);
}

// _monID is not reset here, because LoadModel has already stored the new id when it calls this.
void Hero2DHandler::ClearModel() {
    if (engine::GameObject* model = _2DModel.Get()) engine::Object::Destroy(model);
    _2DModel = nullptr;
    _2DAnimator = nullptr;
    _2DModelMesh = nullptr;
    _2DMat.reset();
    _effects.clear();
}

engine::GameObject* Hero2DHandler::Model() const { return _2DModel.Get(); }

engine::SkinnedMeshRenderer* Hero2DHandler::ModelMesh() const { return _2DModelMesh.Get(); }

void Hero2DHandler::SetWyVip(bool isYear, bool isSuper, int vip) {
    if (engine::GameObject* mark = gpWyVip.Get())
        if (WyVipMark* shown = mark->GetComponent<WyVipMark>()) shown->SetInfo(isYear, isSuper, vip);
}

void Hero2DHandler::SetName(const std::string& name) { Text(Name, name); }

void Hero2DHandler::SetHeroName(const std::string& name) { Text(heroName, name); }

// Ranks 0 to 5 map to border ids 1 to 6; a rank outside that range leaves the border as it is.
void Hero2DHandler::SetRank(int rank) {
    if (rank < 0 || rank > 5) return;
    SetBorder(rank + 1);
}

// Here the type is the border id itself, with no shift as in SetRank, and anything below 1 removes
// the border.
void Hero2DHandler::SetMinionBorder(int type) {
    if (engine::UISprite* border = frame.Get(); border && type < 1) {
        border->SetSprite(nullptr, {}, {});
        border->SetEnabled(false);
        return;
    }
    SetBorder(type);
}

void Hero2DHandler::SetBorder(int id) {
    engine::UISprite* border = frame.Get();
    if (!border) return;
    PanelBase::SetUIIcon(border, IconDefineGameData::ICON_DEF_BIG_HERO_FRAME, id);
    // The UI kit draws a sprite without a picture as a plain rectangle:
    // a border without a picture is not drawn at all.
    border->SetEnabled(!border->SpriteName().empty());
}

// A dead unit loses its colour, freezes in its current pose and hides its effects. A material
// without the property only causes a warning, and the other steps still run.
void Hero2DHandler::SetAliveState(bool alive) {
    if (alive == _alive) return;
    if (!SetMaterialFloat(_2DMat.get(), Saturation, alive ? 1.0f : 0.0f)) Log::Warn("Material Wrong");
    if (engine::Animator* animator = _2DAnimator.Get()) animator->SetSpeed(alive ? 1.0f : 0.0f);
    // Stored before the call below, which reads it to decide whether effects show.
    _alive = alive;
    ApplyPerformance();
}

// The value goes to the material unchanged, so 0.5 is written as 0.5. At exactly 0 the mesh object
// is switched off, and any other value switches it on again.
void Hero2DHandler::SetAlpha(float percent) {
    if (percent == _alpha) return;
    _alpha = percent;
    if (!SetMaterialFloat(_2DMat.get(), Opacity, percent)) Log::Warn("Material Wrong");
    if (engine::SkinnedMeshRenderer* mesh = _2DModelMesh.Get()) mesh->GetGameObject().SetActive(percent != 0.0f);
}

// Setting the layer of one object does not reach its children, hence the recursion.
void Hero2DHandler::SetLayer(engine::GameObject& go, int layer) {
    go.SetLayer(layer);
    for (std::size_t i = 0; i < go.ChildCount(); ++i) SetLayer(*go.ChildAt(i), layer);
}

} // namespace game
