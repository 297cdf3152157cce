/*
 * Plays the timed effect and sound tracks of skill effect data and gives the created instances
 * back to pools kept per template. A Play call makes a control id with a record, then starts a
 * routine for each track it can show. Effect routines wait, put instances into the scene through
 * Place, and DetermineRelease then either times the give-back or keeps the instance until a stop.
 * One player object, reached through a static slot, holds the records, pools and overlay camera.
 * The control id in a pool slot decides who may move or release an instance, so routines check it
 * again after waiting.
 */
#include "fx/skill/SkillFxPlayer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "assets/QxAssetManager.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/BattleSceneServices.h"
#include "rules/skills/SkillFxUtility.h"
#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "effects/EffectLayers.h"
#include "fx/skill/SkillFxDurationOverrider.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using Depth = SkillFxData::Depth;
using Location = SkillFxData::Location;
using Motion = SkillFxData::Motion;
using RotationMode = SkillFxData::RotationMode;
using IncrementDelayType = SkillFxData::IncrementDelayType;

constexpr glm::quat Identity{1.0f, 0.0f, 0.0f, 0.0f};

// The handle may name a player that is already being destroyed, so callers go through instance(),
// which filters that case out.
Ref<SkillFxPlayer>& Slot()
{
    static Ref<SkillFxPlayer> slot;
    return slot;
}

// Ids are never handed out twice in a process, whatever happens to the player.
int& ControlCount()
{
    static int count = 0;
    return count;
}

// Preloads in flight, by asset path: a Play of the same data while one is
// pending plays once the load is done instead of finding nothing.
std::map<std::string, QxAssetRequestPtr, std::less<>>& Preloads()
{
    static std::map<std::string, QxAssetRequestPtr, std::less<>> preloads;
    return preloads;
}

// The map key is a raw address, which a new template can reuse after the old one is freed. The
// weak pointer tells the two apart, and id 0 marks an entry that has no number yet.
struct TemplateKey {
    std::weak_ptr<const engine::ObjectTemplate> source;
    int id = 0;
};

std::map<const engine::ObjectTemplate*, TemplateKey>& TemplateIds()
{
    static std::map<const engine::ObjectTemplate*, TemplateKey> ids;
    return ids;
}

// The battle's effect seam, answered by the player.
class SkillFxService final : public SkillFx {
protected:
    int V_Play(int identify, Condition condition, std::shared_ptr<const SkillPrepareData> prepareData) override
    {
        return SkillFxPlayer::Play(identify, condition, std::move(prepareData));
    }
    void V_Stop(int controlId, bool includeAutoDestroyed) override
    {
        SkillFxPlayer::Stop(controlId, includeAutoDestroyed);
    }
    void V_StopOnCondition(int controlId, StopTest stopCondition) override
    {
        SkillFxPlayer::StopOnCondition(controlId, std::move(stopCondition));
    }
    void V_StopAll(bool includeAutoDestroyed) override { SkillFxPlayer::StopAll(includeAutoDestroyed); }
    engine::Transform* V_FindControlledTransform(int controlId, const TransformMatch& match) override
    {
        return SkillFxPlayer::FindControlledTransform(controlId, match);
    }
    void V_PreloadAssets(int identify) override { SkillFxPlayer::PreloadAssets(identify); }
    void V_ApplyOverlayLayer(engine::GameObject& object) override { SkillFxPlayer::ApplyOverlayLayer(object); }
};

SkillFxService& Service()
{
    // A function-local static keeps one address, which lets Install hand out a pointer to it and
    // Uninstall compare against it.
    static SkillFxService service;
    return service;
}

// Pads the index to four digits: "Spark" with 7 gives "Spark0007", while 12345 is appended whole.
std::string IndexedName(const std::string& name, std::size_t index)
{
    std::string digits = std::to_string(index);
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
    return name + digits;
}

// The two vectors are paired by index, so both lose the same position. After an erase the next
// entry slides into i, which is why i advances just on a mismatch.
void Forget(std::vector<Ref<GameObject>>& objects, std::vector<Ref<Transform>>& transforms, const GameObject* instance)
{
    for (std::size_t i = 0; i < objects.size();) {
        if (objects[i].Get() == instance) {
            objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
            if (i < transforms.size()) transforms.erase(transforms.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

// The particle systems of an instance come back to life with it.
void Replay(GameObject& go)
{
    // Pool::Get calls this after waking a reused instance. A system is stopped before Play so that
    // it restarts instead of going on from its last use; systems not set to play on awake are left
    // alone.
    for (engine::ParticleSystem* system : go.GetComponentsInChildren<engine::ParticleSystem>(true)) {
        if (system->Settings().playOnAwake) {
            system->Stop(false, true);
            system->Play(false);
        }
    }
}

} // namespace

// Base heights of the two depth bands, to which FlatPosition adds a tenth of z. They are shared by
// the whole class, and a change affects positions computed afterwards, not instances already
// placed.
float SkillFxPlayer::heightTop = 8.0f;
float SkillFxPlayer::heightBottom = 0.0f;

// Where one instance goes: its name, start, end (moves and jumps), attach
// transform and what its rotation rule reads.
struct SkillFxPlayer::Placement {
    std::string name;
    glm::vec3 start{0.0f};
    // Also filled for still instances on the ground, where it keeps Place from attaching them to a
    // parent. Without it, Move and Jump leave the instance at its start.
    std::optional<glm::vec3> end;
    Transform* parent = nullptr;
    // Kept apart from start because a mover that leaves from the caster is still turned by its
    // target's position.
    glm::vec3 rulePosition{0.0f};
    // Index into the target list for the previous and next target rules. Ground and hurt cells
    // leave it at 0, so the previous-target rule turns them toward the caster.
    int targetIndex = 0;
    // A move is turned along its path instead of by the rule.
    bool faceAlongMove = false;
};

// ---------------------------------------------------------------- lifecycle

void SkillFxPlayer::Install()
{
    // The registry is filled before the service is set, so a playback requested through SkillFx
    // finds the components its templates name.
    RegisterSkillFxComponents(engine::ComponentRegistry::Shared());
    SkillFx::SetInstance(&Service());
    SetOverlayLayerHandler([](GameObject& object) { SkillFxPlayer::ApplyOverlayLayer(object); });
}

void SkillFxPlayer::Uninstall()
{
    // If another service has been set since Install, it and the overlay handler stay in place.
    if (SkillFx::Instance() == &Service()) {
        SkillFx::SetInstance(nullptr);
        SetOverlayLayerHandler(nullptr);
    }
}

SkillFxPlayer* SkillFxPlayer::instance()
{
    // A player on its way out counts as none, whether the component or its object is being
    // destroyed. Callers then take their no-player path, and Initialize can create a new one.
    SkillFxPlayer* player = Slot().Get();
    return player && !player->IsDestroying() && !player->GetGameObject().IsDestroying() ? player : nullptr;
}

bool SkillFxPlayer::Exists()
{
    return instance() != nullptr;
}

void SkillFxPlayer::Initialize()
{
    // Repeated calls keep the living player. Without an engine nothing is created, so a caller
    // must still test instance() afterwards.
    if (instance() || !engine::Engine::Exists()) return;
    GameObject* object = GameObject::Create(std::string(ObjectName));
    Slot() = object->AddComponent<SkillFxPlayer>();
}

Transform* SkillFxPlayer::cachedTransform()
{
    SkillFxPlayer* player = instance();
    return player ? &player->GetTransform() : nullptr;
}

int SkillFxPlayer::controlCount()
{
    return ControlCount();
}

void SkillFxPlayer::OnDestroy()
{
    // Every routine of the player ends with it; the instances go with the scene.
    std::vector<int> ids;
    // The ids are copied first because StopNow erases from controlObjects_, which would break a
    // loop over the map itself.
    for (const auto& [id, control] : controlObjects_) ids.push_back(id);
    for (int id : ids) StopNow(id, true);
}

engine::Camera* SkillFxPlayer::gameOverlayCamera() const
{
    return gameOverlayCamera_.Get();
}

std::string SkillFxPlayer::AssetPath(int identify)
{
    // At least four digits: 52 is "0052", 12345 stays as it is.
    std::string digits = std::to_string(identify);
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
    return "asset/skillfx/" + digits;
}

// ---------------------------------------------------------------- playback

int SkillFxPlayer::Play(int identify, Condition condition, std::shared_ptr<const SkillPrepareData> prepareData)
{
    // -1 means nothing was played; real ids come from ++ControlCount() and start at 1. The
    // overload that takes data directly does not ask about high performance mode.
    if (ClientPrefs::HighPerformanceMode() || !prepareData || identify <= 0 || !engine::Engine::Exists()) return -1;
    const std::string path = AssetPath(identify);

    auto pending = Preloads().find(path);
    if (pending != Preloads().end()) {
        // The request is copied out of the map so that the waiting routine holds its own pointer
        // even if a later Play erases the entry.
        QxAssetRequestPtr request = pending->second;
        if (request && !request->isDone()) {
            Initialize();
            SkillFxPlayer* player = instance();
            if (!player) return -1;
            // The id is returned before the data is loaded, so the caller can already stop the
            // playback; WaitForLoad checks Live after the wait and starts nothing for a stopped
            // id.
            const int id = ++ControlCount();
            player->controlObjects_.emplace(id, ControlObject::Create());
            player->StartRoutine(player->WaitForLoad(id, std::move(request), condition, std::move(prepareData), path));
            return id;
        }
        // A finished or null request is no longer needed here, as the load below fetches the asset
        // by its path.
        Preloads().erase(pending);
    }

    std::shared_ptr<SkillFxAsset> asset = QxAssetManager::Instance()->LoadObject<SkillFxAsset>(path);
    if (!asset) return -1;
    // The two failures are kept apart: a missing asset returns -1 silently, while an asset without
    // data is logged with its error text.
    if (!asset->data) {
        Log::Warn("the effect data {0} cannot be read: {1}", path, asset->error);
        return -1;
    }
    Initialize();
    SkillFxPlayer* player = instance();
    if (!player) return -1;
    const int id = ++ControlCount();
    // The record must exist before PlayCondition runs, because the routines started there check
    // the id with Live and add their instances to this record.
    player->controlObjects_.emplace(id, ControlObject::Create());
    player->PlayCondition(id, asset->data, condition, prepareData, path);
    return id;
}

int SkillFxPlayer::Play(std::shared_ptr<const SkillFxData> data, Condition condition,
                        std::shared_ptr<const SkillPrepareData> prepareData)
{
    // Data in hand needs no path and no look at the preloads. The text passed as the asset name
    // shows up in warnings about missing templates.
    if (!prepareData || !data || !engine::Engine::Exists()) return -1;
    Initialize();
    SkillFxPlayer* player = instance();
    if (!player) return -1;
    const int id = ++ControlCount();
    player->controlObjects_.emplace(id, ControlObject::Create());
    player->PlayCondition(id, data, condition, prepareData, "(data in hand)");
    return id;
}

engine::Routine SkillFxPlayer::WaitForLoad(int controlId, QxAssetRequestPtr request, Condition condition,
                                           std::shared_ptr<const SkillPrepareData> prepareData, std::string assetName)
{
    // Polls once a frame. The request and the prepared data are parameters by value, so the
    // routine keeps them alive through the wait.
    while (!request->isDone()) {
        co_await engine::NextFrame{};
    }
    if (!Live(controlId)) co_return;
    std::shared_ptr<SkillFxAsset> asset = request->GetAsset<SkillFxAsset>();
    if (!asset) co_return;
    if (!asset->data) {
        Log::Warn("the effect data {0} cannot be read: {1}", assetName, asset->error);
        co_return;
    }
    PlayCondition(controlId, asset->data, condition, prepareData, assetName);
}

bool SkillFxPlayer::DisplayTrack(const SkillFxData::BaseTrack& track, const SkillPrepareData& prepareData)
{
    // A disabled track stays hidden even in a replay; past that test a replay ignores the display
    // scope. Otherwise the local player's team or id is compared with the caster's, and a value
    // outside the three cases hides the track.
    if (!track.enabled) return false;
    if (BattleSceneServices::ReplayMode()) return true;
    switch (track.displayScope) {
    case SkillFxData::DisplayScope::All:
        return true;
    case SkillFxData::DisplayScope::CasterTeam:
        return BattleGlobal::Instance().MyPlayerTeamID() == prepareData.ownTeamID;
    case SkillFxData::DisplayScope::CasterOnly:
        return BattleGlobal::Instance().MyPlayerID() == prepareData.ownPlayerID;
    }
    return false;
}

void SkillFxPlayer::PlayCondition(int controlId, const std::shared_ptr<const SkillFxData>& data, Condition condition,
                                  const std::shared_ptr<const SkillPrepareData>& prepareData, std::string_view assetName)
{
    // Start and Hit select their own part of the data. For another condition the pointer stays
    // null and nothing is played.
    const SkillFxData::Condition* part = nullptr;
    if (condition == SkillFx::Start) {
        part = &data->start;
    } else if (condition == SkillFx::Hit) {
        part = &data->hit;
    }
    if (!part) return;
    for (const SkillFxData::EffectTrack& track : part->effects) {
        if (!DisplayTrack(track, *prepareData)) continue;
        std::shared_ptr<engine::ObjectTemplate> prefab =
            track.prefab.empty() ? nullptr : QxAssetManager::Instance()->LoadObject<engine::ObjectTemplate>(track.prefab);
        if (!prefab) {
            // A missing template costs just its own track; the loop goes on with the next one.
            Log::Warn("{0}: the track \"{1}\" has no template ({2}) and is skipped", assetName, track.name,
                      track.prefab);
            continue;
        }
        // The routine gets a raw pointer into the track list, so data travels along as the owner
        // that keeps the list alive during the waits.
        StartRoutine(PlayEffect(controlId, data, &track, std::move(prefab), prepareData));
    }
    for (const SkillFxData::AudioTrack& track : part->audios) {
        if (!DisplayTrack(track, *prepareData)) continue;
        StartRoutine(PlayAudio(controlId, data, &track, prepareData));
    }
}

engine::Routine SkillFxPlayer::Scheduled(int controlId, double seconds, std::function<void()> place)
{
    // The callback is stored for the whole wait, so it must hold by value whatever it needs. Live
    // is tested afterwards because the playback may have been stopped in between.
    co_await engine::WaitForSeconds(seconds);
    if (Live(controlId)) place();
}

engine::Routine SkillFxPlayer::PlayEffect(int controlId, std::shared_ptr<const SkillFxData> owner,
                                          const SkillFxData::EffectTrack* trackPtr,
                                          std::shared_ptr<const engine::ObjectTemplate> prefab,
                                          std::shared_ptr<const SkillPrepareData> prepareData)
{
    // These references stay valid across the waits because owner and prepareData are the
    // coroutine's own parameters and hold the objects behind them.
    const SkillFxData::EffectTrack& track = *trackPtr;
    const SkillPrepareData& data = *prepareData;
    // A negative delay selects the global one: -1 with a globalDelay of 0.3 waits 0.3 seconds,
    // while 0 stays 0.
    co_await engine::WaitForSeconds(track.delay < 0.0f ? data.globalDelay : track.delay);
    if (!Live(controlId)) co_return;
    const int templateId = TemplateId(prefab);
    const bool moves = track.motion == Motion::Move || track.motion == Motion::Jump;
    // The step between instances follows the same rule. The branches below test d > 0, so a global
    // step of 0 or less places the series without spacing.
    const float d = track.incrementDelay < 0.0f ? data.globalIncrementDelay : track.incrementDelay;
    // Places now, or after `after` seconds if the playback still runs then.
    auto placeAfter = [&](double after, const Placement& row) {
        if (after <= 0.0) {
            Place(controlId, track, prefab, templateId, data, row);
            return;
        }
        // The lambda copies the row and the shared pointers because this coroutine can finish
        // before the delay is over, and references to its locals would then dangle.
        StartRoutine(Scheduled(controlId, after, [this, controlId, owner, prefab, prepareData, trackPtr, templateId, row] {
            Place(controlId, *trackPtr, prefab, templateId, *prepareData, row);
        }));
    };

    switch (track.location) {
    case Location::Caster: {
        Placement row;
        row.name = track.name;
        // The caster case sets no end, so Move and Jump tracks stay where they are placed, and a
        // Parent track can attach to the hard point's transform.
        row.start = data.caster.GetPosition(track.hardPoint);
        row.parent = data.caster.GetTransform(track.hardPoint);
        row.rulePosition = data.caster.position;
        Place(controlId, track, prefab, templateId, data, row);
        co_return;
    }
    case Location::GroundCenter: {
        Placement row;
        row.name = track.name;
        // A moving track travels from the caster to the centre. With DistanceFromGroundCenter it
        // starts at the centre itself, as a still one does.
        row.start = moves && track.incrementDelayType != IncrementDelayType::DistanceFromGroundCenter
                        ? data.caster.position
                        : data.position;
        row.end = data.position;
        row.rulePosition = row.start;
        Place(controlId, track, prefab, templateId, data, row);
        co_return;
    }
    case Location::DistanceToGroundCenter: {
        const glm::vec3 from = FlatPosition(data.caster.position, track.depth);
        const glm::vec3 to = FlatPosition(data.position, track.depth);
        // There is one instance at the caster and one for each started unit of distance: a length
        // of 3.4 gives n = 4 and five instances, at ratios 0, 0.25, 0.5, 0.75 and 1. The length is
        // measured between flattened positions, while the points on the line come from the raw
        // ones.
        const float length = glm::length(to - from);
        const int n = static_cast<int>(std::ceil(length));
        // Caster and centre in one place: one instance, at the caster.
        const int last = std::max(n, 0);
        for (int i = 0; i <= last; ++i) {
            if (!Live(controlId)) co_return;
            // n is 0 when both points coincide, and the test avoids dividing 0 by 0.
            const float ratio = n > 0 ? static_cast<float>(i) / static_cast<float>(n) : 0.0f;
            Placement row;
            row.name = track.name;
            const glm::vec3 along = data.caster.position + (data.position - data.caster.position) * ratio;
            row.start = moves && track.incrementDelayType != IncrementDelayType::DistanceFromGroundCenter
                            ? data.caster.position
                            : along;
            row.end = data.position;
            row.rulePosition = row.start;
            // With d = 0.1 and a length of 3.4, default spacing places the five instances at about
            // 0, 0.1, 0.2, 0.3 and 0.4 seconds, waiting here between them. The distance kinds use
            // d * ratio * length instead, which puts the last one at 0.34 seconds and queues them
            // without holding up this loop.
            if (d > 0.0f && track.incrementDelayType == IncrementDelayType::Default) {
                Place(controlId, track, prefab, templateId, data, row);
                co_await engine::WaitForSeconds(d);
            } else {
                // Both distance kinds count along the line from the caster.
                placeAfter(d > 0.0f ? static_cast<double>(d) * ratio * length : 0.0, row);
            }
        }
        co_return;
    }
    case Location::Target:
        // A chain over targets is a single instance that visits them in turn, so it leaves before
        // the loop that makes one per target.
        if (moves && track.moveChain) {
            PlaceMoveChain(controlId, owner, track, prefab, templateId, data);
            co_return;
        }
        [[fallthrough]];
    case Location::GroundGrid:
    case Location::GroundGridExceptCaster:
    case Location::GroundGridExceptCenter:
    case Location::HurtPosition:
        break;
    }

    // Series over targets, ground cells or hurt cells.
    const bool targets = track.location == Location::Target;
    // For a Target track this still binds to positions, but the loop then takes its count and
    // points from the targets and does not read it.
    const std::vector<glm::vec3>& cells = track.location == Location::HurtPosition ? data.hurtPositions : data.positions;
    const std::size_t count = targets ? data.targets.size() : cells.size();
    const glm::vec3 casterRoot = data.caster.GetPosition(HardPointLocation::Root);
    for (std::size_t i = 0; i < count; ++i) {
        if (!Live(controlId)) co_return;
        const glm::vec3 point = targets ? data.targets[i].position : cells[i];
        if (track.location == Location::GroundGridExceptCaster) {
            // A squared length below 0.01 means closer than 0.1 units, so small differences in
            // position still count as the caster's own cell. A skipped cell costs no waiting time
            // but leaves a gap in the numbered names.
            const glm::vec3 off = point - casterRoot;
            if (glm::dot(off, off) < 0.01f) continue;
        }
        if (track.location == Location::GroundGridExceptCenter) {
            const glm::vec3 off = point - data.position;
            if (glm::dot(off, off) < 0.01f) continue;
        }
        Placement row;
        row.name = IndexedName(track.name, i);
        row.targetIndex = static_cast<int>(i);
        if (targets) {
            const HardPoints& target = data.targets[i];
            // A mover leaves from the caster's hard point and heads for the target's plain
            // position, while a still instance sits on the target's own hard point.
            if (moves) {
                row.start = data.caster.GetPosition(track.hardPoint);
                row.end = target.position;
                row.parent = data.caster.GetTransform(track.hardPoint);
                row.faceAlongMove = true;
            } else {
                row.start = target.GetPosition(track.hardPoint);
                row.parent = target.GetTransform(track.hardPoint);
            }
            row.rulePosition = target.position;
        } else {
            row.start = point;
            if (moves) {
                row.start = track.incrementDelayType == IncrementDelayType::DistanceFromGroundCenter ? data.position
                                                                                                   : data.caster.position;
                // Chained cells are separate instances that each cover one leg: the one for index
                // 2 starts at cell 1. Index 0 keeps the start chosen above. The previous cell is
                // used even if the tests above skipped it, and jumps do not chain here.
                if (track.motion == Motion::Move && track.moveChain && i > 0) row.start = cells[i - 1];
                row.faceAlongMove = true;
            }
            row.end = point;
            row.rulePosition = row.start;
            row.targetIndex = 0;
        }
        if (d > 0.0f && track.incrementDelayType == IncrementDelayType::Default) {
            Place(controlId, track, prefab, templateId, data, row);
            co_await engine::WaitForSeconds(d);
        } else if (d > 0.0f) {
            // Distance becomes delay: a cell at a GetDistance of 3 with d = 0.1 is placed after
            // 0.3 seconds. Cells equally far from the chosen origin therefore appear together.
            const glm::vec3 from =
                track.incrementDelayType == IncrementDelayType::DistanceFromCaster ? data.caster.position : data.position;
            placeAfter(static_cast<double>(d) * SkillFxUtility::GetDistance(from, point), row);
        } else {
            placeAfter(0.0, row);
        }
    }
}

void SkillFxPlayer::Place(int controlId, const SkillFxData::EffectTrack& track,
                          const std::shared_ptr<const engine::ObjectTemplate>& prefab, int templateId,
                          const SkillPrepareData& data, const Placement& row)
{
    // Placements can come from the series loop or from a delayed callback, so the id is tested
    // once more before an instance is taken.
    if (!Live(controlId)) return;
    float duration = track.duration < 0.0f ? data.globalDuration : track.duration;
    glm::quat rotation = DetermineRotation(track.rotationMode, data, row.rulePosition, row.parent, row.targetIndex);
    // The path direction replaces the rule for Move alone; a jump keeps the rule's rotation. The
    // unflattened points will do because Facing ignores y.
    if (track.motion == Motion::Move && row.faceAlongMove && row.end) rotation = Facing(row.start, *row.end);
    const glm::vec3 start = FlatPosition(row.start, track.depth);
    // Forced removal travels in the object's name: ForceTag is appended there, and
    // ReleaseToPoolDelay looks for it to skip the wait for particles.
    GameObject* obj = GetObjectFromPool(controlId, prefab, row.name, start, rotation,
                                        track.forceDel ? ForceTag : std::string_view());
    if (!obj) return;
    switch (track.motion) {
    case Motion::Static:
        break;
    case Motion::Parent:
        if (row.parent && !row.end) ParentConstraint(*obj, row.parent, track.depth);
        break;
    case Motion::Move:
        if (row.end) {
            // Both ends are flattened. In the top and bottom bands height is linear in z, so the
            // straight path between them stays within its band.
            StartRoutine(MoveEffect(controlId, templateId, obj, start, FlatPosition(*row.end, track.depth), duration,
                                    track.speed));
        }
        break;
    case Motion::Jump:
        if (row.end) {
            // JumpEffect may work the time out from the speed, so its result replaces duration and
            // the give-back is timed to the landing. An instant landing returns 0, which keeps the
            // instance until a stop unless an overrider gives a time.
            duration = JumpEffect(controlId, templateId, *obj, start, FlatPosition(*row.end, track.depth), duration,
                                  track.speed, track.rotationMode == RotationMode::FaceTowardGroundCenter);
        }
        break;
    }
    // A move driven by speed arrives here with a negative duration, which sets no timer;
    // MoveEffect gives the instance back on arrival.
    DetermineRelease(controlId, templateId, *obj, duration);
}

void SkillFxPlayer::PlaceMoveChain(int controlId, const std::shared_ptr<const SkillFxData>& owner,
                                   const SkillFxData::EffectTrack& track,
                                   const std::shared_ptr<const engine::ObjectTemplate>& prefab, int templateId,
                                   const SkillPrepareData& data)
{
    const float duration = track.duration < 0.0f ? data.globalDuration : track.duration;
    const std::size_t n = data.targets.size();
    const glm::vec3 start = data.caster.GetPosition(track.hardPoint);
    // With no targets the rotation rule reads the caster instead. The chain then holds a single
    // point, so the queue has no leg to run.
    const glm::vec3 rulePosition = n > 0 ? data.targets[0].position : data.caster.position;
    Transform* parent = n > 0 ? data.targets[0].root.Get() : data.caster.root.Get();
    const glm::quat rotation = DetermineRotation(track.rotationMode, data, rulePosition, parent, 0);
    GameObject* obj = GetObjectFromPool(controlId, prefab, track.name + "MoveChain", FlatPosition(start, track.depth),
                                        rotation, track.forceDel ? ForceTag : std::string_view());
    if (!obj) return;
    // Every leg's points are taken now: the caster, then each target in turn.
    std::vector<glm::vec3> points;
    points.push_back(FlatPosition(start, track.depth));
    for (const HardPoints& target : data.targets) points.push_back(FlatPosition(target.GetPosition(track.hardPoint), track.depth));
    // The queue keeps a pointer to the track, so owner is passed along to hold the data it lies
    // in.
    StartRoutine(MoveChainQueue(controlId, templateId, obj, &track, std::move(points), duration, owner));
    // There are n legs, so n + 1 durations leave one spare after the last arrival: 3 targets at
    // 0.5 seconds move for about 1.5 and the release waits 2.0. A negative duration stays negative
    // and sets no timer.
    DetermineRelease(controlId, templateId, *obj, static_cast<float>(n + 1) * duration);
}

engine::Routine SkillFxPlayer::MoveChainQueue(int controlId, int templateId, Ref<GameObject> obj,
                                              const SkillFxData::EffectTrack* track, std::vector<glm::vec3> legs,
                                              float duration, std::shared_ptr<const SkillFxData> owner)
{
    // Point 0 is the caster, so leg i runs from point i - 1 to point i. The loop awaits a leg
    // before going on, which keeps two legs from writing the position at once.
    for (std::size_t i = 1; i < legs.size(); ++i) {
        // A chain whose instance went back (its id stopped) moves no further.
        if (!obj.Get() || !Owns(controlId, obj.Get())) co_return;
        if (track->motion == Motion::Jump) {
            GameObject* instance = obj.Get();
            const glm::vec3 from = legs[i - 1];
            const glm::vec3 to = legs[i];
            const bool look = track->rotationMode == RotationMode::FaceTowardGroundCenter;
            // Bound outside the co_await: g++ 12 destroys a closure made inside
            // its operand twice.
            std::function<float()> jump = [=] {
                return JumpEffect(controlId, templateId, *instance, from, to, duration, track->speed, look);
            };
            co_await WaitForAction(std::move(jump));
        } else {
            co_await MoveEffect(controlId, templateId, obj, legs[i - 1], legs[i], duration, track->speed);
        }
    }
}

engine::Routine SkillFxPlayer::PlayAudio(int controlId, std::shared_ptr<const SkillFxData> owner,
                                         const SkillFxData::AudioTrack* trackPtr,
                                         std::shared_ptr<const SkillPrepareData> prepareData)
{
    const SkillFxData::AudioTrack& track = *trackPtr;
    const SkillPrepareData& data = *prepareData;
    if (track.audioId.empty()) co_return;
    // The delay is used as it stands; unlike for effects, a negative value does not select the
    // global delay.
    co_await engine::WaitForSeconds(track.delay);
    if (!Live(controlId)) co_return;
    // audioPlayer comes first and audioPlayer1 serves when it is empty. If both are empty, the
    // series still runs through its waits without a sound.
    const SkillPrepareData::SoundPlayer& sound = data.audioPlayer ? data.audioPlayer : data.audioPlayer1;
    std::size_t calls = 0;
    switch (track.location) {
    case Location::Caster:
    case Location::GroundCenter:
        calls = 1;
        break;
    case Location::Target:
        calls = data.targets.size();
        break;
    case Location::GroundGrid:
    case Location::GroundGridExceptCaster:
    case Location::GroundGridExceptCenter:
        calls = data.positions.size();
        break;
    // These two kinds leave calls at 0, so the track stays silent.
    case Location::DistanceToGroundCenter:
    case Location::HurtPosition:
        break;
    }
    for (std::size_t i = 0; i < calls; ++i) {
        // A series whose playback was stopped makes no further sound.
        if (!Live(controlId)) co_return;
        if (sound) sound(track.audioId, track.volume);
        // A positive step is used as it is, and -1 or less selects the global step. Between those
        // there is no wait: -0.5 over three targets makes three calls in a row.
        if (track.incrementDelay > 0.0f) {
            co_await engine::WaitForSeconds(track.incrementDelay);
        } else if (track.incrementDelay <= -1.0f) {
            co_await engine::WaitForSeconds(data.globalIncrementDelay);
        }
    }
}

void SkillFxPlayer::DetermineRelease(int controlId, int templateId, GameObject& obj, float duration)
{
    // The overrider has the last word over the track, global and jump durations. It can time an
    // instance that would have been kept, or with 0 keep one that would have been timed.
    if (const SkillFxDurationOverrider* overrider = obj.GetComponent<SkillFxDurationOverrider>()) {
        duration = overrider->duration;
    }
    auto found = controlObjects_.find(controlId);
    if (found == controlObjects_.end()) return;
    ControlObject& control = found->second;
    if (duration > 0.0f) {
        // The instance is recorded before its release is requested. If the player cannot run
        // routines, ReleaseToPool gives it back at once, and Released must find the entry to drop
        // it.
        control.effects.emplace_back(&obj);
        control.effectsTransform.emplace_back(&obj.GetTransform());
        ReleaseToPool(controlId, templateId, &obj, duration);
    } else {
        // Kept instances get no timer; StopNow gives them back, or their own move does on arrival.
        control.effectsUndead.emplace_back(&obj);
        control.effectsUndeadTransform.emplace_back(&obj.GetTransform());
    }
}

// ---------------------------------------------------------------- stopping

void SkillFxPlayer::ControlObject::Destroy(int controlId) const
{
    // The loop runs over a copy because an immediate release goes through Drop, which would edit
    // this very list if the method were called on the record in the map.
    const std::vector<Ref<GameObject>> instances = effects;
    // No template id is known here, so this overload finds the pool by object. With an active
    // player, zero seconds still goes through the release routine, which lets the particles run
    // out unless the name carries ForceTag.
    for (const Ref<GameObject>& instance : instances) ReleaseToPool(controlId, instance.Get(), 0.0f);
    for (const Ref<GameObject>& source : audioSources) engine::Object::Destroy(source.Get());
}

void SkillFxPlayer::ControlObject::DestroyUndead(int controlId) const
{
    const std::vector<Ref<GameObject>> instances = effectsUndead;
    for (const Ref<GameObject>& instance : instances) ReleaseToPool(controlId, instance.Get(), 0.0f);
    for (const Ref<GameObject>& source : audioSourcesUndead) engine::Object::Destroy(source.Get());
}

void SkillFxPlayer::ControlObject::Drop(const GameObject* instance)
{
    // Both pairs of lists are searched, so callers need not know whether the instance was timed or
    // kept.
    Forget(effects, effectsTransform, instance);
    Forget(effectsUndead, effectsUndeadTransform, instance);
}

void SkillFxPlayer::StopNow(int controlId, bool includeAutoDestroyed)
{
    auto found = controlObjects_.find(controlId);
    if (found == controlObjects_.end()) return;
    // Releases can edit the record in the map while this runs, so the work is done on a copy, and
    // the erase below is by key.
    const ControlObject control = found->second;
    // Without the flag, timed instances play out their time. Their release routines check the pool
    // slot, not this record, so they still go back after the erase.
    if (includeAutoDestroyed) control.Destroy(controlId);
    control.DestroyUndead(controlId);
    controlObjects_.erase(controlId);
}

void SkillFxPlayer::Stop(int controlId, bool includeAutoDestroyed)
{
    Initialize();
    if (SkillFxPlayer* player = instance()) player->StopNow(controlId, includeAutoDestroyed);
}

void SkillFxPlayer::StopOnCondition(int controlId, SkillFx::StopTest stopCondition)
{
    Initialize();
    SkillFxPlayer* player = instance();
    if (!player || !stopCondition || !player->Live(controlId)) return;
    // The first test runs right away, so a condition that already holds stops the playback without
    // waiting for a poll.
    if (stopCondition()) {
        player->StopNow(controlId, true);
        return;
    }
    player->StartRoutine(player->PollStop(controlId, std::move(stopCondition)));
}

engine::Routine SkillFxPlayer::PollStop(int controlId, SkillFx::StopTest stopCondition)
{
    // StopConditionPoll seconds pass between tests, so the stop can lag the condition by about
    // that much. The loop also ends if the playback was stopped elsewhere; StopNow then finds no
    // record and returns.
    while (Live(controlId) && !stopCondition()) {
        co_await engine::WaitForSeconds(StopConditionPoll);
    }
    StopNow(controlId, true);
}

void SkillFxPlayer::StopAll(bool includeAutoDestroyed)
{
    Initialize();
    SkillFxPlayer* player = instance();
    if (!player) return;
    // The ids are gathered first because Stop erases records from the map.
    std::vector<int> ids;
    for (const auto& [id, control] : player->controlObjects_) ids.push_back(id);
    for (int id : ids) Stop(id, includeAutoDestroyed);
}

Transform* SkillFxPlayer::FindControlledTransform(int controlId, const SkillFx::TransformMatch& match)
{
    SkillFxPlayer* player = instance();
    if (!player || !match) return nullptr;
    auto found = player->controlObjects_.find(controlId);
    if (found == player->controlObjects_.end()) return nullptr;
    // Timed instances are searched before kept ones, and the first match in placement order wins.
    // Handles that no longer resolve are passed over.
    for (const auto* list : {&found->second.effectsTransform, &found->second.effectsUndeadTransform}) {
        for (const Ref<Transform>& transform : *list) {
            if (Transform* candidate = transform.Get(); candidate && match(*candidate)) return candidate;
        }
    }
    return nullptr;
}

Transform* SkillFxPlayer::FindControlledTransform(int controlId, std::string_view effectName)
{
    // Part of a name is enough: "Spark" finds "Spark0003(SkillFx)", and an empty name matches the
    // first living instance. The view can be captured because the search is over before this call
    // returns.
    return FindControlledTransform(controlId, [effectName](const Transform& transform) {
        return transform.GetGameObject().Name().find(effectName) != std::string::npos;
    });
}

void SkillFxPlayer::PreloadAssets(int identify)
{
    Initialize();
    if (!engine::Engine::Exists()) return;
    const std::string path = AssetPath(identify);
    QxAssetRequestPtr request = QxAssetManager::Instance()->PreloadObject<SkillFxAsset>(path, PreloadTtl);
    // A request that is already done is not listed, since Play can then load the asset by path. An
    // unfinished one replaces an earlier entry for the same path.
    if (request && !request->isDone()) {
        Preloads()[path] = std::move(request);
    }
}

// ---------------------------------------------------------------- pool

int SkillFxPlayer::TemplateId(const std::shared_ptr<const engine::ObjectTemplate>& prefab)
{
    // Numbers start at 1, which leaves 0 for a fresh map entry and -1 for the unknown template in
    // ReleaseToPoolDelay.
    static int next = 0;
    auto& ids = TemplateIds();
    TemplateKey& key = ids[prefab.get()];
    // An expired source means the template once at this address is gone and another now lives
    // there. It gets a new number, so it cannot receive instances from the old one's pool.
    if (key.id == 0 || key.source.expired()) {
        key.source = prefab;
        key.id = ++next;
    }
    return key.id;
}

SkillFxPlayer::Pool::Pool(std::shared_ptr<const engine::ObjectTemplate> source) : source(std::move(source)) {}

void SkillFxPlayer::Pool::Park(GameObject& go) const
{
    // An idle object moves under the player, off the target it may have been attached to. If there
    // is no player it keeps its parent.
    if (Transform* parking = cachedTransform()) go.GetTransform().SetParent(parking, true);
    // The scale is written after the change of parent, so the parked object holds the template's
    // scale whatever its last use did to it.
    go.GetTransform().SetLocalScale(localScale);
    go.SetActive(false);
}

GameObject* SkillFxPlayer::Pool::Get(int controlId, glm::vec3 position, glm::quat rotation)
{
    for (std::size_t i = 0; i < used.size(); ++i) {
        // A value of 0 or more is the control id that holds the slot; -1 marks it idle.
        if (used[i] >= 0) continue;
        GameObject* go = gameObjects[i].Get();
        if (!go || go->IsDestroying()) continue;  // destroyed while idle: never handed out again
        Transform& transform = go->GetTransform();
        // Place, rotation and scale are set before SetActive, so the object wakes up where it
        // belongs and not at its last position.
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        transform.SetLocalScale(localScale);
        go->SetActive(true);
        Replay(*go);
        used[i] = controlId;
        return go;
    }
    // With no idle slot to reuse, the pool grows by one instance. Slots are not removed by these
    // methods, so an index stays good.
    GameObject* go = source->Instantiate(cachedTransform());
    if (!go) return nullptr;
    // Both values are read from the first instance before anything changes it. The scale resets
    // later reuses, and the layer remembers where the template belongs after instances have been
    // moved to the overlay.
    if (!known) {
        layer = go->Layer();
        localScale = go->GetTransform().LocalScale();
        known = true;
    }
    go->GetTransform().SetPosition(position);
    go->GetTransform().SetRotation(rotation);
    // The three vectors grow together, because one index addresses the same instance in each.
    gameObjects.emplace_back(go);
    transforms.emplace_back(&go->GetTransform());
    used.push_back(controlId);
    return go;
}

int SkillFxPlayer::Pool::SlotOf(const GameObject* go) const
{
    for (std::size_t i = 0; i < gameObjects.size(); ++i) {
        // Null must be turned away by the caller, as ReleaseTo and Owns do: the handle of a
        // destroyed object may also read as null and would match.
        if (gameObjects[i].Get() == go) return static_cast<int>(i);
    }
    return -1;
}

bool SkillFxPlayer::Pool::Release(int controlId, GameObject* go)
{
    const int slot = SlotOf(go);
    // A different id means the slot is idle or has passed to another playback, so a late release
    // changes nothing: a slot held by 8 refuses a release for 7.
    if (slot < 0 || used[static_cast<std::size_t>(slot)] != controlId) return false;
    used[static_cast<std::size_t>(slot)] = -1;
    // The slot is freed even when the object is being destroyed; there is then nothing to park,
    // and Get passes over it.
    if (go && !go->IsDestroying()) Park(*go);
    return true;
}

bool SkillFxPlayer::Pool::ForceRelease(GameObject* go)
{
    // Unlike Release, this does not ask who holds the slot. An object that was already idle is
    // simply parked again.
    const int slot = SlotOf(go);
    if (slot < 0) return false;
    used[static_cast<std::size_t>(slot)] = -1;
    if (go && !go->IsDestroying()) Park(*go);
    return true;
}

bool SkillFxPlayer::EnablePool()
{
    Initialize();
    SkillFxPlayer* player = instance();
    // Reports true when no player can be made, for instance without an engine.
    return player ? player->enablePool_ : true;
}

void SkillFxPlayer::SetEnablePool(bool enable)
{
    Initialize();
    // The setting is stored on the player, so it ends with that player.
    if (SkillFxPlayer* player = instance()) player->enablePool_ = enable;
}

GameObject* SkillFxPlayer::GetObjectFromPool(int controlId, const std::shared_ptr<const engine::ObjectTemplate>& prefab,
                                             std::string_view name, glm::vec3 position, glm::quat rotation,
                                             std::string_view tag)
{
    if (!prefab) return nullptr;
    Initialize();
    SkillFxPlayer* player = instance();
    if (!player) return nullptr;
    GameObject* go = nullptr;
    int layer = 0;
    if (player->enablePool_) {
        const int templateId = TemplateId(prefab);
        auto found = player->objectPool_.find(templateId);
        // The pool is created at the first request for its template and keeps the template as the
        // source for further instances.
        if (found == player->objectPool_.end()) found = player->objectPool_.emplace(templateId, Pool(prefab)).first;
        go = found->second.Get(controlId, position, rotation);
        // The pool's recorded layer is used because a reused object may already sit on the overlay
        // layer, which would hide that its template belongs to UiLayer.
        layer = found->second.layer;
    } else {
        // An instance made here has no pool slot, so Owns and ReleaseTo handle it by the
        // enablePool_ flag.
        go = prefab->Instantiate(nullptr);
        if (go) {
            layer = go->Layer();
            go->GetTransform().SetPosition(position);
            go->GetTransform().SetRotation(rotation);
        }
    }
    if (!go) return nullptr;
    // The name is rebuilt at each hand-out because a pooled object still carries its last one.
    // "Spark0003" becomes "Spark0003(SkillFx)", with the tag in brackets behind it when one is
    // given.
    std::string full(name);
    full += tag.empty() ? "(SkillFx)" : "(SkillFx)[" + std::string(tag) + "]";
    go->SetName(std::move(full));
    if (layer == UiLayer) {
        player->GenerateGameOverlayCamera();
        ApplyLayer(*go, gameOverlayLayer);
    }
    return go;
}

SkillFxPlayer::Pool* SkillFxPlayer::PoolOf(const GameObject* go)
{
    // Walks the pools until one has a slot for the object. A release that knows the template id
    // looks in the map directly instead.
    for (auto& [id, pool] : objectPool_) {
        if (pool.SlotOf(go) >= 0) return &pool;
    }
    return nullptr;
}

bool SkillFxPlayer::Owns(int controlId, const GameObject* obj) const
{
    if (!obj) return false;
    for (const auto& [id, pool] : objectPool_) {
        // The pool that has the object decides by the id in its slot. After a release that id is
        // -1, so routines left over from the old playback find they no longer own the instance and
        // end.
        const int slot = pool.SlotOf(obj);
        if (slot >= 0) return pool.used[static_cast<std::size_t>(slot)] == controlId;
    }
    // An instance made with pooling off belongs to its playback until destroyed.
    return !enablePool_ && !obj->IsDestroying();
}

void SkillFxPlayer::Released(int controlId, GameObject* go)
{
    // A delayed release can come after StopNow has erased the record; there is then nothing left
    // to drop.
    auto found = controlObjects_.find(controlId);
    if (found != controlObjects_.end()) found->second.Drop(go);
}

void SkillFxPlayer::ReleaseTo(int controlId, GameObject* obj, const std::function<Pool*(SkillFxPlayer&)>& poolOf)
{
    SkillFxPlayer* player = instance();
    if (!obj) return;
    // With pooling off, or with no player, the object is destroyed. The record is cleared first,
    // while its handles still lead to the object that Drop compares with.
    if (!player || !player->enablePool_) {
        if (player) player->Released(controlId, obj);
        engine::Object::Destroy(obj);
        return;
    }
    // The record changes only after the pool has accepted the release, so a refused one leaves the
    // bookkeeping as it was.
    if (Pool* pool = poolOf(*player); pool && pool->Release(controlId, obj)) player->Released(controlId, obj);
}

void SkillFxPlayer::ReleaseToPool(int controlId, GameObject* obj)
{
    ReleaseTo(controlId, obj, [obj](SkillFxPlayer& player) { return player.PoolOf(obj); });
}

void SkillFxPlayer::ReleaseToPool(int controlId, int templateId, GameObject* obj)
{
    ReleaseTo(controlId, obj, [templateId](SkillFxPlayer& player) -> Pool* {
        // Uses find and not the index operator, so an unknown id adds no pool; the null result
        // makes the release do nothing.
        auto found = player.objectPool_.find(templateId);
        return found == player.objectPool_.end() ? nullptr : &found->second;
    });
}

void SkillFxPlayer::ReleaseToPool(int controlId, int templateId, GameObject* obj, float afterSeconds)
{
    SkillFxPlayer* player = instance();
    if (!obj) return;
    // A routine needs an active player. Without one the give-back happens now, skipping both the
    // time and the wait for particles.
    if (!player || !player->IsActiveAndEnabled()) {
        ReleaseToPool(controlId, templateId, obj);
        return;
    }
    player->StartRoutine(player->ReleaseToPoolDelay(controlId, templateId, obj, afterSeconds));
}

void SkillFxPlayer::ReleaseToPool(int controlId, GameObject* obj, float afterSeconds)
{
    SkillFxPlayer* player = instance();
    if (!obj) return;
    if (!player || !player->IsActiveAndEnabled()) {
        ReleaseToPool(controlId, obj);
        return;
    }
    // -1 tells the routine that the template is unknown, so it finds the pool by object.
    player->StartRoutine(player->ReleaseToPoolDelay(controlId, -1, obj, afterSeconds));
}

void SkillFxPlayer::ForceReleaseToPool(GameObject* obj)
{
    SkillFxPlayer* player = instance();
    // Without a player this does nothing, whereas ReleaseTo destroys the object in that case.
    if (!obj || !player) return;
    if (!player->enablePool_) {
        engine::Object::Destroy(obj);
        return;
    }
    if (Pool* pool = player->PoolOf(obj)) {
        const int slot = pool->SlotOf(obj);
        // The holder is read before ForceRelease overwrites it with -1, since it names the record
        // to update. An idle slot has no such record.
        const int owner = pool->used[static_cast<std::size_t>(slot)];
        if (pool->ForceRelease(obj) && owner >= 0) player->Released(owner, obj);
    }
}

engine::Routine SkillFxPlayer::ReleaseToPoolDelay(int controlId, int templateId, Ref<GameObject> obj, float afterSeconds)
{
    auto giveBack = [controlId, templateId](GameObject* instance) {
        if (templateId >= 0) {
            ReleaseToPool(controlId, templateId, instance);
        } else {
            ReleaseToPool(controlId, instance);
        }
    };
    co_await engine::WaitForSeconds(afterSeconds);
    GameObject* instance = obj.Get();
    // Gone, or handed to a later playback meanwhile: not ours to touch.
    if (!instance || instance->IsDestroying() || !Owns(controlId, instance)) co_return;
    // Tagged instances go back as soon as their time is up, even with particles still alive.
    if (instance->Name().find(ForceTag) != std::string::npos) {
        giveBack(instance);
        co_return;
    }
    std::vector<Ref<engine::ParticleSystem>> systems;
    for (engine::ParticleSystem* system : instance->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        // Stopping comes before the poll: a system that keeps emitting would stay alive, and the
        // loop below would not end.
        system->Stop(false, false);
        systems.emplace_back(system);
    }
    for (;;) {
        co_await engine::WaitForSeconds(ParticlePoll);
        instance = obj.Get();
        // Ownership is tested again after the poll's wait, because a forced release may have
        // handed the instance to another playback.
        if (!instance || instance->IsDestroying() || !Owns(controlId, instance)) co_return;
        // A destroyed system counts as finished. Without particle systems the list is empty,
        // all_of is true, and the instance goes back at the first poll.
        const bool done = std::all_of(systems.begin(), systems.end(), [](const Ref<engine::ParticleSystem>& system) {
            const engine::ParticleSystem* live = system.Get();
            return !live || live->IsDestroying() || !live->IsAlive(true);
        });
        if (done) {
            giveBack(instance);
            co_return;
        }
    }
}

// ---------------------------------------------------------------- layers

void SkillFxPlayer::ApplyLayer(GameObject& go, int layer)
{
    SkillFx::ApplyLayer(go, layer);
}

void SkillFxPlayer::ApplyOverlayLayer(GameObject& go)
{
    Initialize();
    // The layer below is applied even when no player or matching camera was found to copy.
    if (SkillFxPlayer* player = instance()) player->GenerateGameOverlayCamera();
    ApplyLayer(go, gameOverlayLayer);
}

void SkillFxPlayer::GenerateGameOverlayCamera()
{
    // A living overlay camera is reused. When no camera matches below, nothing is made and a later
    // call tries again.
    if (gameOverlayCamera_.Get()) return;
    for (engine::Camera* camera : engine::Camera::AllCameras()) {
        const GameObject& object = camera->GetGameObject();
        // Looks for an active orthographic main camera. The name test keeps an overlay camera from
        // being copied in turn.
        if (!camera->IsActiveAndEnabled() || object.Layer() != MainCameraLayer || !object.CompareTag("MainCamera") ||
            !camera->Orthographic() || object.Name() == OverlayCameraName) {
            continue;
        }
        GameObject* overlay = GameObject::Create(std::string(OverlayCameraName));
        overlay->GetTransform().SetPosition(camera->GetTransform().Position());
        overlay->GetTransform().SetRotation(camera->GetTransform().Rotation());
        overlay->GetTransform().SetLocalScale(camera->GetTransform().LossyScale());
        engine::Camera* copy = overlay->AddComponent<engine::Camera>();
        copy->CopyFrom(*camera);
        // Depth and mask are set after CopyFrom so that these values stand. The mask has a single
        // bit set, so this camera draws just the overlay layer; a layer of 5 would give 32.
        copy->SetDepth(2.0f);
        copy->SetCullingMask(1u << gameOverlayLayer);
        gameOverlayCamera_ = copy;
        // The first match is enough, and leaving here also ends the walk over the camera list now
        // that a camera has been added.
        return;
    }
}

// ---------------------------------------------------------------- placement rules

glm::vec3 SkillFxPlayer::FlatPosition(glm::vec3 pos, Depth depth)
{
    switch (depth) {
    case Depth::None:
        return pos;
    case Depth::MostTop:
        // The incoming y is dropped. With heightTop at 8, a z of 5 gives a height of 8.5, so
        // instances in a band are also layered by z.
        return {pos.x, heightTop + 0.1f * pos.z, pos.z};
    case Depth::MostBottom:
        return {pos.x, heightBottom + 0.1f * pos.z, pos.z};
    }
    return pos;
}

glm::quat SkillFxPlayer::Facing(glm::vec3 from, glm::vec3 to)
{
    // Turns about the vertical axis only, with +z as zero yaw: a target one unit along +x gives
    // atan2(1, 0), or 90 degrees. Points with the same x and z have no direction and give
    // Identity.
    const float dx = to.x - from.x;
    const float dz = to.z - from.z;
    if (dx == 0.0f && dz == 0.0f) return Identity;
    const float yaw = static_cast<float>(std::atan2(static_cast<double>(dx), static_cast<double>(dz)) * 180.0 /
                                         3.14159265358979323846);
    return Transform::EulerToRotation(glm::vec3(0.0f, yaw, 0.0f));
}

glm::quat SkillFxPlayer::DetermineRotation(RotationMode mode, const SkillPrepareData& prepareData, glm::vec3 position,
                                           Transform* parent, int targetId)
{
    // The count is made signed so that count - 1 is -1 for an empty target list and does not wrap
    // around; the next-target test then fails as it should.
    const auto count = static_cast<int>(prepareData.targets.size());
    switch (mode) {
    case RotationMode::Default:
        return prepareData.rotation;
    case RotationMode::Identity:
        return Identity;
    case RotationMode::Parent:
        return parent && !parent->IsDestroying() ? parent->Rotation() : Identity;
    case RotationMode::FaceTowardGroundCenter:
        return SkillFxUtility::GetRotation(position, prepareData.position);
    case RotationMode::FaceTowardCaster:
        return SkillFxUtility::GetRotation(position, prepareData.caster.position);
    case RotationMode::FaceTowardPrevTarget:
        // Index 2 faces target 1. Index 0 has no predecessor and faces the caster, which started
        // the series.
        if (targetId >= 1 && targetId - 1 < count) {
            return SkillFxUtility::GetRotation(position, prepareData.targets[static_cast<std::size_t>(targetId - 1)].position);
        }
        if (targetId == 0) return SkillFxUtility::GetRotation(position, prepareData.caster.position);
        return Identity;
    case RotationMode::FaceTowardNextTarget:
        // The last target has no successor and falls to Identity: with three targets, indices 0
        // and 1 pass this test.
        if (targetId >= 0 && targetId < count - 1) {
            return SkillFxUtility::GetRotation(position, prepareData.targets[static_cast<std::size_t>(targetId + 1)].position);
        }
        return Identity;
    case RotationMode::RandomY:
        return Transform::EulerToRotation(glm::vec3(0.0f, engine::RandomSource::Shared().Value() * 360.0f, 0.0f));
    }
    return Identity;
}

void SkillFxPlayer::ParentConstraint(GameObject& obj, Transform* parent, Depth depth)
{
    if (!parent || parent->IsDestroying()) return;
    // The object is inactive while its parent and position change, so it becomes active again at
    // the new place. The parent's flattened position replaces the one given at creation.
    obj.SetActive(false);
    obj.GetTransform().SetParent(parent, true);
    obj.GetTransform().SetPosition(FlatPosition(parent->Position(), depth));
    obj.SetActive(true);
}

engine::Routine SkillFxPlayer::MoveEffect(int controlId, int templateId, Ref<GameObject> obj, glm::vec3 from,
                                          glm::vec3 to, float duration, float speed)
{
    SkillFxPlayer* player = instance();
    // Another playback's instance is never moved by this one.
    auto ours = [player, controlId](const GameObject* go) {
        // The check covers destruction and reuse: a pool slot can have passed to another playback
        // while this routine waited for a frame.
        return go && !go->IsDestroying() && (!player || player->Owns(controlId, go));
    };
    // A negative duration with a speed moves by distance per frame. The direction is fixed at the
    // start, and it is zero when both points coincide, which avoids normalizing a zero vector.
    if (duration < 0.0f && speed > 0.0f) {
        const glm::vec3 line = to - from;
        const glm::vec3 direction = glm::length(line) > 0.0f ? glm::normalize(line) : glm::vec3(0.0f);
        for (;;) {
            GameObject* go = obj.Get();
            if (!ours(go)) co_return;
            Transform& transform = go->GetTransform();
            transform.SetPosition(transform.Position() + direction * engine::Time::DeltaTime() * speed);
            const glm::vec3 rel = transform.Position() - to;
            // Ends within 0.1 units of the goal, or once the goal lies behind the instance. The
            // second test catches a long frame: facing +z with the goal at 10, a step to 10.5
            // gives a dot product of 0.5.
            if (glm::dot(rel, rel) < 0.01f || glm::dot(rel, transform.Forward()) > 0.0f) {
                ReleaseToPool(controlId, templateId, go, 0.0f);
                co_return;
            }
            co_await engine::NextFrame{};
        }
    }
    if (duration < 0.0f) {
        // Neither a time nor a speed: it stays where it was placed.
        co_return;
    }
    const double begin = engine::Time::GameTime();
    for (;;) {
        GameObject* go = obj.Get();
        if (!ours(go)) co_return;
        // Progress comes from game time, not from a count of frames: for a 2 second move from 0 to
        // 10, t is 0.25 after half a second and the position is 2.5.
        const double t = duration > 0.0f ? (engine::Time::GameTime() - begin) / duration : 0.0;
        if (t > 1.0) co_return;
        const float f = static_cast<float>(std::clamp(t, 0.0, 1.0));
        go->GetTransform().SetPosition(from + (to - from) * f);
        if (duration <= 0.0f) co_return;
        co_await engine::NextFrame{};
    }
}

float SkillFxPlayer::JumpEffect(int controlId, int templateId, GameObject& obj, glm::vec3 from, glm::vec3 to,
                                float duration, float speed, bool lookRotation)
{
    (void)templateId;
    Transform& transform = obj.GetTransform();
    if (duration <= 0.0f) {
        if (speed <= 0.0f) {
            // No time and no speed to take it there: it lands at once.
            transform.SetPosition(to);
            return 0.0f;
        }
        // A GetDistance of 6 at speed 3 gives 2 seconds. A distance of 0 gives 0, which the next
        // test turns into an immediate landing.
        duration = SkillFxUtility::GetDistance(from, to) * (1.0f / speed);
    }
    transform.SetPosition(from);
    if (duration <= 0.0f) {
        transform.SetPosition(to);
        return 0.0f;
    }
    Ref<GameObject> handle(&obj);
    SkillFxPlayer* player = instance();
    // Passed to the tweens as their guard. It turns false once the object is gone or its slot
    // belongs to another playback, so an old jump does not steer a reused instance.
    auto alive = [handle, player, controlId] {
        const GameObject* go = handle.Get();
        return go && !go->IsDestroying() && (!player || player->Owns(controlId, go));
    };
    auto axis = [handle](int index) {
        return [handle, index] {
            const GameObject* go = handle.Get();
            return go ? go->GetTransform().Position()[index] : 0.0f;
        };
    };
    auto setAxis = [handle](int index) {
        return [handle, index](const float& value) {
            if (GameObject* go = handle.Get()) {
                // Reads the position afresh and changes one component, because the x and z tweens
                // run side by side and writing a whole stored position would undo the other's
                // step.
                glm::vec3 p = go->GetTransform().Position();
                p[index] = value;
                go->GetTransform().SetPosition(p);
            }
        };
    };
    engine::TweenManager& tweens = engine::TweenManager::Default();
    int xEase = engine::TweenEase::Unset;
    int zEase = engine::TweenEase::Unset;
    // The easing depends on the direction in z: x is eased when going up, z when coming down, and
    // a level jump gets a smooth x with the bump below.
    if (to.z > from.z) {
        xEase = engine::Ease::OutQuart;
    } else if (to.z < from.z) {
        zEase = engine::Ease::OutQuart;
    } else {
        xEase = engine::Ease::InOutSine;
    }
    auto x = tweens.To<float>(axis(0), setAxis(0), to.x, duration);
    x->SetEase(xEase).SetGuard(alive).SetTarget(&obj);
    if (lookRotation) {
        x->OnUpdate([handle, to] {
            if (GameObject* go = handle.Get()) {
                // The turn stops within 0.1 units of the landing point, where the remaining vector
                // is too short to give a steady direction.
                const glm::vec3 ahead = to - go->GetTransform().Position();
                if (glm::dot(ahead, ahead) > 0.01f) go->GetTransform().LookAt(go->GetTransform().Position() + ahead);
            }
        });
    }
    if (to.z != from.z) {
        tweens.To<float>(axis(2), setAxis(2), to.z, duration)->SetEase(zEase).SetGuard(alive).SetTarget(&obj);
    } else {
        // A level jump has no z travel, so z is pushed out by 0.5 and brought back, each in half
        // the time: a 2 second jump spends 1 second each way. The sign flips for an upside-down
        // board.
        const float bump = BattleGlobal::Instance().IsUpsideDown() ? -0.5f : 0.5f;
        const float half = duration / 2.0f;
        auto up = tweens.To<float>(axis(2), setAxis(2), to.z + bump, half);
        up->SetGuard(alive).SetTarget(&obj);
        auto down = setAxis(2);
        up->OnComplete([handle, to, half, alive, axis, down] {
            // The second half is created when the first completes, and the instance may have been
            // lost by then.
            if (!alive()) return;
            engine::TweenManager::Default()
                .To<float>(axis(2), down, to.z, half)
                ->SetGuard(alive)
                .SetTarget(handle.Get());
        });
    }
    // Returned at once while the tweens still run; the caller uses it to time the release or the
    // next leg.
    return duration;
}

engine::Routine SkillFxPlayer::WaitForAction(std::function<float()> act)
{
    // The action runs when this routine does, not when it is created, so a chained jump starts
    // from its leg's turn and the wait lasts as long as that jump takes.
    const float seconds = act();
    co_await engine::WaitForSeconds(seconds);
}

} // namespace game
