// Every fixture as a faulty or hostile server may send it: cut at every
// length, and with 0x7FFFFFFF written over each four bytes in turn (a count
// there asks for 2^31 records). Every handler must return without reading
// outside the message (the AddressSanitizer build checks the reads).
#include "receiver/ReceiverFixture.h"

#include "core/Console.h"
#include "engine/system/Log.h"

#include <filesystem>

namespace game {
namespace {

class ReceiverHostileTest : public testing::ReceiverTest {
protected:
    ReceiverHostileTest()
    {
        engine::Log::SetEcho(false);
        NetReceiverGlobal::SetGMCommandSender([](const std::string&) {});
    }
    ~ReceiverHostileTest() override
    {
        NetReceiverGlobal::SetGMCommandSender(nullptr);
        Console::ClearAll();
        engine::Log::SetEcho(true);
    }

    static std::vector<std::string> FixtureNames()
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(testing_support::testDataDir() / "messages"))
            if (entry.path().extension() == ".hex") names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(ReceiverHostileTest, EveryFixtureCutAtEveryLengthIsHandled)
{
    const auto names = FixtureNames();
    ASSERT_GE(names.size(), 20u);
    for (const std::string& name : names) {
        for (const testing::Bytes& message : Fixture(name)) {
            for (std::size_t length = 2; length <= message.size(); ++length) {
                // An exact-size copy, so that a read past the cut is a read past the allocation.
                Send(testing::Bytes(message.begin(), message.begin() + static_cast<std::ptrdiff_t>(length)));
            }
        }
    }
}

TEST_F(ReceiverHostileTest, EveryFixtureWithAHugeCountAtEveryPlaceIsHandled)
{
    for (const std::string& name : FixtureNames()) {
        for (const testing::Bytes& message : Fixture(name)) {
            for (std::size_t at = 2; at + 4 <= message.size(); ++at) {
                testing::Bytes hostile = message;
                hostile[at] = 0xFF;
                hostile[at + 1] = 0xFF;
                hostile[at + 2] = 0xFF;
                hostile[at + 3] = 0x7F;
                Send(hostile);
            }
        }
    }
}

} // namespace
} // namespace game
