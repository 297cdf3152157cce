/*
 * Keeps a mailbox per player and turns it into the bytes of server messages. Loading parses the
 * fixture into a shared template; a player's own copy is made from it the first time that player
 * is looked up, so taking mails changes one player's box and not the template. Login and take both
 * go through that lookup, and both use the same encoder for the list message.
 */
#include "devserver/DevMails.h"

#include "net/NetByteWriter.h"

#include <algorithm>

namespace devserver {

namespace {

using Bytes = std::vector<std::uint8_t>;
using game::NetByteWriter;

// Reads an optional whole number: a missing key leaves `value` at its default and still succeeds,
// so false means the key is there with another kind of value, such as 1.5 or "3".
template <class T>
bool Field(const nlohmann::json& mail, const char* key, T& value)
{
    const auto found = mail.find(key);
    if (found == mail.end())
        return true;
    if (!found->is_number_integer())
        return false;
    value = found->get<T>();
    return true;
}

} // namespace

// Parses into a local list and replaces the members only once every entry has passed, so a refused
// sample leaves the earlier template and the players' boxes as they were. A sample without the
// section is valid and empties both.
bool DevMails::Load(const nlohmann::json& sample, std::string& error)
{
    const auto section = sample.find("mail");
    if (section == sample.end()) {
        sample_.clear();
        held_.clear();
        return true;
    }
    if (!section->is_array()) {
        error = "the sample's mail is not a list of mails";
        return false;
    }
    std::vector<Mail> mails;
    for (const nlohmann::json& entry : *section) {
        Mail mail;
        // Read at 32 bits so that the range check below sees the full number: 256 is refused here,
        // where a direct read into the 8-bit field would have turned it into 0.
        std::uint32_t rewardType = 0;
        // The number starts at 0, so an entry without "mailNo" fails the last test just as an
        // explicit 0 does.
        if (!entry.is_object() || !Field(entry, "mailNo", mail.number) || !Field(entry, "from", mail.from) ||
            !Field(entry, "sendDate", mail.sendDate) || !Field(entry, "deadSeconds", mail.deadSeconds) ||
            !Field(entry, "rewardType", rewardType) || !Field(entry, "rewardId", mail.rewardId) ||
            !Field(entry, "rewardCount", mail.rewardCount) || rewardType > 255 || mail.number == 0) {
            error = "the sample's mail holds an entry that is no mail (numbers from 1, a reward type below 256)";
            return false;
        }
        mail.rewardType = static_cast<std::uint8_t>(rewardType);
        mail.title = entry.value("title", std::string());
        mail.takeFails = entry.value("takeFails", false);
        mails.push_back(std::move(mail));
    }
    sample_ = std::move(mails);
    // Dropping the boxes makes each player start again from the new template, so mails taken
    // before a reload come back if the sample still lists them.
    held_.clear();
    return true;
}

const std::vector<DevMails::Mail>& DevMails::Held(std::uint32_t player)
{
    // `try_emplace` copies the template only for a player without a box; an existing box, even one
    // emptied by taking, is returned unchanged.
    return held_.try_emplace(player, sample_).first->second;
}

Bytes DevMails::ListMessage(const std::vector<Mail>& mails)
{
    // The type of each appended value sets its width on the wire, so a changed member type or a
    // dropped cast shifts every field after it.
    NetByteWriter out(8 + 40 * mails.size());
    out.Append(MailListMessage);
    out.Append(static_cast<std::int32_t>(mails.size()));
    for (const Mail& mail : mails) {
        out.Append(mail.number);
        out.Append(mail.from);
        out.Append(static_cast<std::uint16_t>(mail.title.size()));
        out.AppendText(mail.title);
        out.Append(std::uint32_t{0});
        out.Append(mail.sendDate);
        out.Append(mail.deadSeconds);
        out.Append(mail.rewardType);
        out.Append(mail.rewardId);
        out.Append(mail.rewardCount);
    }
    return out.Bytes();
}

std::vector<Bytes> DevMails::LoginMessages(std::uint32_t player)
{
    const std::vector<Mail>& mails = Held(player);
    if (mails.empty())
        return {};
    return {ListMessage(mails)};
}

std::vector<Bytes> DevMails::Take(std::uint32_t player, const std::vector<std::uint32_t>& numbers, std::string& note)
{
    // Called for its side effect: it fills the box from the template first, since `held_[player]`
    // alone would create an empty one for a player not seen before.
    Held(player);
    std::vector<Mail>& mails = held_[player];
    std::vector<Mail> taken, failed;
    for (std::uint32_t number : numbers) {
        const auto found =
            std::find_if(mails.begin(), mails.end(), [number](const Mail& mail) { return mail.number == number; });
        if (found == mails.end()) {
            note += " mail " + std::to_string(number) + " is none;";
            continue;
        }
        // A failing mail is copied but stays in the box, so a later attempt finds it and fails
        // again.
        if (found->takeFails) {
            failed.push_back(*found);
            note += " mail " + std::to_string(number) + " fails;";
            continue;
        }
        // The copy has to come before the erase, which invalidates `found`. A number listed twice
        // is therefore taken once, and its second occurrence is noted as none.
        taken.push_back(*found);
        mails.erase(found);
        note += " mail " + std::to_string(number) + " taken;";
    }
    std::vector<Bytes> messages;
    // These pointers refer into `taken`, which must not grow or shrink from here on. A mail with
    // reward type 0 or count 0 is removed from the box but adds no reward record.
    std::vector<const Mail*> rewarded;
    for (const Mail& mail : taken)
        if (mail.rewardType != 0 && mail.rewardCount != 0)
            rewarded.push_back(&mail);
    if (!rewarded.empty()) {
        NetByteWriter grant(32 + 20 * rewarded.size());
        grant.Append(RewardMessage);
        for (int i = 0; i < 5; ++i)
            grant.Append(std::int32_t{0}); // log type and info, experience and level before, no note
        grant.Append(std::uint8_t{0});
        grant.Append(static_cast<std::int32_t>(rewarded.size()));
        for (const Mail* mail : rewarded) {
            grant.Append(mail->rewardType);
            grant.Append(static_cast<std::int32_t>(mail->rewardId));
            grant.Append(static_cast<std::int32_t>(mail->rewardCount));
            grant.Append(std::uint8_t{0});
            grant.Append(std::int32_t{0});
            grant.Append(std::int32_t{0});
        }
        messages.push_back(grant.Bytes());
    }
    for (const Mail& mail : failed) {
        NetByteWriter update(12);
        update.Append(UpdateMessage);
        update.Append(std::uint32_t{0});
        update.Append(std::uint8_t{1});
        update.Append(TakeFailedKey);
        update.Append(static_cast<std::int32_t>(mail.number));
        messages.push_back(update.Bytes());
    }
    // Only the failed mails are listed, not the whole box. With mails 1 and 2 taken and 3 failing,
    // the order is one grant (if 1 or 2 carries a reward), the update for 3, then a list holding 3
    // alone.
    if (!failed.empty())
        messages.push_back(ListMessage(failed));
    return messages;
}

} // namespace devserver
