/*
 * Checks the player's skill list: which table rows become records, how a skill message switches
 * their states, and what Clear leaves behind. The first test builds its own ManagerSkill from the
 * rows installed by the fixture, while the second uses the shared instance, because
 * PlayerApply::Skills works on that one.
 */
#include "player/equip/ManagerSkill.h"

#include "design/SkillDataPacket.h"
#include "player/equip/EquipApply.h"
#include "player/equip/HeroFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

class ManagerSkillTest : public testing::HeroTest {
protected:
    ManagerSkillTest()
    {
        std::vector<SkillGameData> rows;
        // Id 31 lies just past the limit of 30 and must not become a record; the missing 4 shows
        // that gaps are allowed.
        for (int id : {1, 2, 3, 5, 31}) {
            SkillGameData row;
            row.id = id;
            row.Name = testing_support::HeldText("Skill " + std::to_string(id));
            rows.push_back(row);
        }
        Install<SkillDataPacket>(rows);
    }
};

TEST_F(ManagerSkillTest, ThePlayerSkillsAreTheRowsUpToThirty)
{
    ManagerSkill skills;
    std::vector<int> ids;
    for (const SingleSkill& skill : skills.GetList()) {
        ids.push_back(skill.SkillID);
        EXPECT_FALSE(skill.State);
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(skills.GetItem(5)->SkillName(), "Skill 5");
    // The name is looked up by id in the table, so a skill without a row gets a substitute text.
    EXPECT_EQ(SingleSkill(12, false).SkillName(), "no data 12");
    const std::vector<std::string> terms{"ill 3"};
    EXPECT_TRUE(skills.GetItem(3)->IsMatch(terms));
    EXPECT_FALSE(skills.GetItem(2)->IsMatch(terms));
}

TEST_F(ManagerSkillTest, TheSkillMessageSetsStatesAndClearKeepsTheRecords)
{
    ManagerSkill& skills = ManagerSkill::Instance();
    // The instance outlives single tests, so states are reset before the message is applied.
    skills.Clear();
    // Entries apply in order: skill 5 is switched on by 1 and off again by 0. Any non-zero number
    // switches on, as the 3 does for skill 2.
    const std::vector<PlayerApply::SkillState> states{{5, false, 1}, {5, false, 0}, {2, false, 3}, {40, false, 1}, {3, true, 1}};
    PlayerApply::Skills(states);
    EXPECT_FALSE(skills.GetItem(5)->State) << "the later record holds";
    EXPECT_TRUE(skills.GetItem(2)->State);
    ASSERT_NE(skills.GetItem(40), nullptr) << "an unknown id is added";
    EXPECT_TRUE(skills.GetItem(40)->State);
    EXPECT_FALSE(skills.GetItem(3)->State) << "a removal changes nothing";
    EXPECT_TRUE(PlayerGlobal::Instance()->IsServerModuleTouched(eServerModule::Skill, 0));
    const auto count = skills.GetList().size();
    skills.Clear();
    EXPECT_EQ(skills.GetList().size(), count);
    EXPECT_FALSE(skills.GetItem(40)->State);
    // A null record is refused with false.
    EXPECT_FALSE(skills.AddItem(nullptr));
}

} // namespace
} // namespace game
