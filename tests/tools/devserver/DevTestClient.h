#pragma once

#include "net/FlashCryptStream.h"
#include "net/FlashFrame.h"
#include "support/SamplePlayerFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace devserver {

using Bytes = std::vector<std::uint8_t>;

// One client as the game client sees the server: it learns the key from the
// first frame, ciphers its requests with a send key that grows after every
// frame, and deciphers the server's frames with the key as it was given.
struct WireClient {
    int session = 0;
    Bytes receiveKey;
    game::FlashCipherKey sendKey;
    std::vector<Bytes> messages; // deciphered payloads after the key frame

    Bytes Request(const Bytes& payload)
    {
        Bytes plain = payload;
        game::FlashCryptStream stream(plain.data(), int(plain.size()));
        stream.Key = sendKey;
        stream.Flag = 1;
        Bytes frame(4 + plain.size());
        stream.Read(frame.data() + 3, int(plain.size()) + 1);
        game::FlashFrame::BuildHeader(frame.data(), int(plain.size()));
        stream.AdvanceKey();
        return frame;
    }

    void Take(const Bytes& frame)
    {
        int length = 0;
        ASSERT_EQ(game::FlashFrame::CheckHeader(frame.data(), int(frame.size()), length), game::FlashFrame::Check::Valid);
        ASSERT_EQ(int(frame.size()), length + 4);
        game::FlashCryptStream stream(0x10000);
        if (!sendKey) {
            // The key frame: plain whatever its flag.
            Bytes payload(frame.begin() + 4, frame.end());
            ASSERT_GE(payload.size(), 4u);
            const int n = payload[0] | payload[1] << 8 | payload[2] << 16 | payload[3] << 24;
            receiveKey.assign(payload.begin() + 4, payload.begin() + 4 + n);
            sendKey = std::make_shared<Bytes>(receiveKey);
            return;
        }
        stream.Key = std::make_shared<Bytes>(receiveKey);
        const std::uint8_t flag = game::FlashFrame::UnmaskFlag(frame.data(), length);
        stream.Write(&flag, 1);
        stream.Write(frame.data() + 4, length);
        messages.push_back(stream.ToArray());
    }
};

// Request 3: a login of the fixture account with the client's fixed fields.
inline Bytes LoginOf(const std::string& account)
{
    std::string text("\x03\x00\x01", 3);
    text += static_cast<char>(account.size());
    text += '\0';
    text += account;
    text += std::string("\x00\x00\x08\x00TryLogin\xD0\x07", 14);
    return Bytes(text.begin(), text.end());
}

// The sample player as it is authored (content/devserver/sample-player.json).
inline std::string SampleText() { return testing_support::SamplePlayerText(); }

} // namespace devserver
