// The development server's ranking of the profile screen: the sample
// player's "topRank" section, messages 301 and 300 on the rank-list request
// and a ranked player's full profile (384) on simple command 6.
#include "devserver/DevMessageFile.h"
#include "devserver/DevProfile.h"
#include "devserver/DevReplays.h"
#include "devserver/DevServerLogic.h"
#include "DevTestClient.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/TestSupport.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace devserver {
namespace {

// Feeds one "topRank" section first to DevProfile alone and then through DevServerLogic, and
// compares the messages that come out with bytes built by the helpers below. Vesna has every field
// the tests read back, while Oskar has just four, so his entries show the defaults: 0 for a
// number, empty for a text. Player 10001 has an own position, 44, but is not among the ranked
// players, which keeps the two cases apart.
constexpr const char* Sample = R"({"profile": {"playerID": 10001},
  "topRank": {"own": {"playerID": 10001, "position": 44},
    "players": [
      {"playerID": 10101, "name": "Vesna", "skin": 10, "rankScore": 119, "rankWins": 80, "masterCount": 3,
       "lastPosition": 2, "guild": "Owls", "freeWins": 30, "seasonHigh": 119, "topHeroes": [[1, 40], [5, 25]],
       "freeHero": 1},
      {"playerID": 10102, "name": "Oskar", "skin": 20, "rankScore": 110}]}})";

// Appends a u32 with its lowest byte first: 10101 is 0x2775 and becomes 75 27 00 00.
void Put32(Bytes& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Writes a u16 length and then the bytes. The high length byte is fixed at 0, so a text must stay
// below 256 bytes.
void PutText(Bytes& out, const std::string& text)
{
    out.push_back(static_cast<std::uint8_t>(text.size()));
    out.push_back(0);
    out.insert(out.end(), text.begin(), text.end());
}

// Builds one player's entry in message 301. Positions count from 0 in list order, and the score
// takes a single byte, unlike the other numbers. The u32 0 and the empty text before the guild are
// the same for both sample players.
Bytes RankEntry(std::uint32_t position, std::uint32_t id, const std::string& name, std::uint32_t skin,
                std::uint8_t score, std::uint32_t wins, std::uint32_t masters, std::uint32_t last,
                const std::string& guild)
{
    Bytes out;
    Put32(out, position);
    Put32(out, id);
    PutText(out, name);
    Put32(out, skin);
    out.push_back(score);
    Put32(out, wins);
    Put32(out, masters);
    Put32(out, last);
    Put32(out, 0);
    PutText(out, "");
    PutText(out, guild);
    return out;
}

// Uses EXPECT_TRUE because a fatal ASSERT needs a function returning void. After a failed load the
// profile is still returned, so later checks in the same test may fail as well.
DevProfile Loaded(const char* text)
{
    DevProfile profile;
    std::string error;
    EXPECT_TRUE(profile.Load(nlohmann::json::parse(text), error)) << error;
    return profile;
}

TEST(DevProfileTest, TheRankingListsTheSectionsPlayersInOrderAndTheOwnPositionAfterIt)
{
    const DevProfile profile = Loaded(Sample);
    ASSERT_EQ(profile.Count(), 2u);
    const std::vector<Bytes> messages = profile.RankMessages(10001);
    ASSERT_EQ(messages.size(), 2u);
    // 0x2D, 0x01 is message 301; the last byte, 2, is the number of entries that follow.
    Bytes range{0x2D, 0x01, 1, 2};
    const Bytes first = RankEntry(0, 10101, "Vesna", 10, 119, 80, 3, 2, "Owls");
    const Bytes second = RankEntry(1, 10102, "Oskar", 20, 110, 0, 0, 0, "");
    range.insert(range.end(), first.begin(), first.end());
    range.insert(range.end(), second.begin(), second.end());
    EXPECT_EQ(messages[0], range);
    Bytes own{0x2C, 0x01, 1};
    Put32(own, 10001);
    Put32(own, 44);
    EXPECT_EQ(messages[1], own);
    // A player the section places nowhere hears the ranking alone.
    EXPECT_EQ(profile.RankMessages(10009).size(), 1u);
}

TEST(DevProfileTest, ARankedPlayersProfileCarriesItsStatisticsAndTopHeroes)
{
    const DevProfile profile = Loaded(Sample);
    const auto vesna = profile.ProfileOf(10101);
    ASSERT_TRUE(vesna.has_value());
    // 0x80, 0x01 is message 384, followed by the player's id and ten u32 statistics. Among them 30
    // is freeWins, 80 rankWins, 3 masterCount and 2 lastPosition.
    Bytes expected{0x80, 0x01};
    Put32(expected, 10101);
    for (std::uint32_t value : {30u, 0u, 0u, 119u, 0u, 80u, 0u, 0u, 3u, 2u})
        Put32(expected, value);
    // The count of top heroes comes before their pairs, (1, 40) and (5, 25). The freeHero closes
    // the message.
    Put32(expected, 2);
    for (std::uint32_t value : {1u, 40u, 5u, 25u})
        Put32(expected, value);
    Put32(expected, 1);
    EXPECT_EQ(*vesna, expected);
    EXPECT_FALSE(profile.ProfileOf(10001).has_value()) << "not ranked";
    EXPECT_TRUE(Loaded(R"({"profile": {}})").RankMessages(10001).size() == 1) << "no section: an empty ranking";
}

TEST(DevProfileTest, ASectionThatIsNoneIsRefusedWithItsReasonAndTheRankingKept)
{
    DevProfile profile = Loaded(Sample);
    // In order: a section that is an array, a player without an id, one without a name, a score of
    // 300 that does not fit its byte, a hero pair with one number, and an own position without a
    // playerID.
    const std::vector<std::string> bad{
        R"({"topRank": []})",
        R"({"topRank": {"players": [{"name": "NoId"}]}})",
        R"({"topRank": {"players": [{"playerID": 5}]}})",
        R"({"topRank": {"players": [{"playerID": 5, "name": "A", "rankScore": 300}]}})",
        R"({"topRank": {"players": [{"playerID": 5, "name": "A", "topHeroes": [[1]]}]}})",
        R"({"topRank": {"own": {"position": 3}, "players": []}})",
    };
    // The same profile goes through every refusal, so a bad text that changed the list would show
    // in the count of 2.
    for (const std::string& text : bad) {
        std::string error;
        EXPECT_FALSE(profile.Load(nlohmann::json::parse(text), error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(profile.Count(), 2u) << text;
    }
}

// Runs the logic without sockets: each frame it sends is handed straight to the client of that
// session, whose decoded messages the tests then read.
class DevProfileLogicTest : public ::testing::Test {
protected:
    DevProfileLogicTest()
        : logic(7, [this](int session, Bytes frame) { clients[session].Take(frame); },
                [](const std::string&) {})
    {
        std::string error;
        EXPECT_TRUE(logic.LoadSamplePlayer(Sample, error)) << error;
    }
    // Declared before logic, so the map exists before the send callback can run and outlives the
    // logic. Indexing creates a client on first use, and map references stay valid when more are
    // added.
    std::map<int, WireClient> clients;
    DevServerLogic logic;
};

TEST_F(DevProfileLogicTest, TheRankListRequestIsAnsweredWithTheRankingAndARankedProfileWithItsRecord)
{
    const int session = logic.Open();
    WireClient& client = clients[session];
    client.session = session;
    // Drops anything heard since the session opened, so that index 0 below is the answer to the
    // request.
    client.messages.clear();
    // 326: string-table count 0, sub-type 65, value 0.
    ASSERT_TRUE(logic.Receive(session, client.Request({0x46, 0x01, 0x00, 0x41, 0, 0, 0, 0, 0, 0, 0})));
    ASSERT_FALSE(client.messages.empty());
    EXPECT_EQ(client.messages[0][0] | client.messages[0][1] << 8, 301);
    client.messages.clear();
    // 329 with request id 9: sub-type 6, the ranked player 10102.
    Bytes ask{0x49, 0x81, 0x09, 0x00};
    // The bytes 0x49, 0x81 are 329 with the top bit set, and the u16 request id follows. The 326
    // above has neither the bit nor an id.
    Put32(ask, 6);
    Put32(ask, 10102);
    ASSERT_TRUE(logic.Receive(session, client.Request(ask)));
    // The profile arrives first as a message of its own, then the short reply that repeats the
    // request id.
    ASSERT_EQ(client.messages.size(), 2u);
    EXPECT_EQ(client.messages[0][0] | client.messages[0][1] << 8, 384);
    EXPECT_EQ(client.messages[1], (Bytes{0x09, 0x00, 0x00})) << "request 9 answered 0";
}

TEST_F(DevProfileLogicTest, TheMasterFightIsListedWithTheTwoBestRankedAndItsReplayDownloadsByItsId)
{
    const testing_support::TempDir dir;
    const std::filesystem::path file = dir.path() / "fight.replay";
    // A replay file of three rounds (the request 61 fixture without its id).
    const DevMessageFile fixture =
        DevMessageFile::Load(std::string(TACTICS_SOURCE_DIR) + "/tests/data/messages/061_battle_upload.hex");
    ASSERT_TRUE(fixture.error.empty() && fixture.messages.size() == 1u) << fixture.error;
    // Skips the u16 command, leaving the bytes of the replay file itself.
    const Bytes replay(fixture.messages[0].begin() + 2, fixture.messages[0].end());
    // The stream is a temporary, so the file is closed and flushed when the statement ends, before
    // anything loads it.
    auto write = [](const std::filesystem::path& path, const Bytes& bytes) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    write(file, replay);
    // A file cut inside its head is no replay: refused with the reason.
    const std::filesystem::path cut = dir.path() / "cut.replay";
    write(cut, Bytes(replay.begin(), replay.begin() + 5));
    const int session = logic.Open();
    WireClient& client = clients[session];
    client.session = session;
    // Without a file the list is empty.
    client.messages.clear();
    ASSERT_TRUE(logic.Receive(session, client.Request({0x46, 0x01, 0x00, 0x38, 0, 0, 0, 0, 0, 0, 0})));
    ASSERT_EQ(client.messages.size(), 1u);
    // An empty list is still answered: message 510 (0xFE, 0x01) with a u32 0.
    EXPECT_EQ(client.messages[0], (Bytes{0xFE, 0x01, 0, 0, 0, 0}));

    std::string error;
    EXPECT_FALSE(logic.Profile().LoadMasterFight((dir.path() / "none").string(), error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(logic.Profile().LoadMasterFight(cut.string(), error));
    EXPECT_NE(error.find("is not a replay file: its head is cut short"), std::string::npos) << error;
    // A whole replay file one byte over what message 68 carries in a frame is
    // refused: listed, its Play would never be answered. One of just that
    // size is taken.
    auto ofSize = [&replay](std::size_t size) {
        // Grows the fixture to exactly size bytes by adding one frame, whose u16 length accounts
        // for the 2 subtracted. With a replay of 200 bytes and a size of 1000 the frame is 798
        // bytes, 0x031E, written 1E 03. The size must leave room for the 12 bytes of head, or
        // resize would cut them off.
        Bytes bytes = replay;
        const std::size_t pass = size - replay.size() - 2;
        bytes.push_back(static_cast<std::uint8_t>(pass & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(pass >> 8));
        // The end pass (u16 7, sender, serial, turn 0xFFFF, type 13) and filler.
        const Bytes head{0x07, 0x00, 0x11, 0x27, 0x00, 0x00, 0x06, 0x00, 0xFF, 0xFF, 0x0D, 0x00};
        bytes.insert(bytes.end(), head.begin(), head.end());
        bytes.resize(size, 0x02);
        return bytes;
    };
    const Bytes over = ofSize(DevReplays::MostFileBytes + 1);
    // Shows that the oversized file is a whole replay, so that its size is what gets it refused
    // below.
    ASSERT_TRUE(DevReplays::ReadFile(over, error)) << error;
    const std::filesystem::path large = dir.path() / "large.replay";
    write(large, over);
    EXPECT_FALSE(logic.Profile().LoadMasterFight(large.string(), error));
    EXPECT_NE(error.find("is over the " + std::to_string(DevReplays::MostFileBytes) + " bytes one download can carry"),
              std::string::npos)
        << error;
    EXPECT_FALSE(logic.Profile().HasMasterFight());
    // Overwrites the same path with a file exactly at the limit, which is accepted.
    write(large, ofSize(DevReplays::MostFileBytes));
    EXPECT_TRUE(logic.Profile().LoadMasterFight(large.string(), error)) << error;
    EXPECT_TRUE(logic.Profile().HasMasterFight());
    // Replaces the large fight with the plain fixture, whose bytes the list and the download below
    // are compared with.
    ASSERT_TRUE(logic.Profile().LoadMasterFight(file.string(), error)) << error;
    // A new sample keeps the fight.
    ASSERT_TRUE(logic.LoadSamplePlayer(Sample, error)) << error;
    client.messages.clear();
    ASSERT_TRUE(logic.Receive(session, client.Request({0x46, 0x01, 0x00, 0x38, 0, 0, 0, 0, 0, 0, 0})));
    ASSERT_EQ(client.messages.size(), 1u);
    Bytes list{0xFE, 0x01};
    Put32(list, 2);
    Put32(list, 1);
    PutText(list, DevProfile::MasterFightId);
    // Each fighter's part starts with the name and rankScore and ends with the guild and
    // masterCount; Oskar has neither of the last two, hence the empty text and the 0.
    PutText(list, "Vesna");
    list.push_back(119);
    Put32(list, 1);
    list.push_back(0);
    Put32(list, 0);
    PutText(list, "Owls");
    Put32(list, 3);
    PutText(list, "Oskar");
    list.push_back(110);
    Put32(list, 2);
    list.push_back(0);
    Put32(list, 1);
    PutText(list, "");
    Put32(list, 0);
    list.push_back(3);
    EXPECT_EQ(client.messages[0], list) << "the file's three rounds";

    // 335: string-table count 0, sub-type 3, i32 0, the id.
    auto ask = [&client](const std::string& id) {
        Bytes body{0x4F, 0x01, 0x00, 0x03, 0, 0, 0, 0, 0, 0, 0};
        PutText(body, id);
        return client.Request(body);
    };
    client.messages.clear();
    // Receive still returns true for an unknown id; the request just gets no message.
    ASSERT_TRUE(logic.Receive(session, ask("20990101000000-other")));
    EXPECT_TRUE(client.messages.empty()) << "another id has no log here";
    ASSERT_TRUE(logic.Receive(session, ask(DevProfile::MasterFightId)));
    ASSERT_EQ(client.messages.size(), 1u);
    // Message 68 is its u16 id followed by the file's bytes unchanged.
    Bytes download{0x44, 0x00};
    download.insert(download.end(), replay.begin(), replay.end());
    EXPECT_EQ(client.messages[0], download);
}

} // namespace
} // namespace devserver
