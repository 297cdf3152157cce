#pragma once

#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class Material;
class SkinnedMeshRenderer;
class Transform;
class UILabel;
class UISprite;
} // namespace engine

namespace game {

// The animated 2D model of a hero or monster on the battle and preparation
// screens: the unit's model with its own copy of the material, the model's
// effects on their attachment points, the player's and the unit's names, a
// game-hall VIP mark and a rank or minion border; a dead unit is grey and
// frozen. Model effects stay hidden in high-performance mode.
class Hero2DHandler : public engine::Component {
public:
    engine::Ref<engine::UISprite> frame;
    engine::Ref<engine::UILabel> Name;
    engine::Ref<engine::GameObject> gpWyVip;     // optional, carries a WyVipMark
    engine::Ref<engine::UILabel> heroName;       // optional
    engine::Ref<engine::GameObject> unknowMark;  // optional
    engine::Ref<engine::GameObject> rootObj;

    // The render queue of the model effects' materials: over the model.
    static constexpr int EffectRenderQueue = 3100;

    // Id 0 clears the names and shows the unknown mark (the model stays);
    // an id without a unit row changes nothing.
    void SetHero(int heroID, bool isEnemy, const std::string& playerName);
    void SetWyVip(bool isYear, bool isSuper, int vip);
    void SetName(const std::string& name);
    void SetHeroName(const std::string& name);
    // Ranks 0 to 5 show border rank + 1.
    void SetRank(int rank);
    // A type below 1 clears the border.
    void SetMinionBorder(int type);
    void SetAliveState(bool alive);
    // The model's opacity; 0 hides the mesh.
    void SetAlpha(float percent);
    float GetAlpha() const { return _alpha; }
    // Sets the drawing layer of `go` and of everything below it.
    static void SetLayer(engine::GameObject& go, int layer);

    // The loaded model id (-1 before any), the model and its effects.
    int ModelID() const { return _monID; }
    bool Alive() const { return _alive; }
    engine::GameObject* Model() const;
    engine::SkinnedMeshRenderer* ModelMesh() const;
    const std::shared_ptr<engine::Material>& ModelMaterial() const { return _2DMat; }
    const std::vector<engine::Ref<engine::GameObject>>& Effects() const { return _effects; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LoadModel(int heroID, bool isEnemy);
    void ClearModel();
    void AddEffect(int effectID, engine::Transform* point);
    void SetBorder(int id);
    // Effects show while the unit lives and high-performance mode is off.
    void ApplyPerformance();

    engine::Ref<engine::GameObject> _2DModel;
    engine::Ref<engine::Animator> _2DAnimator;
    std::shared_ptr<engine::Material> _2DMat;
    engine::Ref<engine::SkinnedMeshRenderer> _2DModelMesh;
    int _monID = -1;
    float _alpha = 1.0f;
    bool _alive = true;
    std::vector<engine::Ref<engine::GameObject>> _effects;
    engine::ListenerList<bool>::Id performanceListener_{};
    bool subscribed_ = false;
};

} // namespace game
