#pragma once

#include "voice/VoiceChatSettings.h"

#include <cstdint>
#include <vector>

namespace game {

// Spare sample arrays, first in first out. Get hands out an array of the
// settings' SampleSize elements, a spare one when there is one: once the
// arrays circulate, a packet allocates nothing. An empty array returned
// (one never handed out) is ignored.
template <class T>
class VoiceChatPool {
public:
    static VoiceChatPool& Instance()
    {
        static VoiceChatPool pool;
        return pool;
    }

    std::vector<T> Get()
    {
        std::vector<T> array;
        if (head_ < spare_.size()) {
            array = std::move(spare_[head_++]);
            if (head_ == spare_.size()) {
                spare_.clear();
                head_ = 0;
            }
        }
        array.resize(std::size_t(VoiceChatSettings::Current().SampleSize()));
        return array;
    }

    void Return(std::vector<T>&& array)
    {
        if (array.capacity() == 0)
            return;
        if (head_ > 0 && head_ * 2 >= spare_.size()) {
            spare_.erase(spare_.begin(), spare_.begin() + std::ptrdiff_t(head_));
            head_ = 0;
        }
        spare_.push_back(std::move(array));
    }

    std::size_t SpareCount() const { return spare_.size() - head_; }
    void Clear()
    {
        spare_.clear();
        head_ = 0;
    }

private:
    std::vector<std::vector<T>> spare_;
    std::size_t head_ = 0;
};

using VoiceChatBytePool = VoiceChatPool<std::uint8_t>;
using VoiceChatShortPool = VoiceChatPool<std::int16_t>;
using VoiceChatFloatPool = VoiceChatPool<float>;

} // namespace game
