/*
 * Builds, shows and removes the visuals of one board piece: a 2D model, a 3D model and a border,
 * all under one root object. The three setters meet in BuildModel, which clears the old model of
 * that kind, instantiates the template, gives its mesh a private material copy and stores the
 * parts in the members of that kind. SetAlpha, SetShow2D and BorderActive change flags that
 * UpdateModelShow turns into active or inactive objects. RemoveAllModel ends the piece, after
 * which nothing can be built on it.
 */
#include "rules/board/ModelObject.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "rules/board/ModelAssets.h"
#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "design/GameData.h"
#include "design/ModelDataPacket.h"
#include "design/MonsterDataPacket.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenManager.h"

namespace game {

namespace {

constexpr const char* kOpacity = "_Opacity";
constexpr const char* kAddColor = "_AddColor";
constexpr const char* kSaturation = "_Saturation";

// Sets a float on a material copy, or says that the material does not fit.
void SetMaterialFloat(engine::Material* material, const char* property, float value)
{
    if (!material) {
        return;
    }
    if (material->HasProperty(property)) {
        material->SetFloat(property, value);
    } else {
        Log::Warn("Material Wrong");
    }
}

void DestroyObject(engine::Ref<engine::GameObject>& object)
{
    if (object) {
        engine::Object::Destroy(object.Get());
    }
    object = nullptr;
}

} // namespace

ModelObject::ModelObject()
    : rootObject_(engine::Engine::Exists() ? engine::GameObject::Create("Chess") : nullptr),
      showTime_(std::numeric_limits<double>::max())
{
    // The listener holds only a weak pointer, so a notice that comes after the piece is gone finds
    // nothing to lock and does nothing.
    std::weak_ptr<ModelObject*> self = self_;
    performanceListener_ = ClientPrefs::onPerformanceChange().Add([self](bool on) {
        if (auto piece = self.lock()) {
            (*piece)->OnPerformanceChange(on);
        }
    });
}

ModelObject::~ModelObject()
{
    RemoveAllModel();
}

// Null when the piece was made without an engine, and after RemoveAllModel.
engine::Transform* ModelObject::root() const
{
    return rootObject_ ? &rootObject_->GetTransform() : nullptr;
}

bool ModelObject::Set2DModel(int id)
{
    return BuildModel(TYPE_2D, id);
}

bool ModelObject::Set3DModel(int id)
{
    return BuildModel(TYPE_3D, id);
}

bool ModelObject::SetBorderModel(int id)
{
    return BuildModel(TYPE_BORDER, id);
}

// Returns true only when a new model was put in place. False covers failures as well as an id that
// is already the current one, so it does not by itself mean an error.
bool ModelObject::BuildModel(int kind, int id)
{
    // A reference to the id member of this kind, so the assignment further down updates the piece
    // itself.
    int& current = kind == TYPE_2D ? dataID2D_ : (kind == TYPE_3D ? dataID3D_ : dataIDBorder_);
    if (id == current || !rootObject_) {
        return false;
    }
    ClearModel(kind);
    const ModelGameData* row = GameData::Instance().GetModelData(id);
    if (!row) {
        return false;
    }
    current = id;
    ModelAssets* assets = ModelAssets::Instance();
    engine::GameObject* instance =
        assets ? assets->InstantiateObject(row->AssetName, ModelAssets::GetAssetName(row->AssetName), root())
               : nullptr;
    if (!instance) {
        return false;
    }
    engine::Transform& placed = instance->GetTransform();
    // A missing or all-zero position leaves the template's own position in place.
    if (row->Pos.size() >= 3 && (row->Pos[0] != 0.0f || row->Pos[1] != 0.0f || row->Pos[2] != 0.0f)) {
        placed.SetLocalPosition({row->Pos[0], row->Pos[1], row->Pos[2]});
    }
    if (kind != TYPE_BORDER) {
        placed.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    }
    // A scale of 0 in the row means keep the template's scale. Otherwise only x and z are scaled
    // and y is set to 1.
    if (row->Scale != 0.0f) {
        placed.SetLocalScale({row->Scale, 1.0f, row->Scale});
    }
    if (instance->ChildCount() == 0) {
        Log::Error("model {0} has no model object under its template", id);
        // The instance already hangs under the root, so it has to be destroyed here or it would
        // stay there with no member pointing to it.
        engine::Object::Destroy(instance);
        return false;
    }
    // The instance is a wrapper that carries placement and animator; its first child is the model
    // that is stored, shown and hidden. ClearModel later finds the wrapper again as the model's
    // parent.
    engine::GameObject* model = instance->ChildAt(0);
    engine::Animator* animator = instance->GetComponent<engine::Animator>();
    // 2D models and borders are tilted by 10 degrees on the child, which leaves the wrapper's
    // rotation alone.
    if (kind != TYPE_3D) {
        model->GetTransform().SetLocalEulerAngles({10.0f, 0.0f, 0.0f});
    }
    auto* mesh = model->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    std::shared_ptr<engine::Material> copy;
    if (mesh) {
        // assets cannot be null here, as the instance came from it.
        const std::shared_ptr<engine::Material> shared =
            assets->LoadMaterial(row->MaterialName, ModelAssets::GetAssetName(row->MaterialName));
        if (shared) {
            // Opacity and colours are set on this copy, so the other pieces that use the shared
            // material keep their look.
            copy = shared->Copy();
            if (kind == TYPE_3D) {
                // Every slot of a 3D mesh gets the same copy, so one change reaches all of them. A
                // mesh with 3 slots gets 3 entries, one with none still gets 1.
                mesh->SetSharedMaterials(std::vector<std::shared_ptr<engine::Material>>(
                    std::max<std::size_t>(1, mesh->SharedMaterials().size()), copy));
            } else {
                mesh->SetSharedMaterial(copy);
            }
            if (kind != TYPE_BORDER) {
                mesh->SetRootBone(&model->GetTransform());
            }
        } else if (kind == TYPE_2D) {
            Log::Error("no 2D material for model {0}", id);
        } else if (kind == TYPE_3D) {
            Log::Error("no 3D material for model {0}", id);
        }
    }
    switch (kind) {
    case TYPE_2D:
        model2D_ = model;
        mesh2D_ = mesh;
        mat2D_ = copy;
        animator2D_ = animator;
        break;
    case TYPE_3D: {
        model3D_ = model;
        animator3D_ = animator;
        mesh3D_ = mesh;
        mat3D_ = copy;
        const std::shared_ptr<engine::Material> mask =
            assets->LoadMaterial(row->MaterialName, ModelAssets::GetAssetName(row->MaterialName) + "_mask");
        // The mask material is optional; without it SetMasked has no effect.
        mat3DMask_ = mask ? mask->Copy() : nullptr;
        break;
    }
    default:
        border_ = model;
        matBorder_ = copy;
        animatorBorder_ = animator;
        break;
    }
    FindModelPoints(kind, *model);
    AddModelEffects(kind, id);
    // Comes after the members are set, so that the new model takes on the current flags: a 3D
    // model built while the 2D view is on starts inactive.
    UpdateModelShow();
    return true;
}

bool ModelObject::SetMonModel(int id, bool isEnemy)
{
    const MonsterGameData* row = GameData::Instance().GetMonsterData(id);
    if (!row) {
        Log::Error("No Monster Data for {0}", id);
        return false;
    }
    // An enemy whose row has the team colour flag uses the next model id: 100 becomes 101. Other
    // monsters use the id as it stands.
    const int variant = (row->flag & MonsterGameData::FLAG_TEAM_COLOR) != 0 && isEnemy ? 1 : 0;
    bool built = false;
    if (row->modelid2d < 1) {
        Clear2DModel();
    } else {
        built = Set2DModel(row->modelid2d + variant);
    }
    if (row->modelid3d > 0) {
        // Built before the || is evaluated, which would otherwise skip the 3D model whenever the
        // 2D one succeeded.
        const bool built3D = Set3DModel(row->modelid3d + variant);
        return built || built3D;
    }
    Clear3DModel();
    return built;
}

// Destroys the model of one kind and empties its members; it can be called when there is none.
void ModelObject::ClearModel(int kind)
{
    engine::Ref<engine::GameObject>& model = kind == TYPE_2D ? model2D_ : (kind == TYPE_3D ? model3D_ : border_);
    if (model && kind == TYPE_3D) {
        // A turn still running must not reach the next 3D model.
        engine::TweenManager::Default().KillTarget(model.Get(), false);
    }
    if (model) {
        engine::GameObject* instance = model->Parent();
        // Destroying the wrapper takes the model with it. The root is spared because the models of
        // the other kinds hang under it too.
        if (instance && instance != rootObject_.Get()) {
            engine::Object::Destroy(instance);
        } else {
            engine::Object::Destroy(model.Get());
        }
    }
    model = nullptr;
    switch (kind) {
    case TYPE_2D:
        mesh2D_ = nullptr;
        mat2D_.reset();
        animator2D_ = nullptr;
        break;
    case TYPE_3D:
        mesh3D_ = nullptr;
        mat3D_.reset();
        mat3DMask_.reset();
        animator3D_ = nullptr;
        break;
    default:
        matBorder_.reset();
        animatorBorder_ = nullptr;
        break;
    }
    // Runs after the switch, when the animator of the cleared kind is already null, so a current
    // animator that belonged to it matches neither and is dropped.
    if (currentAnimator_ && currentAnimator_ != animator2D_ && currentAnimator_ != animator3D_) {
        currentAnimator_ = nullptr;
    }
    ClearAnimation();
}

void ModelObject::Clear2DModel()
{
    ClearModel(TYPE_2D);
}

void ModelObject::Clear3DModel()
{
    ClearModel(TYPE_3D);
}

void ModelObject::ClearBorderModel()
{
    ClearModel(TYPE_BORDER);
}

// Sets the opacity on every material copy the piece has. Exactly 0 also deactivates the models,
// and any other value lets them show again as the other flags allow.
void ModelObject::SetAlpha(float percent)
{
    for (engine::Material* material : {mat2D_.get(), mat3DMask_.get(), mat3D_.get(), matBorder_.get()}) {
        SetMaterialFloat(material, kOpacity, percent);
    }
    isInvisible_ = percent == 0.0f;
    UpdateModelShow();
}

// The first material that exists, in the order 2D, 3D, mask, border; null when the piece has none.
engine::Material* ModelObject::GetMat() const
{
    for (engine::Material* material : {mat2D_.get(), mat3D_.get(), mat3DMask_.get(), matBorder_.get()}) {
        if (material) {
            return material;
        }
    }
    return nullptr;
}

// Reads one material on behalf of all, as SetAlpha writes the same value to each. -1 means that
// there is no opacity to read.
float ModelObject::GetAlpha() const
{
    const engine::Material* material = GetMat();
    if (!material) {
        return -1.0f;
    }
    if (!material->HasProperty(kOpacity)) {
        Log::Warn("Material Wrong");
        return -1.0f;
    }
    return material->GetFloat(kOpacity);
}

// Tints the 2D model and the border; the 3D materials are left as they are.
void ModelObject::SetAddColor(glm::vec4 color)
{
    for (engine::Material* material : {mat2D_.get(), matBorder_.get()}) {
        if (!material) {
            continue;
        }
        if (material->HasProperty(kAddColor)) {
            material->SetColor(kAddColor, engine::Color{color.r, color.g, color.b, color.a});
        } else {
            Log::Warn("Material Wrong");
        }
    }
}

void ModelObject::SetSatuState(bool active)
{
    SetMaterialFloat(mat2D_.get(), kSaturation, active ? 1.0f : 0.0f);
}

void ModelObject::SetMasked(bool active)
{
    if (mesh3D_ && mat3DMask_) {
        // True puts the plain 3D copy on the mesh, false the mask copy.
        mesh3D_->SetSharedMaterial(active ? mat3D_ : mat3DMask_);
    }
}

void ModelObject::BorderActive(bool active)
{
    // The flag is stored only while a border exists, so the border has to be built before it is
    // switched.
    if (border_) {
        showBoard_ = active;
        UpdateModelShow();
    }
}

void ModelObject::SetShow2D(bool show2D)
{
    show2D_ = show2D;
    UpdateModelShow();
}

// Invisibility overrides the other flags. Otherwise show2D_ picks one of the 2D and 3D models,
// never both, and the border follows its own flag.
void ModelObject::UpdateModelShow()
{
    if (border_) {
        border_->SetActive(showBoard_ && !isInvisible_);
    }
    if (model3D_) {
        model3D_->SetActive(!show2D_ && !isInvisible_);
    }
    if (model2D_) {
        model2D_->SetActive(show2D_ && !isInvisible_);
    }
}


void ModelObject::SetRotate(MapVector dir)
{
    // No direction means no turn: the piece keeps its facing.
    if (dir == MapVector::zero) {
        return;
    }
    // The signs are flipped as integers, so a zero stays +0 and (1, 0) gives 180 degrees, not
    // -180. The yaw is then about 0 for (0, 1), -90 for (-1, 0), -180 for (0, -1) and -270 for (1,
    // 0).
    const float degrees =
        std::atan2(static_cast<float>(-dir.y), static_cast<float>(-dir.x)) * 57.29578f;
    const float yaw = -(degrees + 90.0f);
    // Equal directions give the same float, so the exact comparison holds and repeating a
    // direction does not ask for another turn. Only the target is stored here; clearing
    // turnTriggered_ marks it as not yet started.
    if (yaw != rotate_) {
        rotate_ = yaw;
        turnTriggered_ = false;
    }
}

void ModelObject::RemoveAllModel()
{
    // The destructor calls this as well, so a second run after an explicit call must do nothing.
    if (destroyed_) {
        return;
    }
    destroyed_ = true;
    // Tweens and listeners stop first, so that neither acts on a piece whose members are half
    // cleared.
    StopTweens();
    StopListening();
    mat2D_.reset();
    mat3D_.reset();
    mat3DMask_.reset();
    matBorder_.reset();
    mesh2D_ = nullptr;
    mesh3D_ = nullptr;
    animator2D_ = nullptr;
    animator3D_ = nullptr;
    animatorBorder_ = nullptr;
    currentAnimator_ = nullptr;
    animPlaying_.Clear();
    // The references are just dropped, because the models hang under the root and go with it
    // below.
    model2D_ = nullptr;
    model3D_ = nullptr;
    border_ = nullptr;
    // Without an engine there is nothing to destroy the object with, so only the reference is let
    // go.
    if (engine::Engine::Exists()) {
        DestroyObject(rootObject_);
    }
    rootObject_ = nullptr;
}

} // namespace game
