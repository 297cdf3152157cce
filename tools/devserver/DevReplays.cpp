#include "devserver/DevReplays.h"

#include "devserver/DevRequest.h"
#include "net/NetByteWriter.h"

namespace devserver {

std::optional<std::vector<std::uint8_t>> DevReplays::Keep(std::uint32_t player, std::span<const std::uint8_t> body)
{
    auto reader = ReaderOf(body);
    std::uint16_t length = 0;
    if (!reader.Read(length) || length == 0 || length > MostBytes || body.size() < 2u + length)
        return std::nullopt;
    Kept& kept = players_[player];
    const std::size_t slot = kept.next;
    kept.next = (kept.next + 1) % Slots;
    kept.slots[slot].assign(body.begin() + 2, body.begin() + 2 + length);
    game::NetByteWriter message(16 + length);
    message.Append(ReplayMessage);
    message.Append(std::int32_t{0});
    message.Append(std::int32_t{1});
    message.Append(static_cast<std::int32_t>(slot));
    message.Append(std::uint8_t{0});
    message.Append(length);
    message.AppendBytes(kept.slots[slot].data(), kept.slots[slot].size());
    return std::move(message.Bytes());
}

const std::vector<std::uint8_t>* DevReplays::HeaderOf(std::uint32_t player, std::int32_t slot) const
{
    const auto found = players_.find(player);
    if (found == players_.end() || slot < 0 || slot >= static_cast<std::int32_t>(Slots))
        return nullptr;
    const std::vector<std::uint8_t>& header = found->second.slots[static_cast<std::size_t>(slot)];
    return header.empty() ? nullptr : &header;
}

} // namespace devserver
