/*
 * Streams a download into a part file beside its target and renames it into place only when it is
 * complete, so a broken transfer never replaces the target. The calls run from the announced
 * length through the data blocks to Done. They share _size: positive is the expected length, 0 is
 * unknown, -1 is refused or cancelled and -2 is a failed write; once negative, further data is
 * rejected.
 */
#include "assets/QxAssetDownloadHandler.h"

#include "core/Log.h"
#include "engine/bundle/BundleFormat.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace game {

namespace {

// write may take only part of the data or be interrupted by a signal, so it repeats until nothing
// is left.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

QxAssetDownloadHandler::QxAssetDownloadHandler(std::string name, std::string path, std::int64_t expected)
    : _name(std::move(name)), _path(std::move(path)), _size(expected < 0 ? -1 : expected) {}

// A handler dropped before Done counts as cancelled, which closes and deletes its part file.
QxAssetDownloadHandler::~QxAssetDownloadHandler() {
    if (!_done) Done(true);
}

void QxAssetDownloadHandler::ReceiveContentLength(std::uint64_t length) {
    if (_size < 0) return;
    if (_limit > 0 && length > static_cast<std::uint64_t>(_limit)) {
        Log::Error("[QxAssetDownloadHandler] {0} is announced at {1} bytes, more than the {2} it may hold", _name,
                   length, _limit);
        _size = -1;
        return;
    }
    // An unknown size adopts the announced one; a known size must match it, so 500 expected and
    // 480 announced is refused.
    if (_size == 0)
        _size = static_cast<std::int64_t>(length);
    else if (static_cast<std::uint64_t>(_size) != length)
        _size = -1;
}

void QxAssetDownloadHandler::Fatal() {
    Log::Error("[QxAssetDownloadHandler] error to write : {0}", _name);
    _size = -2;
}

bool QxAssetDownloadHandler::ReceiveData(std::span<const std::uint8_t> block) {
    if (_size < 0) return false;
    _length += static_cast<std::int64_t>(block.size());
    if (_limit > 0 && _length > _limit) {
        Log::Error("[QxAssetDownloadHandler] {0} passed the {1} bytes it may hold; refused", _name, _limit);
        _size = -1;
        return false;
    }
    if (_size != 0 && _length > _size) {
        _size = -1;
        return false;
    }
    if (_stream < 0) {
        const std::string part = _path + PartSuffix;
        _stream = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (_stream < 0) {
            Fatal();
            return false;
        }
        // Setting the length does not move the write position, so the prefix still lands at offset
        // 0 and the body follows it.
        if ((_size != 0 && ::ftruncate(_stream, _size + engine::BundleFormat::kCachePrefixSize) != 0) ||
            !WriteAll(_stream, engine::BundleCachePrefix(), engine::BundleFormat::kCachePrefixSize)) {
            Fatal();
            return false;
        }
    }
    if (!WriteAll(_stream, block.data(), block.size())) {
        Fatal();
        return false;
    }
    return true;
}

void QxAssetDownloadHandler::Discard() {
    const std::string part = _path + PartSuffix;
    std::remove(part.c_str());  // a failed deletion is of no consequence
}

void QxAssetDownloadHandler::Done(bool cancel) {
    _done = true;
    if (_size < 0) {
        _length = 0;
    } else if (cancel || _length == 0 || (_size != 0 && _size != _length)) {
        _size = -1;
        _length = 0;
    }
    if (_stream < 0) return;
    const bool closed = ::close(_stream) == 0;
    _stream = -1;
    // From here a zero length means failure, whatever the cause.
    if (_length == 0) {
        Discard();
        return;
    }
    const std::string part = _path + PartSuffix;
    // close can report a late write error, so the rename depends on it too.
    if (!closed || std::rename(part.c_str(), _path.c_str()) != 0) {
        Fatal();
        _length = 0;
        Discard();
    }
}

} // namespace game
