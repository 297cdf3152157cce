// The client's receive path: frames cut from a byte stream that arrives in
// arbitrary pieces, checked and deciphered into the receive stream, and the
// key frame read from the first of them.
#include "net/FlashCryptStream.h"
#include "net/FlashFrame.h"
#include "net/NetKeyExchange.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using game::FlashFrame;
    std::vector<std::uint8_t> buffer(FlashFrame::BufferSize);
    int start = 0;
    int buffered = 0;
    game::FlashCryptStream stream(FlashFrame::BufferSize);
    bool keyed = false;
    std::size_t at = 0;
    // The first byte sets the size of the pieces the bytes arrive in.
    const std::size_t piece = size > 0 ? std::max<std::size_t>(data[0], 1) : 1;
    at = size > 0 ? 1 : 0;
    while (at < size) {
        std::memmove(buffer.data(), buffer.data() + start, static_cast<std::size_t>(buffered));
        start = 0;
        const int room = FlashFrame::BufferSize - buffered;
        const int count = static_cast<int>(std::min({piece, size - at, static_cast<std::size_t>(room)}));
        if (count <= 0)
            break; // the socket closes the connection on a full buffer
        std::memcpy(buffer.data() + buffered, data + at, static_cast<std::size_t>(count));
        buffered += count;
        at += static_cast<std::size_t>(count);
        for (;;) {
            stream.SetPosition(-1);
            int consumed = 0;
            const auto check = FlashFrame::TakeFrame(buffer.data() + start, buffered, stream, consumed);
            if (check == FlashFrame::Check::Invalid)
                return 0;
            if (check == FlashFrame::Check::NeedMore)
                break;
            start += consumed;
            buffered -= consumed;
            const auto payload = stream.ToArray();
            if (!keyed) {
                auto key = game::NetKeyExchange::ReadKey(payload);
                if (!key)
                    return 0;
                stream.Key = std::make_shared<std::vector<std::uint8_t>>(std::move(*key));
                keyed = true;
            }
        }
    }
    return 0;
}
