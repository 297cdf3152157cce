#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "SkillFixture.h"
#include "rules/skills/SkillAction.h"
#include "rules/skills/SkillFx.h"
#include "rules/skills/SkillLogicRegistry.h"

namespace game::testing {

// The usable cells of a range, in its order.
inline std::vector<MapVector> Usable(const std::vector<MapNode>& nodes)
{
    std::vector<MapVector> cells;
    for (const MapNode& node : nodes) {
        if (node.isSkillUseable) {
            cells.push_back(node.position);
        }
    }
    return cells;
}

inline bool Holds(const std::vector<MapNode>& nodes, MapVector cell)
{
    return std::any_of(nodes.begin(), nodes.end(), [cell](const MapNode& node) { return node.position == cell; });
}

// The effect phases a use plays, each with the processor step it came in.
class EffectLog : public SkillFx {
public:
    EffectLog() { SetInstance(this); }
    ~EffectLog() override { SetInstance(nullptr); }
    EffectLog(const EffectLog&) = delete;
    EffectLog& operator=(const EffectLog&) = delete;

    // "S@1 H@9": Start in step 1, Hit in step 9.
    std::string Phases() const { return phases_.empty() ? phases_ : phases_.substr(1); }
    int step = 0;

protected:
    int V_Play(int /*identify*/, Condition condition, std::shared_ptr<const SkillPrepareData> /*data*/) override
    {
        phases_ += (condition == Start ? " S@" : " H@") + std::to_string(step);
        return ++plays;
    }
    void V_StopOnCondition(int controlId, StopTest stopCondition) override
    {
        stops.push_back({controlId, std::move(stopCondition)});
    }

public:
    // The playbacks handed out (their ids count up from 1) and the stop
    // conditions handed in.
    int plays = 0;
    struct StopRequest {
        int controlId;
        StopTest test;
    };
    std::vector<StopRequest> stops;

private:
    std::string phases_;
};

// A board with the sample design data and a caster on team 1 at (2, 2);
// uses of numbered skill classes are made by the registry from rows that
// tests adjust, and run on the board's processor frame by frame.
class SkillClassFixture : public ::testing::Test, protected SkillFixture {
protected:
    static void SetUpTestSuite() { LoadSampleData(); }
    static void TearDownTestSuite() { UnloadSampleData(); }

    // A sample row that affects heroes and minions of the other side.
    static SkillGameData EnemyRow(int id)
    {
        SkillGameData row = SampleRow(id);
        row.AffectTarget = TARGET_TYPE::HERO | TARGET_TYPE::MINION;
        row.AffectTeam = TEAM_TYPE::ENEMY;
        return row;
    }

    // A use of the row's class, as slot 1 of the caster would make it,
    // aimed at the cell; not yet started.
    std::shared_ptr<SkillAction> Prepare(const SkillGameData& row, MapVector at)
    {
        rows_.push_back(std::make_unique<SkillGameData>(row));
        std::shared_ptr<SkillAction> use = SkillLogicRegistry::Create(row.SkillLogic, &caster);
        EXPECT_NE(use, nullptr) << "skill class " << row.SkillLogic;
        if (use) {
            use->SetSkillData(rows_.back().get());
            use->indexInChar = 1;
            use->SetPos(at);
        }
        return use;
    }

    // Starts the use on the caster.
    std::shared_ptr<SkillAction> Cast(const SkillGameData& row, MapVector at)
    {
        std::shared_ptr<SkillAction> use = Prepare(row, at);
        if (use) {
            caster.AddExclusiveAction(use);
        }
        return use;
    }

    // Steps the processor until it is idle; the steps taken.
    int RunToIdle()
    {
        int steps = 0;
        while (!factory.processor().isIdle() && steps < 400) {
            Tick();
            ++steps;
        }
        return steps;
    }

    // The processor step, counted from 1, in which the unit first lost hit
    // points; -1 when it never did.
    int StepOfFirstHit(const CharObject& unit)
    {
        const int before = unit.hpBase();
        for (int step = 1; step <= 400 && !factory.processor().isIdle(); ++step) {
            Tick();
            if (unit.hpBase() != before) {
                return step;
            }
        }
        return -1;
    }

    CharObject& caster = Unit({2, 2}, 1);

private:
    std::vector<std::unique_ptr<SkillGameData>> rows_;
};

} // namespace game::testing
