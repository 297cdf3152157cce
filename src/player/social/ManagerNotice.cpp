/*
 * Fills three queues and hands out one text per call, in the order server, friend, timed. Timed
 * notices come from the notice table and rotate through their queue, while the other two kinds are
 * shown once. The constructor runs Init, so the first use of the instance already loads the table.
 */
#include "player/social/ManagerNotice.h"

#include "design/GameData.h"
#include "design/NoticeDataPacket.h"
#include "design/PanelUiDefine.h"
#include "engine/core/Time.h"
#include "engine/ui/TextMarkup.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/ManagerWeapon.h"
#include "player/social/ManagerFriend.h"

namespace game {

namespace {

double Now() { return engine::Time::RealtimeSinceStartup(); }

} // namespace

ManagerNotice& ManagerNotice::Instance()
{
    static ManagerNotice instance;
    return instance;
}

void ManagerNotice::Init()
{
    _itemList.clear();
    if (const NoticeDataPacket* table = NoticeDataPacket::Instance()) {
        // Row ids start at 1 and may have gaps; missing rows and empty texts are skipped.
        for (int id = 1; id <= table->GetMaxID(); ++id) {
            const NoticeGameData* row = table->GetData(id);
            if (row == nullptr || row->text.empty())
                continue;
            // lastTime keeps its lowest default, so the repeat interval cannot hold back the first
            // showing.
            _itemList.push_back(FreqNotice{std::string(row->text.view()), row->StartTime, row->Frequency});
        }
    }
    StartTime = Now();
    FreqNoticeQueue.assign(_itemList.begin(), _itemList.end());
    // Drops a wait still running from before the reload.
    _countDownTime = QXTimeCost();
}

void ManagerNotice::AddServerNotice(std::string str) { ServerNoticeQueue.push_back(std::move(str)); }

// The text is built at once, so later changes to the friend list or the items do not affect a
// queued notice. strID selects both the table parm2 is looked up in and the string to format;
// other values are dropped.
void ManagerNotice::AddPlayerNotice(const PlayerNotice& info)
{
    const auto friendRecord = ManagerFriend::Instance().GetMyFriendData(static_cast<std::uint32_t>(info.parm1));
    if (!friendRecord)
        return;
    std::string itemName;
    if (info.strID == NOTICE_TYPE_UNIQUE_RUNE) {
        const SingleRune* rune = ManagerRune::Instance().GetItem(info.parm2);
        if (rune == nullptr)
            return;
        itemName = rune->Name();
    } else if (info.strID == NOTICE_TYPE_HERO_UNIQUE_WEAPON || info.strID == NOTICE_TYPE_UNIQUE_WEAPON) {
        const SingleWeapon* weapon = ManagerWeapon::Instance().GetItem(info.parm2);
        if (weapon == nullptr)
            return;
        itemName = weapon->Name();
    } else {
        return;
    }
    PlayerNoticeQueue.push_back(GameData::GetUIString(PanelUiDefine::NOTICE_TYPE_PLAYER, info.strID,
                                                      engine::TextMarkup::Escape(friendRecord->szName),
                                                      itemName));
}

std::optional<std::string> ManagerNotice::GetNextNotice()
{
    // Server and friend notices neither wait for the countdown nor start it.
    if (!ServerNoticeQueue.empty()) {
        std::string text = std::move(ServerNoticeQueue.front());
        ServerNoticeQueue.pop_front();
        return text;
    }
    if (!PlayerNoticeQueue.empty()) {
        std::string text = std::move(PlayerNoticeQueue.front());
        PlayerNoticeQueue.pop_front();
        return text;
    }
    if (FreqNoticeQueue.empty())
        return std::nullopt;
    if (!_countDownTime.IsTimeUp())
        return std::nullopt;
    FreqNotice notice = std::move(FreqNoticeQueue.front());
    FreqNoticeQueue.pop_front();
    const double now = Now();
    // Start 30 and frequency 300 with StartTime 100: first due at 130, and once shown at 130, due
    // again at 430.
    if (now < StartTime + notice.start || now < notice.lastTime + notice.freq) {
        // A notice not yet due goes to the back, so one candidate is tested per call and a due one
        // further behind needs more calls. The countdown is not started, so the next call can go
        // on at once.
        FreqNoticeQueue.push_back(std::move(notice));
        return std::nullopt;
    }
    _countDownTime.Start(FREQ_NOTICE_COUNT_DOWN_TIME);
    // Copied, not moved, because the notice may go back into the queue with its text.
    std::string text = notice.text;
    // Frequency 0 means shown once: the notice is not queued again until Init runs.
    if (notice.freq != 0) {
        notice.lastTime = now;
        FreqNoticeQueue.push_back(std::move(notice));
    }
    return text;
}

} // namespace game
