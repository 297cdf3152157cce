#pragma once

namespace game {

struct SkillPrepareData;

// The skill effects as the battle plays them. The effects subsystem installs
// its player; a battle without one (headless runs, the servers' checks) plays
// nothing, which changes nothing that decides the battle.
class SkillFx {
public:
    enum Condition { Start = 0, Hit = 1 };

    virtual ~SkillFx() = default;

    static SkillFx* Instance();
    static void SetInstance(SkillFx* fx);

    // Plays one part of the effect of a skill row's SkillEffect; the control
    // id of the playback, or -1 when nothing plays (no effect id, no effect
    // data, the low-performance setting, no player installed).
    static int Play(int identify, Condition condition, const SkillPrepareData* prepareData);

protected:
    virtual int V_Play(int identify, Condition condition, const SkillPrepareData* prepareData) = 0;

private:
    static SkillFx* instance_;
};

} // namespace game
