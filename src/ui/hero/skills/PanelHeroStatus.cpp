/*
 * Shows one hero with its values, story, skills and skins, and sells the hero or a skin. Opening
 * it with a HeroStatusPram loads the hero and its skin list; from then on _skinPage decides which
 * skin, unit and skills are drawn. Page changes and purchases mark the screen dirty, and the
 * redraw both draws and saves the hero. Purchases run as coroutines that ask first and then buy,
 * and their callbacks reach the screen through a weak reference. A flag shared with the shop
 * decides whether going back leads there or to the previous sub scene.
 */
#include "ui/hero/skills/PanelHeroStatus.h"

#include "battle/ManagerReplay.h"
#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "design/GameData.h"
#include "design/MonsterDataPacket.h"
#include "design/PanelUiDefine.h"
#include "design/SkillDataPacket.h"
#include "design/SkinDataPacket.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/templates/TemplateParts.h"
#include "player/equip/ManagerHero.h"
#include "player/profile/PlayerGlobal.h"
#include "player/social/ManagerReward.h"
#include "scenes/MsgboxAck.h"
#include "scenes/QXTarnMsgbox.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneServices.h"
#include "scenes/ShopScreenStatics.h"
#include "scenes/VyrGlobal.h"
#include "ui/lobby/scene/LobbyScreens.h"
#include "ui/lobby/scene/LobbySubScenes.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/UIPageView.h"
#include "panels/WidgetNeighbours.h"
#include "ui/items/HeroBigHandler.h"
#include "ui/items/HeroStatusPram.h"
#include "ui/items/ShowSkillParam.h"
#include "ui/items/SkillListHandler.h"

#include <string>

namespace game {

namespace {

// The screen's own strings.
constexpr int BuyHeroQuestion = 9, HeroBought = 10;
// The shop's strings: the purchase question, no item on sale, the skin product's caption.
constexpr int ShopBuyQuestion = 1, ShopNotOnSale = 4, ShopSkinCaption = 13;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* found = object.Get()) found->SetActive(shown);
}

void Text(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (engine::UILabel* found = label.Get()) found->SetText(text);
}

// Reads the number InitEventListener stored on a control, or -1 if there is none. The any_cast
// matches the exact type, so the stored value has to be an int; a std::size_t would come back as
// -1.
int ParameterOf(const engine::GameObject& control) {
    const QxEventListener* listener = control.GetComponent<QxEventListener>();
    const int* value = listener ? std::any_cast<int>(&listener->parameter) : nullptr;
    return value ? *value : -1;
}

} // namespace

// Ties the names in the template to the members. The table is built on the first call and shared
// by all instances.
const engine::TemplateParts<PanelHeroStatus>& PanelHeroStatus::Parts()
{
    // Parts without this mark are required: btnGoBack, heroBigHandler and pvSkinPage. The optional
    // ones may be null, which is why the code below tests each before use.
    constexpr auto optional = engine::PartNeed::Optional;
    static const auto parts =
        engine::TemplateParts<PanelHeroStatus>()
            .Object("btnGoBack", &PanelHeroStatus::btnGoBack)
            .Object("thisPanel", &PanelHeroStatus::thisPanel, optional)
            .Object("BtnGroup", &PanelHeroStatus::BtnGroup, optional)
            .Object("page_topAnchor", &PanelHeroStatus::page_topAnchor, optional)
            .Component("pageStory", &PanelHeroStatus::pageStory, optional)
            .Component("heroBigHandler", &PanelHeroStatus::heroBigHandler)
            .Object("BtnSkinNext", &PanelHeroStatus::BtnSkinNext, optional)
            .Object("BtnSkinBefore", &PanelHeroStatus::BtnSkinBefore, optional)
            .Component("pvSkinPage", &PanelHeroStatus::pvSkinPage)
            .Component("labelHeroType", &PanelHeroStatus::labelHeroType, optional)
            .Component("labelHealth", &PanelHeroStatus::labelHealth, optional)
            .Component("labelAbilityPower", &PanelHeroStatus::labelAbilityPower, optional)
            .Component("labelAttackPower", &PanelHeroStatus::labelAttackPower, optional)
            .Component("labelOperationDifficulty", &PanelHeroStatus::labelOperationDifficulty, optional)
            .Component("labelStory", &PanelHeroStatus::labelStory, optional)
            .Components("skillHandler", &PanelHeroStatus::skillHandler, optional)
            .Component("Label_Diamond", &PanelHeroStatus::Label_Diamond, optional)
            .Component("Label_Gold", &PanelHeroStatus::Label_Gold, optional)
            .Object("btnDiamondBuy", &PanelHeroStatus::btnDiamondBuy, optional)
            .Object("btnGoldBuy", &PanelHeroStatus::btnGoldBuy, optional);
    return parts;
}

std::vector<std::string> PanelHeroStatus::MissingParts() const {
    return Parts().Missing(*this);
}

// Null when there is no SceneController; callers have to check.
SceneBase* PanelHeroStatus::Scene() {
    SceneController* controller = SceneController::Instance();
    return controller ? controller->CurScene() : nullptr;
}

void PanelHeroStatus::OnPanelAwake() {
    InitEventListener();
    SetUIStringType(PanelUiDefine::PANEL_HERO_STATUS);
}

// Stores each control's number in its listener and sets the callbacks. Since the callbacks are
// assigned, a second call replaces them instead of doubling them.
void PanelHeroStatus::InitEventListener() {
    if (engine::GameObject* back = btnGoBack.Get())
        UIEvent(*back)->onClick = [this](engine::GameObject& b) { GoBack(b); };
    if (HeroBigHandler* card = heroBigHandler.Get())
        UIEvent(*card)->onClick = [this](engine::GameObject& c) { GoHeroBuy(c); };
    if (engine::GameObject* next = BtnSkinNext.Get())
        UIEvent(*next)->onClick = [this](engine::GameObject& b) { NextSkin(b); };
    if (engine::GameObject* before = BtnSkinBefore.Get())
        UIEvent(*before)->onClick = [this](engine::GameObject& b) { BeforeSkin(b); };
    if (UIPageView* pages = pvSkinPage.Get()) pages->onPageChanged = [this](int page) { OnSkinPageChanged(page); };
    for (std::size_t i = 0; i < skillHandler.size(); ++i) {
        if (SkillListHandler* item = skillHandler[i].Get()) {
            QxEventListener* listener = UIEvent(*item);
            // Position 0 stands for the passive skill and higher ones for the unit's other skills;
            // OnClickSkill turns the number back into a skill.
            listener->parameter = static_cast<int>(i);
            listener->onClick = [this](engine::GameObject& c) { OnClickSkill(c); };
        }
    }
    // The diamond button pays with GoldPrice and the gold button with MoneyPrice. SetHero fills
    // the two labels with the same pairing, so change both together.
    const std::pair<engine::GameObject*, int> buttons[] = {{btnDiamondBuy.Get(), GoldPrice}, {btnGoldBuy.Get(), MoneyPrice}};
    for (const auto& [button, priceType] : buttons) {
        if (!button) continue;
        QxEventListener* listener = UIEvent(*button);
        listener->parameter = priceType;
        // runClick takes a coroutine, which the purchase needs because it waits for an answer.
        listener->runClick = [this](engine::GameObject& b) { return RoutinePtr(OnClickBuyHero(b)); };
    }
}

void PanelHeroStatus::OnSetActive(bool active, const std::any& value) {
    const HeroStatusPram* parm = std::any_cast<HeroStatusPram>(&value);
    // Any other kind of value leaves the screen with the hero it had.
    if (!parm) return;
    Hero = ManagerHero::Instance().GetItem(parm->HeroID);
    // Cleared before the hero is checked, so a failed lookup cannot leave the previous hero's
    // skins behind. ShownUnit relies on this: a skin in the list implies a Hero.
    _curSkinList.clear();
    _skinPage = 0;
    _askedSkinPage = -1;
    if (!Hero) {
        // Nothing to draw, store or come back to.
        Log::Warn("the hero status screen has no hero {0}", parm->HeroID);
        return;
    }
    _curSkinList = Hero->SkinList();
    // A used skin index that names no skin shows the first skin.
    for (std::size_t i = 0; i < _curSkinList.size(); ++i) {
        // The page is a position in the list, while UseSkinIndex is the skin's own number within
        // the hero. If the list holds numbers 0, 2 and 5, a used index of 5 opens page 2.
        if (_curSkinList[i] && _curSkinList[i]->IndexInHero() == Hero->UseSkinIndex) {
            _skinPage = static_cast<std::int32_t>(i);
            break;
        }
    }
    // The view takes the last page's index, not the count: three skins give 2. _skinPage is
    // already set, so a report of that same page only causes a redraw.
    if (UIPageView* pages = pvSkinPage.Get()) pages->SetPage(static_cast<int>(_curSkinList.size()) - 1, _skinPage);
    const bool several = _curSkinList.size() > 1;
    Show(BtnSkinNext, several);
    Show(BtnSkinBefore, several);
    SetHero();
    PanelFrame::bannerTopActive(false);
    // Remembers which hero was open; GoBack resets it to -1.
    ManagerReplay::Instance().returnToHeroStatus = Hero->ID();
}

void PanelHeroStatus::OnPanelStart() {
    if (engine::GameObject* anchor = page_topAnchor.Get()) anchor->GetTransform().SetLocalPosition(PanelFrame::GetTopAnchor());
}

void PanelHeroStatus::OnPanelEnable() {
    PanelFrame::bannerTopActive(false);
    PanelFrame::bannerBottomMode(PanelFrame::eFrameBottom::Hide);
    PanelIn(thisPanel.Get(), curvePanelIn, BtnGroup.Get(), false);
    // A hero opened from the shop starts with the buy buttons and without skin arrows. SetHero
    // sets all four again from the page and the prices whenever it draws a hero.
    if (PanelShopStatics::isFromPanelShop) {
        Show(btnDiamondBuy, true);
        Show(btnGoldBuy, true);
        Show(BtnSkinNext, false);
        Show(BtnSkinBefore, false);
    } else {
        Show(BtnSkinNext, true);
        Show(BtnSkinBefore, true);
    }
    Show(BtnGroup, true);
    FadeInBuyGroup(OpenFadeSeconds);
}

// Fades from the current alpha to full, so a group that is already visible does not flash. Without
// a UIPanel on the group nothing is faded.
void PanelHeroStatus::FadeInBuyGroup(float seconds) {
    engine::GameObject* group = BtnGroup.Get();
    engine::UIPanel* layer = group ? group->GetComponent<engine::UIPanel>() : nullptr;
    if (!layer) return;
    // The tween can outlive the panel, so it holds a Ref and checks it at each step instead of
    // keeping the raw pointer.
    engine::Ref<engine::UIPanel> ref(layer);
    auto tween = engine::TweenManager::Default().To(layer->Alpha(), 1.0f, seconds, [ref](float alpha) {
        if (engine::UIPanel* target = ref.Get()) target->SetAlpha(alpha);
    });
    // Lets the tween end once the panel is gone.
    tween->SetGuard([ref] { return ref.IsAlive(); });
}

// The common end of every change. Saving here is what stores the skin choice OnSkinPageChanged
// made in Hero.
void PanelHeroStatus::OnPanelDirty() {
    if (engine::UIScrollView* story = pageStory.Get()) story->ResetPosition();
    SetHero();
    if (Hero) Hero->Save();
}

// Null for a page outside the list, which also covers a hero without skins.
const SingleSkin* PanelHeroStatus::ShownSkin() const {
    if (_skinPage < 0 || _skinPage >= static_cast<std::int32_t>(_curSkinList.size())) return nullptr;
    return _curSkinList[static_cast<std::size_t>(_skinPage)].get();
}

// Goes from the shown skin to its skin row and on to the unit whose skills are drawn. It gives 0
// when any of these is missing.
int PanelHeroStatus::ShownUnit() const {
    const SingleSkin* skin = ShownSkin();
    const SkinDataPacket* skins = SkinDataPacket::Instance();
    // Hero is used only when there is a skin, and the list holds skins only while Hero is set.
    const SkinGameData* row = skin && skins ? skins->GetHeroSkin(Hero->ID(), skin->IndexInHero()) : nullptr;
    return row ? row->MonsterID : 0;
}

// Draws everything from Hero and _skinPage. The first page sells the hero itself and ends early;
// the other pages deal with the skin and may start the purchase question.
void PanelHeroStatus::SetHero() {
    if (!Hero) return;
    static constexpr std::uint32_t TypeFlags[] = {1, 2, 4, 8};
    for (int i = 0; i < 4; ++i) {
        // The lowest set flag wins and its position picks the text. A TypeFlag of 6 holds 2 and 4,
        // so it stops at i = 1 and shows string 3. With none of the four set, the label keeps its
        // text.
        if ((Hero->TypeFlag & TypeFlags[i]) == 0) continue;
        Text(labelHeroType, GameData::GetUIString(PanelUiDefine::PANEL_HERO, i + 2));
        break;
    }
    const GameData& data = GameData::Instance();
    Text(labelHealth, data.GetClassString(Hero->Health));
    Text(labelAbilityPower, data.GetClassString(Hero->AbilityPower));
    Text(labelAttackPower, data.GetClassString(Hero->AttackPower));
    Text(labelOperationDifficulty, Hero->OperationDifficulty);
    if (engine::UILabel* story = labelStory.Get()) {
        // The label's template grows its height (and so its touch area) with
        // the text; English stories read from the left edge, as the UI kit
        // has no justified text, other languages keep the template's alignment.
        story->SetText(Hero->Story);
        if (VyrGlobal::Instance().languageMode() == VyrGlobal::eLanguageMode::ENG)
            story->SetAlignment(engine::TextAlignment::Left);
    }

    const SingleSkin* skin = ShownSkin();
    HeroBigHandler* card = heroBigHandler.Get();
    if (card && skin) {
        card->SetSkin(skin->ID());
        // The rank is 0 while PlayerGlobal is untouched, and its instance is not asked for then.
        card->SetRank(PlayerGlobal::IsTouched() ? PlayerGlobal::Instance()->GetPlayerRank() : 0);
    }
    // Signed on purpose: with an empty list, count - 1 is -1 and both arrows are hidden, where an
    // unsigned 0 - 1 would wrap to a huge number.
    const int count = static_cast<int>(_curSkinList.size());
    Show(BtnSkinNext, _skinPage < count - 1);
    Show(BtnSkinBefore, _skinPage > 0);
    Log::Warn("_curSkinList.Count = {0}", count);

    // An unknown unit gives null, and every skill item is then hidden.
    const MonsterGameData* unit = data.GetMonsterData(ShownUnit());
    for (std::size_t i = 0; i < skillHandler.size(); ++i) {
        SkillListHandler* item = skillHandler[i].Get();
        if (!item) continue;
        int id = 0;
        // Item 0 shows the passive skill and item i the entry Skill[i - 1], so item 3 shows
        // Skill[2]. OnClickSkill repeats this mapping and must stay in step with it.
        if (unit && i == 0) id = unit->PSkill[0];
        else if (unit && i - 1 < unit->Skill.size()) id = unit->Skill[i - 1];
        if (i == 0 && unit && id == 0) Log::Warn("unit {0} has no passive skill to show", unit->id);
        // A unit with fewer skills leaves the items past them empty and hidden.
        item->GetGameObject().SetActive(id > 0);
        if (id > 0) item->SetInfo(id, true);
    }

    if (_skinPage == 0) {
        // On the first page the lock follows the hero's purchase; on the later pages it follows
        // the skin's.
        if (card) card->isLock(!Hero->isBought);
        const int gold = Hero->GetSellGoldPrice();
        const int money = Hero->GetSellMoneyPrice();
        Text(Label_Diamond, std::to_string(gold));
        Text(Label_Gold, std::to_string(money));
        // A negative price means no sale in that currency and hides its button, while a price of 0
        // still shows it. A bought hero has neither button.
        Show(btnDiamondBuy, gold >= 0 && !Hero->isBought);
        Show(btnGoldBuy, money >= 0 && !Hero->isBought);
        return;
    }
    // A missing skin counts as not bought: the card is locked, but no question is asked.
    const bool bought = skin && skin->isBought();
    if (card) card->isLock(!bought);
    Show(btnDiamondBuy, false);
    Show(btnGoldBuy, false);
    // Asked once per arrival on the page, not on every redraw while there.
    if (skin && !bought && _askedSkinPage != _skinPage) {
        // Noted before the coroutine starts, so a redraw during the question does not open a
        // second one. Leaving the page resets it to -1, and coming back asks again.
        _askedSkinPage = _skinPage;
        GetWorker() + RoutinePtr(BuySkinMsgBox(_curSkinList[static_cast<std::size_t>(_skinPage)]));
    }
}

// Follows the page view. Coming from the shop, or when the page is the one already drawn, the
// selection stays and only a redraw follows.
void PanelHeroStatus::OnSkinPageChanged(int page) {
    if (!PanelShopStatics::isFromPanelShop && page != _skinPage && Hero) {
        _skinPage = page;
        _askedSkinPage = -1;
        // Only a bought skin becomes the hero's used one. Looking at an unbought skin leaves
        // UseSkinIndex alone, and the redraw then offers it for sale.
        if (const SingleSkin* skin = ShownSkin(); skin && skin->isBought()) {
            Hero->UseSkinIndex = skin->IndexInHero();
            // The stored preference belongs to the last used hero, so it changes only if that is
            // the hero on screen.
            if (ClientPrefs::LastUseHeroID() == Hero->ID()) ClientPrefs::SetLastUseHeroSkinIndex(skin->IndexInHero());
            // The lobby's hero list is refreshed because the used skin has changed.
            PanelLobby::UpdateHeroList();
        }
    }
    MarkUIDirty();
}

// _skinPage is not touched here; it changes when the view reports its new page to
// OnSkinPageChanged.
void PanelHeroStatus::NextSkin(engine::GameObject&) {
    if (UIPageView* pages = pvSkinPage.Get()) pages->GoNextPage();
}

void PanelHeroStatus::BeforeSkin(engine::GameObject&) {
    if (UIPageView* pages = pvSkinPage.Get()) pages->GoPrevPage();
}

void PanelHeroStatus::OnClickSkill(engine::GameObject& item) {
    const int index = ParameterOf(item);
    const MonsterGameData* unit = Hero ? GameData::Instance().GetMonsterData(ShownUnit()) : nullptr;
    // An index of -1 comes from a control without a stored number.
    if (!unit || index < 0) return;
    int id = 0;
    if (index == 0) id = unit->PSkill[0];
    else if (static_cast<std::size_t>(index - 1) < unit->Skill.size()) id = unit->Skill[static_cast<std::size_t>(index - 1)];
    const GameData& data = GameData::Instance();
    // An item past the unit's skills leaves the id at 0; an id without skill data opens no box.
    if (!data.GetSkillData(id)) return;
    ShowSkillParam parm;
    parm.title = data.GetSkillName(id);
    parm.content = data.GetSkillFormatDes(id, nullptr);
    parm.ID = id;
    parm.originID = id;
    // The passive skill uses a different layout of the information box from the others.
    parm.showType = index == 0 ? SkillShowMode::Equip : SkillShowMode::Status;
    PanelManager::Instance()->SetPanelActive(ShowSkillParam::PanelName, true, parm);
}

// Buys the shown hero with the currency of the clicked button. It ends quietly at each step that
// fails: an unknown currency, no hero, no shop item or an answer other than yes.
Task PanelHeroStatus::OnClickBuyHero(engine::GameObject& button) {
    const int priceType = ParameterOf(button);
    if ((priceType != MoneyPrice && priceType != GoldPrice) || !Hero) co_return;
    // The hero is sold as its shop item: the item's id is what the server buys.
    const SingleShopItemInfo* item = ManagerShop::Instance().GetItemByHero(Hero->ID());
    if (!item) co_return;
    // Copied before the wait, so the shop's item pointer is not needed once the player has
    // answered.
    const int itemID = item->nID;
    const int price = priceType == GoldPrice ? Hero->GetSellGoldPrice() : Hero->GetSellMoneyPrice();
    auto box = SceneServices::Global().RequestMsgbox_YesNo(
        GetUIString(BuyHeroQuestion, GameData::GetRewardName(priceType, 0), std::to_string(price), Hero->Name()), true);
    // Waits here until the message box is answered; ack is valid only after that.
    co_yield RoutinePtr(box);
    if (box->ack != MsgboxAck::Yes) co_return;
    // The reply can arrive after the screen has closed. The callback holds this Ref and then does
    // nothing.
    engine::Ref<PanelHeroStatus> self(this);
    // Bound outside the co_yield (g++ 12 destroys a closure made in its operand twice).
    auto bought = [self](const std::vector<std::vector<ShopBuyData>>& packs) {
        if (PanelHeroStatus* screen = self.Get()) screen->cbBuyEvent(packs);
    };
    RoutinePtr purchase = ManagerShop::Instance().coBuyItem(itemID, priceType, std::move(bought), false);
    co_yield purchase;
}

// Takes the first entry of the first pack as the thing bought; an empty reply shows no message and
// changes nothing.
void PanelHeroStatus::cbBuyEvent(const std::vector<std::vector<ShopBuyData>>& packs) {
    if (packs.empty() || packs.front().empty()) return;
    const ShopBuyData& first = packs.front().front();
    SceneServices::Global().RequestMsgbox_Confirm(GetUIString(HeroBought, GameData::GetRewardName(first.nType, first.nID)), "");
    // The buy buttons are no longer needed. GoHeroBuy brings the group back, though only for a
    // hero that is not bought.
    Show(BtnGroup, false);
    MarkUIDirty();
}

// The skin is taken by value as a shared pointer, so it stays alive through the waits even if
// another hero replaces _curSkinList.
Task PanelHeroStatus::BuySkinMsgBox(std::shared_ptr<SingleSkin> skin) {
    if (!skin) co_return;
    const SingleShopItemInfo* item = ManagerShop::Instance().GetItemByRewardType(SkinReward, skin->ID(), SkinShopGroup);
    // A skin the shop does not sell gets a notice in place of the question.
    if (!item) {
        auto box = SceneServices::Global().RequestMsgbox_Confirm(GameData::GetUIString(PanelUiDefine::PANEL_SHOP, ShopNotOnSale), "");
        co_yield RoutinePtr(box);
        co_return;
    }
    // The id and the texts are taken from the item before the wait, so the pointer is not used
    // after it.
    const int itemID = item->nID;
    const std::string product = GameData::GetUIString(PanelUiDefine::PANEL_SHOP, ShopSkinCaption) + ":" + item->szProductName();
    auto box = SceneServices::Global().RequestMsgbox_YesNo(
        GameData::GetUIString(PanelUiDefine::PANEL_SHOP, ShopBuyQuestion, GameData::GetRewardName(GoldPrice, 0),
                              std::to_string(item->nGoldPrice()), product),
        true);
    co_yield RoutinePtr(box);
    if (box->ack != MsgboxAck::Yes) co_return;
    engine::Ref<PanelHeroStatus> self(this);
    auto bought = [self](const std::vector<std::vector<ShopBuyData>>& packs) {
        if (PanelHeroStatus* screen = self.Get()) screen->cbShopBuyEvent(packs);
    };
    // Skins are bought with GoldPrice, the same currency whose name and amount the question shows.
    RoutinePtr purchase = ManagerShop::Instance().coBuyItem(itemID, GoldPrice, std::move(bought), false);
    co_yield purchase;
}

// Unlike cbBuyEvent it searches for the first pack that has an entry, so empty packs at the front
// do no harm.
void PanelHeroStatus::cbShopBuyEvent(const std::vector<std::vector<ShopBuyData>>& packs) {
    const ShopBuyData* first = nullptr;
    for (const auto& pack : packs) {
        if (!pack.empty()) {
            first = &pack.front();
            break;
        }
    }
    if (!first) return;
    // Marked before the type check, so the lock is redrawn whatever kind of item the reply names.
    MarkUIDirty();
    if (first->nType != SkinReward) return;
    SingleReward reward;
    reward.RewardType = first->nType;
    reward.RewardID = first->nID;
    reward.RewardCount = first->nCount;
    // Added before the reward panel opens, so the skin is already waiting when the panel is shown
    // in its UnlockSkin mode.
    ManagerReward::Instance().AddReward(0, reward);
    PanelManager::Instance()->SetPanelActive(PanelRewardStatics::PanelName, true,
                                             PanelRewardStatics::eRewardMode::UnlockSkin);
}

// A click on the card brings back the buy group, but only while the hero is still for sale to the
// player.
void PanelHeroStatus::GoHeroBuy(engine::GameObject&) {
    if (!Hero || Hero->isBought) return;
    Show(BtnGroup, true);
    FadeInBuyGroup(BuyGroupFadeSeconds);
}

void PanelHeroStatus::GoBack(engine::GameObject&) {
    // Cleared first, so both ways out forget the hero that was open.
    ManagerReplay::Instance().returnToHeroStatus = -1;
    SceneBase* scene = Scene();
    if (PanelShopStatics::isFromPanelShop) {
        // The flag serves one visit. Left set, it would keep skin pages from being followed the
        // next time the screen opens.
        PanelShopStatics::isFromPanelShop = false;
        PanelHeroStatusStatics::isFromHeroStatus = true;
        if (scene) scene->SwitchSubScene("shop", PanelShopStatics::PageValue{static_cast<int>(SubSceneShop::shopMode)}, false, true);
        return;
    }
    // Home is the fallback for when there is no earlier sub scene to return to.
    if (scene && !scene->BackLastSubScene(false)) scene->SwitchSubScene("home", {}, false, true);
}

} // namespace game
