/*
 * Checks the container that wraps a bundle: a 34-byte header followed by the bundle unchanged.
 * BundleContainer builds it in memory, and BundleReader must open it like a plain bundle or refuse
 * it when the header disagrees with the file. SmallBundle supplies the content for each test.
 */
#include "engine/bundle/BundleFormat.h"
#include "engine/bundle/BundleReader.h"
#include "engine/bundle/BundleWriter.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The file is closed on return, so a reader opened afterwards sees all the bytes.
void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes SmallBundle() {
    engine::BundleWriter writer(7);
    writer.Add("version", {'{', '}'});
    writer.Add("data", Bytes(100, 9));
    return writer.Build();
}

TEST(BundleContainer, HasTheFixedHeaderAndItsLengthBigEndian) {
    const Bytes bundle = SmallBundle();
    const Bytes container = engine::BundleContainer(bundle);
    // 28 fixed bytes and a 6-byte length.
    ASSERT_EQ(container.size(), bundle.size() + 34);
    const Bytes fixed = {'T', 'Q', 'X', 'P', 'a', 'c', 'k', 0,  0,   0,   0,   6,   '1', '.', '0', '.', '0', 0,
                         '0', '.', '1', '.', '0', 'b', '1', 0, 0, 0};
    EXPECT_EQ(Bytes(container.begin(), container.begin() + 28), fixed);
    EXPECT_EQ(0, std::memcmp(engine::BundleCachePrefix(), fixed.data(), 28));
    // The recorded length covers the whole container, header included. The shift runs from 40 down
    // to 0, so the highest byte comes first.
    const std::uint64_t length = container.size();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(container[28 + i], static_cast<std::uint8_t>(length >> (40 - 8 * i))) << i;
    EXPECT_EQ(Bytes(container.begin() + 34, container.end()), bundle);
}

TEST(BundleContainer, OpensAsTheBundleItCarries) {
    testing_support::TempDir dir;
    WriteBytes(dir.path() / "c", engine::BundleContainer(SmallBundle()));
    engine::BundleReader reader;
    std::string error;
    ASSERT_TRUE(reader.Open(dir.path() / "c", &error)) << error;
    EXPECT_EQ(reader.ContentVersion(), 7u);
    EXPECT_EQ(reader.Read("data"), Bytes(100, 9));
    EXPECT_EQ(reader.Read("version"), (Bytes{'{', '}'}));
}

TEST(BundleContainer, RefusesACutOverlongOrForeignContainer) {
    testing_support::TempDir dir;
    const Bytes good = engine::BundleContainer(SmallBundle());
    struct Case {
        const char* what;
        Bytes bytes;
        const char* fault;
    };
    // One byte missing and one byte extra both break the match with the recorded length, which
    // catches a partial file as well as trailing data.
    Bytes cut(good.begin(), good.end() - 1);
    Bytes longer = good;
    longer.push_back(0);
    Bytes format = good;
    // Bytes 8 to 11 hold the format number with its highest byte first, so changing the last of
    // them turns 6 into 5.
    format[11] = 5;
    for (const Case& c : {Case{"cut", cut, "recorded size"}, Case{"overlong", longer, "recorded size"},
                          Case{"format", format, "format 5"}}) {
        SCOPED_TRACE(c.what);
        WriteBytes(dir.path() / "c", c.bytes);
        engine::BundleReader reader;
        std::string error;
        EXPECT_FALSE(reader.Open(dir.path() / "c", &error));
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
        // A failed Open must leave the reader closed.
        EXPECT_FALSE(reader.IsOpen());
    }
}

} // namespace
