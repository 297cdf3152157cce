#pragma once

#include "core/QXTimeCost.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace game {

// One mail of the mailbox. Its title is plain text or a template: a JSON
// object {"id": row of the mail-reward table, "arg0".."arg2": the texts of
// the row title's {0}..{2}}, every member a string and optional.
class SingleMail {
public:
    std::int32_t MailNo = 0;
    std::string Title;
    std::int32_t RewardType = 0;
    std::uint32_t RewardNo = 0;
    std::uint32_t RewardCount = 0;
    std::uint32_t SendDate = 0;
    std::int32_t DeadTime = 0;
    std::uint32_t From = 0;
    QXTimeCost timecost;

    std::int32_t GetMailID() const { return MailNo; }
    std::uint32_t GetCount() const { return RewardCount; }
    std::int32_t GetRewardType() const { return RewardType; }
    std::int32_t GetRewardNo() const { return static_cast<std::int32_t>(RewardNo); }
    // The sending day as a short local date; empty when not given.
    std::string GetDate() const;
    // The text to show: the template's row title with its arguments, or the
    // title as it stands when it names no row (a malformed or nested
    // template, or an id that is no 32-bit number, included).
    std::string GetTitle() const;
};

// The player's mailbox, in arrival order.
class ManagerMail {
public:
    using MailPtr = std::shared_ptr<SingleMail>;

    static ManagerMail& Instance();

    bool AddItem(MailPtr mail);
    bool RemoveItem(const MailPtr& mail);
    bool Clear();
    int GetCount() const { return static_cast<int>(PlayerMail.size()); }
    // The first mail of the number, found by number: a mailbox of a hundred
    // thousand mails applies in moments, not minutes. A mail is found under
    // the number it had when it was added.
    MailPtr GetItem(std::int32_t id) const;
    std::vector<MailPtr>& GetList() { return PlayerMail; }

    std::vector<MailPtr> PlayerMail;

private:
    ManagerMail() = default;

    std::unordered_map<std::int32_t, MailPtr> byNumber_;
};

} // namespace game
