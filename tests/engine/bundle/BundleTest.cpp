#include "engine/bundle/BundleFormat.h"
#include "engine/bundle/BundleReader.h"
#include "engine/bundle/BundleWriter.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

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
    ASSERT_TRUE(writer.Add("empty", {}));
    ASSERT_TRUE(writer.Add("SkillDataPacket", Bytes(1000, 7)));
    std::string error;
    ASSERT_TRUE(writer.WriteFile(dir.path() / "sub" / "en.bundle", &error)) << error;

    engine::BundleReader reader;
    ASSERT_TRUE(reader.Open(dir.path() / "sub" / "en.bundle", &error)) << error;
    EXPECT_EQ(reader.ContentVersion(), 42u);
    EXPECT_EQ(reader.Names(), (std::vector<std::string>{"HeroDataPacket", "empty", "SkillDataPacket"}));
    EXPECT_EQ(reader.Read("HeroDataPacket"), (Bytes{1, 2, 3}));
    EXPECT_EQ(reader.Read("empty"), Bytes{});
    EXPECT_EQ(reader.Read("SkillDataPacket"), Bytes(1000, 7));
    EXPECT_FALSE(reader.Read("Missing").has_value());
    EXPECT_FALSE(reader.Contains("Missing"));
}

TEST(Bundle, TheWriterRefusesEmptyAndRepeatedNames) {
    engine::BundleWriter writer;
    EXPECT_FALSE(writer.Add("", {1}));
    EXPECT_TRUE(writer.Add("a", {1}));
    EXPECT_FALSE(writer.Add("a", {2}));
    EXPECT_EQ(writer.Count(), 1u);
}

// The layout of docs/bundle-format.md, byte for byte.
TEST(Bundle, AOneAssetBundleHasTheDocumentedBytes) {
    engine::BundleWriter writer(3);
    writer.Add("ab", {0xAA, 0xBB});
    const Bytes expected = {
        'T', 'Q', 'X', 'B',      // magic
        1, 0,                    // format version
        0, 0,                    // reserved
        3, 0, 0, 0,              // content version
        1, 0, 0, 0,              // asset count
        24, 0, 0, 0,             // directory size: 2 + 2 + 8 + 8 + 4
        0x3C, 0xAA, 0xF9, 0xF1,  // CRC-32 of the directory
        2, 0, 'a', 'b',          // name
        48, 0, 0, 0, 0, 0, 0, 0, // offset: 24 + 24
        2, 0, 0, 0, 0, 0, 0, 0,  // size
        0x98, 0x2C, 0x82, 0x49,  // CRC-32 of the bytes
        0xAA, 0xBB,
    };
    EXPECT_EQ(writer.Build(), expected);
    EXPECT_EQ(engine::BundleChecksum("123456789", 9), 0xCBF43926u);
}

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
        bytes[damage.offset] ^= 0xFF;
    }
    WriteBytes(dir.path() / "b.bundle", bytes);

    engine::BundleReader reader;
    std::string error;
    ASSERT_FALSE(reader.Open(dir.path() / "b.bundle", &error));
    EXPECT_NE(error.find(damage.message), std::string::npos) << error;
    EXPECT_NE(error.find("b.bundle"), std::string::npos) << error;
    EXPECT_FALSE(reader.IsOpen());
    EXPECT_FALSE(reader.Read("first").has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Bundle, DamagedBundle,
    ::testing::Values(Damage{"magic", 0, 0, "not an asset bundle"}, Damage{"version", 4, 0, "format version"},
                      Damage{"directory", 30, 0, "damaged directory"},
                      Damage{"header cut", std::string::npos, 10, "shorter than its header"},
                      Damage{"directory cut", std::string::npos, 30, "directory larger than the file"},
                      Damage{"data cut", std::string::npos, 80, "outside the file"}));

TEST(Bundle, AnAssetWhoseBytesChangedIsReportedDamaged) {
    testing_support::TempDir dir;
    engine::BundleWriter writer;
    writer.Add("first", {1, 2, 3, 4});
    writer.Add("second", {5, 6});
    Bytes bytes = writer.Build();
    bytes[bytes.size() - 1] ^= 0x01;
    WriteBytes(dir.path() / "b.bundle", bytes);

    engine::BundleReader reader;
    std::string error;
    ASSERT_TRUE(reader.Open(dir.path() / "b.bundle", &error)) << error;
    EXPECT_EQ(reader.Read("first"), (Bytes{1, 2, 3, 4}));
    EXPECT_FALSE(reader.Read("second", &error).has_value());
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
    std::filesystem::create_directories(path.string() + ".tmp" + std::to_string(::getpid()) + "/x");
    engine::BundleWriter second(2);
    second.Add("b", {2});
    EXPECT_FALSE(second.WriteFile(path, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadBytes(path), before);
}

} // namespace
