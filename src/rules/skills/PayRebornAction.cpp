/*
 * Decides whether a unit turned into a soul by a lethal hit is revived for payment or dies. Action
 * settles the matter at once when there are no services or the local player is not the main one;
 * otherwise AskPlayer goes through the question, the purchase of points and the request. These
 * paths all end in OnPayRebornReply, where 0 revives and any other answer carries out the death.
 * The number of revivals lives both in the unit's record and in the services, and AddRebornTime
 * changes the two together.
 */
#include "rules/skills/PayRebornAction.h"

#include <string>

#include "rules/board/BattleGlobal.h"
#include "rules/board/BattleSceneServices.h"
#include "rules/board/CharObject.h"
#include "rules/board/PayRebornOffer.h"
#include "rules/skills/PayRebornServices.h"
#include "core/Log.h"
#include "core/QxCoroutine.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"

namespace game {

namespace {

using Ack = PayRebornServices::MsgboxAck;

constexpr int PriceQuestion = 61;
constexpr int NoReplyText = 63;
constexpr int FailedText = 64;
constexpr int ShortageQuestion = 35;
constexpr int Refused = 3;

bool SaidYes(const RoutinePtr& box)
{
    // A box without a result counts as closed, so only an explicit yes leads to a payment.
    return QxCoroutine::GetResult<int>(box, static_cast<int>(Ack::Close)) == static_cast<int>(Ack::Yes);
}

} // namespace

Task PayRebornAction::Action()
{
    CharObject& unit = *actor();
    PayRebornServices* services = PayRebornServices::Instance();
    if (unit.isDead() || !unit.isSoul()) {
        co_return;
    }
    if (!services) {
        // Nobody can be asked: the hit takes its course.
        OnPayRebornReply(Refused);
        co_return;
    }
    // Nobody is asked here; the stored count decides and is used up. A count of 2 allows two
    // revivals, and the next lethal hit is final.
    if (services->isNotMainPlayer()) {
        const int recorded = GetRebornTime();
        if (recorded < 1) {
            OnPayRebornReply(1);
        } else {
            AddRebornTime(-1);
            OnPayRebornReply(0);
        }
        co_return;
    }
    Task ask = AskPlayer();
    co_yield std::move(ask);
}

Task PayRebornAction::AskPlayer()
{
    CharObject& unit = *actor();
    // Dereferenced without a test because Action has already made sure the services exist; start
    // this only from there.
    PayRebornServices& services = *PayRebornServices::Instance();
    // The number of the revival being bought, not of those made: with one on record, the price and
    // the request are for number 2.
    const int nRebornTime = unit.Record.GetRecordData(RecordType::PayReborn) + 1;
    const int nCostGold = GameData::GetUseNumValue(DieContinueGold, nRebornTime);
    const std::string msg = GameData::GetUIString(PanelUiDefine::PANEL_BATTLE, PriceQuestion,
                                                  std::to_string(nCostGold), unit.name, "");
    RoutinePtr msgbox = services.RequestMsgbox_YesNo(msg);
    co_yield msgbox;
    if (!SaidYes(msgbox)) {
        OnPayRebornReply(Refused);
        co_return;
    }

    // Tested again after each purchase, since the points bought may still not cover the price.
    while (nCostGold > services.nTotalPoint()) {
        // Taken before the shop opens, so that the wait below can tell when the points have
        // changed.
        const int nowPoint = services.nTotalPoint();
        RoutinePtr getgoldmsg =
            services.RequestMsgbox_YesNo(GameData::GetUIString(PanelUiDefine::COMMON, ShortageQuestion));
        co_yield getgoldmsg;
        if (!SaidYes(getgoldmsg)) {
            OnPayRebornReply(Refused);
            co_return;
        }
        RoutinePtr shop = services.ShowBattleShop();
        co_yield shop;
        if (!QxCoroutine::GetResult<bool>(shop, false)) {
            OnPayRebornReply(Refused);
            co_return;
        }
        // The purchase's points arrive with its reply; a reply that never
        // comes must not hold the battle, so the wait ends and the shortage
        // is asked about again.
        for (int frame = 0; frame < PointsWaitFrames && services.nTotalPoint() == nowPoint; ++frame) {
            co_yield nullptr;
        }
    }

    // Repeats until the request succeeds or the player declines. The price and revival number stay
    // the same, because a failed try adds no revival.
    for (;;) {
        RoutinePtr req = services.coPayReborn(BattleGlobal::Instance().CurStageID(), unit.dataID(), nRebornTime);
        co_yield req;
        // The default must not be 0, which means success; -1 leads to the message for a missing
        // reply.
        const int reply = QxCoroutine::GetResult<int>(req, -1);
        if (reply == 0) {
            OnPayRebornReply(0);
            co_return;
        }
        RoutinePtr failure;
        if (reply > 0) {
            Log::Warn("payReborn failed!, response {0}", reply);
            failure = services.RequestMsgbox_Confirm(GameData::GetUIString(PanelUiDefine::PANEL_BATTLE, FailedText));
        } else {
            Log::Warn("Reborn failed!, response is NULL!");
            failure = services.RequestMsgbox_Confirm(GameData::GetUIString(PanelUiDefine::PANEL_BATTLE, NoReplyText));
        }
        co_yield failure;
        RoutinePtr trymsg = services.RequestMsgbox_YesNo(msg);
        co_yield trymsg;
        if (!SaidYes(trymsg)) {
            OnPayRebornReply(Refused);
            co_return;
        }
    }
}

void PayRebornAction::OnPayRebornReply(int answer)
{
    CharObject& unit = *actor();
    if (answer == 0) {
        Log::Warn("付費重生!!!");
        PayRebornServices* services = PayRebornServices::Instance();
        // Only the main player's side counts up. The other side has just taken one off in Action,
        // and adding here would undo that.
        if (services && !services->isNotMainPlayer()) {
            AddRebornTime(1);
        }
        unit.AddBuff(unit.isTower() ? TowerReviveBuff : ReviveBuff, &unit);
        return;
    }
    // The death the lethal hit would have caused, through the same steps, so
    // that the kill is counted and every kill hook runs. The soul mark goes
    // first: a hero reborn later must not come back a soul.
    unit.SetIsSoul(false);
    // Without a killer the kill steps are skipped, but the unit still dies below.
    if (killer_) {
        killer_->OnKillChar(&unit, damage_);
        if (BattleSceneServices* scene = BattleSceneServices::Instance()) {
            scene->OnCharKilled(killer_, &unit);
        }
    }
    unit.Dead(killer_, 0);
}

// Takes a negative n as well, which is how Action uses up a stored revival.
void PayRebornAction::AddRebornTime(int n)
{
    CharObject& unit = *actor();
    unit.AddRecordData(RecordType::PayReborn, n);
    if (PayRebornServices* services = PayRebornServices::Instance()) {
        const bool tower = !unit.isHero();
        // A count the services do not have is not created; only the unit's own record changes
        // then.
        if (const std::optional<int> count = services->GetRebornCount(unit.ownPlayerID(), tower, unit.dataID())) {
            services->SetRebornCount(unit.ownPlayerID(), tower, unit.dataID(), *count + n);
        }
    }
}

int PayRebornAction::GetRebornTime() const
{
    const CharObject& unit = *actor();
    PayRebornServices* services = PayRebornServices::Instance();
    const std::optional<int> count =
        services ? services->GetRebornCount(unit.ownPlayerID(), !unit.isHero(), unit.dataID()) : std::nullopt;
    // No services and no stored count both read as 0, which Action treats as no revival left.
    return count.value_or(0);
}

} // namespace game
