// The answers to the requests a screen waits for, as a faulty or hostile
// server may send them: the first byte picks the request, the rest is the
// answer from its u16 response id on. Each is read as its task reads it: the
// code, and behind a code of 0 the answer's fields. Nothing may crash, read
// past the answer or hold more than its bytes can say; and an answer that is
// shorter than its fields, or that names another trade than the one it
// answers, is never taken as a purchase.
#include "QuietLog.h"

#include "design/DesignTableCodec.h"
#include "design/GameData.h"
#include "design/RewardTypeDataPacket.h"
#include "net/FlashAsyncResponse.h"
#include "net/NetByteReader.h"
#include "player/commerce/ManagerGashapon.h"
#include "player/commerce/ManagerPayStore.h"
#include "player/commerce/ManagerShop.h"
#include "player/profile/StageManager.h"
#include "player/social/ManagerFriend.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The trade and pay item a settlement is read for.
constexpr const char* OwnTrade = "T-0001";
constexpr std::int32_t OwnPayItem = 7;
// The reward types the draws may name: 1 to 9 (energy to store gems).
constexpr int KnownRewardTypes = 9;

// A list read from a u8 count holds at most 255 entries.
template <class Lists>
void ExpectCountedByBytes(const Lists& lists)
{
    if (lists.size() > 255) __builtin_trap();
    for (const auto& list : lists)
        if (list.size() > 255) __builtin_trap();
}

// The reward types' table, loaded the way a design bundle's is; kept for
// the whole run.
std::shared_ptr<game::RewardTypeDataPacket> LoadRewardTypes()
{
    std::vector<game::RewardTypeGameData> rows(KnownRewardTypes);
    std::vector<game::DesignDataItem*> pointers;
    for (int type = 1; type <= KnownRewardTypes; ++type) {
        rows[static_cast<std::size_t>(type - 1)].id = type;
        pointers.push_back(&rows[static_cast<std::size_t>(type - 1)]);
    }
    game::RewardTypeGameData prototype;
    const std::vector<std::uint8_t> bytes =
        game::DesignTableCodec::Encode(game::RewardTypeDataPacket::ClassName, prototype, pointers);
    std::string error;
    auto table = game::RewardTypeDataPacket::Decode(bytes, &error);
    if (!table) __builtin_trap();
    table->Touch();
    table->Init();
    return table;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::shared_ptr<game::RewardTypeDataPacket> rewardTypes = LoadRewardTypes();
    if (size < 1) return 0;
    game::FlashAsyncResponse reply(std::vector<std::uint8_t>(data + 1, data + size));
    if (reply.ReadUInt8() != 0) return 0;
    // An answer without its code: whatever is read behind it is no answer.
    const bool noCode = reply.IsShort();
    switch (data[0] % 6) {
    case 0: (void)game::StageManager::ReadEnteredStage(reply); break;
    case 1: {
        // 306, the gacha: the packs are shuffled before they are shown.
        std::optional<game::ManagerGashapon::Packs> draw = game::ManagerGashapon::ReadDraw(reply);
        if (!draw) break;
        if (noCode || reply.IsShort()) __builtin_trap();
        ExpectCountedByBytes(*draw);
        for (const auto& pack : *draw)
            for (const game::GashaBuyData& card : pack)
                if (card.nType < 1 || card.nType > KnownRewardTypes || card.nCount < 1 || card.RewardReCount < 0)
                    __builtin_trap();
        game::ManagerGashapon::Shuffle(*draw);
        break;
    }
    case 2: {
        // 299, the shop: the packs are read from the bytes behind the code.
        const std::vector<std::uint8_t> rest = reply.ReadBytes(reply.BytesLeft()).value_or(std::vector<std::uint8_t>{});
        game::NetByteReader reader(rest.data(), 0, static_cast<int>(rest.size()));
        bool whole = false;
        ExpectCountedByBytes(game::ManagerShop::ReadBuyPacks(reader, &whole));
        if (whole && noCode) __builtin_trap();
        break;
    }
    case 3: {
        // 298: a trade to charge the store with, or none.
        const std::optional<std::string> trade = game::ManagerPayStore::ReadCreatedTrade(reply);
        if (trade && (noCode || reply.IsShort() || trade->empty())) __builtin_trap();
        break;
    }
    case 4: {
        // 303: only the settlement of this very trade settles it.
        const auto settled = game::ManagerPayStore::ReadSettlement(reply, OwnTrade, OwnPayItem);
        if (settled && (noCode || reply.IsShort() || settled->tradeId != OwnTrade || settled->payItemId != OwnPayItem))
            __builtin_trap();
        break;
    }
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
