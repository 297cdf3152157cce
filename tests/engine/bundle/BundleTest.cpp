/*
 * Writes bundles with BundleWriter, reads them back with BundleReader and checks the byte layout,
 * the checksum and the handling of damage. Two levels of checking show in the tests: Open verifies
 * the header and directory, while an asset's own bytes are verified when it is read or viewed.
 * Damage tests build a good bundle in memory, change or cut it, and write it out for the reader.
 * Failures come back as a false or empty result with a message.
 */
#include "engine/bundle/BundleFormat.h"
#include "engine/bundle/BundleReader.h"
#include "engine/bundle/BundleWriter.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <unistd.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

TEST(Bundle, NamedAssetsAreReadBackByNameWithTheContentVersion) {
    testing_support::TempDir dir;
    engine::BundleWriter writer(42);
    ASSERT_TRUE(writer.Add("HeroDataPacket", {1, 2, 3}));
    // An asset without bytes is valid. It reads back as an empty vector, whereas an unknown name
    // gives no value at all.
    ASSERT_TRUE(writer.Add("empty", {}));
    ASSERT_TRUE(writer.Add("SkillDataPacket", Bytes(1000, 7)));
    std::string error;
    // The folder "sub" is not there yet; writing the file has to create it.
    ASSERT_TRUE(writer.WriteFile(dir.path() / "sub" / "en.bundle", &error)) << error;

    engine::BundleReader reader;
    ASSERT_TRUE(reader.Open(dir.path() / "sub" / "en.bundle", &error)) << error;
    EXPECT_EQ(reader.ContentVersion(), 42u);
    // Names come back in the order they were added, not sorted.
    EXPECT_EQ(reader.Names(), (std::vector<std::string>{"HeroDataPacket", "empty", "SkillDataPacket"}));
    EXPECT_EQ(reader.Read("HeroDataPacket"), (Bytes{1, 2, 3}));
    EXPECT_EQ(reader.Read("empty"), Bytes{});
    EXPECT_EQ(reader.Read("SkillDataPacket"), Bytes(1000, 7));
    const auto view = reader.View("SkillDataPacket");
    ASSERT_TRUE(view.has_value());
    EXPECT_EQ(Bytes(view->begin(), view->end()), Bytes(1000, 7));
    EXPECT_FALSE(reader.Read("Missing").has_value());
    EXPECT_FALSE(reader.Contains("Missing"));
}

// Asking in directory order is the quick way; any other order, repeats and
// missing names in between find the same assets.
TEST(Bundle, AssetsAreFoundInWhateverOrderTheyAreAskedFor) {
    testing_support::TempDir dir;
    engine::BundleWriter writer;
    const std::vector<std::string> names = {"c", "a", "d", "b"};
    // Asset i holds i + 1 bytes of value i: "c" is a single 0 and "b" is four 3s. A lookup that
    // lands on the wrong entry shows in both size and content.
    for (std::size_t i = 0; i < names.size(); ++i) writer.Add(names[i], Bytes(i + 1, static_cast<std::uint8_t>(i)));
    std::string error;
    ASSERT_TRUE(writer.WriteFile(dir.path() / "x.bundle", &error)) << error;
    engine::BundleReader reader;
    ASSERT_TRUE(reader.Open(dir.path() / "x.bundle", &error)) << error;
    // The first four follow the directory; then come a repeat, a missing name, and jumps backwards
    // and forwards.
    for (const char* name : {"c", "a", "d", "b", "b", "missing", "a", "c", "b", "d", "c"}) {
        const auto at = std::find(names.begin(), names.end(), name);
        const auto view = reader.View(name);
        const auto unchecked = reader.ViewUnchecked(name);
        if (at == names.end()) {
            EXPECT_FALSE(view.has_value()) << name;
            EXPECT_FALSE(unchecked.has_value()) << name;
            continue;
        }
        const auto i = static_cast<std::size_t>(at - names.begin());
        ASSERT_TRUE(view.has_value()) << name;
        EXPECT_EQ(Bytes(view->begin(), view->end()), Bytes(i + 1, static_cast<std::uint8_t>(i))) << name;
        ASSERT_TRUE(unchecked.has_value()) << name;
        // Both views point at the same memory. The unchecked one hands over the recorded checksum,
        // so the caller can do the comparison itself.
        EXPECT_EQ(unchecked->bytes.data(), view->data()) << name;
        EXPECT_EQ(unchecked->checksum, engine::BundleChecksum(view->data(), view->size())) << name;
    }
}

TEST(Bundle, TheWriterRefusesEmptyAndRepeatedNames) {
    engine::BundleWriter writer;
    EXPECT_FALSE(writer.Add("", {1}));
    EXPECT_TRUE(writer.Add("a", {1}));
    EXPECT_FALSE(writer.Add("a", {2}));
    // The refused names leave nothing behind: one asset is counted.
    EXPECT_EQ(writer.Count(), 1u);
}

// The layout of docs/bundle-format.md, byte for byte.
TEST(Bundle, AOneAssetBundleHasTheDocumentedBytes) {
    engine::BundleWriter writer(3);
    writer.Add("ab", {0xAA, 0xBB});
    // Numbers are stored lowest byte first. The header takes 4 + 2 + 2 + 4 + 4 + 4 + 8 = 28 bytes
    // and the directory another 28, so the asset's bytes start at 56, counted from the start of
    // the file.
    const Bytes expected = {
        'T', 'Q', 'X', 'B',      // magic
        2, 0,                    // format version
        0, 0,                    // reserved
        3, 0, 0, 0,              // content version
        1, 0, 0, 0,              // asset count
        28, 0, 0, 0,             // directory size: 2 + 2 + 8 + 8 + 8
        0x19, 0x35, 0xD4, 0x1F, 0x13, 0x77, 0x83, 0xFB, // checksum of the directory
        2, 0, 'a', 'b',          // name
        56, 0, 0, 0, 0, 0, 0, 0, // offset: 28 + 28
        2, 0, 0, 0, 0, 0, 0, 0,  // size
        0x02, 0xDE, 0x9A, 0x56, 0x29, 0xCB, 0x78, 0x75, // checksum of the bytes
        0xAA, 0xBB,
    };
    EXPECT_EQ(writer.Build(), expected);
}

// xxHash64 with seed 0, so that other tools can check a bundle; the lengths
// take the short path, the 32-byte stripes and every tail.
TEST(Bundle, TheChecksumIsXxHash64) {
    EXPECT_EQ(engine::BundleChecksum("", 0), 0xEF46DB3751D8E999u);
    EXPECT_EQ(engine::BundleChecksum("123456789", 9), 0x8CB841DB40E6AE83u);
    Bytes bytes(300);
    // 37 is odd, so the byte values run through all 256 before they repeat; the first are 11, 48
    // and 85.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 37 + 11);
    // 31 stays just below one stripe and 32 is exactly one. 65 is two stripes and a single byte,
    // and 300 is nine stripes with 12 bytes over, an 8-byte and a 4-byte step.
    const std::pair<std::size_t, std::uint64_t> cases[] = {
        {1, 0xF592C0C7639C4CB6u},  {4, 0xFB1E5CF2F1AE4D95u},  {7, 0x5613AC510496C04Eu},
        {31, 0xE4A0E629E519A4AEu}, {32, 0xCC6B8AAADA790B2Du}, {65, 0xDA5EE441A595CFB8u},
        {255, 0x178EA4A7D2319ABEu}, {300, 0x8923B28A8498A506u},
    };
    for (const auto& [size, checksum] : cases) EXPECT_EQ(engine::BundleChecksum(bytes.data(), size), checksum) << size;
}

// A bundle of the first format is refused by its version, not misread.
TEST(Bundle, ABundleOfTheFirstFormatIsRefusedByItsVersion) {
    testing_support::TempDir dir;
    engine::BundleWriter writer;
    writer.Add("a", {1});
    Bytes bytes = writer.Build();
    // Byte 4 is the low byte of the format version, right after the four magic letters.
    bytes[4] = 1;
    WriteBytes(dir.path() / "old.bundle", bytes);
    engine::BundleReader reader;
    std::string error;
    EXPECT_FALSE(reader.Open(dir.path() / "old.bundle", &error));
    EXPECT_NE(error.find("has format version 1, this build reads 2"), std::string::npos) << error;
}

// One way to spoil a good bundle, with a piece of the message that Open must then give. Either
// offset or cut applies, not both.
struct Damage {
    const char* what;
    std::size_t offset;  // byte to change; npos: cut the file to `cut` bytes
    std::size_t cut;
    const char* message;
};

class DamagedBundle : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedBundle, IsRefusedWithAReason) {
    testing_support::TempDir dir;
    engine::BundleWriter writer;
    writer.Add("first", {1, 2, 3, 4});
    writer.Add("second", {5, 6});
    Bytes bytes = writer.Build();
    const Damage& damage = GetParam();
    if (damage.offset == std::string::npos) {
        bytes.resize(damage.cut);
    } else {
        // Flipping all eight bits changes the byte whatever it held, so the damage is real for any
        // offset.
        bytes[damage.offset] ^= 0xFF;
    }
    WriteBytes(dir.path() / "b.bundle", bytes);

    engine::BundleReader reader;
    std::string error;
    ASSERT_FALSE(reader.Open(dir.path() / "b.bundle", &error));
    EXPECT_NE(error.find(damage.message), std::string::npos) << error;
    // The message also has to name the file, so a report can be traced to it.
    EXPECT_NE(error.find("b.bundle"), std::string::npos) << error;
    EXPECT_FALSE(reader.IsOpen());
    EXPECT_FALSE(reader.Read("first").has_value());
}

// The header ends at 28 and the directory takes 31 + 32 = 63 bytes, so asset data starts at 91.
// Offset 30 is the first letter of "first", which the directory checksum covers. A cut to 10 is
// inside the header, one to 30 leaves two directory bytes, and one to 93 keeps the directory whole
// but ends within the first asset.
INSTANTIATE_TEST_SUITE_P(
    Bundle, DamagedBundle,
    ::testing::Values(Damage{"magic", 0, 0, "not an asset bundle"}, Damage{"version", 4, 0, "format version"},
                      Damage{"directory", 30, 0, "damaged directory"},
                      Damage{"header cut", std::string::npos, 10, "shorter than its header"},
                      Damage{"directory cut", std::string::npos, 30, "directory larger than the file"},
                      Damage{"data cut", std::string::npos, 93, "outside the file"}));

TEST(Bundle, AnAssetWhoseBytesChangedIsReportedDamaged) {
    testing_support::TempDir dir;
    engine::BundleWriter writer;
    writer.Add("first", {1, 2, 3, 4});
    writer.Add("second", {5, 6});
    Bytes bytes = writer.Build();
    // The last byte belongs to "second". The directory is untouched, so Open succeeds and "first"
    // stays readable.
    bytes[bytes.size() - 1] ^= 0x01;
    WriteBytes(dir.path() / "b.bundle", bytes);

    engine::BundleReader reader;
    std::string error;
    ASSERT_TRUE(reader.Open(dir.path() / "b.bundle", &error)) << error;
    EXPECT_EQ(reader.Read("first"), (Bytes{1, 2, 3, 4}));
    EXPECT_FALSE(reader.Read("second", &error).has_value());
    EXPECT_NE(error.find("'second' is damaged"), std::string::npos) << error;
    // Emptied so that the message checked next must come from View, not from the earlier Read.
    error.clear();
    EXPECT_FALSE(reader.View("second", &error).has_value());
    EXPECT_NE(error.find("'second' is damaged"), std::string::npos) << error;
}

TEST(Bundle, AMissingFileIsReported) {
    testing_support::TempDir dir;
    engine::BundleReader reader;
    std::string error;
    EXPECT_FALSE(reader.Open(dir.path() / "none.bundle", &error));
    EXPECT_NE(error.find("none.bundle"), std::string::npos);
}

TEST(Bundle, AFailedWriteLeavesThePreviousFileWhole) {
    testing_support::TempDir dir;
    const auto path = dir.path() / "en.bundle";
    engine::BundleWriter first(1);
    first.Add("a", {1});
    std::string error;
    ASSERT_TRUE(first.WriteFile(path, &error));
    const Bytes before = ReadBytes(path);

    // A folder standing where the temporary file goes makes the write fail.
    std::filesystem::create_directories(path.string() + ".tmp" + std::to_string(::getpid()));
    // With something inside it, the folder cannot be cleared away by a plain remove, so the
    // obstacle stays. The process id in the name matches the temporary file of this very process.
    std::filesystem::create_directories(path.string() + ".tmp" + std::to_string(::getpid()) + "/x");
    engine::BundleWriter second(2);
    second.Add("b", {2});
    EXPECT_FALSE(second.WriteFile(path, &error));
    EXPECT_FALSE(error.empty());
    // The earlier bundle must be byte for byte the same, which shows that the writer does not
    // touch the target before the new content is complete.
    EXPECT_EQ(ReadBytes(path), before);
}

} // namespace
