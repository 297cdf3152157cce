// The sample design data as the build makes it (content/design/en): every
// table loads without a fault, and the rows that battles link together exist.
#include "design/AIStateDataPacket.h"
#include "design/AudioDataPacket.h"
#include "design/BuffDataPacket.h"
#include "design/DesignAssetSource.h"
#include "support/DesignSource.h"
#include "design/DesignTestSupport.h"
#include "design/EffectDataPacket.h"
#include "design/GameData.h"
#include "design/GameDataInternal.h"
#include "design/GameDef.h"
#include "design/HeadWeaponDataPacket.h"
#include "design/HeroDataPacket.h"
#include "design/MapEventDataPacket.h"
#include "design/ModelDataPacket.h"
#include "design/MonsterDataPacket.h"
#include "design/NodeaiDataPacket.h"
#include "design/SkillDataPacket.h"
#include "design/SkinDataPacket.h"
#include "design/StageDataPacket.h"
#include "design/TutorialDataPacket.h"
#include "design/UseNumDataPacket.h"
#include "design/WeaponDataPacket.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {

using namespace game;

class SampleDataTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testing_support::installBuiltResources();
        design_test::LogCapture log;
        GameDataInternal::Instance().LoadDesignDataFromAsset("en");
        GameData::Instance().LoadDesignDataFromBundle("en");
        loadErrors() = log.Errors();
    }
    static void TearDownTestSuite() { DesignAssetSource::SetCurrent(nullptr); }
    static std::vector<std::string>& loadErrors() {
        static std::vector<std::string> errors;
        return errors;
    }
    GameData& data = GameData::Instance();

    void ExpectSkill(int id, const std::string& where) const {
        if (id > 0) { EXPECT_NE(data.GetSkillData(id), nullptr) << where << " names skill " << id; }
    }
    void ExpectBuff(int id, const std::string& where) const {
        if (id > 0) { EXPECT_NE(data.GetBuffData(id), nullptr) << where << " names buff " << id; }
    }
};

TEST_F(SampleDataTest, EveryTableLoadsWithoutAFault) {
    EXPECT_TRUE(loadErrors().empty()) << loadErrors().front();
    for (const auto& define : GameData::Instance().DesignTables()) SCOPED_TRACE(define.dataType);
    EXPECT_NE(SkillDataPacket::Instance(), nullptr);
    EXPECT_NE(UseNumDataPacket::Instance(), nullptr);
}

TEST_F(SampleDataTest, TheStartUpTextsAreBuiltIn) {
    for (int id : {1, 2, 3, 4, 5, 6, 7, 11, 12}) EXPECT_FALSE(GameDataInternal::GetSystemString(id).empty()) << id;
    EXPECT_NE(GameDataInternal::GetSystemString(7, 42).find("42"), std::string::npos);
    EXPECT_NE(GameDataInternal::GetSystemString(6, 0.5f, "1 MB", "2 MB").find("50"), std::string::npos);
}

TEST_F(SampleDataTest, HeroesHaveSkinsUnitsAndSkills) {
    const auto* heroes = HeroDataPacket::Instance();
    ASSERT_NE(heroes, nullptr);
    EXPECT_GE(heroes->DataList.size(), 6u);
    const auto* skins = SkinDataPacket::Instance();
    for (const auto& hero : heroes->DataList) {
        const SkinGameData* skin = skins->GetHeroSkin(hero.id, 0);
        ASSERT_NE(skin, nullptr) << "hero " << hero.id;
        const MonsterGameData* unit = data.GetMonsterData(skin->MonsterID);
        ASSERT_NE(unit, nullptr) << "skin " << skin->id;
        EXPECT_EQ(unit->chartype, TARGET_TYPE::HERO);
        EXPECT_GT(unit->AttackSkill, 0);
        EXPECT_GT(unit->PSkill[0], 0);
        EXPECT_GE(std::count_if(unit->Skill.begin(), unit->Skill.end(), [](int s) { return s > 0; }), 3);
    }
    ASSERT_NE(skins->GetHeroSkin(2, 1), nullptr);
    EXPECT_NE(data.GetMonsterData(skins->GetHeroSkin(2, 1)->MonsterID), nullptr);
}

TEST_F(SampleDataTest, HeroRatingsNameTheRatingTitles) {
    // A rating r is titled by common string r + 13; 14 to 16 are the titles
    // (17 and on mean other things).
    for (const auto& hero : HeroDataPacket::Instance()->DataList) {
        for (int rating : {hero.Health, hero.AbilityPower, hero.AttackPower}) {
            EXPECT_GE(rating, 1) << "hero " << hero.id;
            EXPECT_LE(rating, 3) << "hero " << hero.id;
        }
    }
    EXPECT_EQ(data.GetClassString(1), GameData::GetCommonString(14));
}

TEST_F(SampleDataTest, UnitsNameOnlyRowsThatExist) {
    for (const auto& unit : MonsterDataPacket::Instance()->DataList) {
        const std::string where = "unit " + std::to_string(unit.id);
        ExpectSkill(unit.AttackSkill, where);
        for (int id : unit.PSkill) ExpectSkill(id, where);
        for (int id : unit.Skill) ExpectSkill(id, where);
        for (int id : unit.SSkill) ExpectSkill(id, where);
        for (int id : unit.residentBuff) ExpectBuff(id, where);
        for (int id : unit.default_equip) EXPECT_NE(data.GetWeaponsData(id), nullptr) << where;
        for (int id : {unit.modelid2d, unit.modelid3d, unit.borderid2d, unit.borderid})
            if (id > 0) { EXPECT_NE(data.GetModelData(id), nullptr) << where << " model " << id; }
        for (int id : unit.charsound)
            if (id > 0) { EXPECT_NE(data.GetAudioData(id), nullptr) << where << " sound " << id; }
        for (int id : {unit.diesprite, unit.intofx})
            if (id > 0) { EXPECT_NE(data.GetEffectData(id), nullptr) << where << " effect " << id; }
        if (unit.deadbody > 0) { EXPECT_NE(data.GetMonsterData(unit.deadbody), nullptr) << where; }
        const std::set<int> modes = {0, 4, 5, 6, 7, 9, 10, 11, 99};
        EXPECT_TRUE(modes.count(unit.aimode)) << where << " has computer-player mode " << unit.aimode;
        if (unit.aimode == 9 || unit.aimode == 10) {
            EXPECT_GT(unit.SimAI[0], 0) << where;
            for (int group : unit.SimAI)
                if (group > 0) { EXPECT_FALSE(NodeaiDataPacket::Instance()->GetAITable(group).empty()) << where << " group " << group; }
        }
        if (unit.aimode == 11) {
            for (int state : unit.SimAI) {
                if (state <= 0) continue;
                const AIStateGameData* row = data.GetAIStateData(state);
                ASSERT_NE(row, nullptr) << where;
                EXPECT_FALSE(NodeaiDataPacket::Instance()->GetAITable(row->actionValue).empty()) << where;
            }
        }
    }
}

TEST_F(SampleDataTest, TheUnitsTheBattleCodeNamesExist) {
    // Markers (1000 + volume), towers, gates, hideouts, the tutorial's units and the pick-up.
    for (int id : {1001, 1002, 2101, 2111, 2116, 1113, 1212, 2120, 4001, 4003, 602, 607, 6607})
        EXPECT_NE(data.GetMonsterData(id), nullptr) << id;
    EXPECT_EQ(data.GetMonsterData(2101)->chartype, TARGET_TYPE::TOWER);
    for (int logic : {10, 2101, 2111, 6607}) {
        const auto& units = MonsterDataPacket::Instance()->DataList;
        EXPECT_TRUE(std::any_of(units.begin(), units.end(), [&](const auto& u) { return u.logicid == logic; })) << logic;
    }
}

// The second lesson places its unit 2120 on its own side at the cell its
// last walk ends on: the hero must be able to stop there, and the minions'
// phase must not move it away.
TEST_F(SampleDataTest, TheSecondLessonsLastWalkCanEndOnItsWaypoint) {
    const MonsterGameData* waypoint = data.GetMonsterData(2120);
    ASSERT_NE(waypoint, nullptr);
    EXPECT_NE(waypoint->flag & MonsterGameData::FLAG_NO_COLLIDER, 0) << "a hero can stand on it";
    EXPECT_EQ(waypoint->flag & MonsterGameData::FLAG_CANT_PASS, 0);
    EXPECT_EQ(waypoint->chartype & (TARGET_TYPE::MINION | TARGET_TYPE::SKULL), 0) << "not a unit the minion phase moves";
    // The boss the adventure's stages spawn and watch for keeps its body.
    const MonsterGameData* titan = data.GetMonsterData(2122);
    ASSERT_NE(titan, nullptr);
    EXPECT_EQ(titan->flag & MonsterGameData::FLAG_NO_COLLIDER, 0);
}

// The third lesson has its hero 602 aim its first summoner skill, 9 (the
// summoner skills every lesson gives), during the computer's turn at a cell
// the lesson marks, and then use all three hero skills in one turn.
TEST_F(SampleDataTest, TheThirdLessonsSummonAndSkillsCanBeUsedWhereItAsks) {
    const MonsterGameData* hero = data.GetMonsterData(602);
    ASSERT_NE(hero, nullptr);
    const SkillGameData* summon = data.GetSkillData(9);
    ASSERT_NE(summon, nullptr);
    EXPECT_NE(summon->Release, RELEASE_TYPE::SELF) << "usable in the other side's turn";
    EXPECT_NE(summon->Release, RELEASE_TYPE::ENEMY) << "usable in the hero's own turn";
    // These ranges are cast at the button's press, with nothing to aim.
    for (int atOnce : {GRID_TYPE::SELF, GRID_TYPE::NONE, GRID_TYPE::LASTCASTER_POS, GRID_TYPE::LASTTARGET_POS}) {
        EXPECT_NE(summon->UseRange, atOnce);
    }
    EXPECT_EQ(summon->Team, TEAM_TYPE::CASTER) << "still a skill on the hero alone";

    const StageGameData* stage = data.GetStageData(63);
    ASSERT_NE(stage, nullptr);
    // The hero's mana in its first own turn: the stage's start and one
    // turn's income, within its cap, and what the lesson's weapons add.
    int mana = std::min(stage->mana + stage->inc_mana, stage->max_mana);
    for (int id : {9013, 5013}) {
        const WeaponGameData* weapon = data.GetWeaponsData(id);
        ASSERT_NE(weapon, nullptr) << id;
        mana += weapon->vMp;
    }
    int cost = 0;
    for (int k = 0; k < 3; ++k) {
        const SkillGameData* skill = data.GetSkillData(hero->Skill[k]);
        ASSERT_NE(skill, nullptr) << "skill " << k;
        cost += skill->NeedMp;
    }
    EXPECT_GE(mana, cost) << "the three skills of the lesson's one turn";
}

TEST_F(SampleDataTest, SkillsCoverEverySkillClassAndDamageLogic) {
    std::set<int> logics, damage;
    for (const auto& skill : SkillDataPacket::Instance()->DataList) {
        logics.insert(skill.SkillLogic);
        damage.insert(skill.DamageLogic);
        const std::string where = "skill " + std::to_string(skill.id);
        for (int id : skill.Buff) ExpectBuff(id, where);
        for (int id : skill.ShiftSkill) ExpectSkill(id, where);
        for (int id : skill.ChangeSkill) ExpectSkill(id, where);
        if (skill.SkillEffect > 0) { EXPECT_NE(data.GetEffectData(skill.SkillEffect), nullptr) << where; }
        if (skill.DamageLogic == 14) { EXPECT_NE(data.GetMonsterData(skill.SkillParam1), nullptr) << where; }
        if (skill.DamageLogic == 21) {
            EXPECT_NE(data.GetWeaponsData(skill.SkillParam1), nullptr) << where;
            EXPECT_NE(data.GetWeaponsData(skill.SkillParam2), nullptr) << where;
        }
        EXPECT_FALSE(data.GetSkillName(skill.id).empty());
    }
    for (int logic : {0, 16, 18, 211, 221, 310, 311, 521, 611, 631, 711, 731, 732, 733, 735, 736, 911, 931, 1031, 1331,
                      1711, 1911, 2031, 2032, 2211, 2221, 2231, 2411, 2412, 2603, 2604, 2631, 2831, 3511, 10001, 30001})
        EXPECT_TRUE(logics.count(logic)) << "no skill of class " << logic;
    for (int logic : {1, 2, 3, 6, 14, 15, 16, 18, 20, 21}) EXPECT_TRUE(damage.count(logic)) << "no damage logic " << logic;
    for (int id : {9, 15}) EXPECT_NE(data.GetSkillData(id), nullptr);
}

// The board searches a cast range without a facing, so the shapes that need
// one aim nowhere there; a fire range that needs one must be seen along a
// straight line from a cell off the caster's own.
TEST_F(SampleDataTest, SkillRangesAimWhereTheBoardCanSearch) {
    const std::set<int> facing = {1, 5, 11, 13};
    for (const auto& skill : SkillDataPacket::Instance()->DataList) {
        if (skill.SkillLogic == 611) continue;  // walks its own path for a use range
        const std::string where = "skill " + std::to_string(skill.id);
        EXPECT_FALSE(facing.count(skill.UseRange)) << where << " casts over range shape " << skill.UseRange;
        if (skill.FireRange == 5 || skill.FireRange == 11 || skill.FireRange == 13) {
            EXPECT_GE(skill.MiniDistance, 1) << where << " may aim at the caster's own cell";
            EXPECT_GT(skill.UseRange, 0) << where;
        }
        if (skill.FireRange == 5 || skill.FireRange == 13) {
            EXPECT_EQ(skill.UseRange, 2) << where << " may aim off the four straight lines";
        }
    }
}

// Units act in their own team's turn; a skill kept for the other teams'
// turns (a reaction) would never be cast by the unit that owns it.
TEST_F(SampleDataTest, UnitsCanCastTheirSkillsInTheirOwnTurn) {
    for (const auto& unit : MonsterDataPacket::Instance()->DataList) {
        for (int id : unit.Skill) {
            const SkillGameData* skill = id > 0 ? data.GetSkillData(id) : nullptr;
            if (skill) { EXPECT_NE(skill->Release, 2) << "unit " << unit.id << " skill " << id; }
        }
    }
}

// A heal restores what the row's damage fields add up to; a flat gift of
// hit points alone heals nothing.
TEST_F(SampleDataTest, HealsAndStrikesCarryAnAmount) {
    for (const auto& skill : SkillDataPacket::Instance()->DataList) {
        if (skill.DamageLogic != 1 && skill.DamageLogic != 2) continue;
        const int amount = skill.RealHurt + skill.PRealHurt + skill.VAttackDamage + skill.PAttackDamage +
                           skill.VMagicDamage + skill.PMagicDamage + skill.PHp + skill.PMaxHp + skill.PShield;
        EXPECT_GT(amount, 0) << "skill " << skill.id << " (damage logic " << skill.DamageLogic << ")";
    }
    for (int id : {2102, 2103, 2104, 2403, 3023}) {
        const SkillGameData* skill = data.GetSkillData(id);
        ASSERT_NE(skill, nullptr) << id;
        EXPECT_EQ(skill->AffectTarget & TARGET_TYPE::SPACE, 0) << "skill " << id << " strikes units, not ground";
        EXPECT_NE(skill->AffectTarget, 0) << id;
    }
}

TEST_F(SampleDataTest, TheBuffsTheBattleCodeNamesExist) {
    for (int id : {40, 41, 559, 1031, 1032}) EXPECT_NE(data.GetBuffData(id), nullptr) << id;
    EXPECT_TRUE(data.GetBuffData(559)->IsInvisible());
    EXPECT_TRUE(data.GetBuffData(1031)->IsReBornBuff());
    for (const auto& buff : BuffDataPacket::Instance()->DataList) ExpectSkill(buff.TriggerSkill, "buff " + std::to_string(buff.id));
}

TEST_F(SampleDataTest, EveryUseCountHasARowAndRevivesHaveAPrice) {
    for (int uses = 0; uses <= 50; ++uses) ASSERT_NE(UseNumDataPacket::Instance()->GetData(uses), nullptr) << uses;
    for (int type = 1; type < UseNumGameData::MAX_USETYPE_NUM; ++type)
        EXPECT_GE(GameData::GetUseNumValue(type, 0), 0) << "type " << type;
    EXPECT_GT(GameData::GetUseNumValue(26, 0), 0);
    EXPECT_LE(GameData::GetUseNumValue(26, 0), GameData::GetUseNumValue(26, 50));
}

TEST_F(SampleDataTest, WeaponsPrefixesAndUniqueVariantsFit) {
    for (int prefix = 1; prefix <= GameDef::WEAPON_PREFIX_NUM; ++prefix)
        EXPECT_NE(data.GetHeadWeaponsData(prefix), nullptr) << prefix;
    int uniques = 0;
    for (const auto& weapon : WeaponDataPacket::Instance()->DataList) {
        for (int part : weapon.Units) EXPECT_NE(data.GetWeaponsData(part), nullptr) << weapon.id;
        for (int id : weapon.Buff) ExpectBuff(id, "weapon " + std::to_string(weapon.id));
        if (weapon.Rarity != GameDef::WEAPON_RARITY_UNIQUE) continue;
        ++uniques;
        for (int k = 1; k <= 9; ++k) EXPECT_EQ(data.GetWeaponsData(weapon.id + k), nullptr) << weapon.id + k;
    }
    EXPECT_GE(uniques, 1);
    for (int id : {5013, 5055, 9013, 7002, 7014}) EXPECT_NE(data.GetWeaponsData(id), nullptr) << id;
}

// Replays a stage's script far enough to know which tags exist when a spawn uses them.
TEST_F(SampleDataTest, StagesAndTheirScriptsAreComplete) {
    const std::vector<int> ids = {2, 3, 61, 62, 63, 64, 65, 101, 102, 103, 104, 105, 106, 107, 108, 109};
    const std::set<int> laidOutBySetUp = {2, 61, 62, 63, 65};
    for (int id : ids) {
        SCOPED_TRACE("stage " + std::to_string(id));
        const StageGameData* stage = data.GetStageData(id);
        ASSERT_NE(stage, nullptr);
        EXPECT_FALSE(stage->map.empty());
        EXPECT_GT(stage->turn, 0);
        EXPECT_LE(stage->max_mana, GameDef::MAX_MANA_NUM);
        EXPECT_NE(data.GetAudioData(stage->music), nullptr);
        const auto events = MapEventDataPacket::Instance()->GetMapEvent(stage->event_group, stage->event_difficulty);
        ASSERT_FALSE(events.empty());
        std::set<int> tags;
        bool heroes = laidOutBySetUp.count(id) != 0;
        bool ends = false;
        for (const auto* row : events) {
            if (row->action_type == 4) tags.insert(row->action_arg[0]);
            if (row->action_type == 1) { EXPECT_NE(data.GetMonsterData(row->action_arg[0]), nullptr) << "row " << row->id; }
            if ((row->action_type == 1 || row->action_type == 3) && row->pos_type == 3) {
                EXPECT_TRUE(tags.count(row->pos_arg[0])) << "row " << row->id << " spawns on tag " << row->pos_arg[0];
            }
            if (row->action_type == 3) heroes = true;
            if (row->action_type == 12) { EXPECT_NE(TutorialDataPacket::Instance()->GetTutorial(row->action_arg[0]), nullptr); }
            ends = ends || row->action_type == 5 || row->action_type == 6 || row->action_type == 7;
        }
        EXPECT_TRUE(heroes) << "nobody places the player's heroes";
        EXPECT_TRUE(ends) << "nothing decides the battle";
    }
    const auto skirmish = MapEventDataPacket::Instance()->GetMapEvent(3, 1);
    std::set<int> towers;
    for (const auto* row : skirmish)
        if (row->action_type == 1 && data.GetMonsterData(row->action_arg[0])->chartype == TARGET_TYPE::TOWER)
            towers.insert(row->pos_arg[0]);
    EXPECT_EQ(towers, (std::set<int>{1001, 1002, 2001, 2002}));
}

// Units the opening places do not yet hold their cells for the placements
// after them, so two of them drawn from shared cells could start on one cell
// (and the board would have to push one away before the battle begins): each
// opening spawn of a computer unit draws from cells no other one can take.
TEST_F(SampleDataTest, TheOpeningPlacesEveryComputerUnitOnCellsOfItsOwn) {
    for (int id : {2, 3, 64, 101, 102, 103, 104, 105, 106, 107, 108, 109}) {
        SCOPED_TRACE("stage " + std::to_string(id));
        const StageGameData* stage = data.GetStageData(id);
        ASSERT_NE(stage, nullptr);
        std::map<int, std::set<std::pair<int, int>>> tagCells;
        std::set<std::pair<int, int>> taken;
        for (const auto* row : MapEventDataPacket::Instance()->GetMapEvent(stage->event_group, stage->event_difficulty)) {
            if (row->event_type != 1 || row->event_arg[0] != 0 || row->event_arg[2] != 0) continue;
            if (row->action_type == 4 && row->pos_type == 1) {
                for (int x = row->pos_arg[0]; x <= row->pos_arg[2]; ++x)
                    for (int y = row->pos_arg[1]; y <= row->pos_arg[3]; ++y) tagCells[row->action_arg[0]].insert({x, y});
            }
            if (row->action_type != 1 || row->pos_type != 3) continue;
            EXPECT_LE(row->action_arg[2], 1) << "row " << row->id << " places several units from one tag";
            const MonsterGameData* unit = data.GetMonsterData(row->action_arg[0]);
            ASSERT_NE(unit, nullptr);
            std::set<std::pair<int, int>> covered;
            for (const auto& [x, y] : tagCells[row->pos_arg[0]])
                for (int dx = 0; dx < unit->volume; ++dx)
                    for (int dy = 0; dy < unit->volume; ++dy) covered.insert({x + dx, y + dy});
            for (const auto& cell : covered) {
                if (taken.insert(cell).second) continue;
                ADD_FAILURE() << "row " << row->id << " may place unit " << unit->id << " on (" << cell.first << ", "
                              << cell.second << "), which another opening unit may take";
                break;
            }
        }
    }
}

TEST_F(SampleDataTest, TheRewardScreensHaveTheirSounds) {
    for (int id : {30, 31, 32, 40}) {
        const AudioGameData* audio = data.GetAudioData(id);
        ASSERT_NE(audio, nullptr) << id;
        EXPECT_FALSE(std::string_view(audio->sename).empty()) << id;
    }
}

TEST_F(SampleDataTest, TheTextsTheBattleShowsExist) {
    for (int no : {61, 63, 64, 130}) EXPECT_FALSE(GameData::GetUIString(PanelUiDefine::PANEL_BATTLE, no).empty()) << no;
    for (int no : {1, 3, 7, 8, 9, 10, 11, 12, 13})
        EXPECT_FALSE(GameData::GetUIString(PanelUiDefine::PANEL_BATTLE_STORE, no).empty()) << no;
    EXPECT_EQ(GameData::GetUIString(PanelUiDefine::PANEL_BATTLE_STORE, 1, "Axe"), "Throw Axe away?")
        << "the throw-away question names the weapon";
    for (int no : {1, 2, 3, 14, 15, 16, 17, 18, 19, 20, 21})
        EXPECT_FALSE(GameData::GetUIString(PanelUiDefine::PANEL_BATTLE_TUTORIAL, no).empty()) << no;
    EXPECT_FALSE(GameData::GetCommonString(35).empty());
    // Every bubble a lesson's overlay shows has its words: bubble n of lesson
    // L is text n + 1 of section 2000 + L (the first lesson has no bubble 2).
    const std::map<int, std::vector<int>> bubbles = {{1, {0, 1, 3, 4, 5, 6, 7, 8}},
                                                     {2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
                                                     {3, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}};
    for (const auto& [lesson, shown] : bubbles)
        for (int bubble : shown)
            EXPECT_FALSE(GameData::GetUIString(static_cast<PanelUiDefine>(static_cast<int>(PanelUiDefine::TUTORIAL_LEVEL01) + lesson - 1), bubble + 1).empty())
                << "lesson " << lesson << " bubble " << bubble;
    EXPECT_EQ(GameData::GetUIString(PanelUiDefine::PANEL_BATTLE, 61, "30", "Alden"), "Revive Alden for 30 gems?");
    EXPECT_FALSE(data.GetClassString(1).empty());
    // The result screen: its gain of rank points, its note on an unconfirmed
    // result and the next button's caption, which is also class 4's string:
    // the sample has no class 4 and makes it the caption.
    EXPECT_EQ(GameData::GetUIString(PanelUiDefine::PANEL_BATTLE_SUB, 14, "25"), "+25");
    EXPECT_FALSE(GameData::GetUIString(PanelUiDefine::PANEL_BATTLE_SUB, 15).empty());
    EXPECT_EQ(GameData::GetCommonString(17), "Next");
    EXPECT_EQ(data.GetClassString(4), GameData::GetCommonString(17));
    EXPECT_FALSE(GameData::GetCommonString(56).empty());
    EXPECT_NE(data.GetLoadingTip(1, 1), "no Loading Tip");
    // A hero's health rating names its class title (common 14 to 16): the
    // common strings after them are other texts (the page rename box's, a
    // new player's provisional name).
    for (const auto& hero : HeroDataPacket::Instance()->DataList) {
        EXPECT_GE(hero.Health, 1) << hero.id;
        EXPECT_LE(hero.Health, 3) << hero.id;
    }
    EXPECT_EQ(data.GetClassString(1), GameData::GetCommonString(14));
    EXPECT_EQ(GameData::GetCommonString(18), "Type a name of at most 8 letters.");
}

// The rename box's Random draws from the name parts of the player's language
// mode (its group in the table): a language whose bundle has no parts under
// its own mode gives a new player an empty name box.
TEST(SampleRandomNamesTest, EachLanguageBundleDrawsNamesUnderItsOwnMode) {
    struct Case {
        const char* bundle;
        int languageMode;
    };
    // The client's language modes of the languages it offers: 0 Traditional
    // Chinese, 1 English, 5 Bahasa Indonesia.
    for (const Case& c : {Case{"en", 1}, Case{"big5", 0}, Case{"id", 5}}) {
        SCOPED_TRACE(c.bundle);
        testing_support::installBuiltResources();
        GameDataInternal::Instance().LoadDesignDataFromAsset(c.bundle);
        GameData::Instance().LoadDesignDataFromBundle(c.bundle);
        const std::string name = GameData::GetRandomName(c.languageMode);
        EXPECT_FALSE(name.empty());
        // What the rename box accepts: no space, at most 16 bytes.
        EXPECT_EQ(name.find(' '), std::string::npos) << name;
        EXPECT_LE(name.size(), 16u) << name;
        DesignAssetSource::SetCurrent(nullptr);
    }
}

} // namespace
