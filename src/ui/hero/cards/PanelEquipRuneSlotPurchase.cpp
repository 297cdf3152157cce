// The rune equip screen's purchase of a rune slot: money, asked in a Yes/No
// box, bought by the hero simple command; the slot opens when the server's
// hero message brings the new mask.

#include "ui/hero/cards/PanelEquipRune.h"

#include "core/Log.h"
#include "design/GameData.h"
#include "net/CallBackSimpleCommand3.h"
#include "net/FlashAsyncResponse.h"
#include "player/equip/ManagerHero.h"
#include "scenes/MsgboxAck.h"
#include "scenes/QXTarnMsgbox.h"
#include "scenes/SceneServices.h"

namespace game {

namespace {

constexpr std::uint32_t HeroCommand = 171;
constexpr int BuyRuneSlot = 8;
constexpr int MoneyReward = 7;
constexpr int CommonBuyQuestion = 12;
constexpr int TextOrder = 42, TextSlotForEveryHero = 16;

} // namespace

Task PanelEquipRune::UnlockRuneSlot(int idx) {
    // One purchase at a time: two queued boxes answered Yes would buy twice.
    const std::optional<TaskLatch::Hold> buying = buying_.TryHold();
    if (!buying) co_return;
    ManagerHero& heroes = ManagerHero::Instance();
    const auto heroText = [](int id) { return GameData::GetUIString(PanelUiDefine::PANEL_HERO_EQUIP, id); };
    // Gold slot 1 opens after slots 9 and 10, gold slot 2 after 11 and 12.
    const bool outOfOrder = (idx == 1 && !(heroes.CheckSlotLimit(9) && heroes.CheckSlotLimit(10))) ||
                            (idx == 2 && !(heroes.CheckSlotLimit(11) && heroes.CheckSlotLimit(12)));
    if (outOfOrder) {
        auto warning = SceneServices::Global().RequestMsgbox_Warning(heroText(TextOrder), -1);
        co_yield RoutinePtr(warning);
        co_return;
    }
    const std::string priceText = GameData::GetRewardName(MoneyReward, 0) + " x " + std::to_string(heroes.GetSlotPrice(idx));
    auto box = SceneServices::Global().RequestMsgbox_YesNo(
        GameData::GetCommonString(CommonBuyQuestion, priceText, heroText(TextSlotForEveryHero), ""), true);
    co_yield RoutinePtr(box);
    if (box->ack != MsgboxAck::Yes) co_return;
    const int heroID = _heroID;
    Log::Info("the rune equip screen buys rune slot {0} for hero {1}", idx, heroID);
    auto request = std::make_shared<CallBackSimpleCommand3>(HeroCommand, BuyRuneSlot, heroID, idx);
    // Refused while another request is pending: that request says so itself.
    if (!request->Send()) co_return;
    co_yield RoutinePtr(request);
    const auto& reply = request->response();
    if (!reply) co_return;
    const int code = reply->ReadAnswerCode();
    if (code != 0) co_yield SceneServices::Global().coShowMsgBoxAck(code);
}

} // namespace game
