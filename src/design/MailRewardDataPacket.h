/*
 * Declares a mail reward and its table. The type, id and count of a row describe one reward
 * together, and each stays 0 unless something is read into it.
 */
#pragma once

#include "design/DesignDataTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A reward sent by mail.
class MailRewardDataGameData : public DesignDataItem {
public:
    DesignString title;
    std::int32_t reward_type = 0;
    std::int32_t reward_id = 0;
    std::int32_t reward_count = 0;

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class MailRewardDataPacket : public DesignDataTable<MailRewardDataPacket, MailRewardDataGameData> {
public:
    static constexpr std::string_view ClassName = "MailRewardDataPacket";
    static constexpr std::string_view TagName = "mailreward";
    static constexpr bool AutoId = false;
};

} // namespace game
