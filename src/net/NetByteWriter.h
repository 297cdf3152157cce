#pragma once

#include <cstdint>
#include <algorithm>
#include <bit>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

namespace game {

// A growable little-endian byte buffer: the storage behind every request
// writer. Its size is the write position; patches overwrite written bytes
// and leave the position alone.
class NetByteWriter {
public:
    explicit NetByteWriter(std::size_t capacity = 1024) { bytes_.reserve(capacity); }

    template <typename T>
    void Append(T value)
    {
        std::uint8_t raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof(T));
        if constexpr (std::endian::native == std::endian::big)
            Reverse(raw, sizeof(T));
        bytes_.insert(bytes_.end(), raw, raw + sizeof(T));
    }

    void AppendBytes(const std::uint8_t* data, std::size_t count)
    {
        if (count > 0)
            bytes_.insert(bytes_.end(), data, data + count);
    }
    void AppendText(std::string_view text)
    {
        AppendBytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    }

    // Overwrites written bytes; a patch that would reach past the written
    // bytes is refused (returns false) rather than growing the buffer.
    bool PatchByte(std::size_t index, std::uint8_t value);
    bool PatchUInt16(std::size_t index, std::uint16_t value);

    void Clear() { bytes_.clear(); }
    std::size_t Size() const { return bytes_.size(); }
    std::vector<std::uint8_t>& Bytes() { return bytes_; }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
    static void Reverse(std::uint8_t* raw, std::size_t size);

    std::vector<std::uint8_t> bytes_;
};

} // namespace game
