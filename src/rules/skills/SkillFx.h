#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

struct SkillPrepareData;

// The skill effects as the battle plays them. The effects subsystem installs
// its player (`SetInstance`); without one (the servers' checks, tests of the
// rules alone) nothing plays, which changes nothing that decides the battle.
// Effects are presentation only: they read the prepared data and never touch
// battle state or the battle's generator.
class SkillFx {
public:
    // The two parts of an effect; the numbers are stored in effect data.
    enum Condition { Start = 0, Hit = 1 };
    using ConditionType = Condition;
    using StopTest = std::function<bool()>;
    using TransformMatch = std::function<bool(const engine::Transform&)>;
    // The layer drawn above the board and the UI by the overlay camera.
    static constexpr int OverlayLayer = 7;

    virtual ~SkillFx() = default;

    static SkillFx* Instance();
    static void SetInstance(SkillFx* fx);

    // Plays one part of the effect of a skill row's SkillEffect; the control
    // id of the playback, or -1 when nothing plays (no effect id, no effect
    // data, the high-performance setting, no player installed). The player
    // keeps the prepared data for as long as the playback reads it.
    static int Play(int identify, Condition condition, std::shared_ptr<const SkillPrepareData> prepareData);
    // Ends a playback: with `includeAutoDestroyed` every instance goes back,
    // else only those that have no time of their own. -1 does nothing.
    static void Stop(int controlId, bool includeAutoDestroyed);
    // Ends a playback once the test turns true (looked at every 0.05 s).
    static void StopOnCondition(int controlId, StopTest stopCondition);
    static void StopAll(bool includeAutoDestroyed);
    // An instance of a playback whose object name contains `effectName`
    // (e.g. the line "fxline" that a skill then drives), or none.
    static engine::Transform* FindControlledTransform(int controlId, std::string_view effectName);
    static engine::Transform* FindControlledTransform(int controlId, const TransformMatch& match);
    // Starts loading a skill's effect data ahead of its first use.
    static void PreloadAssets(int identify);
    // Puts an object and all its descendants, inactive ones included, on a
    // layer; the overlay form uses the layer drawn above the board and the UI.
    static void ApplyLayer(engine::GameObject& object, int layer);
    static void ApplyOverlayLayer(engine::GameObject& object);

protected:
    // The player's side. Only V_Play must be given; a player that keeps no
    // playbacks (a recorder) can leave the rest as they are.
    virtual int V_Play(int identify, Condition condition, std::shared_ptr<const SkillPrepareData> prepareData) = 0;
    virtual void V_Stop(int /*controlId*/, bool /*includeAutoDestroyed*/) {}
    virtual void V_StopOnCondition(int /*controlId*/, StopTest /*stopCondition*/) {}
    virtual void V_StopAll(bool /*includeAutoDestroyed*/) {}
    virtual engine::Transform* V_FindControlledTransform(int /*controlId*/, const TransformMatch& /*match*/)
    {
        return nullptr;
    }
    virtual void V_PreloadAssets(int /*identify*/) {}
    virtual void V_ApplyOverlayLayer(engine::GameObject& object);

private:
    static SkillFx* instance_;
};

} // namespace game
