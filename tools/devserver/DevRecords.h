#pragma once

#include "core/ServerBitArray.h"
#include "net/NetByteWriter.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

// A wire string: u16 byte length, then the UTF-8 bytes.
inline void AppendText(game::NetByteWriter& out, std::string_view text)
{
    out.Append(static_cast<std::uint16_t>(text.size()));
    out.AppendText(text);
}

// A keyed-record message as the client's receivers read it: u16 message id,
// i32 0, i32 record count, then per record i32 key, u8 0 and its fields.
class Records {
public:
    explicit Records(std::uint16_t id) { out_.Append(id); }
    Records& Record(std::int32_t key)
    {
        ++count_;
        body_.Append(key);
        body_.Append(std::uint8_t{0});
        return *this;
    }
    template <class T>
    Records& Put(T value)
    {
        body_.Append(value);
        return *this;
    }
    Records& Text(const std::string& text)
    {
        AppendText(body_, text);
        return *this;
    }
    Records& Bits(const game::ServerBitArray& bits)
    {
        body_.Append(static_cast<std::int32_t>(bits.GetRawDataNum()));
        for (int i = 0; i < bits.GetRawDataNum(); ++i) body_.Append(bits.GetRawDataValue(i));
        return *this;
    }
    std::vector<std::uint8_t> Bytes()
    {
        out_.Append(std::int32_t{0});
        out_.Append(count_);
        out_.AppendBytes(body_.Bytes().data(), body_.Bytes().size());
        return out_.Bytes();
    }

private:
    game::NetByteWriter out_{64};
    game::NetByteWriter body_{256};
    std::int32_t count_ = 0;
};

} // namespace devserver
