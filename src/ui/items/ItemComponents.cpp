#include "ui/items/ItemComponents.h"

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateReferences.h"
#include "engine/templates/TemplateValues.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "ui/items/BuyingComponet.h"
#include "ui/items/Hero2DHandler.h"
#include "ui/items/HeroBigHandler.h"
#include "ui/items/HeroHandler.h"
#include "ui/items/PanelSkillInfo.h"
#include "ui/items/RuneListHandler.h"
#include "ui/items/SkillListHandler.h"
#include "ui/items/WeaponCardHandler.h"
#include "ui/items/WeaponSmallHandler.h"
#include "ui/items/WyVip.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

using json = nlohmann::json;
using engine::TemplateContext;
namespace V = engine::TemplateValues;

// A sample item in a development template: `id` and `count`, drawn once the
// item's parts are resolved (the root's reference is resolved after them).
template <class Draw>
void Sample(const json& p, TemplateContext& x, Draw draw) {
    const auto id = V::Int(p, "id", x);
    if (!id) return;
    const int count = V::Int(p, "count", x).value_or(1);
    x.Resolve("@", [draw, id = *id, count](engine::GameObject&) { draw(id, count); });
}

void ReadSmall(WeaponSmallHandler& w, const json& p, TemplateContext& x) {
    V::ComponentRef(p, "spIcon", x, w.spIcon);
    V::ComponentRef(p, "spFrame", x, w.spFrame);
    V::ComponentRef(p, "spGem", x, w.spGem);
    V::ComponentRef(p, "lbPrice", x, w.lbPrice);
    V::ComponentRef(p, "lbName", x, w.lbName);
    V::ComponentRef(p, "spSelect", x, w.spSelect);
    Sample(p, x, [&w](int id, int) { w.SetInfo(id, true); });
}

void ReadCard(WeaponCardHandler& w, const json& p, TemplateContext& x) {
    V::ComponentRef(p, "Sprite_WeaponPic", x, w.Sprite_WeaponPic);
    V::ComponentRef(p, "Sprite_background", x, w.Sprite_background);
    V::ComponentRef(p, "Sprite_ribbon", x, w.Sprite_ribbon);
    V::ComponentRef(p, "Sprite_WeaponShadow", x, w.Sprite_WeaponShadow);
    V::ComponentRef(p, "Label_name00", x, w.Label_name00);
    V::ComponentRef(p, "Label_name01", x, w.Label_name01);
    V::ComponentRef(p, "Label_affix", x, w.Label_affix);
    V::ComponentRef(p, "Label_text01", x, w.Label_text01);
    V::ComponentRef(p, "Label_money", x, w.Label_money);
    V::ComponentRef(p, "Label_attr00", x, w.Label_attr00);
    V::ComponentRef(p, "Label_attr01", x, w.Label_attr01);
    V::ComponentRef(p, "Label_attr02", x, w.Label_attr02);
    V::ObjectRefs(p, "Group_count", x, w.Group_count);
    if (auto v = V::Bool(p, "showCardBackEffect", x)) w.showCardBackEffect = *v;
    Sample(p, x, [&w](int id, int count) { w.SetInfo(id, count, EnumWeaponDisplayMode::Normal, eShowType::EQUIP); });
}

void ReadRune(RuneListHandler& r, const json& p, TemplateContext& x) {
    V::ComponentRef(p, "runeLabelID", x, r.runeLabelID);
    V::ComponentRef(p, "runeLabelCount", x, r.runeLabelCount);
    V::ComponentRef(p, "runeLabelName1", x, r.runeLabelName1);
    V::ComponentRef(p, "runeLabelName2", x, r.runeLabelName2);
    V::ComponentRef(p, "lbNeedLv", x, r.lbNeedLv);
    V::ComponentRef(p, "runeSprite", x, r.runeSprite);
    V::ComponentRef(p, "spRuneBack", x, r.spRuneBack);
    V::ObjectRef(p, "runeFlow", x, r.runeFlow);
    V::ComponentRef(p, "runeShadow", x, r.runeShadow);
    Sample(p, x, [&r](int id, int count) { r.SetRuneID(id, count, EnumRuneDisplayMode::Normal, eShowType::EQUIP); });
}

void ReadSkill(SkillListHandler& s, const json& p, TemplateContext& x) {
    V::ComponentRef(p, "skillLabelName", x, s.skillLabelName);
    V::ComponentRef(p, "skillIcon", x, s.skillIcon);
    V::ComponentRef(p, "skillCost", x, s.skillCost);
    V::ComponentRef(p, "skillGlass", x, s.skillGlass);
    V::ObjectRef(p, "select", x, s.select);
    Sample(p, x, [&s](int id, int) { s.SetInfo(id, true); });
}

void ReadBuying(BuyingComponet& b, const json& p, TemplateContext& x) {
    V::ObjectRef(p, "_btnMoney", x, b._btnMoney);
    V::ComponentRef(p, "_lbMoney", x, b._lbMoney);
    V::ObjectRef(p, "_btnGold", x, b._btnGold);
    V::ComponentRef(p, "_lbGold", x, b._lbGold);
    if (auto v = V::Vec3(p, "_oldMoneyPos", x)) b._oldMoneyPos = *v;
    if (auto v = V::Vec3(p, "_oldGoldPos", x)) b._oldGoldPos = *v;
}

void ReadSkillInfo(PanelSkillInfo& panel, const json& p, TemplateContext& x) {
    V::ObjectRef(p, "root", x, panel.root);
    V::ObjectRefs(p, "btnClose", x, panel.btnClose);
    V::ComponentRef(p, "spSkillIcon", x, panel.spSkillIcon);
    V::ComponentRef(p, "lbSkillName", x, panel.lbSkillName);
    V::ComponentRef(p, "lbSkillContent", x, panel.lbSkillContent);
    V::ComponentRef(p, "lbCloseHint", x, panel.lbCloseHint);
    V::ComponentRef(p, "lbDiamondCost", x, panel.lbDiamondCost);
    V::ObjectRef(p, "btnBuy", x, panel.btnBuy);
    V::ComponentRef(p, "lbSkillState", x, panel.lbSkillState);
    V::ComponentRef(p, "lbMoneyCost", x, panel.lbMoneyCost);
    V::ObjectRef(p, "btnMoneyBuy", x, panel.btnMoneyBuy);
    V::ObjectRef(p, "btnShowSkill", x, panel.btnShowSkill);
    V::ComponentRef(p, "spSkillRange", x, panel.spSkillRange);
    V::ObjectRef(p, "manualPage", x, panel.manualPage);
    V::ComponentRef(p, "blackBg", x, panel.blackBg);
    V::ComponentRef(p, "blackBgDark", x, panel.blackBgDark);
}

void ReadHeroBig(HeroBigHandler& card, const json& p, TemplateContext& x) {
    V::ComponentRef(p, "ButtonComponent", x, card.ButtonComponent);
    V::ComponentRef(p, "_spHero2DIcon", x, card._spHero2DIcon);
    V::ComponentRef(p, "_spHero2DIconSkinR", x, card._spHero2DIconSkinR);
    V::ComponentRef(p, "_spHero2DIconSkinL", x, card._spHero2DIconSkinL);
    V::ComponentRef(p, "_spFrame", x, card._spFrame);
    V::ComponentRef(p, "_lbHeroName", x, card._lbHeroName);
    V::ComponentRef(p, "_lbHeroType", x, card._lbHeroType);
    V::ComponentRef(p, "_spSelect", x, card._spSelect);
    V::ObjectRef(p, "_Lock", x, card._Lock);
    V::ComponentRef(p, "_spFreeUse", x, card._spFreeUse);
    if (auto v = V::Bool(p, "isShowType", x)) card.isShowType = *v;
    if (auto v = V::Bool(p, "isInnerCenter", x)) card.isInnerCenter = *v;
    if (auto v = V::Bool(p, "enabledHeroEffect", x)) card.enabledHeroEffect = *v;
}

void ReadHero(HeroHandler& icon, const json& p, TemplateContext& x) {
    V::ComponentRef(p, "ButtonComponent", x, icon.ButtonComponent);
    V::ComponentRef(p, "Sprite_heroicon", x, icon.Sprite_heroicon);
    V::ComponentRef(p, "Sprite_frame", x, icon.Sprite_frame);
    V::ComponentRef(p, "Name", x, icon.Name);
    V::ObjectRef(p, "FreePVP", x, icon.FreePVP);
    V::ObjectRef(p, "FreePVE", x, icon.FreePVE);
    V::ObjectRef(p, "FreeALL", x, icon.FreeALL);
    V::ObjectRef(p, "ComingSoonMark", x, icon.ComingSoonMark);
    V::ComponentRef(p, "texture_playericon", x, icon.texture_playericon);
}

void ReadWyVip(WyVip& badge, const json& p, TemplateContext& x) {
    V::ObjectRef(p, "self", x, badge.self);
    V::ComponentRef(p, "spWyVipIcon", x, badge.spWyVipIcon);
    V::ComponentRef(p, "spWyYearIcon", x, badge.spWyYearIcon);
}

void ReadHero2D(Hero2DHandler& model, const json& p, TemplateContext& x) {
    V::ComponentRef(p, "frame", x, model.frame);
    V::ComponentRef(p, "Name", x, model.Name);
    V::ObjectRef(p, "gpWyVip", x, model.gpWyVip);
    V::ComponentRef(p, "heroName", x, model.heroName);
    V::ObjectRef(p, "unknowMark", x, model.unknowMark);
    V::ObjectRef(p, "rootObj", x, model.rootObj);
}

} // namespace

void RegisterItemComponents(engine::ComponentRegistry& registry) {
    registry.Register<WeaponSmallHandler>("WeaponSmallHandler", ReadSmall);
    registry.Register<WeaponCardHandler>("WeaponCardHandler", ReadCard);
    registry.Register<RuneListHandler>("RuneListHandler", ReadRune);
    registry.Register<SkillListHandler>("SkillListHandler", ReadSkill);
    registry.Register<BuyingComponet>("BuyingComponet", ReadBuying);
    registry.Register<PanelSkillInfo>("PanelSkillInfo", ReadSkillInfo);
    registry.Register<HeroBigHandler>("HeroBigHandler", ReadHeroBig);
    registry.Register<HeroHandler>("HeroHandler", ReadHero);
    registry.Register<Hero2DHandler>("Hero2DHandler", ReadHero2D);
    registry.Register<WyVip>("WyVip", ReadWyVip);
}

} // namespace game
