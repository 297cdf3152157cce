#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "rules/board/MapVector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include "rules/board/BattleEvent.h"

namespace engine {
class Animator;
class GameObject;
class Material;
class SkinnedMeshRenderer;
class Transform;
} // namespace engine

namespace game {

// The visual of a board piece: a root scene object "Chess" holding up to
// three models (2D, 3D and border) built from model rows, with the piece's
// own copies of their materials, so that fading or tinting one piece never
// changes another.
class ModelObject {
public:
    static constexpr int TYPE_3D = 1;
    static constexpr int TYPE_2D = 2;
    static constexpr int TYPE_BORDER = 4;

    // Where a model effect is attached.
    enum class EffectPositionType : int {
        Root = 0,
        Default_2D = 1,
        Default_3D = 2,
        Head_2D = 3,
        Head_3D = 4,
        LeftHand_2D = 5,
        LeftHand_3D = 6,
        RightHand_2D = 7,
        RightHand_3D = 8,
    };

    // One animation request: a type (1 idle, 2 attack, 3 hit, 4 knockback,
    // 5 into, 6-9 skills, 10 show, 11 walk, 12 die), looping or once.
    struct AnimParam {
        int type = 0;
        bool loop = false;
        float speed = 1.0f;
        bool interrupt = false;
        void Clear() { *this = AnimParam{}; }
    };
    static int GetAnimHash(int type);

    // The root "Chess", when an engine runs.
    ModelObject();
    virtual ~ModelObject();
    ModelObject(const ModelObject&) = delete;
    ModelObject& operator=(const ModelObject&) = delete;

    // The root's transform; null once the models are removed.
    engine::Transform* root() const;
    engine::GameObject* Model2D() const { return model2D_.Get(); }
    engine::GameObject* Model3D() const { return model3D_.Get(); }
    engine::GameObject* Border() const { return border_.Get(); }
    bool isInvisible() const { return isInvisible_; }

    // Builders of one model from a model row; false when nothing was built
    // (the same id again, no row, no template).
    bool Set2DModel(int id);
    bool Set3DModel(int id);
    bool SetBorderModel(int id);
    // The 2D and 3D models of a monster row; a team-coloured row keeps its
    // enemy variant in the model row after it.
    bool SetMonModel(int id, bool isEnemy);
    void Clear2DModel();
    void Clear3DModel();
    void ClearBorderModel();

    // Opacity on every material copy of the piece; 0 hides every model.
    void SetAlpha(float percent);
    // The opacity of the first material, -1 without one.
    float GetAlpha() const;
    engine::Material* GetMat() const;
    void SetAddColor(glm::vec4 color);
    void SetSatuState(bool active);
    // True puts the normal 3D material on, false the mask material.
    void SetMasked(bool active);
    void BorderActive(bool active);
    void UpdateModelShow();
    void SetShow2D(bool show2D);

    // Hangs the root under `parent` with an identity local pose.
    void SetParent(engine::Transform* parent);
    // Completes the root's tweens first; a moveTime of 0 places the root at
    // once, any other starts a move of that many seconds (quartic ease-out).
    void SetModelPos(glm::vec3 pos, float moveTime = 0.0f);
    void SetScale(glm::vec3 scale);
    // Completes and stops every tween of the root.
    void KillTween();
    // Tweens the alpha from its value when the tween starts, after a delay;
    // a new fade stops the running ones without completing them.
    void SetFade(float alpha, float delayTime, float fadeTime);
    // Fades one after another: each (target alpha, delay, duration) starts
    // after the one before it ended plus its own delay.
    void SetFade(const std::vector<glm::vec3>& fadeComponent);
    void SetActive(bool active);
    // A model exists and is itself active.
    bool IsModelActive() const;
    // The border model's bone "bip01" (the board's frames hang on it) and
    // true; otherwise the root and false.
    bool GetBorderBip(engine::Transform*& bip);
    // Completes the root's tweens and removes every model for good.
    void DestroyAll();
    // The facing of the 3D model, as a target yaw in degrees that its
    // animation applies; (0, 0) changes nothing.
    virtual void SetRotate(MapVector dir);
    float TargetYaw() const { return rotate_; }
    // Turns the 3D model to a yaw now: at once for time 0, else over that
    // many seconds (quartic ease-out).
    void SetRotation(float rotate, float time);
    // Follows the 3D animation's two marker bones along their local x: the
    // "switch" marker swaps the 3D material for its mask, the "turn" marker
    // turns the model to its target yaw; each with a dead band between -0.7
    // and -0.3 so that a marker resting near a threshold does not flicker.
    void SwitchChecker();
    // The anchor of an effect position; the root for Root and unknown values.
    engine::Transform* GetEffectHP(EffectPositionType pos) const;
    // An effect of the effect table on an anchor, kept with the piece and
    // shown unless the high-performance setting is on; null when none was made.
    engine::GameObject* SetModelEffect(int effectID, EffectPositionType pos);
    // Effects are switched in place when the setting changes; nothing is rebuilt.
    void OnPerformanceChange(bool highPerformanceModeOn);
    std::size_t EffectCount() const { return effects_.size(); }

    // The animation machine. A looping request becomes the piece's resting
    // animation (the lock); one-shot requests play once over it and the
    // piece returns to the lock. It is visual only: it reads the frame clock
    // and the engine's own random numbers, never the battle's.
    void SetAnim(int type, bool loop, float speed, bool interrupt);
    void SetNextAnim(int type, bool loop, float speed, bool interrupt);
    // Which models (TYPE_ bits) have an animation of their own for a state.
    int FindAnimType(int animHash);
    void EndAnimState(int stateHash);
    void ClearAnimation();
    void EnableShowAnim(bool enable) { needShowAnim_ = enable; }
    int AnimLock() const { return animLock_; }
    const AnimParam& AnimPlaying() const { return animPlaying_; }
    // The machine's per-frame step.
    virtual void V_UpdateAfter();
    BattleEvent<int> onAnimStart;
    BattleEvent<int> onAnimEnd;

    void RemoveAllModel();
    // The models were removed for good: the piece's actions end without
    // acting. (Without an engine, as in headless battles, a piece has no root
    // but is not destroyed.)
    bool IsDestroyed() const { return destroyed_; }

protected:
    virtual void V_OnAnimState(int /*animHash*/) {}
    virtual void V_OnAnimEnd(int /*animHash*/) {}

private:
    void SetAnimState(int animHash, float speed);
    void Set3DAnim(int hash, float speed, bool firstTry);
    void Set2DAnim(int hash, float speed, bool firstTry);
    void SetBorderAnim(int hash, float speed);
    void OnAnimStart(int animHash);
    void OnAnimEnd(int animHash);
    bool RootActive() const;
    // The marker bones and effect anchors of a model just built.
    void FindModelPoints(int kind, engine::GameObject& model);
    void AddModelEffects(int kind, int id);
    void StopListening();
    // Stops the tweens that call back into this piece, before it goes.
    void StopTweens();
    void DrawShowTime();
    bool BuildModel(int kind, int id);
    void ClearModel(int kind);

    // Weak: a scene unload can free these objects before the piece goes.
    engine::Ref<engine::GameObject> rootObject_;
    engine::Ref<engine::GameObject> model2D_;
    engine::Ref<engine::GameObject> model3D_;
    engine::Ref<engine::GameObject> border_;
    engine::SkinnedMeshRenderer* mesh2D_ = nullptr;
    engine::SkinnedMeshRenderer* mesh3D_ = nullptr;
    std::shared_ptr<engine::Material> mat2D_;
    std::shared_ptr<engine::Material> mat3D_;
    std::shared_ptr<engine::Material> mat3DMask_;
    std::shared_ptr<engine::Material> matBorder_;
    int dataID2D_ = 0;
    int dataID3D_ = 0;
    int dataIDBorder_ = 0;
    bool show2D_ = false;
    bool showBoard_ = true;
    bool isInvisible_ = false;
    float rotate_ = 0.0f;
    bool destroyed_ = false;
    engine::Ref<engine::Transform> borderBip_;
    engine::Ref<engine::Transform> switchF_;
    engine::Ref<engine::Transform> turnF_;
    bool switchTriggered_ = true;
    bool turnTriggered_ = false;
    float yaw3D_ = 0.0f;
    engine::Ref<engine::Transform> head2D_;
    engine::Ref<engine::Transform> weaponR2D_;
    engine::Ref<engine::Transform> weaponL2D_;
    engine::Ref<engine::Transform> head3D_;
    engine::Ref<engine::Transform> weaponR3D_;
    engine::Ref<engine::Transform> weaponL3D_;
    // Effects destroyed with their model stay listed and are skipped.
    std::vector<engine::Ref<engine::GameObject>> effects_;
    std::uint64_t performanceListener_ = 0;
    // Tweens reach the piece through this, so a tween that outlives the
    // piece (its material was swapped meanwhile) finds nothing to call.
    std::shared_ptr<ModelObject*> self_ = std::make_shared<ModelObject*>(this);

    engine::Animator* animator2D_ = nullptr;
    engine::Animator* animator3D_ = nullptr;
    engine::Animator* animatorBorder_ = nullptr;
    engine::Animator* currentAnimator_ = nullptr;
    std::map<int, int> animState_;
    int animLock_ = 0;
    float speedLock_ = 1.0f;
    AnimParam animPlaying_;
    AnimParam waitForPlay_;
    bool animChecked_ = false;
    double showTime_;
    bool needShowAnim_ = true;
};

} // namespace game
