#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace game {

// A ring of a fixed capacity that keeps the newest items: adding to a full
// ring drops the oldest.
template <class T>
class VoiceChatCircularBuffer {
public:
    explicit VoiceChatCircularBuffer(int maxCapacity)
        : capacity_(maxCapacity > 0 ? maxCapacity : 1), data_(std::size_t(capacity_))
    {
    }

    // Returns the oldest item when it had to make room for this one.
    std::optional<T> Add(T item)
    {
        std::optional<T> dropped;
        if (count_ == capacity_ && head_ == tail_) {
            dropped = std::move(data_[std::size_t(tail_)]);
            tail_ = Next(tail_);
        }
        data_[std::size_t(head_)] = std::move(item);
        head_ = Next(head_);
        count_ = std::min(capacity_, count_ + 1);
        return dropped;
    }

    // The oldest item; an empty ring throws std::out_of_range.
    T Remove()
    {
        if (count_ == 0)
            throw std::out_of_range("the voice chat ring is empty");
        T item = std::move(data_[std::size_t(tail_)]);
        tail_ = Next(tail_);
        --count_;
        return item;
    }

    // Moves `index` on by one, wrapping; whether it is not the head now.
    bool NextIndex(int& index) const
    {
        index = Next(index);
        return index != head_;
    }

    bool HasItems() const { return count_ > 0; }
    int TailIndex() const { return tail_; }
    const std::vector<T>& Data() const { return data_; }
    int Count() const { return count_; }
    int Capacity() const { return capacity_; }

private:
    int Next(int index) const { return index + 1 >= capacity_ ? 0 : index + 1; }

    int capacity_;
    int count_ = 0;
    int head_ = 0;
    int tail_ = 0;
    std::vector<T> data_;
};

} // namespace game
