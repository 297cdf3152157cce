#include "ui/hero/HeroComponents.h"

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateReferences.h"
#include "engine/templates/TemplateValues.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "ui/battle/result/BattlePlayerHandler.h"
#include "ui/battle/result/ResultComponents.h"
#include "panels/ListRowBases.h"
#include "panels/UIEffectTriggers.h"
#include "panels/QxScrollView.h"
#include "panels/UIPageView.h"
#include "ui/hero/cards/CardScreenComponents.h"
#include "ui/hero/detail/PanelShowWeapon.h"
#include "ui/hero/equip/PanelHeroEquip.h"
#include "ui/hero/skills/SkillScreenComponents.h"
#include "ui/items/RuneListHandler.h"
#include "ui/items/SkillListHandler.h"
#include "ui/items/WeaponCardHandler.h"
#include "ui/items/BuyingComponet.h"
#include "ui/items/ItemComponents.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

using json = nlohmann::json;
using engine::TemplateContext;
namespace V = engine::TemplateValues;

void ReadHeroEquip(PanelHeroEquip& panel, const json& p, TemplateContext& x) {
    // The fields are named as in the template.
#define TACTICS_OBJECT(field) V::ObjectRef(p, #field, x, panel.field)
#define TACTICS_COMPONENT(field) V::ComponentRef(p, #field, x, panel.field)
#define TACTICS_OBJECTS(field) V::ObjectRefs(p, #field, x, panel.field)
#define TACTICS_COMPONENTS(field) V::ComponentRefs(p, #field, x, panel.field)
    TACTICS_OBJECT(FirstPart);
    TACTICS_OBJECT(topAnchor);
    TACTICS_OBJECT(page_topAnchor);
    TACTICS_OBJECT(btmAnchor);
    TACTICS_COMPONENT(BigHero);
    TACTICS_COMPONENT(BigHeroSkin);
    TACTICS_OBJECT(BtnSkinNext);
    TACTICS_OBJECT(BtnSkinBefore);
    TACTICS_OBJECT(btnShowSkin);
    TACTICS_COMPONENT(lbHpText);
    TACTICS_COMPONENT(lbShieldText);
    TACTICS_COMPONENT(spHpBar);
    TACTICS_COMPONENT(spShieldBar);
    TACTICS_COMPONENTS(Label_Hero_Num);
    TACTICS_COMPONENTS(skillHandler);
    TACTICS_COMPONENT(BuyingHero);
    TACTICS_COMPONENTS(skillHandlerInfoPgae);
    TACTICS_OBJECT(BtnSkinNextInfoPgae);
    TACTICS_OBJECT(BtnSkinBeforeInfoPgae);
    TACTICS_COMPONENT(lbHeroNameInfoPgae);
    TACTICS_COMPONENT(storyHero);
    TACTICS_COMPONENT(Label_HeroType);
    TACTICS_COMPONENT(Label_Health);
    TACTICS_COMPONENT(Label_OperationType);
    TACTICS_COMPONENT(Label_Story);
    TACTICS_COMPONENTS(Label_Hero_Ability);
    TACTICS_COMPONENT(Scroll_Story);
    TACTICS_OBJECT(BtnPopInfo);
    TACTICS_OBJECT(BtnClosePop);
    TACTICS_OBJECT(InfoPage);
    TACTICS_COMPONENT(Infobackground);
    TACTICS_OBJECT(TutorialPage);
    TACTICS_COMPONENTS(btnTUT);
    TACTICS_OBJECT(AbilityPage);
    TACTICS_OBJECT(btnAbility);
    TACTICS_OBJECT(BuffPage);
    TACTICS_OBJECT(btnBuff);
    TACTICS_OBJECT(btnBackInfoPgae);
    TACTICS_OBJECT(modelRoot);
    TACTICS_OBJECT(btnModelBackGround);
    TACTICS_OBJECT(fxModelClose);
    TACTICS_COMPONENT(fxTopCam);
    TACTICS_OBJECT(SecondPart);
    TACTICS_OBJECT(gpPageEquip);
    TACTICS_OBJECT(gpPageStory);
    TACTICS_COMPONENT(lbHeroName);
    TACTICS_COMPONENT(Label_Diamond);
    TACTICS_COMPONENT(Label_Gold);
    TACTICS_OBJECT(btnHeroStory);
    TACTICS_OBJECT(btnGoShop);
    TACTICS_OBJECT(btnBack);
    TACTICS_OBJECTS(btnPageCmd);
    TACTICS_OBJECTS(EquipPage);
    TACTICS_OBJECT(pageMover);
    TACTICS_OBJECT(selectIndicator);
    TACTICS_COMPONENT(BuyingInfo);
    TACTICS_OBJECT(Group_wear);
    TACTICS_OBJECT(btnAutoWear);
    TACTICS_OBJECT(btnGoWear);
    TACTICS_OBJECT(PopAutoEquip);
    TACTICS_OBJECT(btnAutoEquipReturn);
    TACTICS_COMPONENT(gridAutoEquip);
    TACTICS_OBJECTS(btnEquipCase);
    TACTICS_COMPONENTS(spEquipCase);
    TACTICS_OBJECT(fxAutoEquipWeapon);
    TACTICS_OBJECT(fxAutoEquipRune);
    TACTICS_OBJECT(btnOnWeaponTemplate);
    TACTICS_OBJECTS(rootsBtnOnWeapon);
    TACTICS_OBJECT(WeaponPageSlotLight);
    TACTICS_OBJECT(RunePageSlotLight);
    TACTICS_OBJECTS(spEditPageWeapon);
    TACTICS_OBJECTS(spEditPageWeaponLock);
    TACTICS_OBJECT(dragEquip_weapon);
    TACTICS_OBJECT(dragTab_weapon);
    TACTICS_OBJECT(btnPickRuneTemplate);
    TACTICS_OBJECTS(rootsBtnPickRune);
    TACTICS_COMPONENT(LabelRuneInfo);
    TACTICS_COMPONENT(RestPoint);
    TACTICS_COMPONENTS(Label_Rune_Num);
    TACTICS_OBJECT(lockedRunePageBG);
    TACTICS_OBJECTS(btnEditPageRune);
    TACTICS_OBJECTS(spEditPageRuneLock);
    TACTICS_OBJECT(dragEquip_rune);
    TACTICS_OBJECT(dragTab_rune);
    TACTICS_OBJECTS(spEditPageWeaponSelect);
    TACTICS_OBJECTS(spEditPageRuneSelect);
    TACTICS_COMPONENTS(btnSkill);
    TACTICS_COMPONENT(pvSkillPage);
    TACTICS_OBJECT(BtnNext);
    TACTICS_OBJECT(BtnBefore);
    TACTICS_OBJECT(skillSlotLight);
    TACTICS_COMPONENTS(btnSummonSkill);
    TACTICS_OBJECTS(dropSummonSkill);
    TACTICS_COMPONENT(dragTabNum_weapon);
    TACTICS_COMPONENT(dragTabNum_rune);
    TACTICS_OBJECT(funcArea);
    TACTICS_OBJECT(funcAreaBG);
    TACTICS_OBJECT(funcArea_remove);
    TACTICS_OBJECT(fxUnlockTab);
    TACTICS_OBJECT(fxUnlockWeaponSlot);
    TACTICS_OBJECTS(fxUnlockTabEdges);
#undef TACTICS_OBJECT
#undef TACTICS_COMPONENT
#undef TACTICS_OBJECTS
#undef TACTICS_COMPONENTS
}

void ReadFuncButton(const json& p, const char* key, TemplateContext& x, PanelShowWeapon::aFuncButton& button) {
    const auto found = p.find(key);
    if (found == p.end()) return;
    if (!found->is_object()) {
        x.Error(std::string("\"") + key + "\" must be an object");
        return;
    }
    const json& entry = *found;
    V::ObjectRef(entry, "gameObject", x, button.gameObject);
    V::ComponentRef(entry, "lbName", x, button.lbName);
    V::ComponentRef(entry, "lbCount", x, button.lbCount);
    V::ComponentRef(entry, "spIcon", x, button.spIcon);
    V::ComponentRef(entry, "spLock", x, button.spLock);
    V::ObjectRef(entry, "effect", x, button.effect);
    V::ObjectRef(entry, "actionBlocker", x, button.actionBlocker);
    if (auto v = V::ColorValue(entry, "lbNameColor", x)) button.lbNameColor = *v;
    if (auto v = V::ColorValue(entry, "lbCountColor", x)) button.lbCountColor = *v;
}

void ReadShowWeapon(PanelShowWeapon& panel, const json& p, TemplateContext& x) {
#define TACTICS_OBJECT(field) V::ObjectRef(p, #field, x, panel.field)
#define TACTICS_COMPONENT(field) V::ComponentRef(p, #field, x, panel.field)
    TACTICS_COMPONENT(RunePage);
    TACTICS_COMPONENT(WeaponPage);
    TACTICS_OBJECT(goRefresh);
    TACTICS_OBJECT(btnClose);
    TACTICS_OBJECT(btnCloseDrag);
    TACTICS_OBJECT(btnBack);
    TACTICS_OBJECT(MainPage);
    ReadFuncButton(p, "btnFuncJoin", x, panel.btnFuncJoin);
    ReadFuncButton(p, "btnFuncBreak", x, panel.btnFuncBreak);
    ReadFuncButton(p, "btnFuncRefine0", x, panel.btnFuncRefine0);
    ReadFuncButton(p, "btnFuncRefine1", x, panel.btnFuncRefine1);
    TACTICS_COMPONENT(txtChip);
    TACTICS_COMPONENT(txtRefineStone);
    TACTICS_COMPONENT(txtDiamon);
    TACTICS_OBJECT(BtnPopInfo);
    TACTICS_OBJECT(effectBlocker);
    TACTICS_OBJECT(itemMakeDefault);
    TACTICS_OBJECT(fxJoinWp);
    TACTICS_OBJECT(fxJoinWp_itemMaker);
    TACTICS_OBJECT(fxJoinRn);
    TACTICS_OBJECT(fxJoinRn_itemMaker);
    TACTICS_OBJECT(fxBreakWp);
    TACTICS_OBJECT(fxBreakRn);
    TACTICS_OBJECT(fxRefine0);
    TACTICS_OBJECT(fxRefine1);
    TACTICS_OBJECT(fxRevertJoinWp);
    TACTICS_OBJECT(fxRevertJoinRn);
    TACTICS_OBJECT(fxRevertBreakWp);
    TACTICS_OBJECT(fxRevertBreakRn);
    TACTICS_OBJECT(fxDustBtnJoin);
    TACTICS_OBJECT(fxDustBtnBreak);
    TACTICS_OBJECT(fxDustBtnRefine0);
    TACTICS_OBJECT(fxDustBtnRefine1);
    TACTICS_COMPONENT(seWeaponCraft);
    TACTICS_COMPONENT(seWeaponCraftRecover);
    TACTICS_COMPONENT(seRuneCraft);
    TACTICS_COMPONENT(seRuneCraftRecover);
    TACTICS_COMPONENT(seCrafting);
    TACTICS_COMPONENT(seCardBreak);
    TACTICS_COMPONENT(seCardBreakRecover);
    TACTICS_COMPONENT(seRefine);
    V::ObjectRefs(p, "wpCountRibbons", x, panel.wpCountRibbons);
    V::ComponentRefs(p, "wpCountLbs", x, panel.wpCountLbs);
    V::ComponentRefs(p, "wpAttrLbs", x, panel.wpAttrLbs);
    TACTICS_COMPONENT(rnCountLb);
    TACTICS_OBJECT(BtnClosePop);
    TACTICS_OBJECT(InfoPage);
    TACTICS_OBJECT(TutorialPage);
    TACTICS_OBJECT(TutorialtextPage);
    V::ComponentRefs(p, "btnTUT", x, panel.btnTUT);
    V::ObjectRefs(p, "TutorialText", x, panel.TutorialText);
    TACTICS_OBJECT(btnDiamon);
#undef TACTICS_OBJECT
#undef TACTICS_COMPONENT
}

} // namespace

void RegisterHeroComponents(engine::ComponentRegistry& registry) {
    RegisterItemComponents(registry);
    // The hero cards of the header and the story face.
    RegisterBattleResultComponents(registry);
    registry.Register<PanelHeroEquip>("PanelHeroEquip", ReadHeroEquip);
    registry.Register<PanelShowWeapon>("PanelShowWeapon", ReadShowWeapon);
    RegisterSkillScreenComponents(registry);
    RegisterCardScreenComponents(registry);
}

} // namespace game
