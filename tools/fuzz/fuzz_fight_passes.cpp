// Fight passes and battle relays as another player's client may send them:
// the first byte picks the decoder (the twelve pass types, then the relay's
// chat and ping), the rest is the payload. Nothing may crash or read past the
// payload, and whatever a decoder accepts must build again into bytes that
// decode to the same pass.
#include "FightPassChecks.h"
#include "QuietLog.h"

#include "battle/BattleChatRelay.h"
#include "battle/BattlePingRelay.h"
#include "battle/BattleRelayDecoder.h"
#include "battle/BattleRelayHandler.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

class RebuildingRelays final : public game::BattleRelayHandler {
public:
    void OnBattleChat(std::uint32_t, const game::BattleChatRelay& chat) override
    {
        fuzz::ExpectRebuilds(chat, game::BattleChatRelay::Read);
    }
    void OnBattlePingSpot(std::uint32_t, const game::BattlePingRelay& ping) override
    {
        fuzz::ExpectRebuilds(ping, game::BattlePingRelay::Read);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) return 0;
    constexpr std::uint32_t sender = 2002;
    // The reader is positioned at the payload, behind the u16 message id.
    std::vector<std::uint8_t> message = {7, 0};
    message.insert(message.end(), data + 1, data + size);
    game::FlashResponseBase frame(std::move(message));
    const auto& decoders = fuzz::Decoders();
    const std::size_t pick = data[0] % (decoders.size() + 2);
    if (pick < decoders.size()) {
        const game::FightPassRow& row = decoders[pick];
        row.route(row.type, sender, frame);
        return 0;
    }
    static RebuildingRelays relays;
    static game::BattleRelayDecoder decoder(relays);
    if (pick == decoders.size()) decoder.OnBattleChat(sender, frame);
    else decoder.OnBattlePingSpot(sender, frame);
    return 0;
}
