#include "ui/battle/result/ResultComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateReferences.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "ui/battle/result/BattlePlayerHandler.h"
#include "ui/items/WyVipMark.h"
#include "ui/battle/result/PanelBattleSub.h"
#include "panels/UIEffectTriggers.h"
#include "panels/WidgetNeighbours.h"
#include "ui/items/ItemComponents.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

using json = nlohmann::json;
namespace values = engine::TemplateValues;

void ReadPanelBattleSub(PanelBattleSub& panel, const json& p, engine::TemplateContext& x)
{
    // The fields are named as in the template.
#define TACTICS_OBJECT(field) values::ObjectRef(p, #field, x, panel.field)
#define TACTICS_COMPONENT(field) values::ComponentRef(p, #field, x, panel.field)
#define TACTICS_OBJECTS(field) values::ObjectRefs(p, #field, x, panel.field)
#define TACTICS_COMPONENTS(field) values::ComponentRefs(p, #field, x, panel.field)
    TACTICS_OBJECT(btnNext);
    TACTICS_OBJECT(WinPage);
    TACTICS_OBJECT(LosePage);
    TACTICS_OBJECT(RankPage);
    TACTICS_OBJECT(GamesetPage);
    TACTICS_OBJECT(UnlockPage);
    TACTICS_COMPONENT(panelWin);
    TACTICS_COMPONENT(panelLose);
    TACTICS_COMPONENT(panelRank);
    TACTICS_OBJECT(panelWinScaleOut);
    TACTICS_OBJECTS(rankLevels);
    TACTICS_OBJECT(romeNumber);
    TACTICS_OBJECTS(tfStars);
    TACTICS_OBJECT(root_symbol_default);
    TACTICS_OBJECT(root_symbol_old);
    TACTICS_OBJECT(root_symbol_downgrade);
    TACTICS_OBJECT(root_symbol_upgrade);
    TACTICS_OBJECTS(symbol_default);
    TACTICS_OBJECTS(symbol_old);
    TACTICS_OBJECTS(symbol_downgrade);
    TACTICS_OBJECTS(symbol_upgrade);
    TACTICS_COMPONENTS(BattlePlayer);
    TACTICS_OBJECT(objYouWin);
    TACTICS_OBJECT(objYouLose);
    TACTICS_OBJECT(btnLeave);
    TACTICS_OBJECT(btnNextBattle);
    TACTICS_OBJECT(btnReplay);
    TACTICS_COMPONENT(gridBtn);
    TACTICS_OBJECT(rewardObj);
    TACTICS_COMPONENT(rewardGrid);
    TACTICS_COMPONENTS(rewardItems);
    TACTICS_COMPONENT(spExpLine);
    TACTICS_COMPONENTS(fxExpLine);
    TACTICS_COMPONENT(lbRankPoint);
    TACTICS_COMPONENT(lbExp);
    TACTICS_COMPONENT(lbExpAdd);
    TACTICS_OBJECT(fxLevelUp);
    TACTICS_COMPONENT(blackbg);
    TACTICS_COMPONENT(blurbg);
    TACTICS_OBJECT(blur);
    TACTICS_OBJECT(expBarGroup);
    TACTICS_OBJECTS(rewardFx);
    TACTICS_COMPONENT(advStarGroup);
    TACTICS_OBJECTS(advStars);
    TACTICS_COMPONENTS(se);
    TACTICS_COMPONENT(seStarShow);
    TACTICS_COMPONENT(seStarHide);
    TACTICS_COMPONENT(ac_rankShow);
    TACTICS_COMPONENT(ac_rankDowngrade);
    TACTICS_COMPONENTS(ac_rankUpgrade);
    TACTICS_COMPONENT(lbUnconfirmed);
    TACTICS_COMPONENT(lbLoseTitle);
    TACTICS_OBJECT(btnOrvoTimeline);
#undef TACTICS_OBJECT
#undef TACTICS_COMPONENT
#undef TACTICS_OBJECTS
#undef TACTICS_COMPONENTS
}

void ReadBattlePlayerHandler(BattlePlayerHandler& row, const json& p, engine::TemplateContext& x)
{
    values::ComponentRef(p, "lbPlayerName", x, row.lbPlayerName);
    values::ComponentRef(p, "lbDamage", x, row.lbDamage);
    values::ComponentRef(p, "lbHurt", x, row.lbHurt);
    values::ComponentRef(p, "lbKill", x, row.lbKill);
    values::ComponentRef(p, "lbMoney", x, row.lbMoney);
    values::ComponentRef(p, "HeroIcon", x, row.HeroIcon);
    values::ComponentRefs(p, "spPlayerRank", x, row.spPlayerRank);
    values::ComponentRef(p, "gpWyVip", x, row.gpWyVip);
    values::ObjectRef(p, "btnFunction", x, row.btnFunction);
    values::ComponentRefs(p, "equipHandler", x, row.equipHandler);
    values::ObjectRef(p, "equipGrid", x, row.equipGrid);
    values::ObjectRef(p, "fx", x, row.fx);
    values::ComponentRef(p, "se", x, row.se);
    const auto found = p.find("animRef");
    if (found == p.end())
        return;
    if (!found->is_object()) {
        x.Error("\"animRef\" must be an object");
        return;
    }
    const json& a = *found;
    BattlePlayerHandler::AnimationReference& parts = row.animRef;
    values::ObjectRef(a, "pname", x, parts.pname);
    values::ObjectRef(a, "line0", x, parts.line0);
    values::ObjectRef(a, "line1", x, parts.line1);
    values::ObjectRef(a, "herob", x, parts.herob);
    values::ObjectRefs(a, "weapons", x, parts.weapons);
    values::ComponentRef(a, "spritehero", x, parts.spritehero);
    values::ComponentRef(a, "spdatabar", x, parts.spdatabar);
    values::ComponentRef(a, "lbpname", x, parts.lbpname);
    values::ComponentRef(a, "dmg", x, parts.dmg);
    values::ComponentRef(a, "hurt", x, parts.hurt);
    values::ComponentRef(a, "kill", x, parts.kill);
    values::ComponentRef(a, "gold", x, parts.gold);
}

} // namespace

void RegisterBattleResultComponents(engine::ComponentRegistry& registry)
{
    if (registry.Has("PanelBattleSub"))
        return;
    registry.Register<PanelBattleSub>("PanelBattleSub", ReadPanelBattleSub);
    registry.Register<BattlePlayerHandler>("BattlePlayerHandler", ReadBattlePlayerHandler);
    RegisterItemComponents(registry);
}

} // namespace game
