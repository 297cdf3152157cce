#pragma once

#include "engine/web/WebRequest.h"

#include <cstdint>
#include <string>

namespace game {

// Streams one download into the cache: the cached file is the 28-byte
// prefix of the bundle container (engine::BundleCachePrefix) followed by the
// bytes exactly as served. The file is written as `path` + ".part", sized to
// its final length before the first write, and renamed to `path` only when
// the download is complete, so a cut download never looks like a cached one.
// Nothing of the body is kept in memory.
class QxAssetDownloadHandler final : public engine::DownloadHandler {
public:
    static constexpr const char* PartSuffix = ".part";

    // `expected`: the payload length the index announces; 0 for unknown.
    QxAssetDownloadHandler(std::string name, std::string path, std::int64_t expected);
    ~QxAssetDownloadHandler() override;
    QxAssetDownloadHandler(const QxAssetDownloadHandler&) = delete;
    QxAssetDownloadHandler& operator=(const QxAssetDownloadHandler&) = delete;

    // A download of unknown length fails once it passes `maxBytes` (and at
    // once when the server announces more): nothing bounds it otherwise.
    void SetLimit(std::int64_t maxBytes) { _limit = maxBytes; }

    void ReceiveContentLength(std::uint64_t length) override;
    bool ReceiveData(std::span<const std::uint8_t> block) override;
    // The transfer is over: keeps the file when it is whole and `cancel` is
    // not set, else deletes what was written.
    void Done(bool cancel);

    std::int64_t bytesReceived() const { return _length; }
    bool isError() const { return _size < 0; }
    bool isFatalError() const { return _size < -1; }
    const std::string& ToString() const { return _name; }

private:
    void Fatal();
    void Discard();

    std::string _name;
    std::string _path;
    int _stream = -1;            // the open ".part" file
    std::int64_t _size = 0;      // 0 unknown, > 0 expected, -1 error, -2 fatal error
    std::int64_t _length = 0;    // payload bytes received
    std::int64_t _limit = 0;     // 0 none
    bool _done = false;
};

} // namespace game
