#include "ui/hero/prepare/HeroPrepareComponents.h"

#include "ui/items/HeroBigHandler.h"
#include "ui/items/Hero2DHandler.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateReferences.h"
#include "engine/templates/TemplateValues.h"
#include "engine/ui/UIGrid.h"
#include "panels/ListRowBases.h"
#include "panels/UIEffectTriggers.h"
#include "panels/UISwitch.h"
#include "ui/hero/prepare/PanelHeroPrepare.h"
#include "engine/ui/UIDragDropContainer.h"
#include "ui/battle/result/BattlePlayerHandler.h"
#include "panels/EquipmentWidgets.h"
#include "panels/UIPageView.h"
#include "ui/items/RuneListHandler.h"
#include "ui/items/SkillListHandler.h"
#include "ui/items/WeaponSmallHandler.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

namespace {

using json = nlohmann::json;
using engine::TemplateContext;
namespace V = engine::TemplateValues;

// A nested record of the template: an object under `key`, or none.
const json* Record(const json& p, const char* key, TemplateContext& x)
{
    const auto found = p.find(key);
    if (found == p.end())
        return nullptr;
    if (!found->is_object()) {
        x.Error(std::string("\"") + key + "\" must be an object");
        return nullptr;
    }
    return &*found;
}

void ReadTabs(const json& p, TemplateContext& x, std::vector<PanelHeroPrepare::TabButton>& tabs)
{
    const auto found = p.find("tabButtons");
    if (found == p.end())
        return;
    if (!found->is_array()) {
        x.Error("\"tabButtons\" must be an array");
        return;
    }
    // The references resolve into the tabs once the template is built: the
    // list is sized first and never moves afterwards.
    tabs.resize(found->size());
    for (std::size_t i = 0; i < found->size(); ++i) {
        const json& entry = (*found)[i];
        if (!entry.is_object())
            continue;
        V::ObjectRef(entry, "gameObject", x, tabs[i].gameObject);
        V::ComponentRef(entry, "lbName", x, tabs[i].lbName);
        V::ComponentRef(entry, "spLock", x, tabs[i].spLock);
    }
}

void ReadPages(PanelHeroPrepare& panel, const json& p, TemplateContext& x)
{
    if (const json* weapon = Record(p, "pageWeapon", x)) {
        ReadTabs(*weapon, x, panel.pageWeapon.tabButtons);
        V::ComponentRef(*weapon, "btnItemTemplate", x, panel.pageWeapon.btnItemTemplate);
        V::ObjectRefs(*weapon, "rootsBtnItem", x, panel.pageWeapon.rootsBtnItem);
    }
    if (const json* rune = Record(p, "pageRune", x)) {
        ReadTabs(*rune, x, panel.pageRune.tabButtons);
        V::ComponentRef(*rune, "handlersTemplate", x, panel.pageRune.handlersTemplate);
        V::ObjectRefs(*rune, "rootsHandlers", x, panel.pageRune.rootsHandlers);
        V::ComponentRefs(*rune, "Label_Hero_Num", x, panel.pageRune.Label_Hero_Num);
        V::ComponentRefs(*rune, "Label_Rune_Num", x, panel.pageRune.Label_Rune_Num);
        V::ComponentRef(*rune, "lbRestPoint", x, panel.pageRune.lbRestPoint);
    }
}

void ReadSummonAndHeroes(PanelHeroPrepare& panel, const json& p, TemplateContext& x)
{
    if (const json* summon = Record(p, "pageSummon", x)) {
        PanelHeroPrepare::PageSummon& page = panel.pageSummon;
        V::ObjectRef(*summon, "btnNext", x, page.btnNext);
        V::ObjectRef(*summon, "btnBefore", x, page.btnBefore);
        V::ComponentRef(*summon, "pvSkillPage", x, page.pvSkillPage);
        V::ComponentRefs(*summon, "dropSummonSkill", x, page.dropSummonSkill);
        V::ObjectRefs(*summon, "dummySkillItem", x, page.dummySkillItem);
        V::ComponentRefs(*summon, "Grid_button", x, page.Grid_button);
    }
    V::ComponentRefs(p, "skillHandler", x, panel.skillHandler);
    const auto enemies = p.find("_enemyPlayer");
    if (enemies != p.end() && enemies->is_array()) {
        for (std::size_t i = 0; i < enemies->size() && i < panel._enemyPlayer.size(); ++i) {
            const json& entry = (*enemies)[i];
            if (!entry.is_object())
                continue;
            PanelHeroPrepare::EnemyPlayer& slot = panel._enemyPlayer[i];
            V::ComponentRef(entry, "handler", x, slot.handler);
            V::ComponentRef(entry, "handlerModel2D", x, slot.handlerModel2D);
            V::ComponentRef(entry, "lbPlayerName", x, slot.lbPlayerName);
        }
    } else if (enemies != p.end()) {
        x.Error("\"_enemyPlayer\" must be an array");
    }
    V::ComponentRef(p, "_friendPlayer", x, panel._friendPlayer);
}

void ReadHeroPrepare(PanelHeroPrepare& panel, const json& p, TemplateContext& x)
{
    // The fields are named as in the template.
#define TACTICS_OBJECT(field) V::ObjectRef(p, #field, x, panel.field)
#define TACTICS_COMPONENT(field) V::ComponentRef(p, #field, x, panel.field)
#define TACTICS_OBJECTS(field) V::ObjectRefs(p, #field, x, panel.field)
#define TACTICS_COMPONENTS(field) V::ComponentRefs(p, #field, x, panel.field)
    TACTICS_COMPONENT(btnTalk);
    TACTICS_COMPONENT(btnListen);
    TACTICS_OBJECT(thisPanel);
    TACTICS_OBJECTS(btnPageCmd);
    TACTICS_OBJECT(Btn_start);
    TACTICS_OBJECT(WaitOtherPlayer);
    TACTICS_COMPONENT(sePanel);
    TACTICS_OBJECT(selectIndicator);
    TACTICS_OBJECT(pageMover);
    TACTICS_OBJECTS(pages);
    TACTICS_OBJECT(BtnClosePop);
    TACTICS_OBJECT(BtnPopInfo);
    TACTICS_OBJECT(InfoPage);
    TACTICS_COMPONENTS(btnTUT);
    TACTICS_COMPONENT(gridBtn);
    TACTICS_COMPONENT(btnPickBorrowWeaponTemplate);
    TACTICS_OBJECTS(rootsBtnBorrowWeapon);
    TACTICS_COMPONENT(btnCurrentBorrowWeapon);
    ReadPages(panel, p, x);
    ReadSummonAndHeroes(panel, p, x);
#undef TACTICS_OBJECT
#undef TACTICS_COMPONENT
#undef TACTICS_OBJECTS
#undef TACTICS_COMPONENTS
}

} // namespace

void RegisterHeroPrepareComponents(engine::ComponentRegistry& registry)
{
    registry.Register<PanelHeroPrepare>("PanelHeroPrepare", ReadHeroPrepare);
}

} // namespace game
