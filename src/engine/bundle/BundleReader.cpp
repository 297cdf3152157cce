/*
 * Loads a bundle file into one buffer, checks its structure and hands out assets as views into
 * that buffer. Load does the work for both Open and Check: it reads the file, steps over a
 * container header if there is one, verifies the directory and builds the entries with an index
 * sorted by name. Asset contents are not hashed at that point; View does so the first time an
 * asset is asked for. Views point into the reader's memory, so they end with Close, with the next
 * Open or with the reader itself.
 */
#include "engine/bundle/BundleReader.h"

#include "engine/bundle/BundleFormat.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace {

// Numbers are put together byte by byte, so neither alignment nor host byte order matters: the
// bytes 01 02 give 0x0201.
std::uint16_t GetU16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

std::uint32_t GetU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// The container header stores its numbers big-endian, unlike the bundle inside it.
std::uint32_t GetU32BigEndian(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]);
}
std::uint64_t GetU64BigEndian(const std::uint8_t* p) {
    return (std::uint64_t(GetU32BigEndian(p)) << 32) | GetU32BigEndian(p + 4);
}
std::uint64_t GetU64(const std::uint8_t* p) {
    return static_cast<std::uint64_t>(GetU32(p)) | (static_cast<std::uint64_t>(GetU32(p + 4)) << 32);
}

} // namespace

BundleReader::~BundleReader() { Close(); }

// Leaves the reader closed and returns false, so that a failing step in Load can simply return
// this. A null `error` drops the message.
bool BundleReader::Fail(std::string* error, const std::string& why) {
    if (error) *error = "bundle " + path_.string() + ": " + why;
    Close();
    return false;
}

void BundleReader::Close() {
    bytes_.reset();
    size_ = 0;
    open_ = false;
    contentVersion_ = 0;
    names_.clear();
    entries_.clear();
    byName_.clear();
    nextEntry_ = 0;
}

// A `maxBytes` of 0 means no limit. Whatever was open before is closed first, even when the new
// file then fails to load.
bool BundleReader::Open(const std::filesystem::path& path, std::string* error, std::uint64_t maxBytes) {
    return Load(path, error, maxBytes, true);
}

// Works on a reader of its own and verifies headers, directory and asset ranges, but not the
// assets' checksums: a bundle with a damaged asset can pass here and fail later in View.
bool BundleReader::Check(const std::filesystem::path& path, std::string* error) {
    BundleReader reader;
    return reader.Load(path, error, 0, false);
}

bool BundleReader::Load(const std::filesystem::path& path, std::string* error, std::uint64_t maxBytes, bool whole) {
    Close();
    // Set before the first possible failure, since Fail puts it into the message. Close leaves it
    // alone.
    path_ = path;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Fail(error, "cannot be read (" + std::generic_category().message(errno) + ")");
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return Fail(error, "cannot be read (not a regular file)");
    }
    const auto fileSize = static_cast<std::uint64_t>(status.st_size);
    if (fileSize < BundleFormat::kHeaderSize) {
        ::close(fd);
        return Fail(error, "is shorter than its header");
    }
    if (maxBytes != 0 && fileSize > maxBytes) {
        ::close(fd);
        return Fail(error, "is " + std::to_string(fileSize) + " bytes, more than the " + std::to_string(maxBytes) +
                               " it may hold");
    }
    // A container says how long it is: a cut or overlong one is refused
    // before the whole file is read.
    if (fileSize >= BundleFormat::kContainerHeaderSize) {
        std::uint8_t head[BundleFormat::kContainerHeaderSize];
        // pread does not move the file position, so the read loop further down still starts at
        // byte 0.
        const ssize_t n = ::pread(fd, head, sizeof head, 0);
        if (n == static_cast<ssize_t>(sizeof head) &&
            std::memcmp(head, BundleFormat::kContainerSignature, sizeof BundleFormat::kContainerSignature) == 0 &&
            GetU32BigEndian(head + 8) == BundleFormat::kContainerFormatVersion &&
            GetU64BigEndian(head + 26) != fileSize) {
            ::close(fd);
            return Fail(error, "is a container whose recorded size is not its length (cut or overlong)");
        }
    }
    // Read whole in one call: the assets are then used in place, so loading
    // copies nothing further (mapping the file costs more in page faults and
    // unmapping than one copy out of the page cache).
    // A check reads no further than the directory: the headers, the
    // directory's checksum and where each asset lies are all it looks at.
    std::uint64_t toRead = fileSize;
    // With a directory of 500 bytes in a container, 34 + 28 + 500 = 562 bytes are read. A
    // directory size beyond the file is clipped to the file's length here and refused further
    // down. If too little of the head could be read, the whole file is taken.
    if (!whole) {
        std::uint8_t head[BundleFormat::kContainerHeaderSize + BundleFormat::kHeaderSize] = {};
        const ssize_t n = ::pread(fd, head, static_cast<std::size_t>(std::min<std::uint64_t>(sizeof head, fileSize)), 0);
        const bool container =
            n >= static_cast<ssize_t>(BundleFormat::kContainerHeaderSize) &&
            std::memcmp(head, BundleFormat::kContainerSignature, sizeof BundleFormat::kContainerSignature) == 0;
        const std::uint64_t headerAt = container ? BundleFormat::kContainerHeaderSize : 0;
        if (n >= static_cast<ssize_t>(headerAt + BundleFormat::kHeaderSize))
            toRead = std::min<std::uint64_t>(fileSize, headerAt + BundleFormat::kHeaderSize + GetU32(head + headerAt + 16));
    }
    // Left uninitialised on purpose of speed: no byte is used unless the loop below has filled the
    // whole buffer.
    std::unique_ptr<std::uint8_t[]> bytes(new std::uint8_t[toRead]);
    std::uint64_t got = 0;
    // One read may deliver less than asked, so it repeats until all is there. An interrupted call
    // is tried again; an error or an early end of file leaves `got` short, which is refused after
    // the loop.
    while (got < toRead) {
        const ssize_t n = ::read(fd, bytes.get() + got, toRead - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::uint64_t>(n);
    }
    ::close(fd);
    if (got != toRead) return Fail(error, "cannot be read (it changed while being read)");
    bytes_ = std::move(bytes);
    size_ = fileSize;

    // A container (a downloaded bundle) carries the bundle after its header.
    std::uint64_t base = 0;
    if (fileSize >= BundleFormat::kContainerHeaderSize &&
        std::memcmp(bytes_.get(), BundleFormat::kContainerSignature, sizeof BundleFormat::kContainerSignature) == 0) {
        const std::uint8_t* container = bytes_.get();
        const std::uint32_t containerFormat = GetU32BigEndian(container + 8);
        if (containerFormat != BundleFormat::kContainerFormatVersion)
            return Fail(error, "is a container of format " + std::to_string(containerFormat) + ", this build reads " +
                                   std::to_string(BundleFormat::kContainerFormatVersion));
        if (GetU64BigEndian(container + 26) != fileSize)
            return Fail(error, "is a container whose recorded size is not its length (cut or overlong)");
        base = BundleFormat::kContainerHeaderSize;
    }
    // Taken from the file's length and not from the bytes read, so that a check can judge assets
    // it has not loaded.
    const std::uint64_t bundleSize = fileSize - base;
    if (bundleSize < BundleFormat::kHeaderSize) return Fail(error, "is shorter than its header");

    const std::uint8_t* header = bytes_.get() + base;
    if (std::memcmp(header, BundleFormat::kMagic, 4) != 0) return Fail(error, "is not an asset bundle");
    const std::uint16_t format = GetU16(header + 4);
    if (format != BundleFormat::kFormatVersion)
        return Fail(error, "has format version " + std::to_string(format) + ", this build reads " +
                               std::to_string(BundleFormat::kFormatVersion));
    const std::uint32_t version = GetU32(header + 8);
    // These fields are not covered by the directory's checksum, so each is held against a limit
    // before it is used.
    const std::uint32_t count = GetU32(header + 12);
    const std::uint32_t directorySize = GetU32(header + 16);
    const std::uint64_t directoryChecksum = GetU64(header + 20);
    if (count > BundleFormat::kMaxAssets) return Fail(error, "claims " + std::to_string(count) + " assets");
    // The subtraction cannot wrap, as the bundle is known to hold at least its header. Past this
    // test the whole directory lies inside the buffer, in a check as well.
    if (directorySize > bundleSize - BundleFormat::kHeaderSize)
        return Fail(error, "has a directory larger than the file");

    const std::uint8_t* directory = header + BundleFormat::kHeaderSize;
    if (BundleChecksum(directory, directorySize) != directoryChecksum)
        return Fail(error, "has a damaged directory (checksum mismatch)");

    // Every entry takes at least its fixed part and one name byte.
    if (count > directorySize / (BundleFormat::kEntryFixedSize + 1))
        return Fail(error, "has a truncated directory entry");
    // The count is now bounded by the directory's real size, so a false one cannot ask for a huge
    // reservation: 270 bytes allow at most 10 entries of 27.
    entries_.reserve(count);
    std::size_t at = 0;
    const std::uint64_t dataStart = BundleFormat::kHeaderSize + static_cast<std::uint64_t>(directorySize);
    for (std::uint32_t i = 0; i < count; ++i) {
        // `at` never passes directorySize, which keeps this unsigned subtraction from wrapping.
        if (directorySize - at < 2) return Fail(error, "has a truncated directory entry");
        const std::uint16_t nameLength = GetU16(directory + at);
        at += 2;
        // The 2 length bytes are already consumed, so the name and 24 more bytes must remain: a
        // name of 3 needs 27.
        if (nameLength == 0 || nameLength > BundleFormat::kMaxNameLength ||
            directorySize - at < nameLength + BundleFormat::kEntryFixedSize - 2u)
            return Fail(error, "has a damaged directory entry " + std::to_string(i));
        // A view into the loaded bytes, not a copy.
        const std::string_view name(reinterpret_cast<const char*>(directory + at), nameLength);
        at += nameLength;
        Entry entry{name, GetU64(directory + at), GetU64(directory + at + 8), GetU64(directory + at + 16)};
        at += 24;
        // Testing the offset first keeps the subtraction from wrapping, and no sum of offset and
        // size can overflow. In a bundle of 1000 bytes, offset 900 may have size 100 but not 101.
        // An empty asset may sit right at the end.
        if (entry.offset < dataStart || entry.offset > bundleSize || entry.size > bundleSize - entry.offset)
            return Fail(error, "asset '" + std::string(name) + "' lies outside the file");
        // Stored offsets count from the bundle's start; adding the container header makes them
        // count from the start of the buffer, as the views need.
        entry.offset += base;
        entries_.push_back(entry);
    }
    if (at != directorySize) return Fail(error, "has bytes after its last directory entry");

    // Only the indices are sorted. The entries keep their directory order, which FindNext relies
    // on.
    byName_.resize(count);
    for (std::uint32_t i = 0; i < count; ++i) byName_[i] = i;
    std::sort(byName_.begin(), byName_.end(),
              [&](std::uint32_t a, std::uint32_t b) { return entries_[a].name < entries_[b].name; });
    // Sorting has put equal names side by side, so comparing neighbours finds every duplicate.
    for (std::size_t i = 1; i < byName_.size(); ++i) {
        if (entries_[byName_[i - 1]].name == entries_[byName_[i]].name)
            return Fail(error, "names asset '" + std::string(entries_[byName_[i]].name) + "' twice");
    }
    contentVersion_ = version;
    open_ = true;
    // After a check the buffer may end with the directory, so the entries must not stay usable:
    // their assets could lie beyond it.
    if (!whole) Close();
    return true;
}

// Binary search over the sorted index; returns the position in entries_, or -1 when the name is
// absent or nothing is loaded.
std::ptrdiff_t BundleReader::Find(std::string_view name) const {
    auto found = std::lower_bound(byName_.begin(), byName_.end(), name,
                                  [&](std::uint32_t entry, std::string_view key) { return entries_[entry].name < key; });
    if (found == byName_.end() || entries_[*found].name != name) return -1;
    return *found;
}

// The strings are made on the first call and kept, so the reference stays good until the reader
// closes or loads again.
const std::vector<std::string>& BundleReader::Names() const {
    if (names_.size() != entries_.size()) {
        names_.clear();
        for (const Entry& entry : entries_) names_.emplace_back(entry.name);
    }
    return names_;
}

// Tries the entry after the last one found before searching, so reading assets in directory order
// costs one comparison each. After entry 4 it tries 5; if entry 9 is wanted, Find locates it and
// the next try is 10. A miss leaves the guess where it was.
std::ptrdiff_t BundleReader::FindNext(std::string_view name) {
    std::ptrdiff_t index = -1;
    if (nextEntry_ < entries_.size() && entries_[nextEntry_].name == name)
        index = static_cast<std::ptrdiff_t>(nextEntry_);
    else
        index = Find(name);
    if (index >= 0) nextEntry_ = static_cast<std::size_t>(index) + 1;
    return index;
}

bool BundleReader::Contains(std::string_view name) const { return Find(name) >= 0; }

// An unknown name returns nothing and leaves `error` untouched, while a closed reader or a damaged
// asset sets it; callers can tell the cases apart by that.
std::optional<std::span<const std::uint8_t>> BundleReader::View(std::string_view name, std::string* error) {
    if (!open_) {
        if (error) *error = "bundle is not open";
        return std::nullopt;
    }
    const std::ptrdiff_t index = FindNext(name);
    if (index < 0) return std::nullopt;
    Entry& entry = entries_[static_cast<std::size_t>(index)];
    const std::span<const std::uint8_t> bytes(bytes_.get() + entry.offset, entry.size);
    // A match is remembered, so later views skip the hashing. A mismatch is not, and the next view
    // hashes and fails again.
    if (!entry.verified) {
        if (BundleChecksum(bytes.data(), bytes.size()) != entry.checksum) {
            if (error) *error = "bundle " + path_.string() + ": asset '" + std::string(name) + "' is damaged";
            return std::nullopt;
        }
        entry.verified = true;
    }
    return bytes;
}

// Hands over the stored checksum for the caller to compare. The entry is not marked as verified,
// so a later View still does its own check.
std::optional<BundleReader::UncheckedAsset> BundleReader::ViewUnchecked(std::string_view name) {
    const std::ptrdiff_t index = open_ ? FindNext(name) : -1;
    if (index < 0) return std::nullopt;
    const Entry& entry = entries_[static_cast<std::size_t>(index)];
    return UncheckedAsset{{bytes_.get() + entry.offset, entry.size}, entry.checksum};
}

// Returns a copy that outlives the reader, with the checks and errors of View.
std::optional<std::vector<std::uint8_t>> BundleReader::Read(std::string_view name, std::string* error) {
    auto bytes = View(name, error);
    if (!bytes) return std::nullopt;
    return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

} // namespace engine
