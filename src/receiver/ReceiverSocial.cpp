/*
 * Decodes server messages about notices, rewards, mail, gacha offers, daily bonuses, chests and
 * friend chat into plain entries and hands them to PlayerApply. Several handlers then mark or open
 * the panels that show the result. The reader is a forward stream without field names, so the
 * sequence of reads is itself the message format: dropping or swapping one shifts the fields after
 * it. Counted lists are capped by their least record size before their records are read.
 */
#include "receiver/NetReceiverGlobal.h"

#include "rules/board/BattleGlobal.h"
#include "core/Log.h"
#include "design/GameData.h"
#include "net/FlashResponseBase.h"
#include "receiver/ReceiverPanels.h"
#include "receiver/ReceiverScreens.h"
#include "player/commerce/CommerceApply.h"
#include "player/social/ManagerFriend.h"
#include "player/social/SocialApply.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneNameDefine.h"
#include "scenes/SceneServices.h"
#include "panels/PanelManager.h"

#include <vector>

namespace game {

namespace {

// The least bytes of a reward of message 372.
constexpr int RewardBytes = 1 + 4 + 4 + 1 + 4 + 4;
// The least bytes of a mail of message 97.
constexpr int MailBytes = 4 + 4 + 2 + 4 + 4 + 4 + 1 + 4 + 4;

// Null while the scene controller is untouched, so callers test the result before using it.
SceneBase* CurrentScene() { return SceneController::IsTouched() ? SceneController::Instance()->CurScene() : nullptr; }

} // namespace

void NetReceiverGlobal::OnServerNotice(FlashResponseBase& reader)
{
    // The leading byte picks the layout of the rest; a kind not listed here is ignored and its
    // remaining bytes stay unread.
    switch (reader.ReadC_BYTE()) {
    case 0:
        PlayerApply::ServerNoticeString(reader.ReadC_WORD());
        break;
    case 1:
        // The length word is an argument of the string read, so it is consumed first; an absent
        // string becomes an empty text.
        PlayerApply::ServerNoticeText(reader.ReadC_String(reader.ReadC_WORD()).value_or(""));
        break;
    case 2: {
        const int number = reader.ReadC_WORD();
        std::string text = GameData::GetUIString(PanelUiDefine::NOTICE_TYPE_SERVER, number);
        if (text.empty()) {
            // A notice the design data has no text for is not an empty box.
            Log::Warn("server notice {0} has no text: shown by its number", number);
            text = GameData::GetFailureCodeText(number);
        }
        SceneServices::Global().RequestMsgbox_Confirm(text, "");
        break;
    }
    default:
        break;
    }
}

void NetReceiverGlobal::OnGainRewardData(FlashResponseBase& reader)
{
    PlayerApply::RewardGrant grant;
    grant.logType = reader.ReadC_Int();
    grant.logInfo = reader.ReadC_Int();
    grant.orgExp = reader.ReadC_Int();
    grant.orgLevel = reader.ReadC_Int();
    grant.warnNote = reader.ReadC_Int();
    grant.openAtOnce = static_cast<std::uint8_t>(reader.ReadC_BYTE());
    // The rewards the bytes can hold: a count cut short adds none of its own.
    const int count = reader.CapCount(reader.ReadC_Int(), RewardBytes);
    // One reward takes 18 bytes, so 40 bytes left can hold two, whatever count the message claims.
    grant.rewards.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        PlayerApply::RewardGrant::Item item;
        item.type = static_cast<std::uint8_t>(reader.ReadC_BYTE());
        item.id = reader.ReadC_Int();
        item.count = reader.ReadC_Int();
        item.reType = static_cast<std::uint8_t>(reader.ReadC_BYTE());
        item.reID = reader.ReadC_Int();
        item.reCount = reader.ReadC_Int();
        grant.rewards.push_back(item);
    }
    if (!PlayerApply::GainReward(grant)) return;
    // Once the battle's result is in, its sub-panel is marked for redrawing and the reward panel
    // stays closed; otherwise Panel_reward opens, provided the panel manager is in use.
    if (BattleGlobal::Instance().IsEventResulted()) {
        ReceiverPanels::MarkDirty({"Panel_battle_sub"});
    } else if (PanelManager::IsTouched()) {
        PanelManager::Instance()->SetPanelActive("Panel_reward", true);
    }
}

void NetReceiverGlobal::OnGetMailList(FlashResponseBase& reader)
{
    // The count is consumed before the cap is taken. A mail with an empty title is the shortest
    // one, 31 bytes.
    const int count = reader.CapCount(reader.ReadC_Int(), MailBytes);
    std::vector<PlayerApply::MailEntry> mails;
    mails.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        PlayerApply::MailEntry mail;
        mail.mailNo = reader.ReadC_DWORD();
        mail.from = reader.ReadC_DWORD();
        mail.title = reader.ReadC_String(reader.ReadC_WORD()).value_or("");
        // This value is not kept, but its bytes must be consumed so that the date after it is read
        // from the right place.
        reader.ReadC_DWORD();
        mail.sendDate = reader.ReadC_DWORD();
        mail.deadSeconds = reader.ReadC_Int();
        mail.rewardType = static_cast<std::uint8_t>(reader.ReadC_BYTE());
        mail.rewardID = reader.ReadC_DWORD();
        mail.rewardCount = reader.ReadC_DWORD();
        mails.push_back(std::move(mail));
    }
    PlayerApply::Mails(mails);
    // An empty list still reaches PlayerApply::Mails but leaves the mail panel unmarked.
    if (!mails.empty()) ReceiverPanels::MarkDirty({"Panel_mail"});
}

void NetReceiverGlobal::OnGashaData(FlashResponseBase& reader)
{
    std::vector<PlayerApply::GashaOfferEntry> offers;
    ReadKeyedRecords(reader, [&reader, &offers](std::int32_t key, int flag) {
        PlayerApply::GashaOfferEntry offer;
        offer.id = key;
        offer.removed = flag != 0;
        // A removed offer has no body to read; reading prices for it would eat into the next
        // record.
        if (!offer.removed) {
            offer.open = reader.ReadC_BYTE() == 1;
            offer.count = reader.ReadC_Int();
            offer.priceType1 = reader.ReadC_Int();
            offer.price1 = reader.ReadC_Int();
            offer.priceType2 = reader.ReadC_Int();
            offer.price2 = reader.ReadC_Int();
        }
        offers.push_back(offer);
    });
    PlayerApply::GashaOffers(offers);
}

void NetReceiverGlobal::OnDailyBonus(FlashResponseBase& reader)
{
    std::vector<PlayerApply::DailyBonusEntry> groups;
    ReadKeyedRecords(reader, [&reader, &groups](std::int32_t key, int) {
        PlayerApply::DailyBonusEntry entry;
        entry.group = key;
        entry.lastDay = reader.ReadC_Int();
        entry.nextIndex = reader.ReadC_Int();
        groups.push_back(entry);
    });
    PlayerApply::DailyBonus(groups);
    ReceiverPanels::MarkDirty({"PANEL_daily_bonus", "Panel_lobby"});
}

void NetReceiverGlobal::OnChest(FlashResponseBase& reader)
{
    // The key selects one of three record bodies. Each is read to its end, because the next record
    // starts right after it.
    ReadKeyedRecords(reader, [&reader](std::int32_t key, int) {
        if (key == 1) {
            // The seconds are read in their own statement because C++ leaves the order of argument
            // evaluation open; as two arguments of one call, the byte could be read first.
            const std::uint64_t seconds = reader.ReadC_DWORDLONG();
            PlayerApply::ChestInfo(seconds, static_cast<std::uint8_t>(reader.ReadC_BYTE()));
        } else if (key == 2) {
            std::array<std::uint8_t, ManagerChest::MAX_CHEST_NUM> types{};
            // This record has a fixed length, one byte for each of the MAX_CHEST_NUM slots, unlike
            // the queue below, which sends its count first.
            for (std::uint8_t& type : types) type = static_cast<std::uint8_t>(reader.ReadC_BYTE());
            PlayerApply::ChestSlots(types);
        } else if (key == 3) {
            const int count = reader.CapCount(reader.ReadC_BYTE(), 1);
            std::vector<std::uint8_t> types;
            for (int i = 0; i < count; ++i) types.push_back(static_cast<std::uint8_t>(reader.ReadC_BYTE()));
            PlayerApply::ChestQueue(types);
        }
        ReceiverPanels::MarkDirty({"Panel_pvp_reward"});
    });
}

void NetReceiverGlobal::OnFriendChat(std::uint32_t playerID, FlashResponseBase& reader)
{
    const bool mine = PlayerGlobal::IsTouched() && playerID == PlayerGlobal::Instance()->playerID();
    std::optional<std::uint32_t> partnerOfMine;
    // The partner's ID is in the message only for the player's own lines, ahead of the time; for a
    // friend's line the sender is the partner.
    if (mine) partnerOfMine = reader.ReadC_DWORD();
    const std::int64_t time = reader.ReadC_LONGLONG();
    std::string line = reader.ReadC_String(reader.ReadC_WORD()).value_or("");
    const std::uint32_t partner = partnerOfMine.value_or(playerID);
    // A line with someone who is not a friend is logged and dropped there.
    if (!PlayerApply::FriendChat(playerID, partnerOfMine, time, line)) return;
    SceneBase* scene = CurrentScene();
    // PlayerApply has the line by now; outside the lobby it just opens no chat panel.
    if (scene == nullptr || scene->SceneName() != SceneNameDefine::MAIN_SCENE_LOBBY) return;
    if (ManagerFriend::PlayerPtr friendRecord = ManagerFriend::Instance().GetMyFriendData(partner)) {
        const ManagerFriend::ChatLog log = ManagerFriend::Instance().GetChatList(partner);
        ShowChatParam param;
        param.p = friendRecord;
        // The newest logged entry is passed as the arrived line, which is why FriendChat has to
        // run before the log is read.
        if (!log.empty()) param.newDia = log.back();
        scene->ShowPanel("Panel_chat", param);
    }
}

void NetReceiverGlobal::OnPlayerNotice(std::uint32_t playerID, FlashResponseBase& reader)
{
    const auto stringID = static_cast<std::uint8_t>(reader.ReadC_BYTE());
    const std::uint32_t itemID = reader.ReadC_DWORD();
    PlayerApply::FriendNotice(playerID, stringID, itemID);
}

} // namespace game
