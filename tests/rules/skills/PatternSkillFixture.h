#pragma once

#include <functional>
#include <map>
#include <memory>

#include <gtest/gtest.h>

#include "SkillFixture.h"
#include "rules/skills/SkillAction.h"
#include "rules/skills/SkillSlot.h"

namespace game::testing {

// A battle on the sample design data with one caster on team 1 at (2,2);
// uses of its skills run on the board's processor, stepped by the test.
class PatternSkillFixture : public ::testing::Test, protected SkillFixture {
protected:
    static void SetUpTestSuite() { LoadSampleData(); }
    static void TearDownTestSuite() { UnloadSampleData(); }

    // Puts the sample skill into the caster's slot and queues one use at the cell.
    std::shared_ptr<SkillAction> Use(int skillID, MapVector at, int slotIndex = 1)
    {
        SkillSlot* slot = skills.GetOwnSkill(slotIndex);
        if (!slot || slot->orgSkillID() != skillID) {
            slot = skills.SetOwnSkill(slotIndex, skillID);
        }
        EXPECT_NE(slot, nullptr) << "sample skill " << skillID;
        if (!slot) {
            return nullptr;
        }
        std::shared_ptr<SkillAction> use = slot->GetAction();
        use->SetPos(at);
        caster.AddExclusiveAction(use);
        return use;
    }

    int RunToIdle(int most = 300)
    {
        int steps = 0;
        while (!factory.processor().isIdle() && steps < most) {
            Tick();
            ++steps;
        }
        return steps;
    }

    // Steps until idle; for every watched unit, the step (from 1) in which
    // its hit points first fell, -1 when they never did.
    std::map<const CharObject*, int> StepsOfHits(const std::vector<CharObject*>& watched, int most = 300)
    {
        std::map<const CharObject*, int> hit;
        std::map<const CharObject*, int> before;
        for (CharObject* unit : watched) {
            hit[unit] = -1;
            before[unit] = unit->hpBase();
        }
        for (int step = 1; step <= most && !factory.processor().isIdle(); ++step) {
            Tick();
            for (CharObject* unit : watched) {
                if (hit[unit] < 0 && unit->hpBase() < before[unit]) {
                    hit[unit] = step;
                }
            }
        }
        return hit;
    }

    CharObject& caster = Unit({2, 2}, 1);
    UnitSkills& skills = Skills(caster);
};

} // namespace game::testing
