// The HUD's action history: rows pop in on top, older ones move down and
// the oldest shrink away; the detail card tells the action in words.

#include "BattleScreensFixture.h"
#include "rules/board/RecordManager.h"
#include "design/GameData.h"
#include "design/MonsterDataPacket.h"
#include "design/PanelUiDefine.h"
#include "design/UiStringDataPacket.h"
#include "support/DesignValues.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/battle/hud/HistoryHandlers.h"

#include <gmock/gmock.h>

#include <string>

namespace game::testing {
namespace {

constexpr int Knight = 501;
constexpr int Goblin = 502;

// The names matter as much as the ids, since the card's sentences are built from them.
std::vector<MonsterGameData> Units()
{
    MonsterGameData knight;
    knight.id = Knight;
    knight.name = "Knight";
    MonsterGameData goblin;
    goblin.id = Goblin;
    goblin.name = "Goblin";
    return {knight, goblin};
}

// The history's texts, as the design data words them.
std::vector<UiStringGameData> Texts()
{
    std::vector<UiStringGameData> rows;
    // {0} and {1} are filled in when the text is fetched: 125 with "Goblin" and "12" reads "Goblin
    // -12 HP".
    const std::pair<int, const char*> texts[] = {{120, "{0}: no effect"}, {121, "{0} uses {1}"}, {122, "{0} buys {1}"},
                                                 {123, "{0} counters"},   {124, "{0} +{1} HP"},  {125, "{0} -{1} HP"},
                                                 {126, "itself"}};
    for (auto [number, text] : texts) {
        UiStringGameData row;
        row.ui = static_cast<int>(PanelUiDefine::PANEL_BATTLE);
        row.no = number;
        row.text = testing_support::HeldText(text);
        rows.push_back(row);
    }
    return rows;
}

// Gives every test two units whose data ids lead to the names Knight and Goblin. The design rows
// are members, so they are in place before the constructor body sets those ids.
class BattleHistoryTest : public BattleScreensTest {
protected:
    BattleHistoryTest()
    {
        actor = &Hero({1, 1}, Me, 1);
        actor->SetDataID(Knight);
        target = &Hero({4, 6}, Other, 2);
        target->SetDataID(Goblin);
    }

    // One arranged action of the actor: a hit of `damage` on the target.
    void Act(int damage)
    {
        // A fatal failure in here leaves only this helper, not the test that called it.
        RecordManager& records = scene->recordManager();
        BattleRecord* record = records.GetNewRecord(*actor);
        ASSERT_NE(record, nullptr);
        record->hType = HistoryHType::Skill;
        record->param = MeleeAttack;
        record->AddEvent(*target, HistoryCType::Damage, damage);
        records.ArrangeRecord();
    }

    // The rows in the column (serial 0 to 5) by slot: their damage values
    // through the card, read from their listener parameter.
    std::vector<HistorySmallHandler*> Rows(PanelBattle& hud, bool activeOnly = true) const
    {
        // Collects the rows in slot order, which need not be their order on screen; serialNumber
        // gives that. Empty slots are skipped, and hidden rows are included when activeOnly is
        // false.
        std::vector<HistorySmallHandler*> rows;
        for (auto& row : hud.historySmallInstances)
            if (row && (!activeOnly || row->GetGameObject().ActiveSelf()))
                rows.push_back(row.Get());
        return rows;
    }

    // The HUD redraws during a step and not when it is marked, so the two belong together.
    void Redraw(PanelBattle& hud)
    {
        hud.MarkUIDirty();
        Step(1);
    }

    DesignRows<MonsterDataPacket> units{Units()};
    DesignRows<UiStringDataPacket> texts{Texts()};
    CharObject* actor = nullptr;
    CharObject* target = nullptr;
};

TEST_F(BattleHistoryTest, ThreeNewActionsPopInOnTopAndPushTheOldestOut)
{
    PanelBattle* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    for (int i = 1; i <= 6; ++i)
        Act(i);
    Redraw(*hud);
    ASSERT_EQ(Rows(*hud).size(), 6u) << "the first redraw shows six at once";
    // Ten steps, a third of a second, let the rows settle. Each then sits 60 units below the one
    // before: serial 0 at 0, serial 2 at -120.
    Step(10);
    // These pointers identify the rows for the rest of the test, so a moved row can be told from a
    // new one.
    std::vector<HistorySmallHandler*> first = Rows(*hud);
    for (HistorySmallHandler* row : first)
        EXPECT_FLOAT_EQ(row->GetTransform().LocalPosition().y, -60.0f * static_cast<float>(row->serialNumber));
    Redraw(*hud);
    EXPECT_EQ(Rows(*hud).size(), 6u) << "no new record: nothing changes";

    // Three more records push each earlier row down by three: serials 0 to 5 become 3 to 8, and 6,
    // 7 and 8 lie beyond the six places.
    for (int i = 7; i <= 9; ++i)
        Act(i);
    Redraw(*hud);
    std::vector<int> newest;
    // Hidden rows are searched as well, so a new row is found whatever its active state.
    for (HistorySmallHandler* row : Rows(*hud, false))
        if (std::find(first.begin(), first.end(), row) == first.end())
            newest.push_back(row->serialNumber);
    EXPECT_THAT(newest, ::testing::UnorderedElementsAre(0, 1, 2)) << "three more rows, on top";
    int leaving = 0;
    for (HistorySmallHandler* row : first) {
        EXPECT_GE(row->serialNumber, 3);
        // The comparison adds 1 for each row pushed past the last place, and 0 otherwise.
        leaving += row->serialNumber >= 6;
    }
    EXPECT_EQ(leaving, 3);
    Step(5); // 0.17 s: the leaving rows have not begun to shrink
    for (HistorySmallHandler* row : first) {
        if (row->serialNumber >= 6) {
            EXPECT_FLOAT_EQ(row->GetTransform().LocalScale().x, 1.0f);
        }
    }
    // 5 + 9 = 14 steps since the redraw make 0.47 s, by when the leaving rows have shrunk and been
    // hidden.
    Step(9); // 0.47 s
    EXPECT_EQ(Rows(*hud).size(), 6u) << "the three pushed past the sixth place are gone";
    for (HistorySmallHandler* row : Rows(*hud))
        EXPECT_FLOAT_EQ(row->GetTransform().LocalPosition().y, -60.0f * static_cast<float>(row->serialNumber));

    Act(10);
    Redraw(*hud);
    // Six shown and three hidden rows make nine slots. The tenth action takes a hidden one, so the
    // count does not grow.
    EXPECT_EQ(hud->historySmallInstances.size(), 9u) << "a hidden row is used again";
    scene->recordManager().ClearRecord();
    Redraw(*hud);
    // Half a second, enough for the removal of the rows to finish.
    Step(15);
    EXPECT_TRUE(Rows(*hud).empty()) << "an emptied record list removes every row";
}

TEST_F(BattleHistoryTest, TheCardTellsWhoDidWhatToWhom)
{
    PanelBattle* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    RecordManager& records = scene->recordManager();
    BattleRecord* heal = records.GetNewRecord(*actor);
    ASSERT_NE(heal, nullptr);
    heal->hType = HistoryHType::Skill;
    heal->param = 99999; // no skill row
    heal->AddEvent(*actor, HistoryCType::Heal, 30);
    BattleRecord* hits = records.GetNewRecord(*actor);
    hits->hType = HistoryHType::Counter;
    CharObject& second = Hero({3, 6}, Other, 2);
    CharObject& third = Hero({2, 6}, Other, 2);
    // Three units of the same name take the same damage. The card joins them as "Goblin x 3" and
    // keeps the 12 each of them took, not the sum of 36.
    for (CharObject* hit : {target, &second, &third}) {
        hit->SetDataID(Goblin);
        hits->AddEvent(*hit, HistoryCType::Damage, 12);
    }
    records.ArrangeRecord();
    Redraw(*hud);
    // The newest record comes first: index 0 is the counter and index 1 the heal, although the
    // heal was made earlier.
    ASSERT_EQ(hud->_events.size(), 2u);
    auto ui = [](int id, std::string_view a = {}, std::string_view b = {}) {
        return GameData::GetUIString(PanelUiDefine::PANEL_BATTLE, id, a, b);
    };
    // Without this check, missing texts could leave both sides of the comparisons below equally
    // empty, and they would pass.
    ASSERT_FALSE(ui(126).empty()) << "the battle texts are loaded";
    // In full: "Knight counters", then on the next line "Goblin x 3 -12 HP."
    EXPECT_EQ(HistoryHandler::Describe(hud->_events[0]), ui(123, "Knight") + "\n" + ui(125, "Goblin x 3", "12") + ".");
    // The actor heals itself, so text 126 takes the place of the target's name: "itself +30 HP."
    EXPECT_EQ(HistoryHandler::Describe(hud->_events[1]), "Knight\n" + ui(124, ui(126), "30") + ".")
        << "a missing skill leaves only the actor's name as the action";

    // Serial 1 is the second row from the top and so the heal, matching index 1 of the events.
    HistorySmallHandler* healRow = nullptr;
    for (HistorySmallHandler* row : Rows(*hud))
        if (row->serialNumber == 1)
            healRow = row;
    ASSERT_NE(healRow, nullptr);
    EXPECT_FALSE(healRow->spIcon->Enabled()) << "no icon for a skill without a row";
    // True stands for pressing the row and false for letting go; the card is up only in between.
    hud->OnPressHistory(healRow->GetGameObject(), true);
    ASSERT_TRUE(hud->historyBig->GetGameObject().ActiveSelf());
    EXPECT_EQ(hud->historyBig->lbDescrip->Text(), HistoryHandler::Describe(hud->_events[1]));
    EXPECT_FALSE(hud->historyBig->spSkillIcon->Enabled()) << "the card shows no earlier action's icon";
    // The card opens level with the pressed row. World positions are compared because the two may
    // have different parents, and the small tolerance absorbs rounding.
    EXPECT_NEAR(hud->historyBig->GetTransform().Position().y, healRow->GetTransform().Position().y, 1e-4f);
    hud->OnPressHistory(healRow->GetGameObject(), false);
    EXPECT_FALSE(hud->historyBig->GetGameObject().ActiveSelf());
}

// An icon the design data has no picture for shows the row's placeholder
// from its template, never a blank white quad nor an earlier row's icon.
TEST_F(BattleHistoryTest, AnIconWithoutAPictureShowsTheRowsPlaceholder)
{
    engine::GameObject* object = engine::GameObject::Create("history icon");
    auto* sprite = object->AddComponent<engine::UISprite>();
    // This picture plays the part of the one the row's template brings along.
    ASSERT_TRUE(sprite->SetSprite("art/atlas/battle.json#skill_icon_btm_0"));
    const auto placeholder = sprite->GetTexture();
    const std::string placeholderName = sprite->SpriteName();
    ASSERT_TRUE(placeholder);
    HistoryIconPlaceholders placeholders;
    constexpr int MarkIcons = 23, SkillIcons = 3;
    // The first call has to come while the sprite still shows its template picture, because that
    // is the one expected back after the sprite has been changed further down.
    placeholders.SetIcon(sprite, MarkIcons, 5);
    EXPECT_EQ(sprite->GetTexture(), placeholder) << "the sample data has no side marks";
    placeholders.SetIcon(sprite, SkillIcons, 99999);
    EXPECT_EQ(sprite->GetTexture(), placeholder) << "no icon row: the placeholder, not a blank quad";
    // The name is compared as well as the texture, since two icons of one atlas can share a
    // texture.
    EXPECT_EQ(sprite->SpriteName(), placeholderName);
    // An earlier row's icon, then a row whose icon has no picture.
    ASSERT_TRUE(sprite->SetSprite("art/atlas/battle.json#hud_button"));
    placeholders.SetIcon(sprite, SkillIcons, 99999);
    EXPECT_EQ(sprite->SpriteName(), placeholderName) << "not the earlier row's icon";
    engine::GameObject::Destroy(object);
}

} // namespace
} // namespace game::testing
