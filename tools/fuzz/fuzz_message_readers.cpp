// The readers of replies and server messages: every reader over arbitrary
// bytes, in an order the input chooses, must stay inside the message.
#include "net/FlashAsyncResponse.h"
#include "net/FlashResponseBase.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    // First byte: how many reader calls; then the script of calls; the rest is the message.
    const std::size_t calls = std::min<std::size_t>(data[0], size - 1);
    const std::uint8_t* script = data + 1;
    const std::vector<std::uint8_t> bytes(data + 1 + calls, data + size);

    game::FlashAsyncResponse reply(bytes);
    game::FlashResponseBase message(bytes.data(), static_cast<int>(bytes.size()));
    std::uint64_t sink = reply.responseId() + message.prt();
    for (std::size_t i = 0; i < calls; ++i) {
        const std::uint8_t op = script[i];
        const int count = op >> 4;
        switch (op & 0x0F) {
        case 0: sink += reply.ReadInt8() + reply.ReadUInt8() + message.ReadC_Char() + message.ReadC_BYTE(); break;
        case 1: sink += reply.ReadInt16() + reply.ReadUInt16() + message.ReadC_Short() + message.ReadC_WORD(); break;
        case 2: sink += reply.ReadInt32() + reply.ReadUInt32() + message.ReadC_Int() + message.ReadC_DWORD(); break;
        case 3: sink += reply.ReadInt64() + reply.ReadUInt64() + message.ReadC_LONGLONG() + message.ReadC_DWORDLONG(); break;
        case 4: sink += static_cast<std::uint64_t>(reply.ReadFloat() + reply.ReadDouble() != 0); break;
        case 5: sink += reply.ReadString().size(); break;
        case 6: sink += reply.ReadBytes(count).value_or(std::vector<std::uint8_t>()).size(); break;
        case 7: sink += message.ReadC_String(message.ReadC_StringLen()).value_or("").size(); break;
        case 8: sink += message.ReadC_Bin(count).value_or(std::vector<std::uint8_t>()).size(); break;
        case 9: sink += message.readC_BitArray().GetRawDataNum(); break;
        case 10: sink += message.ReadMultiByte(count, "utf-8").size(); break;
        case 11: {
            // A count from the wire drives a loop: it must end within the message.
            const int records = message.CapCount(message.ReadC_Int());
            for (int r = 0; r < records; ++r)
                sink += message.ReadC_BYTE();
            break;
        }
        case 12: message.ResetReadPos(); break;
        default: sink += reply.BytesLeft() + message.BytesLeft(); break;
        }
    }
    return sink == 0x5EED ? 1 : 0;
}
