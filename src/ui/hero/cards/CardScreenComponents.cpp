#include "ui/hero/cards/CardScreenComponents.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/templates/TemplateContext.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateReferences.h"
#include "engine/templates/TemplateValues.h"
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
#include "ui/items/WeaponSmallHandler.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

using json = nlohmann::json;
using engine::TemplateContext;
namespace V = engine::TemplateValues;

// The fields are named as in the templates.
#define TACTICS_OBJECT(field) V::ObjectRef(p, #field, x, panel.field)
#define TACTICS_OBJECTS(field) V::ObjectRefs(p, #field, x, panel.field)
#define TACTICS_COMPONENT(field) V::ComponentRef(p, #field, x, panel.field)
#define TACTICS_COMPONENTS(field) V::ComponentRefs(p, #field, x, panel.field)

// What every card screen's template gives; `names` are the screen's own
// names of the fields the four templates name apart.
struct SharedNames {
    const char* searchInput;
    const char* magnifier;
    const char* popupEffect;
    const char* pageView;
    const char* modeLabel;
    const char* pageTitle;
};

void ReadShared(PanelCardScreen& panel, const json& p, TemplateContext& x, const SharedNames& names) {
    TACTICS_OBJECT(FirstPart);
    TACTICS_OBJECT(SecondPart);
    TACTICS_OBJECT(BtnGroup);
    TACTICS_OBJECT(paperRoot);
    TACTICS_COMPONENT(itemFilterCompact);
    TACTICS_COMPONENT(itemFilterFull);
    V::ComponentRef(p, names.searchInput, x, panel.searchInput);
    V::ObjectRef(p, names.magnifier, x, panel.btnPopSearch);
    V::ObjectRef(p, names.popupEffect, x, panel.fxPopSearch);
    TACTICS_OBJECT(fxFilteredHiddenTip);
    TACTICS_OBJECT(btnBack);
    TACTICS_OBJECT(btnNextPage);
    TACTICS_OBJECT(btnBackPage);
    V::ComponentRef(p, names.pageView, x, panel.pageView);
    TACTICS_OBJECT(cardsGrid);
    TACTICS_OBJECT(cardsFlyoutParent);
    TACTICS_OBJECT(originPaper);
    TACTICS_COMPONENT(paperBurn);
    TACTICS_COMPONENTS(particleBurn);
    TACTICS_OBJECT(particleBurnTrans);
    TACTICS_OBJECT(paperCorner);
    TACTICS_OBJECT(paperCornerBack);
    TACTICS_COMPONENT(craftModeBack);
    V::ComponentRef(p, names.modeLabel, x, panel.lbCraft);
    V::ComponentRef(p, names.pageTitle, x, panel.pageTitle);
    TACTICS_COMPONENTS(glowSprites);
    if (auto v = V::ColorValue(p, "glowColorNormal", x)) panel.glowColorNormal = *v;
    if (auto v = V::ColorValue(p, "glowColorCompose", x)) panel.glowColorCompose = *v;
    TACTICS_OBJECT(craftOffBtnFx);
    TACTICS_OBJECT(craftOnBtnFx);
    TACTICS_OBJECT(btnCraft);
    TACTICS_OBJECT(equipsGroup);
    TACTICS_OBJECT(returnGroup);
    TACTICS_OBJECT(runeSlotRoot);
}

// The weapon inventory's and the weapon equip screen's own fields alike.
template <class Panel>
void ReadWeaponScreen(Panel& panel, const json& p, TemplateContext& x) {
    ReadShared(panel, p, x, {"btnSearchInput", "btnShowPopSearch", "fxShowPopSearch", "pvCard", "lbCraft",
                             "txtWeaponPageName"});
    V::ComponentRef(p, "seWeaponCraft", x, panel.seCraft);
    V::ComponentRef(p, "seWeaponCraftRecover", x, panel.seCraftRecover);
    TACTICS_COMPONENT(seFlipPage);
    TACTICS_COMPONENT(seFlipPageCraft);
    TACTICS_OBJECT(topAnchor);
    TACTICS_OBJECTS(rootsBtnCard);
    TACTICS_COMPONENT(txtRefineStone);
    TACTICS_COMPONENT(txtChip);
    TACTICS_COMPONENT(btnRent);
    TACTICS_OBJECT(dropRent);
    TACTICS_COMPONENT(seWeaponRent);
}

void ReadWeapon(PanelWeapon& panel, const json& p, TemplateContext& x) {
    ReadWeaponScreen(panel, p, x);
    TACTICS_OBJECT(btnOnHero);
}

// The rune inventory's and the rune equip screen's own fields alike.
template <class Panel>
void ReadRuneScreen(Panel& panel, const json& p, TemplateContext& x, const char* title) {
    ReadShared(panel, p, x, {"searchInput", "btnPopSearch", "fxPopSearch", "pvRunePage", "txtCraft", title});
    V::ComponentRef(p, "seRuneCraft", x, panel.seCraft);
    V::ComponentRef(p, "seRuneCraftRecover", x, panel.seCraftRecover);
    TACTICS_COMPONENT(seFlipPage);
    TACTICS_COMPONENT(seFlipPageCraft);
    TACTICS_OBJECT(topAnchor);
    TACTICS_COMPONENT(labelCraftingNum);
    if (auto found = p.find("runeFlowRnd"); found != p.end() && found->is_array())
        for (const json& description : *found) panel.runeFlowRnd.push_back(x.SharedMaterial(description));
}

void ReadRune(PanelRune& panel, const json& p, TemplateContext& x) {
    ReadRuneScreen(panel, p, x, "txtRunePageName");
    TACTICS_OBJECT(btnEquipRune);
    TACTICS_OBJECT(fxTitle_default);
    TACTICS_OBJECT(fxTitle_craft);
    TACTICS_OBJECTS(rootsRune);
}

void ReadEquipWeapon(PanelEquipWeapon& panel, const json& p, TemplateContext& x) {
    ReadWeaponScreen(panel, p, x);
    TACTICS_OBJECT(btnGoBack);
    TACTICS_OBJECTS(rootsBtnEquip);
    TACTICS_OBJECT(dropEquip);
}

void ReadEquipRune(PanelEquipRune& panel, const json& p, TemplateContext& x) {
    ReadRuneScreen(panel, p, x, "titleLabel");
    TACTICS_OBJECT(btnTitle);
    TACTICS_OBJECT(dropRoot);
    TACTICS_OBJECTS(btnPopWindow);
    TACTICS_OBJECTS(rootsEquipRune);
    TACTICS_COMPONENT(RestPoint);
    TACTICS_COMPONENT(lbUniqueText);
    TACTICS_COMPONENTS(Label_Rune_Type);
    TACTICS_COMPONENTS(Label_Rune_Num);
    TACTICS_COMPONENTS(Sprite_Rune_Type);
}

#undef TACTICS_OBJECT
#undef TACTICS_OBJECTS
#undef TACTICS_COMPONENT
#undef TACTICS_COMPONENTS

} // namespace

void RegisterCardScreenComponents(engine::ComponentRegistry& registry) {
    registry.Register<PanelWeapon>("PanelWeapon", ReadWeapon);
    registry.Register<PanelRune>("PanelRune", ReadRune);
    registry.Register<PanelEquipWeapon>("PanelEquipWeapon", ReadEquipWeapon);
    registry.Register<PanelEquipRune>("PanelEquipRune", ReadEquipRune);
}

} // namespace game
