/*
 * Describes, for the four card panels, which template key fills which field, and registers the
 * readers made from these tables. The tables are built in layers: SharedParts covers the fields of
 * PanelCardScreen, WeaponScreenParts and RuneScreenParts include it and add what their two panels
 * have alike, and each panel's Parts() appends its own rows. Keys that differ between templates
 * travel in SharedKeys, while the needs and counts passed down decide how strict each screen is.
 * The registration at the end asks each panel for its finished table.
 */
#include "ui/hero/cards/CardScreenComponents.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/templates/TemplateContext.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateParts.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "panels/ItemFilter.h"
#include "panels/UIEffectTriggers.h"
#include "panels/UIPageView.h"
#include "ui/hero/cards/PanelEquipRune.h"
#include "ui/hero/cards/PanelEquipWeapon.h"
#include "ui/hero/cards/PanelRune.h"
#include "ui/hero/cards/PanelWeapon.h"
#include "player/equip/SingleEquipWeapon.h"
#include "ui/items/WeaponSmallHandler.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

using json = nlohmann::json;
// Given to each table as its general need; rows that must be there say Required themselves.
constexpr auto optional = engine::PartNeed::Optional;

// The keys of the parts that the four card screens' templates name apart.
struct SharedKeys {
    // The struct is filled by position in WeaponScreenParts and RuneScreenParts. Eight string
    // pointers stand in a row, so the compiler would accept two swapped keys; a new member must be
    // added at the same place in both lists.
    const char* searchInput;
    // Fills btnPopSearch, from "btnShowPopSearch" in the weapon templates and "btnPopSearch" in
    // the rune ones.
    const char* magnifier;
    const char* popupEffect;
    const char* pageView;
    // Fills lbCraft; the rune templates call it "txtCraft".
    const char* modeLabel;
    // The one key that also differs between the two rune templates, so RuneScreenParts gets it
    // from its caller.
    const char* pageTitle;
    const char* craftSound;
    const char* craftRecoverSound;
    // The inventories need their item filters; the page editors do without.
    engine::PartNeed filters;
};

// What every card screen's template gives.
engine::TemplateParts<PanelCardScreen> SharedParts(const SharedKeys& keys)
{
    using Screen = PanelCardScreen;
    // Only the page view is required on all four screens. The two item filters follow
    // `keys.filters`, and the remaining rows name no need of their own, so a template may leave
    // them out.
    return engine::TemplateParts<Screen>(optional)
        .Object("FirstPart", &Screen::FirstPart)
        .Object("SecondPart", &Screen::SecondPart)
        .Object("BtnGroup", &Screen::BtnGroup)
        .Object("paperRoot", &Screen::paperRoot)
        .Component("itemFilterCompact", &Screen::itemFilterCompact, keys.filters)
        .Component("itemFilterFull", &Screen::itemFilterFull, keys.filters)
        .Component(keys.searchInput, &Screen::searchInput)
        .Object(keys.magnifier, &Screen::btnPopSearch)
        .Object(keys.popupEffect, &Screen::fxPopSearch)
        .Object("fxFilteredHiddenTip", &Screen::fxFilteredHiddenTip)
        .Object("btnBack", &Screen::btnBack)
        .Object("btnNextPage", &Screen::btnNextPage)
        .Object("btnBackPage", &Screen::btnBackPage)
        .Component(keys.pageView, &Screen::pageView, engine::PartNeed::Required)
        .Object("cardsGrid", &Screen::cardsGrid)
        .Object("cardsFlyoutParent", &Screen::cardsFlyoutParent)
        .Object("originPaper", &Screen::originPaper)
        .Component("paperBurn", &Screen::paperBurn)
        .Components("particleBurn", &Screen::particleBurn)
        .Object("particleBurnTrans", &Screen::particleBurnTrans)
        .Object("paperCorner", &Screen::paperCorner)
        .Object("paperCornerBack", &Screen::paperCornerBack)
        .Component("craftModeBack", &Screen::craftModeBack)
        .Component(keys.modeLabel, &Screen::lbCraft)
        .Component(keys.pageTitle, &Screen::pageTitle)
        .Components("glowSprites", &Screen::glowSprites)
        .Value("glowColorNormal", &Screen::glowColorNormal)
        .Value("glowColorCompose", &Screen::glowColorCompose)
        .Object("craftOffBtnFx", &Screen::craftOffBtnFx)
        .Object("craftOnBtnFx", &Screen::craftOnBtnFx)
        .Object("btnCraft", &Screen::btnCraft)
        .Object("equipsGroup", &Screen::equipsGroup)
        .Object("returnGroup", &Screen::returnGroup)
        .Object("runeSlotRoot", &Screen::runeSlotRoot)
        .Component(keys.craftSound, &Screen::seCraft)
        .Component(keys.craftRecoverSound, &Screen::seCraftRecover)
        .Component("seFlipPage", &Screen::seFlipPage)
        .Component("seFlipPageCraft", &Screen::seFlipPageCraft);
}

// The weapon inventory's and the weapon equip screen's parts alike; `cards`
// is how many card slots the screen needs.
template <class Panel>
engine::TemplateParts<Panel> WeaponScreenParts(engine::PartNeed filters, engine::PartCount cards)
{
    // The shared rows come first, under the weapon templates' names, followed by fields taken
    // through `Panel`, which therefore must exist under the same names in both weapon panels. The
    // card roots are required whatever the filters are; only their count varies with the screen.
    return engine::TemplateParts<Panel>(optional)
        .Include(SharedParts({"btnSearchInput", "btnShowPopSearch", "fxShowPopSearch", "pvCard", "lbCraft",
                              "txtWeaponPageName", "seWeaponCraft", "seWeaponCraftRecover", filters}))
        .Object("topAnchor", &Panel::topAnchor)
        .Objects("rootsBtnCard", &Panel::rootsBtnCard, cards, engine::PartNeed::Required)
        .Component("txtRefineStone", &Panel::txtRefineStone)
        .Component("txtChip", &Panel::txtChip)
        .Component("btnRent", &Panel::btnRent)
        .Object("dropRent", &Panel::dropRent)
        .Component("seWeaponRent", &Panel::seWeaponRent);
}

// The rune inventory's and the rune equip screen's parts alike; the two
// templates name their page title apart.
template <class Panel>
engine::TemplateParts<Panel> RuneScreenParts(engine::PartNeed filters, const char* title)
{
    // The keys, `title` included, are string literals, which last for the whole run, as the static
    // tables built from them do. The order of the list is that of the members of SharedKeys.
    return engine::TemplateParts<Panel>(optional)
        .Include(SharedParts({"searchInput", "btnPopSearch", "fxPopSearch", "pvRunePage", "txtCraft", title,
                              "seRuneCraft", "seRuneCraftRecover", filters}))
        .Object("topAnchor", &Panel::topAnchor)
        .Component("labelCraftingNum", &Panel::labelCraftingNum)
        // The materials the runes' flows are drawn with, one of them at random.
        .Custom("runeFlowRnd", [](Panel& panel, const json& p, engine::TemplateContext& x) {
            // A missing key or a value that is no list adds no material and reports nothing here.
            // Otherwise each entry is turned into a material and appended, so three descriptions
            // add three, in template order.
            if (auto found = p.find("runeFlowRnd"); found != p.end() && found->is_array())
                for (const json& description : *found) panel.runeFlowRnd.push_back(x.SharedMaterial(description));
        });
}

} // namespace

// An inventory, so the filters are required, and it accepts any number of card roots from one up.
const engine::TemplateParts<PanelWeapon>& PanelWeapon::Parts()
{
    // Built on the first call and shared by later ones. `auto` without a reference makes the
    // static hold its own table, since the temporary the chain starts from is gone at the end of
    // the statement.
    static const auto parts = WeaponScreenParts<PanelWeapon>(engine::PartNeed::Required, engine::PartCount::AtLeast(1))
                                  .Object("btnOnHero", &PanelWeapon::btnOnHero);
    return parts;
}

// The rune roots must number exactly MAX_RUNE_ITEM, so a change of that constant needs the
// template changed with it. The filters are required, as in the weapon inventory.
const engine::TemplateParts<PanelRune>& PanelRune::Parts()
{
    static const auto parts = RuneScreenParts<PanelRune>(engine::PartNeed::Required, "txtRunePageName")
                                  .Object("btnEquipRune", &PanelRune::btnEquipRune)
                                  .Object("fxTitle_default", &PanelRune::fxTitle_default)
                                  .Object("fxTitle_craft", &PanelRune::fxTitle_craft)
                                  .Objects("rootsRune", &PanelRune::rootsRune,
                                           engine::PartCount::Exactly(MAX_RUNE_ITEM), engine::PartNeed::Required);
    return parts;
}

// Stricter on slots than the inventory and looser on filters: the filters may be missing, but the
// template must give exactly CardsPerPage card roots and one equip root for each of the
// SingleEquipWeapon::MAX_SLOT slots. The drop object is required as well.
const engine::TemplateParts<PanelEquipWeapon>& PanelEquipWeapon::Parts()
{
    static const auto parts =
        WeaponScreenParts<PanelEquipWeapon>(optional, engine::PartCount::Exactly(CardsPerPage))
            .Object("btnGoBack", &PanelEquipWeapon::btnGoBack)
            .Objects("rootsBtnEquip", &PanelEquipWeapon::rootsBtnEquip,
                     engine::PartCount::Exactly(SingleEquipWeapon::MAX_SLOT), engine::PartNeed::Required)
            .Object("dropEquip", &PanelEquipWeapon::dropEquip, engine::PartNeed::Required);
    return parts;
}

// Two lists have fixed but separate sizes: btnPopWindow follows MAX_RUNE_ITEM, rootsEquipRune
// follows SlotCount. The label and sprite lists at the end state no count, so nothing in this
// table ties their lengths to each other. The page title is read from "titleLabel" here.
const engine::TemplateParts<PanelEquipRune>& PanelEquipRune::Parts()
{
    static const auto parts = RuneScreenParts<PanelEquipRune>(optional, "titleLabel")
                                  .Object("btnTitle", &PanelEquipRune::btnTitle)
                                  .Object("dropRoot", &PanelEquipRune::dropRoot, engine::PartNeed::Required)
                                  .Objects("btnPopWindow", &PanelEquipRune::btnPopWindow,
                                           engine::PartCount::Exactly(MAX_RUNE_ITEM), engine::PartNeed::Required)
                                  .Objects("rootsEquipRune", &PanelEquipRune::rootsEquipRune,
                                           engine::PartCount::Exactly(SlotCount), engine::PartNeed::Required)
                                  .Component("RestPoint", &PanelEquipRune::RestPoint)
                                  .Component("lbUniqueText", &PanelEquipRune::lbUniqueText)
                                  .Components("Label_Rune_Type", &PanelEquipRune::Label_Rune_Type)
                                  .Components("Label_Rune_Num", &PanelEquipRune::Label_Rune_Num)
                                  .Components("Sprite_Rune_Type", &PanelEquipRune::Sprite_Rune_Type);
    return parts;
}

// Calling Parts() here also builds the tables, unless something asked for them earlier.
void RegisterCardScreenComponents(engine::ComponentRegistry& registry) {
    registry.Register<PanelWeapon>("PanelWeapon", PanelWeapon::Parts().Reader());
    registry.Register<PanelRune>("PanelRune", PanelRune::Parts().Reader());
    registry.Register<PanelEquipWeapon>("PanelEquipWeapon", PanelEquipWeapon::Parts().Reader());
    registry.Register<PanelEquipRune>("PanelEquipRune", PanelEquipRune::Parts().Reader());
}

} // namespace game
