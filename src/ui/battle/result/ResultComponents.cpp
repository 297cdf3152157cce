/*
 * Tells the component registry how to build the battle result's components from a template. Each
 * registration pairs a component name with a reader, and the reader comes from a list that ties
 * the template's part names to C++ members. The panel brings its own list, while the player row's
 * list is written out here, with its animation parts as a nested group. The item components are
 * registered last, through their own function.
 */
#include "ui/battle/result/ResultComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateParts.h"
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

namespace game {

void RegisterBattleResultComponents(engine::ComponentRegistry& registry)
{
    // The panel's name stands for the whole set: once it is known, the rows and the item
    // components are skipped too. Callers can so ask for this registration more than once.
    if (registry.Has("PanelBattleSub"))
        return;
    // The reader is made from the same list that the panel uses to report its missing parts, so a
    // part added there is both read and checked.
    registry.Register<PanelBattleSub>("PanelBattleSub", PanelBattleSub::Parts().Reader());
    // A player's row looks for each part it shows, its animation's included.
    using Row = BattlePlayerHandler;
    using Animation = Row::AnimationReference;
    // Passed to the row's list and again to the nested animation list, because each is a separate
    // TemplateParts object with a default need of its own.
    constexpr auto optional = engine::PartNeed::Optional;
    // The quoted names are the keys looked up in the template, the member pointers say where the
    // parts go. Renaming a C++ member leaves the templates valid, but changing a quoted name needs
    // the same change in them.
    registry.Register<Row>("BattlePlayerHandler", engine::TemplateParts<Row>(optional)
                                                      .Component("lbPlayerName", &Row::lbPlayerName)
                                                      .Component("lbDamage", &Row::lbDamage)
                                                      .Component("lbHurt", &Row::lbHurt)
                                                      .Component("lbKill", &Row::lbKill)
                                                      .Component("lbMoney", &Row::lbMoney)
                                                      .Component("HeroIcon", &Row::HeroIcon)
                                                      .Components("spPlayerRank", &Row::spPlayerRank)
                                                      .Component("gpWyVip", &Row::gpWyVip)
                                                      .Object("btnFunction", &Row::btnFunction)
                                                      .Components("equipHandler", &Row::equipHandler)
                                                      .Object("equipGrid", &Row::equipGrid)
                                                      .Object("fx", &Row::fx)
                                                      .Component("se", &Row::se)
                                                      .Group("animRef", &Row::animRef,
                                                             engine::TemplateParts<Animation>(optional)
                                                                 .Object("pname", &Animation::pname)
                                                                 .Object("line0", &Animation::line0)
                                                                 .Object("line1", &Animation::line1)
                                                                 .Object("herob", &Animation::herob)
                                                                 .Objects("weapons", &Animation::weapons)
                                                                 .Component("spritehero", &Animation::spritehero)
                                                                 .Component("spdatabar", &Animation::spdatabar)
                                                                 .Component("lbpname", &Animation::lbpname)
                                                                 .Component("dmg", &Animation::dmg)
                                                                 .Component("hurt", &Animation::hurt)
                                                                 .Component("kill", &Animation::kill)
                                                                 .Component("gold", &Animation::gold))
                                                      .Reader());
    // Stands behind the check at the top, so it runs together with the first registration of the
    // panel.
    RegisterItemComponents(registry);
}

} // namespace game
