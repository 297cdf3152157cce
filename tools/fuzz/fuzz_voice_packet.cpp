// Voice packets from a peer: the text of a message 513, the packet body
// behind it decoded with each compression, and the slice ring driven by the
// input. Nothing may crash, and no decoder may give more than a slice.
#include "net/FlashResponseBase.h"
#include "voice/VoiceChatCircularBuffer.h"
#include "voice/VoiceChatPacketMessage.h"
#include "voice/VoiceChatPool.h"
#include "voice/VoiceChatSettings.h"
#include "voice/VoiceChatUtils.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void Decode(game::VoiceChatSpeexDecoder& decoder, const game::VoiceChatPacket& packet)
{
    std::vector<float> samples;
    const int count = game::VoiceChatUtils::Decompress(decoder, packet, samples);
    if (count < 0 || count > game::VoiceChatSettings::Current().SampleSize() || std::size_t(count) > samples.size())
        std::abort();
    game::VoiceChatFloatPool::Instance().Return(std::move(samples));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static game::VoiceChatSpeexDecoder decoder;
    const std::size_t sampleSize = std::size_t(game::VoiceChatSettings::Current().SampleSize());

    // The input as the text of message 513.
    std::vector<std::uint8_t> message = {0x01, 0x02, std::uint8_t(size), std::uint8_t(size >> 8)};
    message.insert(message.end(), data, data + size);
    game::FlashResponseBase reader(message);
    game::VoiceChatPacketMessage received;
    if (received.Deserialize(reader)) {
        if (received.packet.Data.size() > sampleSize)
            std::abort();
        Decode(decoder, received.packet);
    }

    // The input as a packet body, decoded by its own compression and by each other.
    if (auto packet = game::VoiceChatPacket::Parse(std::span(data, size), sampleSize)) {
        Decode(decoder, *packet);
        for (int compression : {0, 1, 2, 3, 9}) {
            packet->Compression = static_cast<game::VoiceChatCompression>(compression);
            Decode(decoder, *packet);
        }
    }

    // The ring: even bytes add, odd bytes remove.
    game::VoiceChatCircularBuffer<int> ring(size > 0 ? 1 + data[0] % 8 : 5);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] % 2 == 0) {
            ring.Add(int(i));
        } else if (ring.HasItems()) {
            ring.Remove();
        }
        if (ring.Count() < 0 || ring.Count() > ring.Capacity())
            std::abort();
    }
    return 0;
}
