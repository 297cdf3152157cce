// The answers to the requests a screen waits for, as a faulty or hostile
// server may send them: the first byte picks the request, the rest is the
// answer from its u16 response id on. Each is read as its task reads it: the
// code, and behind a code of 0 the answer's fields. Nothing may crash, read
// past the answer or hold more than its bytes can say.
#include "QuietLog.h"

#include "net/FlashAsyncResponse.h"
#include "net/NetByteReader.h"
#include "player/commerce/ManagerGashapon.h"
#include "player/commerce/ManagerPayStore.h"
#include "player/commerce/ManagerShop.h"
#include "player/profile/StageManager.h"
#include "player/social/ManagerFriend.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// A list read from a u8 count holds at most 255 entries.
template <class Lists>
void ExpectCountedByBytes(const Lists& lists)
{
    if (lists.size() > 255) __builtin_trap();
    for (const auto& list : lists)
        if (list.size() > 255) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) return 0;
    game::FlashAsyncResponse reply(std::vector<std::uint8_t>(data + 1, data + size));
    if (reply.ReadUInt8() != 0) return 0;
    switch (data[0] % 6) {
    case 0: (void)game::StageManager::ReadEnteredStage(reply); break;
    case 1: {
        // 306, the gacha: the packs are shuffled before they are shown.
        game::ManagerGashapon::Packs packs = game::ManagerGashapon::ReadPacks(reply);
        ExpectCountedByBytes(packs);
        game::ManagerGashapon::Shuffle(packs);
        break;
    }
    case 2: {
        // 299, the shop: the packs are read from the bytes behind the code.
        const std::vector<std::uint8_t> rest = reply.ReadBytes(reply.BytesLeft()).value_or(std::vector<std::uint8_t>{});
        game::NetByteReader reader(rest.data(), 0, static_cast<int>(rest.size()));
        ExpectCountedByBytes(game::ManagerShop::ReadBuyPacks(reader));
        break;
    }
    case 3: (void)game::ManagerPayStore::ReadCreatedTrade(reply); break;
    case 4: (void)game::ManagerPayStore::ReadSettlement(reply); break;
    case 5: {
        // 51's name search: the found player's rank comes from its score.
        const game::ManagerFriend::PlayerPtr found = game::ManagerFriend::ReadFoundPlayer(reply);
        if (!found) __builtin_trap();
        break;
    }
    }
    if (reply.BytesLeft() < 0) __builtin_trap();
    return 0;
}
