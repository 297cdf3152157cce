// The development server's side of a connection: its frame decoder and the
// handlers of every request it answers. The first byte picks raw wire bytes
// (framing attacks) or well-formed frames around arbitrary payloads
// (handler attacks), ciphered with the key the server handed out.
#include "devserver/DevServerLogic.h"

#include "net/FlashCryptStream.h"
#include "net/FlashFrame.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using game::FlashFrame;
    if (size < 1)
        return 0;
    std::vector<std::uint8_t> receiveKey;
    std::size_t frames = 0;
    devserver::DevServerLogic logic(1, [&](int, std::vector<std::uint8_t> frame) {
        if (receiveKey.empty() && frame.size() > 8)
            receiveKey.assign(frame.begin() + 8, frame.end());
        ++frames;
    });
    const int a = logic.Open();
    // A second client in the first one's battles receives its relays.
    const int b = logic.Open();
    (void)b;
    auto sendKey = std::make_shared<std::vector<std::uint8_t>>(receiveKey);

    if (data[0] & 1) {
        logic.Receive(a, std::span(data + 1, size - 1));
        return 0;
    }
    // u8 length, that many payload bytes, repeated.
    std::size_t at = 1;
    while (at < size) {
        const std::size_t wanted = data[at++];
        const std::size_t length = std::min(wanted, size - at);
        std::vector<std::uint8_t> payload(data + at, data + at + length);
        at += length;
        if (payload.empty())
            continue;
        game::FlashCryptStream stream(payload.data(), static_cast<int>(payload.size()));
        stream.Key = sendKey;
        stream.Flag = 1;
        std::vector<std::uint8_t> frame(FlashFrame::HeaderSize + payload.size());
        stream.Read(frame.data() + 3, static_cast<int>(payload.size()) + 1);
        FlashFrame::BuildHeader(frame.data(), static_cast<int>(payload.size()));
        stream.AdvanceKey();
        if (!logic.Receive(a, frame))
            return 0;
    }
    return frames == 0 ? 1 : 0;
}
