#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "assets/QxAssetRequest.h"
#include "rules/skills/SkillFx.h"
#include "rules/skills/SkillPrepareData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "fx/skill/SkillFxData.h"

namespace engine {
class Camera;
class GameObject;
class ObjectTemplate;
class Transform;
} // namespace engine

namespace game {

// The skill effect player: plays one condition of a skill's effect data for
// one prepared use, placing pooled instances of the tracks' templates on the
// caster, the targets, the ground centre, the cells or in a row, delayed,
// staggered, turned, held at a height, attached, moved or jumped, and plays
// the audio tracks through the prepared data's sound callbacks. Each
// playback has a control id, unique for the life of the process; its
// instances stay under that id until they go back to their pool by their
// own time or the id is stopped.
//
// The player is a component on the scene object "SkillFx" of the current
// scene, made on first use and destroyed with its scene (every playback then
// stops); the next use makes a new one. Everything it does is presentation:
// it reads the prepared data and the local player's ids, and draws random
// turns from the engine's random source only.
class SkillFxPlayer final : public engine::Component {
public:
    using Condition = SkillFx::Condition;

    static constexpr std::string_view ObjectName = "SkillFx";
    static constexpr std::string_view OverlayCameraName = "SkillFx_GameOverlayCamera";
    static constexpr std::string_view ForceTag = "FORCE_DEL";
    static constexpr int gameOverlayLayer = SkillFx::OverlayLayer;
    static constexpr int UiLayer = 5;
    static constexpr int MainCameraLayer = 15;
    // Seconds a preloaded effect stays cached after its last use.
    static constexpr int PreloadTtl = 300;
    // How often a stop condition and a give-back that waits for particles look.
    static constexpr double StopConditionPoll = 0.05;
    static constexpr double ParticlePoll = 0.1;

    // Heights of the depths MostTop and MostBottom.
    static float heightTop;
    static float heightBottom;

    // One playback's instances: those with a time of their own, and the
    // undead ones that stay until the id is stopped.
    struct ControlObject {
        std::vector<engine::Ref<engine::GameObject>> effects;
        std::vector<engine::Ref<engine::Transform>> effectsTransform;
        std::vector<engine::Ref<engine::GameObject>> audioSources;
        std::vector<engine::Ref<engine::GameObject>> effectsUndead;
        std::vector<engine::Ref<engine::Transform>> effectsUndeadTransform;
        std::vector<engine::Ref<engine::GameObject>> audioSourcesUndead;

        static ControlObject Create() { return {}; }
        // Gives every timed instance back (after 0 s, so particles play out)
        // and destroys the audio sources of the group.
        void Destroy(int controlId) const;
        void DestroyUndead(int controlId) const;
        // Forgets an instance that went back.
        void Drop(const engine::GameObject* instance);
    };

    // The instances of one template: a slot is idle (-1) or owned by one
    // control id. Slots are never removed.
    struct Pool {
        explicit Pool(std::shared_ptr<const engine::ObjectTemplate> source);
        engine::GameObject* Get(int controlId, glm::vec3 position, glm::quat rotation);
        // Back to idle when `controlId` owns it; true when it went back.
        bool Release(int controlId, engine::GameObject* go);
        bool ForceRelease(engine::GameObject* go);
        // The slot of an instance, or -1.
        int SlotOf(const engine::GameObject* go) const;

        std::shared_ptr<const engine::ObjectTemplate> source;
        // The template's own layer and local scale, as its first instance had them.
        int layer = 0;
        glm::vec3 localScale{1.0f};
        bool known = false;
        std::vector<engine::Ref<engine::GameObject>> gameObjects;
        std::vector<engine::Ref<engine::Transform>> transforms;
        std::vector<int> used;

    private:
        void Park(engine::GameObject& go) const;
    };

    // Installs the player behind the battle's effect seam (SkillFx::Play and
    // the rest) and registers the effect templates' components; Uninstall
    // takes it away again.
    static void Install();
    static void Uninstall();

    static void Initialize();
    static bool Exists();
    // The live player, or none.
    static SkillFxPlayer* instance();
    static engine::Transform* cachedTransform();
    // The last control id handed out.
    static int controlCount();

    static int Play(int identify, Condition condition, std::shared_ptr<const SkillPrepareData> prepareData);
    static int Play(std::shared_ptr<const SkillFxData> data, Condition condition,
                    std::shared_ptr<const SkillPrepareData> prepareData);
    static void Stop(int controlId, bool includeAutoDestroyed);
    static void StopOnCondition(int controlId, SkillFx::StopTest stopCondition);
    static void StopAll(bool includeAutoDestroyed);
    static engine::Transform* FindControlledTransform(int controlId, const SkillFx::TransformMatch& match);
    static engine::Transform* FindControlledTransform(int controlId, std::string_view effectName);
    static void PreloadAssets(int identify);
    // "asset/skillfx/" and the number in at least four digits.
    static std::string AssetPath(int identify);

    static bool EnablePool();
    static void SetEnablePool(bool enable);
    static void ApplyLayer(engine::GameObject& go, int layer);
    static void ApplyOverlayLayer(engine::GameObject& go);

    // The instance pool.
    static engine::GameObject* GetObjectFromPool(int controlId, const std::shared_ptr<const engine::ObjectTemplate>& prefab,
                                                 std::string_view name, glm::vec3 position, glm::quat rotation,
                                                 std::string_view tag);
    static void ReleaseToPool(int controlId, engine::GameObject* obj);
    static void ReleaseToPool(int controlId, int templateId, engine::GameObject* obj);
    static void ReleaseToPool(int controlId, int templateId, engine::GameObject* obj, float afterSeconds);
    static void ReleaseToPool(int controlId, engine::GameObject* obj, float afterSeconds);
    static void ForceReleaseToPool(engine::GameObject* obj);
    // The id that keys a template's pool (stable while the template lives).
    static int TemplateId(const std::shared_ptr<const engine::ObjectTemplate>& prefab);

    // Placement rules and motions.
    static glm::vec3 FlatPosition(glm::vec3 pos, SkillFxData::Depth depth);
    static glm::quat DetermineRotation(SkillFxData::RotationMode mode, const SkillPrepareData& prepareData,
                                       glm::vec3 position, engine::Transform* parent, int targetId);
    // The look rotation along (to - from) on the ground plane; identity for
    // points that share x and z.
    static glm::quat Facing(glm::vec3 from, glm::vec3 to);
    static void ParentConstraint(engine::GameObject& obj, engine::Transform* parent, SkillFxData::Depth depth);
    static engine::Routine MoveEffect(int controlId, int templateId, engine::Ref<engine::GameObject> obj, glm::vec3 from,
                                      glm::vec3 to, float duration, float speed);
    static float JumpEffect(int controlId, int templateId, engine::GameObject& obj, glm::vec3 from, glm::vec3 to,
                            float duration, float speed, bool lookRotation);
    static engine::Routine WaitForAction(std::function<float()> act);

    // Read by tests and the benchmarks.
    const std::map<int, ControlObject>& controlObjects() const { return controlObjects_; }
    const std::map<int, Pool>& objectPool() const { return objectPool_; }
    engine::Camera* gameOverlayCamera() const;

protected:
    void OnDestroy() override;

private:
    struct Placement;

    bool Live(int controlId) const { return controlObjects_.count(controlId) != 0; }
    // Whether `controlId` still owns the instance (with pooling off: whether it exists).
    bool Owns(int controlId, const engine::GameObject* obj) const;
    void PlayCondition(int controlId, const std::shared_ptr<const SkillFxData>& data, Condition condition,
                       const std::shared_ptr<const SkillPrepareData>& prepareData, std::string_view assetName);
    static bool DisplayTrack(const SkillFxData::BaseTrack& track, const SkillPrepareData& prepareData);
    void StopNow(int controlId, bool includeAutoDestroyed);
    void GenerateGameOverlayCamera();
    void Released(int controlId, engine::GameObject* go);
    Pool* PoolOf(const engine::GameObject* go);
    // Gives an instance back to the pool `poolOf` names (none: nothing), or
    // destroys it with pooling off; a give-back drops it from its playback.
    static void ReleaseTo(int controlId, engine::GameObject* obj, const std::function<Pool*(SkillFxPlayer&)>& poolOf);

    engine::Routine WaitForLoad(int controlId, QxAssetRequestPtr request, Condition condition,
                                std::shared_ptr<const SkillPrepareData> prepareData, std::string assetName);
    engine::Routine PlayEffect(int controlId, std::shared_ptr<const SkillFxData> owner,
                               const SkillFxData::EffectTrack* track,
                               std::shared_ptr<const engine::ObjectTemplate> prefab,
                               std::shared_ptr<const SkillPrepareData> prepareData);
    engine::Routine PlayAudio(int controlId, std::shared_ptr<const SkillFxData> owner,
                              const SkillFxData::AudioTrack* track,
                              std::shared_ptr<const SkillPrepareData> prepareData);
    engine::Routine Scheduled(int controlId, double seconds, std::function<void()> place);
    engine::Routine PollStop(int controlId, SkillFx::StopTest stopCondition);
    engine::Routine ReleaseToPoolDelay(int controlId, int templateId, engine::Ref<engine::GameObject> obj,
                                       float afterSeconds);
    engine::Routine MoveChainQueue(int controlId, int templateId, engine::Ref<engine::GameObject> obj,
                                   const SkillFxData::EffectTrack* track, std::vector<glm::vec3> legs, float duration,
                                   std::shared_ptr<const SkillFxData> owner);

    void Place(int controlId, const SkillFxData::EffectTrack& track,
               const std::shared_ptr<const engine::ObjectTemplate>& prefab, int templateId,
               const SkillPrepareData& data, const Placement& row);
    void PlaceMoveChain(int controlId, const std::shared_ptr<const SkillFxData>& owner,
                        const SkillFxData::EffectTrack& track,
                        const std::shared_ptr<const engine::ObjectTemplate>& prefab, int templateId,
                        const SkillPrepareData& data);
    void DetermineRelease(int controlId, int templateId, engine::GameObject& obj, float duration);

    std::map<int, ControlObject> controlObjects_;
    std::map<int, Pool> objectPool_;
    bool enablePool_ = true;
    engine::Ref<engine::Camera> gameOverlayCamera_;
};

} // namespace game
