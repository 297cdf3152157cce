#include "ui/framework/EquipmentWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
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

void SkillListHandler::SetInfo(int skillId, bool usable) {
    skillId_ = skillId;
    usable_ = usable;
    Show(skillId > 0 ? "S" + std::to_string(skillId) : "");
    SetInteractable<UIDragDropSkill>(GetGameObject(), usable);
}

void SkillListHandler::IsSelect(bool value) {
    selected_ = value;
    if (engine::GameObject* look = select.Get()) look->SetActive(value);
    OnSelected(value);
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
