// The hero equipment screen's header: the hero in one of its skins on two
// sliding cards, the skin's name, HP and shield, twelve stat values and the
// skin unit's skill icons. Stepping to an owned skin makes it the hero's
// skin at once; on the Story face the price block offers the hero or the
// shown skin.

#include "ui/hero/equip/PanelHeroEquip.h"

#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "design/GameData.h"
#include "design/MonsterDataPacket.h"
#include "design/RunesDataPacket.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/commerce/ManagerShop.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/SingleEquipRune.h"
#include "player/profile/PlayerGlobal.h"
#include "ui/lobby/scene/LobbyScreens.h"
#include "ui/items/HeroBigHandler.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "ui/items/BuyingComponet.h"
#include "ui/items/ShowSkillParam.h"
#include "ui/items/SkillListHandler.h"

#include <cmath>

namespace game {

namespace {

// Keeps the header in step with the skin on show. Stepping or a purchase only changes
// _currentSkinPage and marks the screen dirty; setCurrentSkin then wraps the position, redraws the
// price and, if the position is new, the name, stats and cards. _skinInit makes it place the cards
// at once, otherwise they slide. ShownSkin is the common source for price, stats and animation, so
// they agree on the skin. _currentSkinPage is a position in _curSkinList, whereas SkinPageIndex is
// the skin's own index in the hero; the two must not be mixed.
constexpr int SkinReward = 11, SkinItemGroup = 2;
constexpr int HpString = 36, ShieldString = 37, HpBonusString = 38;

// The first ability of `flag` on the page; none counts 0.
int Ability(const SingleEquipRune& page, std::uint32_t flag) {
    for (const cRuneAbility& ability : page.AbilityValue())
        if (ability.AttrFlag == flag) return ability.AttrValue;
    return 0;
}

// A position past the end of the list is ignored, which lets one loop fill two icon lists of
// different lengths.
void ShowSkill(const std::vector<engine::Ref<SkillListHandler>>& icons, std::size_t i, int skillID) {
    if (i >= icons.size()) return;
    SkillListHandler* icon = icons[i].Get();
    if (!icon) return;
    icon->SetInfo(skillID, true);
    // The icon's tap reads the skill it shows.
    if (QxEventListener* listener = QxEventListener::Get(icon->GetGameObject())) listener->parameter = skillID;
}

} // namespace

// Returns null while the position is out of range. That happens with an empty list, and also
// between a step past either end and the next setCurrentSkin.
SingleSkin* PanelHeroEquip::ShownSkin() const {
    if (_currentSkinPage < 0 || _currentSkinPage >= static_cast<int>(_curSkinList.size())) return nullptr;
    return _curSkinList[static_cast<std::size_t>(_currentSkinPage)].get();
}

// Null without a shown skin, and callers also have to expect null when the skin's unit has no
// data.
const MonsterGameData* PanelHeroEquip::ShownUnit() const {
    const SingleSkin* skin = ShownSkin();
    return skin ? GameData::Instance().GetMonsterData(skin->monID()) : nullptr;
}

// May leave the position one past the end; setCurrentSkin wraps it. _isRight tells the slide which
// side picture takes the new skin.
void PanelHeroEquip::NextSkin(engine::GameObject&) {
    ++_currentSkinPage;
    _isRight = true;
    MarkUIDirty();
}

void PanelHeroEquip::BeforeSkin(engine::GameObject&) {
    --_currentSkinPage;
    _isRight = false;
    MarkUIDirty();
}

// Can be called on every redraw. The price and the story card are refreshed each time, the rest
// only when the position changed or _skinInit is set.
void PanelHeroEquip::setCurrentSkin() {
    const int count = static_cast<int>(_curSkinList.size());
    if (!Hero || count == 0) {
        // A hero without skins draws no card, name or numbers, and offers nothing.
        if (BuyingComponet* price = BuyingHero.Get()) price->SetActive(false);
        return;
    }
    // Wraps round at both ends: with 3 skins, 3 becomes 0 and -1 becomes 2.
    if (_currentSkinPage >= count) _currentSkinPage = 0;
    if (_currentSkinPage < 0) _currentSkinPage = count - 1;
    // The second card previews the following skin, after the last one the first. A single skin
    // previews itself.
    _backSkinPage = _currentSkinPage == count - 1 ? 0 : _currentSkinPage + 1;
    SingleSkin* skin = ShownSkin();
    if (!skin) return;
    SetStoryHero(skin->ID(), engine::Color::White());
    // Placed before the early return because a purchase can change the offer while the position
    // stays the same.
    UpdateHeroPrice();

    // Without this, each redraw would start the slide again for a skin already on show.
    if (_currentSkinPage == _checkSkinPage && !_skinInit) return;
    _checkSkinPage = _currentSkinPage;
    // Only an owned skin is put on; one not bought is just looked at. The index test avoids
    // writing the preferences and refreshing the lobby for no change.
    if (skin->isBought() && skin->IndexInHero() != SkinPageIndex) ChangeSkinIndex(*skin);
    const std::string& name = skin->name();
    if (engine::UILabel* label = lbHeroName.Get()) label->SetText(name);
    if (engine::UILabel* label = lbHeroNameInfoPgae.Get()) label->SetText(name);
    UpdateHeroStatus();
    // ForceHide leaves _skinShowed alone; ForceShow clears it even for an owned skin. The mode is
    // set back to normal below, so either one counts for a single pass.
    if (_skinShowMode != eSkinShowMode::ForceHide) {
        const bool firstOfUnbought = !Hero->isBought && skin->IndexInHero() == 0;
        if (firstOfUnbought || !skin->isBought() || _skinShowMode == eSkinShowMode::ForceShow) _skinShowed = false;
    }
    _skinShowMode = eSkinShowMode::normal;

    if (!_skinInit) {
        SlideSkinCards();
        return;
    }
    // Cleared once used, so the next step slides again.
    _skinInit = false;
    const int rank = PlayerGlobal::IsTouched() ? PlayerGlobal::Instance()->GetPlayerRank() : 0;
    const SingleSkin* preview = _curSkinList[static_cast<std::size_t>(_backSkinPage)].get();
    if (HeroBigHandler* card = BigHero.Get()) {
        card->isLock(!skin->isBought());
        card->heroEquipSetSkin(skin->ID());
        card->SetRank(rank);
        card->SetPadding();
    }
    if (HeroBigHandler* card = BigHeroSkin.Get(); card && preview) {
        card->isLock(!preview->isBought());
        card->SetSkin(preview->ID());
        card->SetPadding();
    }
}

// Both cards leave, change their picture while out, and return with a slight overshoot. The main
// card follows ShownSkin, the side card _backSkinPage.
void PanelHeroEquip::SlideSkinCards() {
    // Each step reads the strip's positions when it runs, so a step taken
    // while the cards slide ends on the newest skin.
    engine::Ref<PanelHeroEquip> self(this);
    const auto shown = [self]() -> const SingleSkin* {
        const PanelHeroEquip* screen = self.Get();
        return screen ? screen->ShownSkin() : nullptr;
    };
    const auto preview = [self]() -> const SingleSkin* {
        const PanelHeroEquip* screen = self.Get();
        if (!screen || screen->_backSkinPage < 0 || screen->_backSkinPage >= static_cast<int>(screen->_curSkinList.size()))
            return nullptr;
        return screen->_curSkinList[static_cast<std::size_t>(screen->_backSkinPage)].get();
    };
    if (HeroBigHandler* card = BigHero.Get()) {
        engine::Ref<HeroBigHandler> big(card);
        engine::Transform& moved = card->GetGameObject().GetTransform();
        // Stops a slide still running on this card, so that two tweens do not pull the same
        // transform.
        engine::TweenManager::Default().KillTarget(&moved);
        // The direction is copied for this step, while the skin is read late; a further step would
        // overwrite _isRight.
        const bool toRight = _isRight;
        engine::ObjectTweens::LocalMoveAxis(moved, 0, SkinCardOutX, SkinSlideSeconds)->OnComplete([big, shown, toRight, &moved] {
            HeroBigHandler* found = big.Get();
            const SingleSkin* skin = shown();
            // The callback runs later, when the card or the screen may be gone. This test has to
            // come before any use of moved, which belongs to the card.
            if (!found || !skin) return;
            found->isLock(!skin->isBought());
            // The side picture on the stepping side shows the new skin while
            // the card comes back; then the carousel settles on it.
            found->heroEquipShowSkin(toRight, skin->ID());
            found->SetRank(PlayerGlobal::IsTouched() ? PlayerGlobal::Instance()->GetPlayerRank() : 0);
            found->SetPadding();
            engine::ObjectTweens::LocalMoveAxis(moved, 0, SkinCardInX, SkinSlideSeconds)
                ->SetEase(engine::TweenEase(engine::Ease::OutBack))
                .OnComplete([big, shown] {
                    HeroBigHandler* last = big.Get();
                    const SingleSkin* now = shown();
                    if (!last || !now) return;
                    last->isLock(!now->isBought());
                    last->heroEquipSetSkin(now->ID());
                });
        });
    }
    if (HeroBigHandler* card = BigHeroSkin.Get()) {
        engine::Ref<HeroBigHandler> side(card);
        engine::Transform& moved = card->GetGameObject().GetTransform();
        engine::TweenManager::Default().KillTarget(&moved);
        const bool toRight = _isRight;
        engine::ObjectTweens::LocalMoveAxis(moved, 0, SkinCardOutX, SkinSlideSeconds)->OnComplete([side, preview, toRight, &moved] {
            HeroBigHandler* found = side.Get();
            const SingleSkin* skin = preview();
            if (!found || !skin) return;
            found->isLock(!skin->isBought());
            found->heroEquipShowSkin(toRight, skin->ID());
            found->SetPadding();
            engine::ObjectTweens::LocalMoveAxis(moved, 0, SkinPreviewInX, SkinSlideSeconds)->SetEase(engine::TweenEase(engine::Ease::OutBack));
        });
    }
}

// Stores the price on the listener, where the click handler reads it back through IndexOf. Set
// again at every price update, so the button never carries the price of another skin.
void PanelHeroEquip::BindHeroPrice(engine::GameObject* button, int price,
                                   Task (PanelHeroEquip::*handler)(engine::GameObject&)) {
    if (!button) return;
    QxEventListener* listener = UIEvent(*button);
    listener->parameter = price;
    listener->runClick = [this, handler](engine::GameObject& b) { return RoutinePtr((this->*handler)(b)); };
}

// Picks one of three outcomes: the price of an unowned skin, the price of the hero, or no block at
// all. Outside the Story entrance it is hidden.
void PanelHeroEquip::UpdateHeroPrice() {
    BuyingComponet* block = BuyingHero.Get();
    const SingleSkin* skin = ShownSkin();
    if (!block) return;
    if (_entranceMode != eEntranceMode::Story || !skin || !Hero) {
        block->SetActive(false);
        return;
    }
    ManagerShop& shop = ManagerShop::Instance();
    // An unowned skin comes before the hero: even when the hero is not owned either, this position
    // offers the skin.
    if (!skin->isBought()) {
        const SingleShopItemInfo* item = shop.GetItemByRewardType(SkinReward, skin->ID(), SkinItemGroup);
        if (!item) {
            block->SetActive(false);
            return;
        }
        // A skin is sold for gold only: the money button hides.
        const int gold = item->nGoldPrice();
        block->SetPrice(-1, gold);
        BindHeroPrice(block->_btnGold.Get(), gold, &PanelHeroEquip::OnBuySkin);
        block->SetActive(true);
        return;
    }
    // The hero itself is offered only at the first position, and only while it is not owned.
    if (_currentSkinPage != 0 || Hero->isBought) {
        block->SetActive(false);
        return;
    }
    // The shop item decides whether the hero is on sale; the two prices come from the hero record.
    const SingleShopItemInfo* item = shop.GetItemByHero(HeroID);
    if (!item || item->bIsNoSale()) {
        block->SetActive(false);
        return;
    }
    const int money = Hero->GetSellMoneyPrice(), gold = Hero->GetSellGoldPrice();
    block->SetPrice(money, gold);
    BindHeroPrice(block->_btnMoney.Get(), money, &PanelHeroEquip::OnBuyHeroMoney);
    BindHeroPrice(block->_btnGold.Get(), gold, &PanelHeroEquip::OnBuyHeroGold);
    block->SetActive(true);
}

// Writes the index to the screen, the hero record and, if this is the hero last used, the stored
// preference. The lobby list is refreshed last so that it reads the new index.
void PanelHeroEquip::ChangeSkinIndex(const SingleSkin& skin) {
    SkinPageIndex = skin.IndexInHero();
    if (Hero) Hero->UseSkinIndex = skin.IndexInHero();
    if (ClientPrefs::LastUseHeroID() == HeroID) ClientPrefs::SetLastUseHeroSkinIndex(skin.IndexInHero());
    PanelLobby::UpdateHeroList();
}

// Puts on a skin for any hero, shown here or not. The record and the lobby are updated first; the
// strip follows only for this screen's hero.
void PanelHeroEquip::ChangeBuySkin(int heroID, int index) {
    if (SingleHero* bought = ManagerHero::Instance().GetItem(heroID)) {
        bought->UseSkinIndex = index;
        if (ClientPrefs::LastUseHeroID() == heroID) ClientPrefs::SetLastUseHeroSkinIndex(index);
    }
    PanelLobby::UpdateHeroList();
    // Only this screen's hero moves the strip, and to the position of the
    // skin of that index: the position and the index differ when the skin
    // list is not in index order.
    if (!Hero || heroID != HeroID) return;
    for (std::size_t i = 0; i < _curSkinList.size(); ++i) {
        if (!_curSkinList[i] || _curSkinList[i]->IndexInHero() != index) continue;
        _currentSkinPage = static_cast<int>(i);
        // Gets setCurrentSkin past its same-position return and places the cards without a slide.
        _skinInit = true;
        MarkUIDirty();
        return;
    }
    Log::Warn("the hero screen has no skin {0} of hero {1} to show", index, heroID);
}

// Works out HP and shield from the shown unit plus the selected rune page, then fills the stats
// and skill icons.
void PanelHeroEquip::UpdateHeroStatus() {
    const MonsterGameData* unit = ShownUnit();
    if (!unit || !Hero) return;
    const int baseHp = unit->Hp;
    int totalHp = baseHp, shield = 0;
    // A page not yet bought has an ID at or past the count; the unit's bare values are shown then,
    // with no shield.
    const SingleEquipRune* page = RunePageID < Hero->RunePageCount() ? Hero->GetRunePage(RunePageID) : nullptr;
    if (page) {
        // The flat bonus is added before the percentage: 1000 base HP with 200 flat and 10 percent
        // gives 1200 x 1.1 = 1320, shown as a bonus of 320.
        const double hp = (static_cast<double>(baseHp) + Ability(*page, EnumSearchRuneFlags::vHp)) *
                          (1.0 + Ability(*page, EnumSearchRuneFlags::pHp) / 100.0);
        // Halves go to the even neighbour (the default rounding mode).
        totalHp = static_cast<int>(std::nearbyint(hp));
        shield = Ability(*page, EnumSearchRuneFlags::vShield);
    }
    if (totalHp != tempHp || shield != tempShield) {
        tempHp = totalHp;
        tempShield = shield;
        const std::string base = std::to_string(baseHp);
        std::string hpText = GetUIString(HpString, base, base);
        if (totalHp != baseHp) hpText += " " + GetUIString(HpBonusString, std::to_string(totalHp - baseHp));
        if (engine::UILabel* label = lbHpText.Get()) label->SetText(hpText);
        if (engine::UILabel* label = lbShieldText.Get()) {
            label->SetText(GetUIString(ShieldString, std::to_string(shield)));
            label->GetGameObject().SetActive(shield != 0);
        }
        if (engine::UISprite* bar = spHpBar.Get()) {
            const engine::UISprite* whole = spShieldBar.Get();
            // HP takes its share of the full width: 900 HP and 100 shield on a width of 300 give
            // 270. The wide type keeps the product of width and HP from overflowing.
            const long long sum = static_cast<long long>(totalHp) + shield;
            // Nothing to share out (no HP and no shield): an empty bar.
            const int width = whole && sum > 0 ? static_cast<int>(static_cast<long long>(whole->Width()) * totalHp / sum) : 0;
            // The widget keeps a width of at least 2: an empty bar hides.
            bar->GetGameObject().SetActive(width > 0);
            if (width > 0) bar->SetWidth(width);
        }
    }
    ShowUnitStats(*unit, Label_Hero_Num);

    if (skillHandler.empty()) return;
    // The first passive is the default. A rune made for this hero can replace it, with InsteadSpot
    // counting from 1: a value of 2 takes PSkill[1]. The first slot with a usable replacement
    // wins, so slot order matters.
    int passive = unit->PSkill[0];
    for (int slot = 0; page && slot < SingleEquipRune::SLOT_COUNT; ++slot) {
        const RunesGameData* rune = GameData::Instance().GetRunesData(page->GetRuneID(slot));
        if (!rune || rune->HeroID != HeroID) continue;
        const int spot = rune->InsteadSpot;
        if (spot < 1 || spot > static_cast<int>(unit->PSkill.size()) || unit->PSkill[static_cast<std::size_t>(spot - 1)] <= 0)
            continue;
        passive = unit->PSkill[static_cast<std::size_t>(spot - 1)];
        break;
    }
    // Every unit of a hero has a passive skill; a bundle without one shows no icon.
    if (passive <= 0) Log::Warn("unit {0} has no passive skill to show", unit->id);
    ShowSkill(skillHandler, 0, passive);
    ShowSkill(skillHandlerInfoPgae, 0, passive);
    // Icon 0 holds the passive, so icon i shows active skill i - 1.
    for (std::size_t i = 1; i < skillHandler.size() && i <= unit->Skill.size(); ++i) {
        const int active = unit->Skill[i - 1];
        // Positions beyond the unit's skills keep what they showed.
        if (active <= 0) break;
        ShowSkill(skillHandler, i, active);
        ShowSkill(skillHandlerInfoPgae, i, active);
    }
}

// The values are matched to the labels by position alone, so the order of this array must follow
// that of the labels. Extra labels keep their text.
void PanelHeroEquip::ShowUnitStats(const MonsterGameData& unit, const std::vector<engine::Ref<engine::UILabel>>& labels) {
    const int values[HeroStatLabels] = {unit.VAttackDamage, unit.VAttackResistance, unit.VAttackPenetration, unit.LifeSteal,
                                        unit.VMagicDamage,  unit.VMagicResistance,  unit.VMagicPenetration,  unit.LifeRecover,
                                        unit.RealHurt,      unit.Speed,             0,                       unit.AttackReflect};
    for (std::size_t i = 0; i < labels.size() && i < HeroStatLabels; ++i)
        if (engine::UILabel* label = labels[i].Get()) label->SetText(std::to_string(values[i]));
}

// The skill ID comes from the tapped icon; an ID without skill data opens nothing.
void PanelHeroEquip::OnClickSkill(engine::GameObject& btn) {
    const int id = IndexOf(btn);
    if (!GameData::Instance().GetSkillData(id)) return;
    // The icon's place is found by comparing objects in both lists. Place 0, the passive, and an
    // icon in neither list keep their own ID as the origin.
    int slot = -1;
    for (const auto* icons : {&skillHandler, &skillHandlerInfoPgae})
        for (std::size_t i = 0; i < icons->size(); ++i)
            if ((*icons)[i].Get() && &(*icons)[i]->GetGameObject() == &btn) slot = static_cast<int>(i);
    ShowSkillParam param;
    param.title = GameData::Instance().GetSkillName(id);
    param.content = GameData::Instance().GetSkillFormatDes(id, nullptr);
    param.ID = id;
    param.originID = slot <= 0 ? id : GetOriginSkinSkillIndex(slot);
    param.showType = SkillShowMode::Status;
    param.openHeroID = HeroID;
    if (PanelManager* panels = PanelManager::Instance()) panels->SetPanelActive(ShowSkillParam::PanelName, true, param);
}

// Gives the active skill at the same place in the unit of the first skin in the list, so a skin's
// skill can be traced to its counterpart: index 2 returns Skill[1]. Returns 0 when there is none.
int PanelHeroEquip::GetOriginSkinSkillIndex(int index) const {
    if (_curSkinList.empty() || !_curSkinList.front() || index < 1) return 0;
    const MonsterGameData* unit = GameData::Instance().GetMonsterData(_curSkinList.front()->monID());
    if (!unit || index > static_cast<int>(unit->Skill.size())) return 0;
    return unit->Skill[static_cast<std::size_t>(index - 1)];
}

// Changes only the story card; setCurrentSkin calls it on each pass with the shown skin.
void PanelHeroEquip::SetStoryHero(int skinID, const engine::Color& color) {
    HeroBigHandler* card = storyHero.Get();
    if (!card) return;
    card->SetSkin(skinID);
    card->isSelect(false);
    card->SetColor(color, color);
}

} // namespace game
