// The screens' own templates with one part taken away or cut short: a
// screen names each part its code needs and the template lacks, and passes
// over one its code does without. The screens are built asleep, so that only
// their parts are read and none of their code runs.

#include "client/ClientComponents.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "panels/PanelBase.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using json = nlohmann::json;

struct Lack {
    const char* screen;    // the template under content/gui/panels
    const char* type;      // the screen's component
    const char* change;    // what the case does to the template
    std::function<void(json&)> apply;
    std::vector<std::string> missing;
};

void PrintTo(const Lack& lack, std::ostream* out)
{
    *out << lack.screen << ", " << lack.change;
}

std::function<void(json&)> Erase(const char* key)
{
    return [key](json& p) { p.erase(key); };
}
std::function<void(json&)> Set(const char* key, const char* reference)
{
    return [key, reference](json& p) { p[key] = reference; };
}
// The list under `key` without its last entry.
std::function<void(json&)> Shorten(const char* key)
{
    return [key](json& p) { p[key].erase(p[key].size() - 1); };
}

class PanelMissingPartsTest : public ::testing::TestWithParam<Lack> {
protected:
    PanelMissingPartsTest() { game::RegisterClientComponents(registry); }

    // The engine's own components with the client's, as the client reads its screens.
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Shared();

    // The screen's template with `apply` done to its component, built asleep.
    std::vector<std::string> MissingAfter(const Lack& lack)
    {
        const std::filesystem::path file =
            std::filesystem::path(TACTICS_CONTENT_DIR) / "gui" / "panels" / (std::string(lack.screen) + ".json");
        std::ifstream in(file);
        json root = json::parse(in);
        root["active"] = false;
        bool found = false;
        for (json& component : root["components"]) {
            if (component["type"] != lack.type) continue;
            lack.apply(component);
            found = true;
        }
        EXPECT_TRUE(found) << "the template carries the screen";
        auto parsed = engine::ObjectTemplate::Parse(root.dump(), lack.screen, registry);
        EXPECT_TRUE(parsed);
        if (!parsed) return {"(the template does not parse)"};
        templates.push_back(parsed);
        engine::GameObject* object = parsed->Instantiate();
        const auto* panel = object->GetComponent<game::PanelBase>();
        EXPECT_NE(panel, nullptr);
        return panel ? panel->MissingParts() : std::vector<std::string>{"(no screen)"};
    }

    engine::Engine engine;
    std::vector<std::shared_ptr<engine::ObjectTemplate>> templates;
};

TEST_P(PanelMissingPartsTest, TheScreenNamesWhatItsCodeNeedsAndTheTemplateLacks)
{
    const Lack& lack = GetParam();
    EXPECT_EQ(MissingAfter(lack), lack.missing) << lack.screen << ": " << lack.change;
}

const Lack lacks[] = {
    {"Panel_battle_replay", "PanelBattleReplay", "the pace button is a plain button, no switch",
     Set("btnSpeedUp", "@strip/btnReplay"), {"btnSpeedUp"}},
    {"Panel_battle_replay", "PanelBattleReplay", "the slow pace is a switch, no button",
     Set("btnSlowPlay", "@strip/btnPlay"), {"btnSlowPlay"}},
    {"Panel_battle_replay", "PanelBattleReplay", "no close button", Erase("btnClose"), {}},
    {"Panel_battle_main", "PanelBattle", "no own hero's panel", Erase("playerHeroInfo"),
     {"playerHeroInfo.hero2DHandler"}},
    {"Panel_battle_main", "PanelBattle", "two skill buttons of three", Shorten("btnHeroSkill"), {"btnHeroSkill"}},
    {"Panel_battle_main", "PanelBattle", "no chat bubbles", Erase("uiChatWithHero"), {}},
    {"Panel_battle_sub", "PanelBattleSub", "29 rank levels of 30", Shorten("rankLevels"), {"rankLevels"}},
    {"Panel_hero_equip", "PanelHeroEquip", "a skill on the info page fewer than on the equipment face",
     Shorten("skillHandlerInfoPgae"), {"skillHandlerInfoPgae (as many as skillHandler)"}},
    {"Panel_show_weapon", "PanelShowWeapon", "no join button", Erase("btnFuncJoin"), {"btnFuncJoin.gameObject"}},
    {"Panel_hero_prepare", "PanelHeroPrepare", "three pages of four", Shorten("pages"), {"pages"}},
    {"Panel_rune", "PanelRune", "no page view under the rune screen's own key", Erase("pvRunePage"),
     {"pvRunePage"}},
    {"Panel_rune", "PanelRune", "the inventory without its full filter", Erase("itemFilterFull"),
     {"itemFilterFull"}},
    {"Panel_equip_rune", "PanelEquipRune", "the page editor without the full filter", Erase("itemFilterFull"), {}},
    {"Panel_lottery", "PanelLottery", "eleven cards of twelve", Shorten("LotteryCard"), {"LotteryCard"}},
    {"Panel_item_pack", "PanelItemPack", "no open-all label", Erase("_lbText"), {"_lbText"}},
    {"Panel_item_pack", "PanelItemPack", "a unique card that leads nowhere", [](json& p) { p["m_uniqueCards"][0] = "@nowhere"; },
     {"m_uniqueCards[0]"}},
    {"PANEL_daily_bonus", "PanelDailyBonus", "no VIP panels", Erase("gpVipInfo"), {}},
};

INSTANTIATE_TEST_SUITE_P(Screens, PanelMissingPartsTest, ::testing::ValuesIn(lacks));

} // namespace
