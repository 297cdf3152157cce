#pragma once

#include "battle/DecodedPass.h"
#include "battle/FightPassPayloadWriter.h"
#include "battle/FightPassType.h"
#include "net/FlashBaseRequest.h"
#include "net/FlashResponseBase.h"

#include <cstdint>
#include <vector>

namespace game::testing {

using Bytes = std::vector<std::uint8_t>;

// The head MakeFightPassRequest writes: u16 13, serial 0, turn 0, u16 type.
inline Bytes FightPassHead(FightPassType type)
{
    const auto value = static_cast<std::uint16_t>(type);
    return {13, 0, 0, 0, 0, 0, static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)};
}

inline Bytes Concat(Bytes head, const Bytes& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The whole request 13 a pass builds.
template <class Pass>
Bytes RequestBytes(const Pass& pass)
{
    const auto request = MakeFightPass(pass);
    const auto bytes = request->GetBuffer();
    return Bytes(bytes.begin(), bytes.end());
}

// Just the payload behind the 8-byte head.
template <class Pass>
Bytes PayloadBytes(const Pass& pass)
{
    const Bytes bytes = RequestBytes(pass);
    return Bytes(bytes.begin() + FightPassLayout::SentHeadSize, bytes.end());
}

// A reader positioned at the payload, as the queue hands it on.
inline Bytes AsMessage(const Bytes& payload)
{
    return Concat({7, 0}, payload);
}

template <class Read>
auto Decode(const Bytes& payload, Read read)
{
    FlashResponseBase frame(AsMessage(payload));
    return read(frame);
}

} // namespace game::testing
