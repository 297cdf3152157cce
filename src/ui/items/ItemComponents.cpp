/*
 * Tells the engine's component registry how to fill each item widget from a UI template. A
 * TemplateParts list pairs a key in the template with a member of the class: Component for a
 * reference to a component, Object for a game object, Objects for a list of them, Value for plain
 * data. Reader turns the list into what the registry stores under the widget's name. Four of the
 * lists also take an "id" through Sample, which draws a sample item once the references are in
 * place. RegisterItemComponents has to run before templates that name these components are read.
 */
#include "ui/items/ItemComponents.h"

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateParts.h"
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
// Passed to a list, it lets a template leave out parts of that widget. The widget's code must
// therefore test a reference before using it, as HeroHandler does with its parts.
constexpr auto optional = engine::PartNeed::Optional;

// A sample item in a development template: `id` and `count`, drawn once the
// item's parts are resolved (the root's reference is resolved after them).
template <class Item, class Draw>
typename engine::TemplateParts<Item>::Reading Sample(Draw draw)
{
    // draw is captured by value because the reader outlives this call. The item arrives as an
    // argument, so the reader is tied to no single widget and can fill many.
    return [draw](Item& item, const json& p, TemplateContext& x) {
        const auto id = V::Int(p, "id", x);
        // Without an id nothing is queued and the widget stays as the template describes it.
        if (!id) return;
        // A template with only "id": 12 draws with count 1; with "count": 3 added it draws with 3.
        const int count = V::Int(p, "count", x).value_or(1);
        // Drawing at this point would find references still empty, and the setters write through
        // them. The callback holds the item by reference and the numbers by value; p and x belong
        // to the reading step and must not be used inside it.
        x.Resolve("@", [draw, &item, id = *id, count](engine::GameObject&) { draw(item, id, count); });
    };
}

} // namespace

// Each key is a string of its own, so renaming a member leaves templates working, while changing a
// key cuts the part off from templates that use the old one. The sample in the first entry passes
// SetInfo only the id and ignores the count.
void RegisterItemComponents(engine::ComponentRegistry& registry) {
    // The items' code looks for each part it shows: their lists only read.
    registry.Register<WeaponSmallHandler>(
        "WeaponSmallHandler",
        engine::TemplateParts<WeaponSmallHandler>(optional)
            .Component("spIcon", &WeaponSmallHandler::spIcon)
            .Component("spFrame", &WeaponSmallHandler::spFrame)
            .Component("spGem", &WeaponSmallHandler::spGem)
            .Component("lbPrice", &WeaponSmallHandler::lbPrice)
            .Component("lbName", &WeaponSmallHandler::lbName)
            .Component("spSelect", &WeaponSmallHandler::spSelect)
            .Custom("id", Sample<WeaponSmallHandler>([](WeaponSmallHandler& w, int id, int) { w.SetInfo(id, true); }))
            .Reader());
    // Group_count is bound as a list of objects, and showCardBackEffect as a plain value that is
    // stored in the member instead of being looked up as a reference.
    registry.Register<WeaponCardHandler>(
        "WeaponCardHandler", engine::TemplateParts<WeaponCardHandler>(optional)
                                 .Component("Sprite_WeaponPic", &WeaponCardHandler::Sprite_WeaponPic)
                                 .Component("Sprite_background", &WeaponCardHandler::Sprite_background)
                                 .Component("Sprite_ribbon", &WeaponCardHandler::Sprite_ribbon)
                                 .Component("Sprite_WeaponShadow", &WeaponCardHandler::Sprite_WeaponShadow)
                                 .Component("Label_name00", &WeaponCardHandler::Label_name00)
                                 .Component("Label_name01", &WeaponCardHandler::Label_name01)
                                 .Component("Label_affix", &WeaponCardHandler::Label_affix)
                                 .Component("Label_text01", &WeaponCardHandler::Label_text01)
                                 .Component("Label_money", &WeaponCardHandler::Label_money)
                                 .Component("Label_attr00", &WeaponCardHandler::Label_attr00)
                                 .Component("Label_attr01", &WeaponCardHandler::Label_attr01)
                                 .Component("Label_attr02", &WeaponCardHandler::Label_attr02)
                                 .Objects("Group_count", &WeaponCardHandler::Group_count)
                                 .Value("showCardBackEffect", &WeaponCardHandler::showCardBackEffect)
                                 .Custom("id", Sample<WeaponCardHandler>([](WeaponCardHandler& w, int id, int count) {
                                             // A sample with id 12 and count 3 calls SetInfo with
                                             // 12 and 3. Display mode and show type are fixed here
                                             // and cannot be chosen in the template.
                                             w.SetInfo(id, count, EnumWeaponDisplayMode::Normal, eShowType::EQUIP);
                                         }))
                                 .Reader());
    registry.Register<RuneListHandler>(
        "RuneListHandler", engine::TemplateParts<RuneListHandler>(optional)
                               .Component("runeLabelID", &RuneListHandler::runeLabelID)
                               .Component("runeLabelCount", &RuneListHandler::runeLabelCount)
                               .Component("runeLabelName1", &RuneListHandler::runeLabelName1)
                               .Component("runeLabelName2", &RuneListHandler::runeLabelName2)
                               .Component("lbNeedLv", &RuneListHandler::lbNeedLv)
                               .Component("runeSprite", &RuneListHandler::runeSprite)
                               .Component("spRuneBack", &RuneListHandler::spRuneBack)
                               .Object("runeFlow", &RuneListHandler::runeFlow)
                               .Component("runeShadow", &RuneListHandler::runeShadow)
                               .Custom("id", Sample<RuneListHandler>([](RuneListHandler& r, int id, int count) {
                                           // Passes the count on as the weapon card does, so a
                                           // template that names none passes 1.
                                           r.SetRuneID(id, count, EnumRuneDisplayMode::Normal, eShowType::EQUIP);
                                       }))
                               .Reader());
    // The sample drops the count: a template may give one, but SetInfo sees only the id.
    registry.Register<SkillListHandler>(
        "SkillListHandler",
        engine::TemplateParts<SkillListHandler>(optional)
            .Component("skillLabelName", &SkillListHandler::skillLabelName)
            .Component("skillIcon", &SkillListHandler::skillIcon)
            .Component("skillCost", &SkillListHandler::skillCost)
            .Component("skillGlass", &SkillListHandler::skillGlass)
            .Object("select", &SkillListHandler::select)
            .Custom("id", Sample<SkillListHandler>([](SkillListHandler& s, int id, int) { s.SetInfo(id, true); }))
            .Reader());
    // There is no sample here, so an "id" in the template draws nothing. _oldMoneyPos and
    // _oldGoldPos are read as data and do not follow when a button is moved in the template; they
    // have to be changed along with it.
    registry.Register<BuyingComponet>("BuyingComponet", engine::TemplateParts<BuyingComponet>(optional)
                                                            .Object("_btnMoney", &BuyingComponet::_btnMoney)
                                                            .Component("_lbMoney", &BuyingComponet::_lbMoney)
                                                            .Object("_btnGold", &BuyingComponet::_btnGold)
                                                            .Component("_lbGold", &BuyingComponet::_lbGold)
                                                            .Value("_oldMoneyPos", &BuyingComponet::_oldMoneyPos)
                                                            .Value("_oldGoldPos", &BuyingComponet::_oldGoldPos)
                                                            .Reader());
    // The popup keeps its list in its own class because MissingParts checks against the same one;
    // a part added there covers both uses. That list is built without the optional setting, so the
    // default need of TemplateParts applies.
    registry.Register<PanelSkillInfo>("PanelSkillInfo", PanelSkillInfo::Parts().Reader());
    // The last three entries are values set per template, so two cards of this class can differ
    // without a code change.
    registry.Register<HeroBigHandler>(
        "HeroBigHandler", engine::TemplateParts<HeroBigHandler>(optional)
                              .Component<engine::UIButton>("ButtonComponent", &HeroBigHandler::ButtonComponent)
                              .Component("_spHero2DIcon", &HeroBigHandler::_spHero2DIcon)
                              .Component("_spHero2DIconSkinR", &HeroBigHandler::_spHero2DIconSkinR)
                              .Component("_spHero2DIconSkinL", &HeroBigHandler::_spHero2DIconSkinL)
                              .Component("_spFrame", &HeroBigHandler::_spFrame)
                              .Component("_lbHeroName", &HeroBigHandler::_lbHeroName)
                              .Component("_lbHeroType", &HeroBigHandler::_lbHeroType)
                              .Component("_spSelect", &HeroBigHandler::_spSelect)
                              .Object("_Lock", &HeroBigHandler::_Lock)
                              .Component("_spFreeUse", &HeroBigHandler::_spFreeUse)
                              .Value("isShowType", &HeroBigHandler::isShowType)
                              .Value("isInnerCenter", &HeroBigHandler::isInnerCenter)
                              .Value("enabledHeroEffect", &HeroBigHandler::enabledHeroEffect)
                              .Reader());
    // ButtonComponent is inherited, so a pointer to it has the base class's type; naming UIButton
    // outright spares the compiler the deduction and lets the pointer convert to one into
    // HeroHandler. The mark entries are objects because SetFreeUse switches them whole.
    // HeroHandler::CloneOnto lists its parts separately, so a part added here has to be added
    // there as well.
    registry.Register<HeroHandler>("HeroHandler",
                                   engine::TemplateParts<HeroHandler>(optional)
                                       .Component<engine::UIButton>("ButtonComponent", &HeroHandler::ButtonComponent)
                                       .Component("Sprite_heroicon", &HeroHandler::Sprite_heroicon)
                                       .Component("Sprite_frame", &HeroHandler::Sprite_frame)
                                       .Component("Name", &HeroHandler::Name)
                                       .Object("FreePVP", &HeroHandler::FreePVP)
                                       .Object("FreePVE", &HeroHandler::FreePVE)
                                       .Object("FreeALL", &HeroHandler::FreeALL)
                                       .Object("ComingSoonMark", &HeroHandler::ComingSoonMark)
                                       .Component("texture_playericon", &HeroHandler::texture_playericon)
                                       .Reader());
    // gpWyVip is bound as an object, not as a WyVip, so code that wants a component on it has to
    // ask the object for it.
    registry.Register<Hero2DHandler>("Hero2DHandler", engine::TemplateParts<Hero2DHandler>(optional)
                                                          .Component("frame", &Hero2DHandler::frame)
                                                          .Component("Name", &Hero2DHandler::Name)
                                                          .Object("gpWyVip", &Hero2DHandler::gpWyVip)
                                                          .Component("heroName", &Hero2DHandler::heroName)
                                                          .Object("unknowMark", &Hero2DHandler::unknowMark)
                                                          .Object("rootObj", &Hero2DHandler::rootObj)
                                                          .Reader());
    registry.Register<WyVip>("WyVip", engine::TemplateParts<WyVip>(optional)
                                          .Object("self", &WyVip::self)
                                          .Component("spWyVipIcon", &WyVip::spWyVipIcon)
                                          .Component("spWyYearIcon", &WyVip::spWyYearIcon)
                                          .Reader());
}

} // namespace game
