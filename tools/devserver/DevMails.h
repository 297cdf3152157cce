#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace devserver {

// The development server's mailbox: each player's mails, first those of the
// sample player's "mail" section, sent at login as message 97 (i32 count, per
// mail u32 number, u32 sender, string title, u32 0, u32 send date, i32
// seconds to live (0 never), u8 reward type, u32 reward id, u32 count).
// Taking mails (simple command 114 with one number, request 344 with a count
// byte and up to 200 numbers) removes them and grants their rewards in one
// message 372; a mail whose fixture entry has "takeFails" stays: update 99
// (message 1, key 99, the mail's number) tells the failure and 97 brings the
// mail back, which the client removed when it asked.
class DevMails {
public:
    static constexpr std::uint16_t MailListMessage = 97;
    static constexpr std::uint16_t RewardMessage = 372;
    static constexpr std::uint16_t UpdateMessage = 1;
    static constexpr std::uint8_t TakeFailedKey = 99;
    static constexpr std::uint32_t TakeSubType = 114;

    struct Mail {
        std::uint32_t number = 0, from = 0, sendDate = 0;
        std::string title;
        std::int32_t deadSeconds = 0;
        std::uint8_t rewardType = 0;
        std::uint32_t rewardId = 0, rewardCount = 0;
        bool takeFails = false;
    };

    // The sample's "mail" section; false with the reason for one that is not a list of mails.
    bool Load(const nlohmann::json& sample, std::string& error);
    // Message 97 with the player's mails; none when it has none.
    std::vector<std::vector<std::uint8_t>> LoginMessages(std::uint32_t player);
    // Takes the mails of these numbers; the messages that follow the answer.
    std::vector<std::vector<std::uint8_t>> Take(std::uint32_t player, const std::vector<std::uint32_t>& numbers,
                                                std::string& note);
    const std::vector<Mail>& Held(std::uint32_t player);

private:
    static std::vector<std::uint8_t> ListMessage(const std::vector<Mail>& mails);

    std::vector<Mail> sample_;
    std::map<std::uint32_t, std::vector<Mail>> held_;
};

} // namespace devserver
