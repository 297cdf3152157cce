/*
 * Draws one daily-bonus group from two sources, the design rows and the player's saved state.
 * OnSetActive stores which group to show, OnPanelStart binds the buttons once, and OnPanelDirty
 * fills either the new-member list or one page of day slots. Both kinds of day, as well as the
 * take button, end in TakeReward, which claims while today's bonus is open and otherwise shows the
 * tapped day's reward. State and rows are fetched again in each method and not kept on the panel,
 * so a redraw after a claim is enough to bring the screen up to date.
 */
#include "ui/shop/PanelDailyBonus.h"

#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "core/TweenForCoroutine.h"
#include "design/DailyBonusDataPacket.h"
#include "design/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/templates/TemplateParts.h"
#include "net/FlashAsyncRequest.h"
#include "net/NetManager.h"
#include "player/commerce/ManagerDailyBonus.h"
#include "player/profile/FunctionStateManager.h"
#include "player/social/SocialRequests.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneNameDefine.h"
#include "panels/IRewardItemHandler.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/QxScrollView.h"
#include "panels/WidgetNeighbours.h"
#include "ui/shop/DailyBonusHandler.h"
#include "ui/shop/RewardItemHandler.h"

#include <algorithm>
#include <array>
#include <string>

namespace game {
namespace {

// What the player's client says while a request is still out, or got no reply.
constexpr const char* NotDone = "尚未完成";
// These two are string numbers under PANEL_LOGIN_BONUS, the type that UpdateVIPInfo reads its
// titles from, and not under the panel's own string type set in OnPanelAwake.
constexpr int CurrentLevelTitle = 29;
constexpr int DaysTitle = 30;

// Takes an object or a component; for a component the whole object that carries it is switched,
// with everything else on that object. An empty reference is skipped, so callers can pass optional
// parts without a test.
template <class T>
void ShowPart(const engine::Ref<T>& part, bool active) {
    if (T* found = part.Get()) {
        if constexpr (std::is_same_v<T, engine::GameObject>) found->SetActive(active);
        else found->GetGameObject().SetActive(active);
    }
}

// Gives an empty group when the table does not exist, so callers need one test of size() for both
// a missing table and a group without rows.
DesignRowGroup<DailyBonusData> RowsOf(int group) {
    const DailyBonusDataPacket* table = DailyBonusDataPacket::Instance();
    return table ? table->GetDailyBonus(group) : DesignRowGroup<DailyBonusData>();
}

// The state of one day of the group, and whether it is tomorrow's, once today's is taken.
DailyBonusHandler::DailyBonusState StateOf(const DailyBonusData& row, const DailyBouns& state, bool& nextDay) {
    // With LastDay 5 and the bonus still open, day 4 is Past, day 5 Now and day 6 Future. Once it
    // is taken, day 5 falls through to Past and day 6 is Future with nextDay set; day 7 is Future
    // without it.
    const bool taken = state.isTake();
    nextDay = false;
    if (row.day == state.LastDay && !taken) return DailyBonusHandler::DailyBonusState::Now;
    if (state.LastDay < row.day) {
        nextDay = taken && row.day == state.LastDay + 1;
        return DailyBonusHandler::DailyBonusState::Future;
    }
    return DailyBonusHandler::DailyBonusState::Past;
}

void FillDay(DailyBonusHandler& day, const DailyBonusData& row, const DailyBouns& state) {
    bool nextDay = false;
    const auto shown = StateOf(row, state, nextDay);
    day.SetInfo(&row, shown, nextDay);
    // The highlight follows the Now state, so no day is highlighted after today's bonus has been
    // taken.
    day.SetSelection(shown == DailyBonusHandler::DailyBonusState::Now);
}

} // namespace

const engine::TemplateParts<PanelDailyBonus>& PanelDailyBonus::Parts()
{
    // Parts marked with this may be absent from the template. A new use of such a part needs its
    // own test for an empty reference.
    constexpr auto optional = engine::PartNeed::Optional;
    // Built on the first call and shared by every later one. The names are the template's own
    // keys, so renaming a member leaves its string as it is. btnDailyBonus must have exactly
    // PageDays entries, because PageOffset steps by that number.
    static const auto parts =
        engine::TemplateParts<PanelDailyBonus>()
            .Object("btnBack", &PanelDailyBonus::btnBack)
            .Object("btnTake", &PanelDailyBonus::btnTake)
            .Object("btnLast", &PanelDailyBonus::btnLast, optional)
            .Object("btnNext", &PanelDailyBonus::btnNext, optional)
            .Object("GroupNewMember", &PanelDailyBonus::GroupNewMember)
            .Component("scvNewMemberList", &PanelDailyBonus::scvNewMemberList)
            .Object("Groupdaily", &PanelDailyBonus::Groupdaily)
            .Components("btnDailyBonus", &PanelDailyBonus::btnDailyBonus, engine::PartCount::Exactly(PageDays))
            .Component("spTitleBg", &PanelDailyBonus::spTitleBg, optional)
            .Component("lbTitle", &PanelDailyBonus::lbTitle, optional)
            .Component("lbInfo", &PanelDailyBonus::lbInfo, optional)
            .Object("BannerTop_anchor", &PanelDailyBonus::BannerTop_anchor, optional)
            .Component("spVipIcon", &PanelDailyBonus::spVipIcon, optional)
            .Object("BtnVip", &PanelDailyBonus::BtnVip, optional)
            .Object("BtnVipClose", &PanelDailyBonus::BtnVipClose, optional)
            .Object("PageVip", &PanelDailyBonus::PageVip, optional)
            .Component("lbVipDay", &PanelDailyBonus::lbVipDay, optional)
            .Object("fxVipLvUp", &PanelDailyBonus::fxVipLvUp, optional)
            .Component("spVipLvUpIconBefore", &PanelDailyBonus::spVipLvUpIconBefore, optional)
            .Component("spVipLvUpIconAfter", &PanelDailyBonus::spVipLvUpIconAfter, optional)
            // The two VIP panels, each an object of its parts.
            .Groups("gpVipInfo", &PanelDailyBonus::gpVipInfo,
                    engine::TemplateParts<aGroupVIPInfo>(optional)
                        .Object("gpSelf", &aGroupVIPInfo::gpSelf)
                        .Component("lbVIPTitle", &aGroupVIPInfo::lbVIPTitle)
                        .Component("lbVIPName", &aGroupVIPInfo::lbVIPName)
                        .Component("spVIPIcon", &aGroupVIPInfo::spVIPIcon)
                        .Components("lbVIPComment", &aGroupVIPInfo::lbVIPComment),
                    optional);
    return parts;
}

std::vector<std::string> PanelDailyBonus::MissingParts() const {
    return Parts().Missing(*this);
}

// Rounds down to a multiple of PageDays by integer division. The day is lowered by one first
// because days count from 1 and rows from 0: day 15 gives 14 / 15 = 0 and stays on the first page,
// day 16 gives 15 / 15 = 1 and starts at row 15.
int PanelDailyBonus::PageOffset(const DailyBouns& state) {
    // A group whose day reached is still 0 shows its first page.
    return PageDays * (std::max(state.LastDay - 1, 0) / PageDays);
}

void PanelDailyBonus::OnPanelAwake() {
    SetUIStringType(PanelUiDefine::PANEL_DAILY_BONUS);
}

void PanelDailyBonus::OnPanelStart() {
    InitEventListener();
    const auto& roots = engine::UIRoot::All();
    // Without a UI root the height counts as 1280, which makes the offset below zero-length and
    // leaves the banner in its place.
    const float height = roots.empty() ? 1280.0f : roots.front()->ActiveSize().y;
    // Half the height above the 640 that a 1280 high screen has: a height of 1600 gives 800 - 640
    // = 160 upwards. The value is stored even when the template has no banner, since it is shared
    // as a static.
    localTopAnchor = glm::vec3(0.0f, height / 2.0f - 640.0f, 0.0f);
    if (engine::GameObject* anchor = BannerTop_anchor.Get())
        anchor->GetTransform().SetLocalPosition(anchor->GetTransform().LocalPosition() + localTopAnchor);
}

// Hiding the panel keeps the group. The pointer form of any_cast gives null for a value that is
// not an int, where the reference form would throw, and the group then becomes 0.
void PanelDailyBonus::OnSetActive(bool active, const std::any& value) {
    if (!active) return;
    const auto* group = std::any_cast<int>(&value);
    DailyBounsGroup = group ? *group : 0;
}

void PanelDailyBonus::OnPanelEnable() {
    // The paged groups need no scrolling, as PageOffset already picks the page with the day
    // reached.
    if (DailyBounsGroup != NewMemberGroup) return;
    const auto rows = RowsOf(NewMemberGroup);
    const auto state = ManagerDailyBonus::Instance()->GetDailyBouns(NewMemberGroup, false);
    // Without rows, a state or the list there is nothing to scroll, and the state is read through
    // on the next line.
    if (rows.size() == 0 || !state || !scvNewMemberList) return;
    GetWorker() / RoutinePtr(LerpScrollPosition(scvNewMemberList, 0.5f, 0, state->NextIndex, int(rows.size()), 3));
}

// The index lives in the listener's parameter and is read back at the tap, not captured. One
// object can so be given another index later, as the list does when it reuses an item for a
// different row.
void PanelDailyBonus::BindDay(engine::GameObject& object, int index) {
    QxEventListener* listener = UIEvent(object);
    listener->parameter = index;
    listener->runClick = [this](engine::GameObject& tapped) -> RoutinePtr {
        const auto* at = std::any_cast<int>(&UIEvent(tapped)->parameter);
        // An object whose parameter holds no int counts as -1, which can still claim an open bonus
        // but shows no day's reward.
        return RoutinePtr(TakeReward(at ? *at : -1));
    };
}

void PanelDailyBonus::InitEventListener() {
    if (engine::GameObject* back = btnBack.Get()) UIEvent(*back)->onClick = [this](engine::GameObject&) { OnBack(); };
    // The page always follows the day reached: these two have nothing to do.
    for (const auto& button : {btnLast, btnNext})
        if (engine::GameObject* object = button.Get()) UIEvent(*object)->onClick = [](engine::GameObject&) {};
    // Passes -1 for no particular day: it claims while the bonus is open, and does nothing once it
    // is taken.
    if (engine::GameObject* take = btnTake.Get())
        UIEvent(*take)->runClick = [this](engine::GameObject&) { return RoutinePtr(TakeReward(-1)); };
    // Just the page's slots are bound here. The items of the new-member list get their listener in
    // OnPanelDirty, when each one is filled.
    for (std::size_t i = 0; i < btnDailyBonus.size(); ++i)
        if (DailyBonusHandler* day = btnDailyBonus[i].Get()) BindDay(day->GetGameObject(), int(i));
    if (engine::GameObject* vip = BtnVip.Get())
        UIEvent(*vip)->onClick = [this](engine::GameObject&) { ShowPart(PageVip, true); };
    if (engine::GameObject* close = BtnVipClose.Get())
        UIEvent(*close)->onClick = [this](engine::GameObject&) { ShowPart(PageVip, false); };
}

void PanelDailyBonus::OnPanelDirty() {
    const auto state = ManagerDailyBonus::Instance()->GetDailyBouns(DailyBounsGroup, false);
    const auto rows = RowsOf(DailyBounsGroup);
    // Until both the state and the rows are there the screen stays as it was; a later dirty mark
    // tries again.
    if (!state || rows.size() == 0) return;
    UpdateVIPInfo();
    // The back button appears only after the bonus has been taken.
    ShowPart(btnBack, state->isTake());
    if (engine::UISprite* title = spTitleBg.Get())
        title->SetSprite(std::string(RewardItemHandler::CardAtlas) + "#" +
                         (state->GroupID == NewMemberGroup ? "dailyTitle" : "dailyTitle_2"));
    if (engine::UILabel* title = lbTitle.Get())
        title->SetText(GameData::GetUIString(PanelUiDefine::DAILY_BONUS_NAME, state->GroupID));
    if (engine::UILabel* info = lbInfo.Get())
        info->SetText(GameData::GetUIString(PanelUiDefine::DAILY_BONUS_COMMENT, state->GroupID));

    if (state->GroupID == NewMemberGroup) {
        ShowPart(GroupNewMember, true);
        ShowPart(Groupdaily, false);
        if (QxScrollView* list = scvNewMemberList.Get()) {
            // The rows' pool is laid out once, before the first content.
            if (list->Rows() < 1) list->Reposition();
            // The list keeps the filler below and can call it after this method has returned, so
            // it holds a reference that can be tested instead of a bare pointer to the panel.
            engine::Ref<PanelDailyBonus> self(this);
            const int group = state->GroupID;
            list->SetContent(int(rows.size()), [self, group](engine::Transform& item, int index) {
                PanelDailyBonus* panel = self.Get();
                // State and rows are looked up on each call and not captured, so an item filled
                // later shows the state of that moment and not of this redraw.
                const auto current = ManagerDailyBonus::Instance()->GetDailyBouns(group, false);
                const auto days = RowsOf(group);
                DailyBonusHandler* day = item.GetGameObject().GetComponent<DailyBonusHandler>();
                // The rows may differ from the count given to SetContent by the time an item is
                // filled, hence the range test on the index.
                if (!panel || !current || !day || index < 0 || std::size_t(index) >= days.size()) return;
                FillDay(*day, *days[std::size_t(index)], *current);
                panel->BindDay(item.GetGameObject(), index);
            }, true);
        }
        return;
    }
    ShowPart(GroupNewMember, false);
    SetUIIcon(spVipIcon.Get(), VipEmblemIcon, FunctionStateManager::Instance().VipLevel + 1);
    ShowPart(Groupdaily, true);
    const int page = PageOffset(*state);
    for (std::size_t i = 0; i < btnDailyBonus.size(); ++i) {
        DailyBonusHandler* day = btnDailyBonus[i].Get();
        if (!day) continue;
        // The parameter is the slot on the page, not the row; TakeReward adds the page offset
        // itself.
        UIEvent(day->GetGameObject())->parameter = int(i);
        const std::size_t row = std::size_t(page) + i;
        // Slots past the group's end are hidden. With 20 rows and the page starting at 15, slots 0
        // to 4 show rows 15 to 19 and the other ten are switched off.
        day->GetGameObject().SetActive(row < rows.size());
        if (row < rows.size()) FillDay(*day, *rows[row], *state);
    }
}

Task PanelDailyBonus::TakeReward(int idx) {
    // One request at a time: a tap during a blocking request is logged and dropped, not queued, so
    // a double tap does not send two claims.
    if (NetManager::Instance().IsBlocking()) {
        Log::Warn("{0}", NotDone);
        co_return;
    }
    const auto state = ManagerDailyBonus::Instance()->GetDailyBouns(DailyBounsGroup, false);
    if (!state) co_return;
    if (!state->isTake()) {
        // Whatever day was tapped, the claim is for the group's current bonus.
        auto request = std::make_shared<FlashAsyncRequest>(DailyBonusRequest);
        request->WriteInt32(state->GroupID);
        // The claim is judged by the reply's arrival: its content is not read,
        // the new state comes in message 91.
        const RoutinePtr ask = SocialRequests::coAsk(request, false, NotDone);
        co_yield ask;
        co_return;
    }
    // From here the bonus is already taken and the tap asks for details. The take button's -1 and
    // the new-member list have none to show.
    if (idx < 0 || state->GroupID == NewMemberGroup) co_return;
    PanelManager* panels = PanelManager::Instance();
    if (panels->PanelIsActive(ShowRewardParam::PanelName)) co_return;
    const auto rows = RowsOf(state->GroupID);
    // Turns the slot back into a row with the same offset that OnPanelDirty used: slot 3 with
    // LastDay 17 is row 3 + 15 = 18.
    const std::size_t row = std::size_t(idx) + std::size_t(PageOffset(*state));
    if (row >= rows.size()) {
        Log::Warn("PANEL_daily_bonus: day {0} of group {1} has no row", row, state->GroupID);
        co_return;
    }
    ShowRewardParam param;
    param.info9S1 = ShowRewardParam::DailyBonusMarker;
    param.rewardIconID = rows[row]->iconid;
    param.rewardIconType = rows[row]->icontpye;
    param.rewardTitle = std::string(rows[row]->title);
    panels->SetPanelActive(ShowRewardParam::PanelName, true, param);
}

void PanelDailyBonus::OnBack() {
    SceneBase* scene = SceneController::IsTouched() ? SceneController::Instance()->CurScene() : nullptr;
    // The scene is asked first, and a true result means it had an earlier sub-scene to return to.
    // Otherwise the player goes to the home sub-scene, and the frame is put in the mode that
    // matches either way.
    if (scene && scene->BackLastSubScene()) {
        PanelFrame::BackPreviousMode();
        return;
    }
    if (scene) scene->SwitchSubScene(std::string(SceneNameDefine::SUB_SCENE_HOME));
    PanelFrame::BackHomeMode();
}

void PanelDailyBonus::UpdateVIPInfo() {
    const int v = FunctionStateManager::Instance().VipLevel;
    // Level 0 has no panel of its own, so the pair then shows levels 1 and 2, the same as at level
    // 1. At level 3 it shows 3 and 4.
    const int L = v == 0 ? 1 : v;
    // At the highest level there is no next one to show, so the second panel is hidden.
    ShowPart(gpVipInfo[1].gpSelf, v != MaxVipLevel);
    SetButtonText(BtnVip.Get(), FunctionStateManager::GetVipName(v));
    ShowPart(lbVipDay, false);
    SetUIIcon(spVipIcon.Get(), VipEmblemIcon, v + 1);

    const int last = ClientPrefs::LastVipLevel();
    if (last != v) {
        engine::GameObject* fx = fxVipLvUp.Get();
        // A negative saved level is recorded further down without any effect, and an effect that
        // is already showing is not started over.
        if (last >= 0 && (!fx || !fx->ActiveSelf())) {
            // Emblem numbers run one above the level, so v is the emblem of the level below and v
            // + 1 the present one: at level 3 the effect goes from 3 to 4.
            SetUIIcon(spVipIcon.Get(), VipEmblemIcon, std::max(0, v));
            SetUIIcon(spVipLvUpIconBefore.Get(), VipEmblemIcon, std::max(0, v));
            SetUIIcon(spVipLvUpIconAfter.Get(), VipEmblemIcon, std::max(0, v + 1));
            engine::Ref<PanelDailyBonus> self(this);
            GetWorker() + RoutinePtr(TweenForCoroutine::WaitAndDo(1.0f, [self] {
                // A second has passed, so the panel and its effect are looked up again: either may
                // be gone, or the effect may have been switched on meanwhile. The level is read
                // again as well for the final emblem.
                PanelDailyBonus* panel = self.Get();
                if (!panel) return;
                engine::GameObject* effect = panel->fxVipLvUp.Get();
                if (effect && effect->ActiveSelf()) return;
                if (effect) effect->SetActive(true);
                SetUIIcon(panel->spVipIcon.Get(), VipEmblemIcon, FunctionStateManager::Instance().VipLevel + 1);
            }));
        }
        // Saved at once and not when the delayed effect runs; a redraw within that second then
        // finds equal levels and does not start a second effect.
        ClientPrefs::SetLastVipLevel(v);
    }

    // The days a level takes to reach, by level; above 6 the titles stay.
    static constexpr std::array<const char*, 6> nextDays{"7", "7", "30", "100", "180", "360"};
    auto setTitle = [](const aGroupVIPInfo& info, const std::string& text) {
        if (engine::UILabel* title = info.lbVIPTitle.Get()) title->SetText(text);
    };
    const auto text = [](int n, std::string_view arg = {}) {
        return GameData::GetUIString(PanelUiDefine::PANEL_LOGIN_BONUS, n, arg);
    };
    if (v == 0) setTitle(gpVipInfo[0], text(DaysTitle, "3"));
    else if (v <= MaxVipLevel) setTitle(gpVipInfo[0], text(CurrentLevelTitle));
    // Indexed by the present level, for the level the second panel shows. Levels 0 and 1 both show
    // level 2 there, which is why the first two entries are equal; level 2 gives 30 for level 3.
    // The bound keeps v inside the six entries, so a change of MaxVipLevel needs the array changed
    // too.
    if (v >= 0 && v < MaxVipLevel) setTitle(gpVipInfo[1], text(DaysTitle, nextDays[std::size_t(v)]));

    for (int panel = 0; panel < 2; ++panel) {
        const aGroupVIPInfo& info = gpVipInfo[panel];
        const int level = L + panel;
        if (engine::UILabel* name = info.lbVIPName.Get()) name->SetText(FunctionStateManager::GetVipName(level));
        SetUIIcon(info.spVIPIcon.Get(), VipEmblemIcon, level + 1);
    }
    const std::size_t now = gpVipInfo[0].lbVIPComment.size(), next = gpVipInfo[1].lbVIPComment.size();
    // The comment lines of the two panels are filled in pairs, so with 5 and 4 labels the mismatch
    // is logged and four lines are written in each.
    if (now != next)
        Log::Error("VIP now and next group lenth is not match.\n Now: {0}, Next: {1}.", now, next);
    for (std::size_t k = 0; k < std::min(now, next); ++k) {
        if (engine::UILabel* line = gpVipInfo[0].lbVIPComment[k].Get())
            line->SetText(FunctionStateManager::GetVipComment(L, int(k)));
        if (engine::UILabel* line = gpVipInfo[1].lbVIPComment[k].Get())
            line->SetText(FunctionStateManager::GetVipComment(L + 1, int(k)));
    }
}

} // namespace game
