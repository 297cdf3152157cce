/*
 * Moves length-prefixed blocks over a stream socket. WriteBlock and ReadBlock frame a block and
 * check its bounds; WriteAll and ReadAll beneath them repeat the system call until every byte has
 * passed, because a stream may split the data anywhere.
 */
#include "HallWire.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace hallproxy {

bool WriteAll(int fd, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    while (size > 0) {
        // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE that would
        // end the process.
        const ssize_t sent = ::send(fd, bytes, size, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        bytes += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

bool ReadAll(int fd, void* data, std::size_t size) {
    auto* bytes = static_cast<std::uint8_t*>(data);
    while (size > 0) {
        const ssize_t got = ::recv(fd, bytes, size, 0);
        if (got < 0 && errno == EINTR) continue;
        // Zero means the peer closed its side, even if part of the data had arrived.
        if (got <= 0) return false;
        bytes += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

bool WriteBlock(int fd, const void* block, std::int32_t length) {
    if (length < MinBlock || length > MaxBlock) return false;
    const auto value = static_cast<std::uint32_t>(length);
    // Lowest byte first on any machine: length 300 goes out as 44, 1, 0, 0.
    const std::uint8_t prefix[4] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                                    static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
    return WriteAll(fd, prefix, sizeof prefix) && WriteAll(fd, block, static_cast<std::size_t>(length));
}

bool ReadBlock(int fd, std::vector<std::uint8_t>& block) {
    std::uint8_t prefix[4];
    if (!ReadAll(fd, prefix, sizeof prefix)) return false;
    const std::uint32_t length = std::uint32_t{prefix[0]} | (std::uint32_t{prefix[1]} << 8) | (std::uint32_t{prefix[2]} << 16) |
                                 (std::uint32_t{prefix[3]} << 24);
    // Checked before the resize, so a bad prefix cannot ask for a huge buffer; as an unsigned
    // number, a negative length fails as too large.
    if (length < static_cast<std::uint32_t>(MinBlock) || length > static_cast<std::uint32_t>(MaxBlock)) return false;
    block.resize(length);
    return ReadAll(fd, block.data(), block.size());
}

} // namespace hallproxy
