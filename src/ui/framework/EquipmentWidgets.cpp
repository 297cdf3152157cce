#include "ui/framework/EquipmentWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/QxEventListener.h"
#include "ui/framework/UIDragDropItems.h"

#include <string>

namespace game {

namespace {
template <class Item>
void SetInteractable(engine::GameObject& object, bool interactable) {
    if (auto* item = object.GetComponent<Item>()) item->interactable = interactable;
}
} // namespace

void ListWidgetStandIn::Show(const std::string& text) {
    engine::UILabel* target = label.Get();
    if (!target) target = GetGameObject().GetComponent<engine::UILabel>();
    if (target) target->SetText(text);
}

void RuneListHandler::SetRuneCount(int count) {
    if (count < 0) return;
    count_ = count;
    Redraw();
    SetInteractable<UIDragDropRune>(GetGameObject(), count > 0);
}

void RuneListHandler::SetRuneID(int id, int count, EnumRuneDisplayMode mode, eShowType) {
    runeId_ = id;
    mode_ = mode;
    count_ = count < 0 ? 0 : count;
    Redraw();
}

void RuneListHandler::Redraw() {
    Show(runeId_ > 0 ? "R" + std::to_string(runeId_) + " " + std::to_string(count_) : "");
}

void SkillListHandler::SetInfo(int skillId, bool usable) {
    skillId_ = skillId;
    usable_ = usable;
    Show(skillId > 0 ? "S" + std::to_string(skillId) : "");
    SetInteractable<UIDragDropSkill>(GetGameObject(), usable);
}

void WeaponCardHandler::SetActive(bool active) {
    GetGameObject().SetActive(active);
}

void WeaponCardHandler::SetInfo(int weaponId, int count, EnumWeaponDisplayMode mode, eShowType) {
    weaponId_ = weaponId;
    count_ = count;
    mode_ = mode;
    Redraw();
}

void WeaponCardHandler::SetWeaponCount(int count) {
    count_ = count;
    Redraw();
    SetInteractable<UIDragDropWeapon>(GetGameObject(), count > 0);
}

void WeaponCardHandler::Redraw() {
    Show(weaponId_ > 0 ? "W" + std::to_string(weaponId_) + (count_ >= 0 ? " " + std::to_string(count_) : "") : "");
}

void WeaponSmallHandler::SetActive(bool active) {
    GetGameObject().SetActive(active);
}

void WeaponSmallHandler::SetInfo(int weaponId, bool) {
    weaponId_ = weaponId;
    Show(weaponId > 0 ? "w" + std::to_string(weaponId) : "");
}

void WeaponSmallHandler::SetEnoughMoney(bool enough) {
    enoughMoney_ = enough;
    if (engine::UILabel* shown = label.Get()) shown->SetAlpha(enough ? 1.0f : 0.5f);
}

void WeaponSmallHandler::InitPressEvent() {
    // The listener lives on the icon's own object, so never outlives it.
    QxEventListener::Get(GetGameObject())->onClick = [this](engine::GameObject&) { ShowWeaponDetail(weaponId_); };
}

void WeaponSmallHandler::ShowWeaponDetail(int weaponId) {
    PanelManager* panels = PanelManager::Instance();
    if (weaponId < 1 || !panels || panels->PanelIsActive(ShowWeaponPram::PanelName)) return;
    ShowWeaponPram pram;
    pram.ItemId = weaponId;
    pram.ItemType = ShowWeaponPram::WEAPON;
    pram.count = 1;
    pram.ShowType = eShowType::INFO;
    panels->SetPanelActive(ShowWeaponPram::PanelName, true, pram);
}

void Hero2DHandler::SetHero(int dataID, bool isEnemy, const std::string& name) {
    dataId_ = dataID;
    isEnemy_ = isEnemy;
    name_ = name;
    Redraw();
}

void Hero2DHandler::SetWyVip(bool isYearVip, bool isSuperVip, int hallVip) {
    yearVip_ = isYearVip;
    superVip_ = isSuperVip;
    hallVip_ = hallVip;
}

void Hero2DHandler::SetRank(int grade) {
    rank_ = grade;
    border_ = 0;
    Redraw();
}

void Hero2DHandler::SetMinionBorder(int borderID) {
    border_ = borderID;
    rank_ = 0;
    Redraw();
}

void Hero2DHandler::SetAliveState(bool alive) {
    alive_ = alive;
    if (engine::UILabel* shown = label.Get()) shown->SetAlpha(alive ? 1.0f : 0.5f);
}

void Hero2DHandler::Redraw() {
    if (dataId_ <= 0) {
        Show("");
        return;
    }
    Show(name_.empty() ? "u" + std::to_string(dataId_) : name_);
}

void HeroHandler::SetHero(int heroID) {
    heroId_ = heroID;
    skinId_ = 0;
    rank_ = 0;
    heroShown_ = true;
    Redraw();
}

void HeroHandler::SetSkin(int skinID) {
    skinId_ = skinID;
    heroShown_ = true;
    Redraw();
}

void HeroHandler::SetName(const std::string& name) {
    name_ = name;
    nameShown_ = true;
    Redraw();
}

void HeroHandler::SetRank(int rank) {
    if (rank >= 0 && rank <= 5) rank_ = rank;
}

void HeroHandler::SetWebSkin(const std::string& address) {
    if (!address.empty()) webSkin_ = address;
}

void HeroHandler::SetColor(const engine::Color& color) {
    tint_ = color;
    engine::UILabel* target = label.Get();
    if (!target) target = GetGameObject().GetComponent<engine::UILabel>();
    if (target) target->SetColor(color);
}

engine::Component* HeroHandler::CloneOnto(engine::GameObject& object) const {
    auto* copy = object.AddComponent<HeroHandler>();
    copy->heroId_ = heroId_;
    copy->skinId_ = skinId_;
    copy->rank_ = rank_;
    copy->name_ = name_;
    copy->webSkin_ = webSkin_;
    copy->nameShown_ = nameShown_;
    copy->heroShown_ = heroShown_;
    copy->tint_ = tint_;
    return copy;
}

void HeroHandler::HideHero() {
    heroShown_ = false;
    Redraw();
}

void HeroHandler::HideName() {
    nameShown_ = false;
    Redraw();
}

void HeroHandler::Redraw() {
    if (nameShown_ && !name_.empty()) {
        Show(name_);
    } else if (heroShown_ && (skinId_ > 0 || heroId_ > 0)) {
        Show(skinId_ > 0 ? "s" + std::to_string(skinId_) : "h" + std::to_string(heroId_));
    } else {
        Show("");
    }
}

void ChestHandler::SetInfo(std::uint8_t chestType, EnumChestState state) {
    type_ = chestType;
    state_ = state;
    Show(chestType > 0 ? "C" + std::to_string(int(chestType)) : "");
}

} // namespace game
