#pragma once

#include "rules/board/MapVector.h"
#include "battle/NetBattleQueue.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

namespace game {

class FlashBaseRequest;

// The parts of pass payloads that more than one pass writes.
class FightPassPayloadWriter {
public:
    // A count byte can say at most this many.
    static constexpr std::size_t MaxByteCount = 255;

    // u8 x, u8 y.
    static void WriteCell(FlashBaseRequest& request, MapVector cell);
    // u8 count, then the cells. A longer list is cut, with an error in the
    // log: a count that wrapped would misplace every field behind it.
    static void WriteCellList(FlashBaseRequest& request, std::span<const MapVector> cells, std::string_view what);
    // The count that goes on the wire for `count` entries, cut likewise.
    static std::size_t ByteCount(std::size_t count, std::string_view what);
};

// The whole request 13 of a pass: the frame head, then the pass's payload.
// Serial and turn are stamped when the queue takes it.
template <class Pass>
std::shared_ptr<FlashBaseRequest> MakeFightPass(const Pass& pass)
{
    auto request = NetBattleQueue::MakeFightPassRequest(Pass::Type);
    pass.WritePayload(*request);
    return request;
}

} // namespace game
