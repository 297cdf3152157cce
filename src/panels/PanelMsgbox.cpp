/*
 * Runs the message box, one panel with many pages, where each page has its own Show task. Such a
 * task collects presses from the page's buttons, fills the page, pops the box in, waits, notes
 * which button fired, and closes through coClosePage; pages that ask a question then yield an
 * answer with QxCoroutine::Return. Tasks keep a ref to the panel and check it after a wait before
 * using members again, as the box can be destroyed meanwhile. The flag waiting_ is set only while
 * a popped-in page waits for its answer. Separately, the worker keeps the input page above the
 * on-screen keyboard while the panel is enabled.
 */
#include "panels/PanelMsgbox.h"

#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "core/QXTimeCost.h"
#include "core/QxCoroutine.h"
#include "core/QxWaitForCondition.h"
#include "core/QxWaitForSeconds.h"
#include "design/GameData.h"
#include "design/HeroDataPacket.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/templates/TemplateParts.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "scenes/MsgboxAck.h"
#include "panels/IFriendRow.h"
#include "panels/MsgboxPlayerData.h"
#include "panels/QxScrollView.h"
#include "panels/UIEffectTriggers.h"
#include "panels/UISwitch.h"
#include "panels/UIEventCollector.h"

#include <string>

namespace game {

namespace {

// No refill is left for this purchase count (or it has no price).
constexpr int NoEnergyPrice = 999999999;
// From this level on the experience page uses its other set of texts and adds the highest-rank
// text to the level.
constexpr int ExpBoldLevel = 7;

// Ignores a missing object, so pages can name optional template parts without testing each one.
void Show(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (engine::UILabel* target = label.Get()) target->SetText(text);
}

// A collector on the page's buttons that exist, in order.
UIEventCollector Collect(std::initializer_list<const engine::Ref<engine::GameObject>*> buttons) {
    // A button missing from the template is skipped, so a page with none of its buttons has
    // nothing that could end its wait.
    UIEventCollector collector;
    for (const auto* button : buttons) {
        if (engine::GameObject* object = button->Get()) collector.Attach(*object);
    }
    return collector;
}

// Tells whether this button ended the wait. The test of the button itself keeps a missing one from
// matching an empty triggered object. The pages read it before DetachAll.
bool Fired(const UIEventCollector& collector, const engine::Ref<engine::GameObject>& button) {
    return collector.IsTriggered() && button && collector.triggeredObject() == button.Get();
}

} // namespace

// The string type is set first because InitEventListener fetches its captions through GetUIString.
void PanelMsgbox::OnPanelAwake() {
    SetUIStringType(PanelUiDefine::PANEL_MSGBOX);
    InitEventListener();
    const int screenHeight = engine::Screen::Height();
    // Converts screen pixels to a layout 1280 units high: a screen 2560 pixels high gives 0.5. An
    // unknown height of 0 gives 1 instead of a division by zero.
    DefaultHeightScale = screenHeight > 0 ? 1280.0f / static_cast<float>(screenHeight) : 1.0f;
    // Truncated to whole units: at scale 0.5, 47.5 becomes 47.
    DefaultInputFieldHeight = static_cast<int>(DefaultHeightScale * 95.0f);
}

// Sets default captions and attaches no listeners; each page attaches its own collector when
// shown. Pages with captions of their own, such as the yes/no page, write them again at each
// showing.
void PanelMsgbox::InitEventListener() {
    SetButtonText(_yesnoPageBtnYes.Get(), GetUIString(YesString));
    SetButtonText(_yesnoPageBtnNo.Get(), GetUIString(NoString));
    SetButtonText(_conformPageBtnYes.Get(), GetUIString(YesString));
    SetButtonText(_buyEnergyButton.Get(), GetUIString(BuyString));
    SetText(_buyEnergyTitle, GetUIString(EnergyString));
    SetButtonText(_payMoneyOrDiamondMoneyBtn.Get(), GetUIString(BuyString));
    SetButtonText(_payMoneyOrDiamondDiamondBtn.Get(), GetUIString(BuyString));
    SetButtonText(_DisassembleBtnYes.Get(), GetUIString(YesString));
    SetButtonText(_DisassembleBtnNo.Get(), GetUIString(NoString));
    SetButtonText(_InvitePageBtnYes.Get(), GetUIString(AcceptString));
    SetButtonText(_InvitePageBtnNo.Get(), GetUIString(DeclineString));
    SetButtonText(_friendPageBtnYes.Get(), GetUIString(YesString));
    SetButtonText(_friendPageBtnNo.Get(), GetUIString(NoString));
    SetText(_socialPageTitle, GetUIString(InviteFriendString));
    SetButtonText(_socialPageBtnYes.Get(), GetUIString(YesString));
    SetButtonText(_socialPageBtnNo.Get(), GetUIString(NoString));
}

// Starts the endless keyboard task; OnPanelDisable must clear the worker to stop it, or each new
// enable would add another.
void PanelMsgbox::OnPanelEnable() { GetWorker() + RoutinePtr(coKeyboardFollow()); }

void PanelMsgbox::OnPanelDisable() { GetWorker().Clear(); }

void PanelMsgbox::OnSetActive(bool active, const std::any&) {
    if (active) SetTopPanel(true);
}

// A set playSound receives the name of the sound's object in place of playing it. A missing sound
// does nothing in either case.
void PanelMsgbox::Play(const Ref<QXUIPlaysound>& sound) {
    if (!sound) return;
    if (playSound) {
        playSound(sound->GetGameObject().Name());
    } else {
        sound->Play();
    }
}

RoutinePtr PanelMsgbox::PanelIn() { return coPanelIn(&GetGameObject(), posCurve, scaleCurve); }

RoutinePtr PanelMsgbox::PanelOut() { return coPanelOut(&GetGameObject(), posCurve, scaleCurve); }

// The page stays visible until the pop-out has ended and is switched off only then, so the box
// does not shrink away empty. HideUI comes last and hides the panel itself.
Task PanelMsgbox::coClosePage(Object page) {
    engine::Ref<PanelMsgbox> self(this);
    co_yield PanelOut();
    if (!self) co_return;
    Show(page, false);
    HideUI();
}

// Shared by the pages that need neither a time limit nor updates while waiting. The collector is
// taken by reference, so it must live in the calling task, which stays suspended here until this
// one ends.
Task PanelMsgbox::coPopInAndWait(UIEventCollector& collector) {
    engine::Ref<PanelMsgbox> self(this);
    co_yield PanelIn();
    if (!self) co_return;
    // Set only after the pop-in, so a box still moving does not count as waiting.
    waiting_ = true;
    co_yield collector.WaitOnce(UIEventCollector::Any);
    if (self) waiting_ = false;
}

// Asks a yes/no question and answers MsgboxAck::Yes only for the yes button. Empty captions fall
// back to the standard yes and no texts, which also replaces captions left by an earlier question.
Task PanelMsgbox::ShowYesNoPage(std::string title, std::string strYes, std::string strNo, bool isBuy) {
    engine::Ref<PanelMsgbox> self(this);
    UIEventCollector collector = Collect({&_yesnoPageBtnYes, &_yesnoPageBtnNo});
    Show(_yesnoPage, true);
    SetText(_yesnoPageTitle, title);
    if (strYes.empty()) strYes = GetUIString(YesString);
    if (strNo.empty()) strNo = GetUIString(NoString);
    SetButtonText(_yesnoPageBtnYes.Get(), strYes);
    SetButtonText(_yesnoPageBtnNo.Get(), strNo);
    co_yield coPopInAndWait(collector);
    if (!self) co_return;
    const bool yes = Fired(collector, _yesnoPageBtnYes);
    collector.DetachAll();
    co_yield coClosePage(_yesnoPage);
    if (!self) co_return;
    // Only purchase questions make a sound here: seBuyOk for yes, seYesNO for no.
    if (yes) {
        if (isBuy) Play(seBuyOk);
        // Relies on Return ending the task; the No answer below has no else to guard it.
        co_yield QxCoroutine::Return(MsgboxAck::Yes);
    }
    if (isBuy) Play(seYesNO);
    co_yield QxCoroutine::Return(MsgboxAck::No);
}

// Answers with the typed text. Closing the page gives an empty string, so the caller cannot tell
// that from confirming an empty field.
Task PanelMsgbox::ShowInputPage(std::string title, std::string content, int inputlimit, int inputLimitByte,
                                std::string defaultText) {
    engine::Ref<PanelMsgbox> self(this);
    UIEventCollector collector = Collect({&_inputPageClose, &_inputPageBtnCheck});
    Show(_inputPage, true);
    SetText(_inputPageTitle, title);
    SetText(_inputPageContent, content);
    if (engine::UIInput* input = _inputPageInpbox.Get()) {
        input->characterLimit = inputlimit;
        input->byteLimit = inputLimitByte;
        input->SetValue(defaultText);
    }
    co_yield coPopInAndWait(collector);
    if (!self) co_return;
    std::string text;
    // The text is read before the pop-out, while the panel is known to exist.
    if (!Fired(collector, _inputPageClose)) {
        if (engine::UIInput* input = _inputPageInpbox.Get()) text = input->Value();
    }
    collector.DetachAll();
    co_yield coClosePage(_inputPage);
    // Needs no check of the panel, because the answer is a local copy.
    co_yield QxCoroutine::Return(text);
}

Task PanelMsgbox::ShowConformPage(std::string title, std::string strYes) {
    engine::Ref<PanelMsgbox> self(this);
    // The page shows its X too: a box that shows a close button must close on
    // it (the connection-lost box retries once it is closed, either way).
    UIEventCollector collector = Collect({&_conformPageBtnYes, &_conformPageClose});
    Show(_conformPage, true);
    Show(_conformPageClose, true);
    SetText(_conformPageTitle, title);
    // ShowWarningPage hides this button on the same page, so it has to be switched on again here.
    Show(_conformPageBtnYes, true);
    SetButtonText(_conformPageBtnYes.Get(), strYes.empty() ? GetUIString(YesString) : strYes);
    co_yield coPopInAndWait(collector);
    if (!self) co_return;
    collector.DetachAll();
    co_yield coClosePage(_conformPage);
}

// Reuses the confirm page without its yes button, as a notice that is closed by the X or by time.
Task PanelMsgbox::ShowWarningPage(std::string title, int costTime) {
    engine::Ref<PanelMsgbox> self(this);
    UIEventCollector collector = Collect({&_conformPageClose});
    Show(_conformPage, true);
    SetText(_conformPageTitle, title);
    // Leaves the X as the only control, matching the collector above.
    Show(_conformPageBtnYes, false);
    co_yield PanelIn();
    if (!self) co_return;
    waiting_ = true;
    // A time below 1 means no limit and waits for a press; a time of 5 closes on a press or after
    // five seconds, whichever comes first.
    if (costTime < 1) {
        co_yield collector.WaitOnce(UIEventCollector::Any);
    } else {
        // Forgets presses made during the pop-in, so that the timed wait starts fresh.
        collector.Reset();
        auto fired = [&collector] { return collector.IsTriggered(); };
        co_yield QxWaitForCondition(fired, static_cast<float>(costTime));
    }
    if (!self) co_return;
    waiting_ = false;
    collector.DetachAll();
    co_yield coClosePage(_conformPage);
}

// Chooses among three states: energy below the maximum with a price shows the question, the price
// and the button; below the maximum without a price says that no refill is left; full energy says
// so. With 30 of 100 and a price of 50, the label reads 50 and the button shows. The last two
// states hide the button and the price sprite.
void PanelMsgbox::RefreshBuyEnergy(int need) {
    const MsgboxPlayerData& player = MsgboxPlayerData::Current();
    const bool canBuy = player.Energy() < player.MaxEnergy();
    if (canBuy && need == NoEnergyPrice) {
        SetText(_buyEnergyText, GetUIString(NoRefillLeftString));
        Show(_buyEnergySprite, false);
        Show(_buyEnergyButton, false);
    } else if (canBuy) {
        SetText(_buyEnergyText, GetUIString(RefillQuestionString));
        SetButtonText(_buyEnergyButton.Get(), GetUIString(BuyString));
        SetText(_buyEnergyDiamond, std::to_string(need));
        Show(_buyEnergySprite, true);
        Show(_buyEnergyButton, true);
    } else {
        SetText(_buyEnergyText, GetUIString(EnergyFullString));
        Show(_buyEnergySprite, false);
        Show(_buyEnergyButton, false);
    }
}

// Offers an energy refill. The price is looked up once for the current purchase count and stays
// fixed while the page is open; the energy is read again each frame, so the page changes if it
// fills up meanwhile.
Task PanelMsgbox::ShowBuyEnergyPage() {
    engine::Ref<PanelMsgbox> self(this);
    UIEventCollector collector = Collect({&_buyEnergyClose, &_buyEnergyButton});
    Show(_buyEnergyPage, true);
    const int need = GameData::GetUseNumValue(2, MsgboxPlayerData::Current().BuyEnergyCount());
    // Filled before the pop-in, so the page does not appear with the texts of its last showing.
    RefreshBuyEnergy(need);
    co_yield PanelIn();
    if (!self) co_return;
    // From here only presses made after the pop-in count.
    collector.Reset();
    waiting_ = true;
    // Polls once per frame instead of using coPopInAndWait, because the texts must follow the
    // player's energy.
    while (!collector.IsTriggered()) {
        RefreshBuyEnergy(need);
        co_yield nullptr;
        if (!self) co_return;
    }
    waiting_ = false;
    const bool closed = Fired(collector, _buyEnergyClose);
    collector.DetachAll();
    co_yield coClosePage(_buyEnergyPage);
    if (!self) co_return;
    // Without a price there is nothing to buy, so the answer is Close whichever button ended the
    // wait. Past this line the press was on the buy button.
    if (need == NoEnergyPrice || closed) co_yield QxCoroutine::Return(MsgboxAck::Close);
    Play(seBuyOk);
    co_yield QxCoroutine::Return(MsgboxAck::Yes);
}

// Has two forms. With heroes it warns and lists them; without heroes it asks about the action that
// the type names. In both, the check switch changes a stored setting without closing the page.
Task PanelMsgbox::ShowDisassemblePage(int type, std::vector<int> heroList) {
    engine::Ref<PanelMsgbox> self(this);
    UIEventCollector collector =
        Collect({&_DisassembleBtnYes, &_DisassembleBtnNo, &_DisassembleClose, &_btnCheckSwitch});
    Show(_DisassemblePage, true);
    // Read now, because heroList is moved from below.
    const bool withHeroes = !heroList.empty();
    Show(_DisassembleScrollViewGO, withHeroes);
    Show(_DisassembleDummy, withHeroes);
    if (withHeroes) {
        SetText(_DisassembleTitle, GetUIString(WeaponLostByString));
        // Kept in a member because the list's callback looks heroes up by index and may do so
        // after this block has ended.
        _heroList = std::move(heroList);
        if (QxScrollView* list = _DisassembleScrollView.Get()) {
            list->maxPerLine = 3;
            list->Reposition();
            list->SetContent(static_cast<int>(_heroList.size()),
                             [this](engine::Transform& item, int index) { setDisassembleData(item, index); });
        }
    } else {
        _heroList.clear();
        // Type 1 names the break action; any other type names refining.
        const std::string kind = GameData::GetUIString(PanelUiDefine::PANEL_SHOW_WEAPON, type == 1 ? BreakString : RefineString);
        SetText(_DisassembleTitle, GetUIString(ItemActionQuestionString, kind));
    }
    if (engine::UIGrid* grid = _DisassembleGrid.Get()) grid->SetEnabled(true);
    // The switch starts off whatever the stored setting is.
    UISwitch* toggle = _btnCheckSwitch ? _btnCheckSwitch->GetComponent<UISwitch>() : nullptr;
    if (toggle) toggle->SetToggle(false);
    // Follows the switch locally, beginning off like the toggle drawn on the page.
    bool switchOn = false;
    co_yield PanelIn();
    if (!self) co_return;
    collector.Reset();
    waiting_ = true;
    // Checks for a press once per frame. A press on the switch keeps the loop going; any other
    // button leaves it with the collector still triggered, so the answer can be read afterwards.
    while (true) {
        if (collector.IsTriggered()) {
            if (!Fired(collector, _btnCheckSwitch)) break;
            switchOn = !switchOn;
            if (toggle) toggle->SetToggle(switchOn);
            // Stored at each flip rather than on closing, so the setting stays changed even if the
            // player then answers no.
            ClientPrefs::SetNotificationWeapon(switchOn);
            // Clears the handled press; without this the next frame would flip the switch again.
            collector.Reset();
        }
        co_yield nullptr;
        if (!self) co_return;
    }
    waiting_ = false;
    const bool yes = Fired(collector, _DisassembleBtnYes);
    collector.DetachAll();
    co_yield coClosePage(_DisassemblePage);
    // The no button and the X give the same answer.
    co_yield QxCoroutine::Return(yes ? MsgboxAck::Yes : MsgboxAck::No);
}

// Fills one list item. An index outside the list leaves the item alone; an unknown hero gets an
// empty label, so that no earlier name stays on the item.
void PanelMsgbox::setDisassembleData(engine::Transform& item, int index) {
    if (index < 0 || index >= static_cast<int>(_heroList.size())) return;
    // The hero's name until the hero screens' list row takes the item over.
    const HeroGameData* hero = GameData::Instance().GetHeroData(_heroList[index]);
    if (auto* label = item.GetGameObject().GetComponentInChildren<engine::UILabel>(true))
        label->SetText(hero ? std::string(hero->LocalTitle) : std::string());
}

// Shows another player's invitation. The type selects both the title, from the FIGHT_MODE texts,
// and the icon.
Task PanelMsgbox::ShowInvitePage(int type, std::string name) {
    engine::Ref<PanelMsgbox> self(this);
    UIEventCollector collector = Collect({&_InvitePageBtnYes, &_InvitePageBtnNo});
    Show(_InvitePage, true);
    // Other players' names are their own text, never markup.
    SetText(_InvitePageMsg, GameData::GetCommonString(InvitesYouString, engine::TextMarkup::Escape(name)));
    SetText(_InvitePageTitle, GameData::GetUIString(PanelUiDefine::FIGHT_MODE, type));
    // Slot 0 gets the icon for the type, slots 1 and 2 are hidden, and further slots stay as they
    // are. A missing slot is skipped without shifting the others.
    for (std::size_t i = 0; i < _InvitePageIcon.size(); ++i) {
        engine::GameObject* icon = _InvitePageIcon[i].Get();
        if (!icon) continue;
        if (i == 0) {
            SetUIIcon(icon->GetComponent<engine::UISprite>(), 21, type);
        } else if (i < 3) {
            icon->SetActive(false);
        }
    }
    co_yield coPopInAndWait(collector);
    if (!self) co_return;
    const bool yes = Fired(collector, _InvitePageBtnYes);
    collector.DetachAll();
    co_yield coClosePage(_InvitePage);
    co_yield QxCoroutine::Return(yes ? MsgboxAck::Yes : MsgboxAck::No);
}

// Shows the player's progress through the current level. The values are read once, so experience
// gained while the page is open does not appear.
Task PanelMsgbox::ShowExpPage() {
    engine::Ref<PanelMsgbox> self(this);
    UIEventCollector collector = Collect({&_expClose});
    Show(_expLbPage, true);
    const MsgboxPlayerData& player = MsgboxPlayerData::Current();
    const int lv = player.Level();
    // Progress counts from the start of the level, not from zero: with 1300 experience in a level
    // from 1000 to 1500, cur is 300, max is 500, and 200 are left.
    const auto cur = static_cast<std::int32_t>(player.Exp() - player.ExpBottom());
    const auto max = static_cast<std::int32_t>(player.ExpTop() - player.ExpBottom());
    // Subtracted in 64 bits, so that the difference cannot overflow.
    const std::string left = std::to_string(static_cast<std::int64_t>(max) - cur);
    if (_expLbExpDetail) _expLbExpDetail->GetGameObject().SetActive(true);
    SetText(_expLbTitle, GetUIString(ExperienceString));
    // Both branches set the same two labels, so nothing remains from a showing at another level.
    if (lv >= ExpBoldLevel) {
        SetText(_expLbContent, GetUIString(ExperienceLeftHighString, left));
        SetText(_expLbLevel, GetUIString(LevelString, std::to_string(lv)) + GetUIString(HighestRankString));
    } else {
        SetText(_expLbContent, GetUIString(ExperienceLeftString, left));
        SetText(_expLbLevel, GetUIString(LevelString, std::to_string(lv)));
    }
    SetText(_expLbExpPercent, GameData::GetUIString(PanelUiDefine::PANEL_CONFIG, ProgressString));
    SetText(_expLbExpDetail, GameData::GetCommonString(FractionString, std::to_string(cur), std::to_string(max)));
    if (engine::UISprite* bar = _expSpExpProgress.Get()) bar->SetFillAmount(player.ExpPercent());
    co_yield coPopInAndWait(collector);
    if (!self) co_return;
    collector.DetachAll();
    co_yield coClosePage(_expLbPage);
}

// Offers one purchase at two prices. The caller gets which currency was chosen and carries out the
// payment itself; this page only asks.
Task PanelMsgbox::ShowPayMoneyOrDiamondPage(std::string title, std::string content, int money, int diamond) {
    engine::Ref<PanelMsgbox> self(this);
    UIEventCollector collector =
        Collect({&_payMoneyOrDiamondMoneyBtn, &_payMoneyOrDiamondDiamondBtn, &_payMoneyOrDiamondClose});
    Show(_payMoneyOrDiamondPage, true);
    SetText(_payMoneyOrDiamondTitle, title);
    SetText(_payMoneyOrDiamondText, content);
    SetText(_payMoneyOrDiamondMoneyCount, std::to_string(money));
    SetText(_payMoneyOrDiamondDiamondCount, std::to_string(diamond));
    co_yield coPopInAndWait(collector);
    if (!self) co_return;
    // Close is the answer unless one of the two buy buttons fired; the diamond button answers
    // GoldBuy.
    MsgboxAck answer = MsgboxAck::Close;
    if (Fired(collector, _payMoneyOrDiamondMoneyBtn)) answer = MsgboxAck::MoneyBuy;
    if (Fired(collector, _payMoneyOrDiamondDiamondBtn)) answer = MsgboxAck::GoldBuy;
    collector.DetachAll();
    co_yield coClosePage(_payMoneyOrDiamondPage);
    co_yield QxCoroutine::Return(answer);
}

namespace {
// The platform friend of the invite list with that key.
std::shared_ptr<QXOrvoGamePlugin::OrvoFriendData> OrvoFriendOf(const std::string& providerKey) {
    // Skips null entries and takes the first match; null means that the friend is not in the list.
    for (const auto& entry : QXOrvoGamePlugin::inviteFriendsList)
        if (entry && entry->friendProviderKey == providerKey) return entry;
    return nullptr;
}
} // namespace

// Asks about a friend request from the player that MsgboxPlayerData currently names. Without such
// a player the task ends with no answer at all, which callers must tell apart from No.
Task PanelMsgbox::ShowFriendPage() {
    engine::Ref<PanelMsgbox> self(this);
    const std::optional<MsgboxPlayerData::InvitedPlayer> player = MsgboxPlayerData::Current().InvitePlayer();
    if (!player) {
        // Nobody to show: the page ends at once, answering nothing.
        Log::Warn("the friend request box has no player to show");
        Show(_friendPage, true);
        // Goes through the normal closing so that the panel is hidden as well and does not stay up
        // with nothing to press.
        co_yield coClosePage(_friendPage);
        co_return;
    }
    UIEventCollector collector = Collect({&_friendPageBtnYes, &_friendPageBtnNo});
    Show(_friendPage, true);
    // Puts the player's id on the yes button, where a handler of that button can read it.
    if (engine::GameObject* yes = _friendPageBtnYes.Get()) engine::UIEventListener::Get(*yes)->parameter = player->id;
    if (engine::GameObject* row = _friendPageHandler.Get()) {
        // The social screens' friend row draws the whole record.
        IFriendRow* friendRow = IFriendRow::In(*row);
        // A missing row or record costs only the picture of the player; the question can still be
        // answered.
        if (friendRow && player->record) friendRow->SetInfo(player->record);
        else Log::Warn("the friend request box has no friend row for player {0}", player->id);
    }
    co_yield coPopInAndWait(collector);
    if (!self) co_return;
    const bool yes = Fired(collector, _friendPageBtnYes);
    collector.DetachAll();
    co_yield coClosePage(_friendPage);
    co_yield QxCoroutine::Return(yes ? MsgboxAck::Yes : MsgboxAck::No);
}

// An empty key shows the general invitation; a given key invites that one platform friend, whose
// row is then shown.
Task PanelMsgbox::ShowInviteSocial(std::string orvoProviderKey) {
    engine::Ref<PanelMsgbox> self(this);
    const MsgboxPlayerData& player = MsgboxPlayerData::Current();
    std::optional<std::string> friendName;
    if (!orvoProviderKey.empty()) {
        friendName = player.OrvoFriendName(orvoProviderKey);
        if (!friendName) {
            // The invite list changed since the requester looked: no buttons to wait for.
            Log::Warn("the platform friend {0} is not in the invite list", orvoProviderKey);
            // Leaves without a pop-out, since the box has not popped in for this page. The caller
            // gets no answer.
            Show(_socialPage, false);
            HideUI();
            co_return;
        }
    }
    UIEventCollector collector = Collect({&_socialPageBtnYes, &_socialPageBtnNo});
    Show(_socialPage, true);
    // With 98 invitations sent the reward text still shows; from 99 on the page says that they are
    // used up. The buttons work the same in both cases.
    if (player.OrvoInviteCount() < 99) {
        SetText(_socialPageContext, GetUIString(InviteRewardString, GameData::Instance().GetRewardTypeName(8), "1", ""));
    } else {
        SetText(_socialPageContext, GetUIString(InvitationsSpentString));
    }
    if (engine::GameObject* row = _socialPageHandler.Get()) {
        // Only an invitation of one platform friend shows that friend's row.
        row->SetActive(friendName.has_value());
        if (friendName) {
            IFriendRow* friendRow = IFriendRow::In(*row);
            // The name check above and this lookup are separate, so the record is tested again
            // before the row gets it.
            const std::shared_ptr<QXOrvoGamePlugin::OrvoFriendData> friendData = OrvoFriendOf(orvoProviderKey);
            if (friendRow && friendData) friendRow->SetOrvoInvite(friendData);
            else Log::Warn("the platform invitation box has no friend row");
        }
    }
    co_yield coPopInAndWait(collector);
    if (!self) co_return;
    const bool yes = Fired(collector, _socialPageBtnYes);
    collector.DetachAll();
    co_yield coClosePage(_socialPage);
    co_yield QxCoroutine::Return(yes ? MsgboxAck::Yes : MsgboxAck::No);
}

// Shows a countdown that starts when the page opens, so the pop-in already uses up some of it.
// Reaching zero does not close the page; only the close button does.
Task PanelMsgbox::ShowTimeCostPage(std::string title, int time) {
    engine::Ref<PanelMsgbox> self(this);
    UIEventCollector collector = Collect({&_timeCostClose});
    Show(_timeCostPage, true);
    SetText(_timeCostTitle, title);
    QXTimeCost countdown;
    countdown.Start(static_cast<float>(time));
    // Set once before the pop-in, so that no old time is seen while the box opens.
    SetText(_timeCostTime, countdown.GetTimeString(1));
    co_yield PanelIn();
    if (!self) co_return;
    collector.Reset();
    waiting_ = true;
    while (!collector.IsTriggered()) {
        SetText(_timeCostTime, countdown.GetTimeString(1));
        // Four updates a second are enough for the clock; a press is therefore noticed up to a
        // quarter of a second late.
        co_yield QxWaitForSeconds(0.25f);
        if (!self) co_return;
    }
    waiting_ = false;
    collector.DetachAll();
    co_yield coClosePage(_timeCostPage);
}

// Moves the input page when the keyboard's height changes. While the page is hidden
// curKeyboardHeight is left alone, so a change in that time is caught once the page shows again.
void PanelMsgbox::FollowKeyboard() {
    if (!_inputPage || !_inputPage->ActiveInHierarchy()) return;
    const int kb = MobileKeyboardHeight();
    // Writes the position only on a change, so between changes the page's position is left
    // untouched.
    if (kb == curKeyboardHeight) return;
    curKeyboardHeight = kb;
    engine::Transform& transform = _inputPage->GetTransform();
    glm::vec3 position = transform.LocalPosition();
    if (kb != 0) {
        // Half the keyboard's height in layout units plus the default offset: at scale 0.5 with an
        // offset of 47, a keyboard of 1000 pixels gives 500 / 2 + 47 = 297. When the keyboard
        // goes, the page returns to 0.
        position.y = static_cast<float>(DefaultInputFieldHeight +
                                        static_cast<int>(static_cast<float>(kb) * DefaultHeightScale) / 2);
    } else {
        position.y = 0.0f;
    }
    transform.SetLocalPosition(position);
}

// Never ends by itself; clearing the worker in OnPanelDisable stops it.
Task PanelMsgbox::coKeyboardFollow() {
    while (true) {
        FollowKeyboard();
        co_yield QxWaitForSeconds(KeyboardFollowSeconds);
    }
}

// Ties template part names to members, built once on the first call. A new part needs an entry
// here besides its member, or it is neither read from the template nor reported by MissingParts.
// Parts marked Optional may stay null, so code using them has to go through the null-tolerant
// helpers or test them first.
const engine::TemplateParts<PanelMsgbox>& PanelMsgbox::Parts() {
    static const auto parts = engine::TemplateParts<PanelMsgbox>()
        .Object("_inputPage", &PanelMsgbox::_inputPage)
        .Object("_inputPageClose", &PanelMsgbox::_inputPageClose)
        .Object("_inputPageBtnCheck", &PanelMsgbox::_inputPageBtnCheck)
        .Object("_conformPage", &PanelMsgbox::_conformPage)
        .Object("_conformPageClose", &PanelMsgbox::_conformPageClose)
        .Object("_conformPageBtnYes", &PanelMsgbox::_conformPageBtnYes)
        .Object("_InvitePage", &PanelMsgbox::_InvitePage)
        .Object("_InvitePageBtnYes", &PanelMsgbox::_InvitePageBtnYes, engine::PartNeed::Optional)
        .Object("_InvitePageBtnNo", &PanelMsgbox::_InvitePageBtnNo, engine::PartNeed::Optional)
        .Object("_yesnoPage", &PanelMsgbox::_yesnoPage)
        .Object("_yesnoPageBtnYes", &PanelMsgbox::_yesnoPageBtnYes)
        .Object("_yesnoPageBtnNo", &PanelMsgbox::_yesnoPageBtnNo)
        .Object("_DisassemblePage", &PanelMsgbox::_DisassemblePage)
        .Object("_DisassembleClose", &PanelMsgbox::_DisassembleClose, engine::PartNeed::Optional)
        .Object("_DisassembleBtnYes", &PanelMsgbox::_DisassembleBtnYes, engine::PartNeed::Optional)
        .Object("_DisassembleBtnNo", &PanelMsgbox::_DisassembleBtnNo, engine::PartNeed::Optional)
        .Object("_btnCheckSwitch", &PanelMsgbox::_btnCheckSwitch)
        .Object("_DisassembleDummy", &PanelMsgbox::_DisassembleDummy, engine::PartNeed::Optional)
        .Object("_DisassembleScrollViewGO", &PanelMsgbox::_DisassembleScrollViewGO, engine::PartNeed::Optional)
        .Object("_buyEnergyPage", &PanelMsgbox::_buyEnergyPage)
        .Object("_buyEnergyButton", &PanelMsgbox::_buyEnergyButton)
        .Object("_buyEnergySprite", &PanelMsgbox::_buyEnergySprite, engine::PartNeed::Optional)
        .Object("_buyEnergyClose", &PanelMsgbox::_buyEnergyClose)
        .Object("_expLbPage", &PanelMsgbox::_expLbPage)
        .Object("_expClose", &PanelMsgbox::_expClose)
        .Object("_payMoneyOrDiamondPage", &PanelMsgbox::_payMoneyOrDiamondPage)
        .Object("_payMoneyOrDiamondMoneyBtn", &PanelMsgbox::_payMoneyOrDiamondMoneyBtn, engine::PartNeed::Optional)
        .Object("_payMoneyOrDiamondDiamondBtn", &PanelMsgbox::_payMoneyOrDiamondDiamondBtn, engine::PartNeed::Optional)
        .Object("_payMoneyOrDiamondClose", &PanelMsgbox::_payMoneyOrDiamondClose, engine::PartNeed::Optional)
        .Object("_friendPage", &PanelMsgbox::_friendPage)
        .Object("_friendPageBtnYes", &PanelMsgbox::_friendPageBtnYes, engine::PartNeed::Optional)
        .Object("_friendPageBtnNo", &PanelMsgbox::_friendPageBtnNo, engine::PartNeed::Optional)
        .Object("_friendPageHandler", &PanelMsgbox::_friendPageHandler, engine::PartNeed::Optional)
        .Object("_socialPage", &PanelMsgbox::_socialPage)
        .Object("_socialPageBtnYes", &PanelMsgbox::_socialPageBtnYes, engine::PartNeed::Optional)
        .Object("_socialPageBtnNo", &PanelMsgbox::_socialPageBtnNo, engine::PartNeed::Optional)
        .Object("_socialPageHandler", &PanelMsgbox::_socialPageHandler, engine::PartNeed::Optional)
        .Object("_timeCostPage", &PanelMsgbox::_timeCostPage)
        .Object("_timeCostClose", &PanelMsgbox::_timeCostClose)
        .Component("_inputPageTitle", &PanelMsgbox::_inputPageTitle, engine::PartNeed::Optional)
        .Component("_inputPageContent", &PanelMsgbox::_inputPageContent, engine::PartNeed::Optional)
        .Component("_inputPageInpbox", &PanelMsgbox::_inputPageInpbox)
        .Component("_conformPageTitle", &PanelMsgbox::_conformPageTitle)
        .Component("_InvitePageTitle", &PanelMsgbox::_InvitePageTitle, engine::PartNeed::Optional)
        .Component("_InvitePageMsg", &PanelMsgbox::_InvitePageMsg, engine::PartNeed::Optional)
        .Component("_yesnoPageTitle", &PanelMsgbox::_yesnoPageTitle)
        .Component("_DisassembleTitle", &PanelMsgbox::_DisassembleTitle, engine::PartNeed::Optional)
        .Component("_DisassembleGrid", &PanelMsgbox::_DisassembleGrid, engine::PartNeed::Optional)
        .Component("_buyEnergyTitle", &PanelMsgbox::_buyEnergyTitle, engine::PartNeed::Optional)
        .Component("_buyEnergyText", &PanelMsgbox::_buyEnergyText, engine::PartNeed::Optional)
        .Component("_buyEnergyDiamond", &PanelMsgbox::_buyEnergyDiamond, engine::PartNeed::Optional)
        .Component("_expLbTitle", &PanelMsgbox::_expLbTitle, engine::PartNeed::Optional)
        .Component("_expLbContent", &PanelMsgbox::_expLbContent, engine::PartNeed::Optional)
        .Component("_expLbLevel", &PanelMsgbox::_expLbLevel, engine::PartNeed::Optional)
        .Component("_expLbExpPercent", &PanelMsgbox::_expLbExpPercent, engine::PartNeed::Optional)
        .Component("_expLbExpDetail", &PanelMsgbox::_expLbExpDetail, engine::PartNeed::Optional)
        .Component("_expSpExpProgress", &PanelMsgbox::_expSpExpProgress, engine::PartNeed::Optional)
        .Component("_payMoneyOrDiamondTitle", &PanelMsgbox::_payMoneyOrDiamondTitle, engine::PartNeed::Optional)
        .Component("_payMoneyOrDiamondText", &PanelMsgbox::_payMoneyOrDiamondText, engine::PartNeed::Optional)
        .Component("_payMoneyOrDiamondMoneyCount", &PanelMsgbox::_payMoneyOrDiamondMoneyCount, engine::PartNeed::Optional)
        .Component("_payMoneyOrDiamondDiamondCount", &PanelMsgbox::_payMoneyOrDiamondDiamondCount, engine::PartNeed::Optional)
        .Component("_socialPageTitle", &PanelMsgbox::_socialPageTitle, engine::PartNeed::Optional)
        .Component("_socialPageContext", &PanelMsgbox::_socialPageContext, engine::PartNeed::Optional)
        .Component("_timeCostTitle", &PanelMsgbox::_timeCostTitle, engine::PartNeed::Optional)
        .Component("_timeCostTime", &PanelMsgbox::_timeCostTime, engine::PartNeed::Optional)
        .Objects("_InvitePageIcon", &PanelMsgbox::_InvitePageIcon, engine::PartNeed::Optional)
        .Component("_DisassembleScrollView", &PanelMsgbox::_DisassembleScrollView, engine::PartNeed::Optional)
        .Component("seYesNO", &PanelMsgbox::seYesNO, engine::PartNeed::Optional)
        .Component("seBuyOk", &PanelMsgbox::seBuyOk, engine::PartNeed::Optional);
    return parts;
}

std::vector<std::string> PanelMsgbox::MissingParts() const {
    return Parts().Missing(*this);
}

} // namespace game
