/*
 * Sends the unique-item notice and rates a set of stat flags by how early its stats stand in a
 * priority list.
 */
#include "player/equip/EquipRules.h"

#include "net/FlashBaseRequest.h"
#include "player/PlayerSender.h"

#include <memory>

namespace game {

void SendUniqueNotice(eUniqueNoticeKind kind, std::int32_t id)
{
    auto request = std::make_shared<FlashBaseRequest>(UNIQUE_NOTICE_REQUEST);
    request->WriteInt32(static_cast<std::int32_t>(kind));
    request->WriteInt32(id);
    PlayerSender::Current().Send(request);
}

float ParameterScore(std::span<const std::int32_t> parameters, std::uint32_t flags, std::uint32_t allowed)
{
    for (std::int32_t p : parameters)
        allowed |= ParameterBit(p);
    if ((flags & ~allowed) != 0)
        return NO_FIT_SCORE;
    int count = 0;
    int sum = 0;
    int position = 0;
    for (std::int32_t p : parameters) {
        ++position;
        // Zero and negative entries widen `allowed` but never score, yet still take a position.
        // With parameters 2, 0, 5, flags with bits 5 and 8 score (1 + 3) / 2 = 2.
        if (p >= 1 && (flags & ParameterBit(p)) != 0) {
            ++count;
            sum += position;
        }
    }
    return count == 0 ? NO_FIT_SCORE : static_cast<float>(sum) / static_cast<float>(count);
}

} // namespace game
