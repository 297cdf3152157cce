/*
 * Enters the battle screens' component types in the registry, with the lists of parts that their
 * readers fill. One guarded function does it all: it first calls the registration functions for
 * effects and items, then registers the HUD types, and ends with the result screen's components.
 * Small types have their part lists written out here, while the panels bring theirs from a static
 * Parts() function. A list becomes the reader handed to Register through its closing Reader()
 * call.
 */
#include "ui/battle/BattleHudComponents.h"

#include "ui/items/Hero2DHandler.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateParts.h"
#include "engine/ui/UIDragDropContainer.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "effects/EffectComponents.h"
#include "effects/MeshProgress.h"
#include "ui/battle/hud/HistoryHandlers.h"
#include "ui/battle/hud/PanelBattleInfo.h"
#include "ui/battle/hud/PanelBattle.h"
#include "ui/battle/hud/PanelBattleReplay.h"
#include "ui/battle/hud/PanelBattlefield.h"
#include "ui/battle/hud/UIHUDManager.h"
#include "ui/battle/store/PanelBattleStore.h"
#include "ui/battle/tutorial/PanelBattleTutorial.h"
#include "ui/battle/result/ResultComponents.h"
#include "panels/EquipmentWidgets.h"
#include "ui/items/ItemComponents.h"
#include "ui/items/SkillListHandler.h"
#include "ui/items/WeaponCardHandler.h"
#include "ui/items/WeaponSmallHandler.h"
#include "panels/TextWidgets.h"
#include "panels/UIEffectTriggers.h"

namespace game {

namespace {

// Shortens the part lists below that are built with this need. It covers a whole list, not a
// single part, because it is given to the TemplateParts constructor.
constexpr auto optional = engine::PartNeed::Optional;

} // namespace

// Each type is named twice, as a template argument and as a string, and so is each part, as a
// string and a member pointer. The compiler checks the types and the pointers but not the strings,
// so renaming a class or a member leaves its string behind.
void RegisterBattleHudComponents(engine::ComponentRegistry& registry)
{
    // "PanelBattle" stands for the whole set, since it is registered further down. A second call
    // with the same registry therefore returns before it registers something twice. If that name
    // were registered elsewhere first, the effect, item and result components would be skipped
    // here too.
    if (registry.Has("PanelBattle"))
        return;
    // The turn clock's closing bars are mesh progress bars.
    RegisterEffectComponents(registry);
    // Runs before the HUD types are added, so the item components are already in the registry when
    // the types below join them.
    RegisterItemComponents(registry);
    // The units' texts and weapons, the history rows and the cards: their
    // code looks for each part it uses, so their lists only read.
    registry.Register<UIHUDText>("UIHUDText", engine::TemplateParts<UIHUDText>(optional)
                                                  .Component("textNormal", &UIHUDText::textNormal)
                                                  .Component("textSkill", &UIHUDText::textSkill)
                                                  .Component("textBackGround", &UIHUDText::textBackGround)
                                                  .Reader());
    // Three kinds of entry meet in this list: two single components, one object and one entry for
    // a group of components. The call chosen has to suit the type of the member it is given.
    registry.Register<UIHUDWeapon>("UIHUDWeapon", engine::TemplateParts<UIHUDWeapon>(optional)
                                                      .Component("weaponIcon", &UIHUDWeapon::weaponIcon)
                                                      .Component("weaponIconBig", &UIHUDWeapon::weaponIconBig)
                                                      .Object("iconEffect", &UIHUDWeapon::iconEffect)
                                                      .Components("iconEffectWidgets", &UIHUDWeapon::iconEffectWidgets)
                                                      .Reader());
    // This list is built without the optional need, so it takes the default of TemplateParts,
    // unlike the two lists above. Its two entries are read with Value, not Component.
    registry.Register<UIHUDManager>("UIHUDManager", engine::TemplateParts<UIHUDManager>()
                                                        .Value("textInstance", &UIHUDManager::textInstance)
                                                        .Value("weaponInstance", &UIHUDManager::weaponInstance)
                                                        .Reader());
    // The part list belongs to the panel class, so a part added to the panel is listed there and
    // this line stays the same.
    registry.Register<PanelBattlefield>("PanelBattlefield", PanelBattlefield::Parts().Reader());
    // This is the name that the guard at the top asks for; renaming or removing it here means
    // changing the guard as well.
    registry.Register<PanelBattle>("PanelBattle", PanelBattle::Parts().Reader());
    registry.Register<HistorySmallHandler>("HistorySmallHandler",
                                           engine::TemplateParts<HistorySmallHandler>(optional)
                                               .Component("spBorder", &HistorySmallHandler::spBorder)
                                               .Component("spIcon", &HistorySmallHandler::spIcon)
                                               .Component("weaponHandler", &HistorySmallHandler::weaponHandler)
                                               .Reader());
    // All eight parts go in as single components under the optional need, so a new part of the row
    // needs both a member in HistoryHandler and an entry here.
    registry.Register<HistoryHandler>("HistoryHandler", engine::TemplateParts<HistoryHandler>(optional)
                                                            .Component("spArrow", &HistoryHandler::spArrow)
                                                            .Component("spBorder", &HistoryHandler::spBorder)
                                                            .Component("spLeftBack", &HistoryHandler::spLeftBack)
                                                            .Component("spRightBack", &HistoryHandler::spRightBack)
                                                            .Component("spLeftChar", &HistoryHandler::spLeftChar)
                                                            .Component("spRightChar", &HistoryHandler::spRightChar)
                                                            .Component("spSkillIcon", &HistoryHandler::spSkillIcon)
                                                            .Component("lbDescrip", &HistoryHandler::lbDescrip)
                                                            .Reader());
    // This panel and the three after it follow the same pattern as PanelBattlefield: the class
    // supplies its own Parts() and only the name and the reader are given here.
    registry.Register<PanelBattleInfo>("PanelBattleInfo", PanelBattleInfo::Parts().Reader());
    registry.Register<PanelBattleReplay>("PanelBattleReplay", PanelBattleReplay::Parts().Reader());
    registry.Register<PanelBattleStore>("PanelBattleStore", PanelBattleStore::Parts().Reader());
    registry.Register<PanelBattleTutorial>("PanelBattleTutorial", PanelBattleTutorial::Parts().Reader());
    // Behind the same guard as the rest, so a repeated call does not reach it either.
    RegisterBattleResultComponents(registry);
}

} // namespace game
