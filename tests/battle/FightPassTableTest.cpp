/*
 * Drives a real NetBattleQueue with the battle's pass table and records what arrives at the
 * scene's side. Own passes are looped back, server passes enter through AddServerQueue, and passes
 * of the other player are built by ReceivedFrame; Frames then steps the clock and the queue until
 * they are delivered. The table's rows decode a payload and call the matching handler method, or
 * warn and drop it. Further tests add a row for a new pass type, check which player may command a
 * unit, and send relays through BattleRelayDecoder.
 */
#include "PassFixture.h"
#include "QueueFixture.h"

#include "battle/AIThinkPass.h"
#include "battle/AttackNewPass.h"
#include "battle/BattleChatRelay.h"
#include "battle/BattleEndPass.h"
#include "battle/BattlePingRelay.h"
#include "battle/BattleRelayDecoder.h"
#include "battle/BattleRelayHandler.h"
#include "battle/BuyWeaponPass.h"
#include "battle/FightPassHandler.h"
#include "battle/FightPassPayloadReader.h"
#include "battle/FightPassTable.h"
#include "battle/HeroSetPass.h"
#include "battle/MovePass.h"
#include "battle/PlayerStatePass.h"
#include "battle/SkillPass.h"
#include "battle/SurrenderPass.h"
#include "battle/SwitchPass.h"
#include "battle/ThrowWeaponPass.h"
#include "battle/UnitCommandOwnership.h"

#include <variant>

namespace game::testing {
namespace {

using engine::LogType;

using AnyPass = std::variant<HeroSetPass, SwitchPass, AIThinkPass, PlayerStatePass, SurrenderPass, BattleEndPass,
                             MovePass, SkillPass, BuyWeaponPass, AttackNewPass, ThrowWeaponPass>;

// A pass as the server relays it: u16 7, u32 sender, u16 serial, u16 turn,
// u16 type, payload.
Bytes ReceivedFrame(std::uint32_t sender, std::uint16_t serial, std::uint16_t turn, FightPassType type,
                    const Bytes& payload)
{
    // The head is 12 bytes, low byte first throughout. Sender 2002, serial 1, turn 9 and type 4
    // give 07 00, D2 07 00 00, 01 00, 09 00, 04 00, with the payload right behind.
    Bytes frame = {7, 0};
    for (int shift = 0; shift < 32; shift += 8)
        frame.push_back(static_cast<std::uint8_t>(sender >> shift));
    const auto kind = static_cast<std::uint16_t>(type);
    for (std::uint16_t value : {serial, turn, kind}) {
        frame.push_back(static_cast<std::uint8_t>(value));
        frame.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    return Concat(frame, payload);
}

// The scene's side in the test's hands: every command as it arrives.
class RecordingHandler : public FightPassHandler {
public:
    // One list for all pass types keeps the order of arrival across types. Two variants are equal
    // only if they hold the same pass type with equal contents, so a comparison also proves which
    // method was called.
    std::vector<std::pair<std::uint32_t, AnyPass>> commands;

    void OnHeroSet(std::uint32_t id, const HeroSetPass& p) override { commands.emplace_back(id, p); }
    void OnSwitch(std::uint32_t id, const SwitchPass& p) override { commands.emplace_back(id, p); }
    void OnAIThink(std::uint32_t id, const AIThinkPass& p) override { commands.emplace_back(id, p); }
    void OnPlayerState(std::uint32_t id, const PlayerStatePass& p) override { commands.emplace_back(id, p); }
    void OnSurrender(std::uint32_t id, const SurrenderPass& p) override { commands.emplace_back(id, p); }
    void OnBattleEnd(std::uint32_t id, const BattleEndPass& p) override { commands.emplace_back(id, p); }
    void OnMove(std::uint32_t id, const MovePass& p) override { commands.emplace_back(id, p); }
    void OnSkill(std::uint32_t id, const SkillPass& p) override { commands.emplace_back(id, p); }
    void OnBuyWeapon(std::uint32_t id, const BuyWeaponPass& p) override { commands.emplace_back(id, p); }
    void OnAttackNew(std::uint32_t id, const AttackNewPass& p) override { commands.emplace_back(id, p); }
    void OnThrowWeapon(std::uint32_t id, const ThrowWeaponPass& p) override { commands.emplace_back(id, p); }
};

// The real queue in loop-back over the battle's pass table.
class DecodedQueueTest : public ::testing::Test {
protected:
    DecodedQueueTest()
    {
        // The clock and the replay data are shared by the whole process, so they are cleared here
        // and again in the destructor; otherwise one test's frames and recorded passes would leak
        // into the next. Members are built before this body runs, so the queue already exists when
        // the players are added.
        engine::Time::Reset();
        ManagerReplay::Instance().ClearReplayData();
        host.AddPlayer(host.myPlayerID);
        host.AddPlayer(other);
    }
    ~DecodedQueueTest() override
    {
        ManagerReplay::Instance().ClearReplayData();
        engine::Time::Reset();
    }

    void Frames(int count) { Frames(count, queue); }
    // Takes the queue as a parameter so that a test can step a second queue of its own. Time
    // advances by a sixtieth of a second before each Update, so 60 frames are one second of game
    // time.
    static void Frames(int count, NetBattleQueue& stepped)
    {
        for (int i = 0; i < count; ++i) {
            engine::Time::BeginFrame(1.0 / 60.0);
            stepped.Update();
        }
    }

    static constexpr std::uint32_t other = 2002;
    TestBattleHost host;
    TestSender sender;
    RecordingHandler handler;
    testing_support::LogCapture log;
    // Declared last because its initializer uses host, sender and handler, and members are built
    // in the order of their declaration.
    NetBattleQueue queue{host, sender, BattleFightPasses(handler)};
};

TEST_F(DecodedQueueTest, EveryOwnPassComesBackAsTheSameCommandWithItsSender)
{
    HeroSetPass hero;
    hero.unitID = 3;
    hero.weapons = std::array<std::uint16_t, 12>{901};
    // Both forms of the switch and a check value of 0 are included, as are a skill id above 16
    // bits and the equipment slot -1, so the loop-back covers the values that a wrong width or
    // sign would change.
    const std::vector<AnyPass> sent = {
        hero,
        SwitchPass::Full(9, 2, true, 0, {{3, 100, 0, 1, 1, 0, 0}}),
        SwitchPass::Short(9),
        MovePass{3, {{1, 2}, {1, 3}}},
        SkillPass{3, 70001, {{{2, 2}}, {{2, 3}, {2, 4}}}},
        BuyWeaponPass{3, 901, 12, -1},
        AttackNewPass{3, {4, 4}},
        ThrowWeaponPass{3, 0},
        SurrenderPass{2, 0, false},
        BattleEndPass{1, 1},
    };
    for (const AnyPass& pass : sent) {
        // MakeFightPass is picked by the type held in the variant. std::visit needs one return
        // type for all alternatives, so each call has to yield the same kind of request.
        auto request = std::visit([](const auto& p) { return MakeFightPass(p); }, pass);
        queue.AddSendQueue(std::move(request));
    }
    Frames(60);

    // Checked before the loop, which indexes both lists by the same position.
    ASSERT_EQ(handler.commands.size(), sent.size());
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(handler.commands[i].first, host.myPlayerID) << i;
        EXPECT_EQ(handler.commands[i].second, sent[i]) << i;
    }
    EXPECT_TRUE(log.Lines(LogType::Warning).empty());
}

TEST_F(DecodedQueueTest, ServerPassesReachTheSceneAsServerCommands)
{
    queue.AddServerQueue(MakeFightPass(AIThinkPass{}));
    queue.AddServerQueue(MakeFightPass(PlayerStatePass{other, true, BattlePlayer::SYNC_STATE_S_SWITCH}));
    Frames(10);
    ASSERT_EQ(handler.commands.size(), 2u);
    // A server command arrives with player id 0. The player a state change is about is named
    // inside the pass, here 2002, and is separate from the sender.
    EXPECT_EQ(handler.commands[0], (std::pair<std::uint32_t, AnyPass>{0, AIThinkPass{}}));
    EXPECT_EQ(handler.commands[1],
              (std::pair<std::uint32_t, AnyPass>{0, PlayerStatePass{other, true, BattlePlayer::SYNC_STATE_S_SWITCH}}));
}

TEST_F(DecodedQueueTest, AMalformedPassIsDroppedWithAWarningAndTheNextOneStillApplies)
{
    host.singlePlayer = false;
    // A move off the board, then a good one: serials 1 and 2 of the other player.
    queue.AddRecvQueue(ReceivedFrame(other, 1, 9, FightPassType::Move, {0x05, 0x00, 0x01, 0x07, 0x07}));
    queue.AddRecvQueue(ReceivedFrame(other, 2, 9, FightPassType::Move, {0x05, 0x00, 0x01, 0x01, 0x01}));
    Frames(10);

    ASSERT_EQ(handler.commands.size(), 1u);
    // Serial 2 is delivered although serial 1 never became a command: a refused payload does not
    // hold up the passes behind it.
    EXPECT_EQ(handler.commands[0], (std::pair<std::uint32_t, AnyPass>{other, MovePass{5, {{1, 1}}}}));
    EXPECT_TRUE(HasLineContaining(log.Lines(LogType::Warning),
                                  "fight pass type 4 from player 2002 refused: move path cell [7, 7] lies off the board"));
    EXPECT_EQ(ManagerReplay::Instance().ReplayLog.size(), 2u)
        << "both were accepted by the queue and recorded: a replay refuses the same pass again";
}

TEST_F(DecodedQueueTest, SkillNewAndSkillPosReachOneOperation)
{
    host.singlePlayer = false;
    // Both frames carry skill 0x1234, as 34 12 in the narrow form and as 34 12 00 00 in the wide
    // one, so the scene needs no second operation for the older width.
    queue.AddRecvQueue(ReceivedFrame(other, 1, 9, FightPassType::SkillNew, {0x05, 0x00, 0x34, 0x12, 0x01, 0x01, 0x02, 0x02}));
    queue.AddRecvQueue(ReceivedFrame(other, 2, 9, FightPassType::SkillPos,
                                          {0x05, 0x00, 0x34, 0x12, 0x00, 0x00, 0x01, 0x01, 0x02, 0x02}));
    Frames(10);
    ASSERT_EQ(handler.commands.size(), 2u);
    EXPECT_EQ(handler.commands[0].second, AnyPass(SkillPass{5, 0x1234, {{{2, 2}}}}));
    EXPECT_EQ(handler.commands[1].second, AnyPass(SkillPass{5, 0x1234, {{{2, 2}}}}));
}

// A pass type the battle does not have, as a change adds one: u16 unit id,
// u8 mark below 4.
struct FlarePass {
    // Read by the table row and by the helpers that build the request, so the number is stated in
    // one place.
    static constexpr auto Type = static_cast<FightPassType>(9);

    std::uint16_t unitID = 0;
    std::uint8_t mark = 0;

    void WritePayload(FlashBaseRequest& request) const
    {
        // The order and widths here must match Read: FlarePass{5, 2} becomes 05 00 02. No range is
        // checked on writing, which lets a test build a payload that Read must refuse.
        request.WriteUInt16(unitID);
        request.WriteUInt8(mark);
    }
    static DecodedPass<FlarePass> Read(FlashResponseBase& frame)
    {
        // The fields are read without a test after each one; Finish turns the reader's state into
        // either the pass or a refusal. The names passed along appear in the error text.
        FightPassPayloadReader reader(frame);
        FlarePass pass;
        pass.unitID = reader.UnitID("flare unit");
        pass.mark = reader.InRange<std::uint8_t>("flare mark", reader.U8("flare mark"), 0, 3);
        return reader.Finish(pass);
    }
    friend bool operator==(const FlarePass&, const FlarePass&) = default;
};

// The scene with the new pass's operation beside the battle's own.
class FlareHandler : public RecordingHandler {
public:
    std::vector<std::pair<std::uint32_t, FlarePass>> flares;
    // Not an override: the new operation lives beside the FightPassHandler interface, and the
    // table row reaches it through a member pointer.
    void OnFlare(std::uint32_t id, const FlarePass& pass) { flares.emplace_back(id, pass); }
};

TEST_F(DecodedQueueTest, APassTypeAddedToTheTableNeedsOneRowToBeReadCheckedAndDelivered)
{
    host.singlePlayer = false;
    // The battle's table has no row for it: the queue only warns.
    queue.AddRecvQueue(ReceivedFrame(other, 1, 9, FlarePass::Type, PayloadBytes(FlarePass{5, 2})));
    Frames(5);
    EXPECT_TRUE(HasLineContaining(log.Lines(LogType::Warning), "(0x0002) type(9) unregister recvd fun (9)"));

    // Declared before the table and the queue that route to it, so it is destroyed after both.
    FlareHandler scene;
    FightPassTable table = BattleFightPasses(scene);
    // Route ties the member function to this scene; the pass type to decode follows from its
    // parameter. The battle's own rows stay in the table unchanged.
    table.push_back({FlarePass::Type, Route(scene, &FlareHandler::OnFlare)});
    NetBattleQueue flaring{host, sender, table};
    flaring.AddRecvQueue(ReceivedFrame(other, 2, 9, FlarePass::Type, PayloadBytes(FlarePass{5, 2})));
    // Mark 7 is written without complaint and refused on reading, so only the flare with mark 2
    // reaches the scene. The move behind it shows that the refusal does not stop the queue.
    flaring.AddRecvQueue(ReceivedFrame(other, 3, 9, FlarePass::Type, PayloadBytes(FlarePass{5, 7})));
    flaring.AddRecvQueue(ReceivedFrame(other, 4, 9, FightPassType::Move, PayloadBytes(MovePass{5, {{1, 1}}})));
    Frames(20, flaring);

    EXPECT_EQ(scene.flares, (std::vector<std::pair<std::uint32_t, FlarePass>>{{other, FlarePass{5, 2}}}));
    EXPECT_TRUE(HasLineContaining(log.Lines(LogType::Warning),
                                  "fight pass type 9 from player 2002 refused: flare mark 7 lies outside 0..3"));
    ASSERT_EQ(scene.commands.size(), 1u) << "the battle's own rows still route";
    EXPECT_EQ(scene.commands[0], (std::pair<std::uint32_t, AnyPass>{other, MovePass{5, {{1, 1}}}}));
}

struct OwnershipCase {
    const char* what;
    std::uint32_t sender;
    // 0 stands for a unit without owner, as sender 0 stands for the server.
    std::uint32_t owner;
    bool accepted;
};

TEST(UnitCommandOwnership, OnlyTheOwnerCommandsItsUnit)
{
    // An equal sender and owner is not enough: for the server and a unit without owner both are 0,
    // and the command is still refused.
    const OwnershipCase cases[] = {
        {"the owner", 1001, 1001, true},
        {"another player", 2002, 1001, false},
        {"a player, on a unit without owner", 2002, 0, false},
        {"the server", 0, 0, false},
        {"the server, on a player's unit", 0, 1001, false},
    };
    for (const OwnershipCase& c : cases) {
        // A fresh capture per case ties a warning to that case alone. The log must be empty
        // exactly when the command is accepted, so a silent refusal fails as well as a needless
        // warning.
        testing_support::LogCapture log;
        EXPECT_EQ(UnitCommandOwnership::MayCommand(FightPassType::Move, c.sender, 7, c.owner), c.accepted) << c.what;
        EXPECT_EQ(log.Lines(LogType::Warning).empty(), c.accepted) << c.what;
    }
    testing_support::LogCapture log;
    UnitCommandOwnership::MayCommand(FightPassType::AttackNew, 2002, 7, 1001);
    EXPECT_TRUE(HasLineContaining(log.Lines(LogType::Warning),
                                  "fight pass type 12 from player 2002 names unit 7 of player 1001; refused"));
}

class RecordingRelays : public BattleRelayHandler {
public:
    // Chats and pings are kept apart, so the test can see that one kind arrived while the other
    // was dropped.
    std::vector<std::pair<std::uint32_t, BattleChatRelay>> chats;
    std::vector<std::pair<std::uint32_t, BattlePingRelay>> pings;
    void OnBattleChat(std::uint32_t id, const BattleChatRelay& chat) override { chats.emplace_back(id, chat); }
    void OnBattlePingSpot(std::uint32_t id, const BattlePingRelay& ping) override { pings.emplace_back(id, ping); }
};

TEST(BattleRelayDecoder, RelaysReachTheSceneWithTheRelayingPlayerAndBadBodiesAreDropped)
{
    RecordingRelays relays;
    BattleRelayDecoder decoder(relays);
    testing_support::LogCapture log;
    {
        // The message holds only the relay's body; the relaying player's id is handed over
        // separately and reaches the handler unchanged.
        FlashResponseBase message(AsMessage({0x04, 0, 0, 0, 0x05, 0, 0, 0}));
        decoder.OnBattleChat(2002, message);
    }
    {
        // Column 6 is just past the board's last column, so the ping is well formed but refused:
        // the handler is not called and a warning names the player and the cell.
        FlashResponseBase message(AsMessage({0x02, 0, 0, 0, 0x05, 0, 0, 0, 0x06, 0, 0, 0, 0x00, 0, 0, 0}));
        decoder.OnBattlePingSpot(2002, message);
    }
    ASSERT_EQ(relays.chats.size(), 1u);
    EXPECT_EQ(relays.chats[0].first, 2002u);
    EXPECT_EQ(relays.chats[0].second, (BattleChatRelay{4, 5}));
    EXPECT_TRUE(relays.pings.empty());
    EXPECT_TRUE(HasLineContaining(log.Lines(LogType::Warning), "battle ping from player 2002 refused: ping cell [6, 0]"));
}

} // namespace
} // namespace game::testing
