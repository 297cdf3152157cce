#pragma once

#include "net/FlashCryptStream.h"

#include <cstdint>
#include <span>
#include <vector>

namespace devserver {

// Cuts the byte stream of one client connection into frames and deciphers
// them. The client's send key grows after every ciphered frame by the
// frame's length; this side mirrors it from the key it handed out.
class DevFrameDecoder {
public:
    enum class Result { NeedMore, Frame, Invalid };

    explicit DevFrameDecoder(std::vector<std::uint8_t> key);

    // Appends received bytes. False (and Invalid from then on) when more
    // bytes arrive than one frame can hold while no frame completes.
    bool Feed(std::span<const std::uint8_t> bytes);
    // Takes the next whole frame; `payload` is its deciphered payload.
    Result Next(std::vector<std::uint8_t>& payload);

    const std::vector<std::uint8_t>& Key() const { return *key_; }
    // Bytes of a frame that has not completed yet are buffered.
    bool HasPartial() const { return pending_.size() > start_; }

private:
    game::FlashCipherKey key_;
    game::FlashCryptStream stream_;
    std::vector<std::uint8_t> pending_;
    std::size_t start_ = 0;
    bool invalid_ = false;
};

} // namespace devserver
