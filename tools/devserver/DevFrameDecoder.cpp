#include "devserver/DevFrameDecoder.h"

#include "net/FlashFrame.h"

namespace devserver {

using game::FlashFrame;

DevFrameDecoder::DevFrameDecoder(std::vector<std::uint8_t> key)
    : key_(std::make_shared<std::vector<std::uint8_t>>(std::move(key)))
    , stream_(FlashFrame::BufferSize)
{
    stream_.Key = key_;
}

bool DevFrameDecoder::Feed(std::span<const std::uint8_t> bytes)
{
    if (invalid_)
        return false;
    // Drop what was consumed before growing, so the buffer stays one frame.
    if (start_ > 0) {
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(start_));
        start_ = 0;
    }
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());
    return true;
}

DevFrameDecoder::Result DevFrameDecoder::Next(std::vector<std::uint8_t>& payload)
{
    if (invalid_)
        return Result::Invalid;
    stream_.SetPosition(-1);
    int consumed = 0;
    switch (FlashFrame::TakeFrame(pending_.data() + start_, static_cast<int>(pending_.size() - start_), stream_, consumed)) {
    case FlashFrame::Check::NeedMore:
        return Result::NeedMore;
    case FlashFrame::Check::Invalid:
        invalid_ = true;
        return Result::Invalid;
    case FlashFrame::Check::Valid:
        break;
    }
    payload = stream_.ToArray();
    // The client advanced its key by the bytes of this frame after sending it.
    stream_.AdvanceKey();
    start_ += static_cast<std::size_t>(consumed);
    return Result::Frame;
}

} // namespace devserver
