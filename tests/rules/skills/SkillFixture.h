#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "rules/board/BoardFixture.h"
#include "rules/board/DesignRows.h"
#include "rules/skills/UnitSkills.h"
#include "core/Random.h"
#include "design/SkillDataPacket.h"

namespace game::testing {

// A board with skill rows loaded, units that hold skill slots, and a count of
// the battle generator's draws.
class SkillFixture : public BoardFixture {
public:
    explicit SkillFixture(int seed = 1234) : BoardFixture(seed), seed_(seed) {}

    // A skill row aimed at enemy units next to the user, hitting one cell.
    static SkillGameData Row(int id)
    {
        SkillGameData row;
        row.id = id;
        row.UseRange = GRID_TYPE::PLUS;
        row.Distance = 1;
        row.MiniDistance = 1;
        row.Target = TARGET_TYPE::HERO | TARGET_TYPE::MINION;
        row.Team = TEAM_TYPE::ENEMY;
        row.FireRange = GRID_TYPE::NONE;
        row.AffectTarget = TARGET_TYPE::HERO | TARGET_TYPE::MINION;
        row.AffectTeam = TEAM_TYPE::ENEMY;
        return row;
    }

    void LoadRows(std::vector<SkillGameData> rows) { skillRows_.emplace(std::move(rows)); }

    // Loads the sample design data the build makes, every table of it.
    static void LoadSampleData();
    static void UnloadSampleData();
    // A copy of a sample skill row; the test fails when it is missing.
    static SkillGameData SampleRow(int id);

    // Fresh slots for a unit, which keeps them.
    UnitSkills& Skills(CharObject& unit)
    {
        unit.SetSkillSlots(std::make_unique<UnitSkills>(&unit));
        return *UnitSkills::Of(unit);
    }

    CharObject& Unit(MapVector pos, int team = 1, int volume = 1, int dataID = 0)
    {
        CharObject& unit = BoardFixture::Unit(pos, team, volume, dataID);
        unit.Stats().hp = 100;
        unit.Stats().maxHp = 100;
        return unit;
    }

    // Steps of the battle generator since the fixture was made, or since
    // the last call.
    int DrawsSinceLastLook()
    {
        QxRandom::Random replay(0);
        replay = lastSeen_ ? *lastSeen_ : QxRandom::Random(seed_);
        int draws = 0;
        while (replay.State() != scene.random.State() && draws < 1000) {
            replay.Next();
            ++draws;
        }
        lastSeen_ = scene.random;
        return draws;
    }

    // One step of the board's processor in a new battle frame.
    void Tick()
    {
        factory.processor().Update();
    }

private:
    int seed_;
    std::optional<QxRandom::Random> lastSeen_;
    std::optional<DesignRows<SkillDataPacket>> skillRows_;
};

} // namespace game::testing
