/*
 * Feeds passes to a NetBattleQueue and checks which are sent, accepted, recorded, held, applied or
 * refused. Own passes enter by AddSendQueue and received ones by AddRecvQueue; serials are checked
 * and accepted passes recorded within the call that takes the frame. Handlers run as frames go by,
 * except that an own stale Switch pass is applied at once, so the tests step frames before they
 * read receiver.applied. The host sets the conditions, such as the sync turn, a solo battle, a
 * watcher or a busy board. The sender keeps what went out, and the recording is read from the
 * shared ManagerReplay.
 */
#include "QueueFixture.h"

#include "battle/FightPassType.h"

namespace game::testing {
namespace {

using engine::LogType;

TEST_F(QueueTest, SoloPassLoopsBackAsTheReceivedFrameWithSerialOneAndTheTurn)
{
    host.syncTurn = 17;
    auto request = Pass(FightPassType::AttackNew, {0x05, 0x00, 0x02, 0x03});
    queue.AddSendQueue(request);

    // u16 7, u32 1001, then the request from its serial on.
    const std::vector<std::uint8_t> expected = {7, 0, 0xE9, 0x03, 0, 0, 1, 0, 17, 0, 12, 0, 0x05, 0x00, 0x02, 0x03};
    ASSERT_EQ(ManagerReplay::Instance().ReplayLog.size(), 1u);
    EXPECT_EQ(ManagerReplay::Instance().ReplayLog[0], expected);
    // The request has 12 bytes: message type, serial, turn and pass type as u16, then four of
    // payload. The received frame adds the u32 player id after the message type, which makes 16.
    EXPECT_EQ(ManagerReplay::Instance().ReplayLog[0].size(), static_cast<std::size_t>(request->Length()) + 4);
    EXPECT_TRUE(sender.sent.empty()) << "a solo battle sends nothing to the server";
    EXPECT_EQ(queue.TotalSerial(), 1u) << "accepted within the same call";
}

TEST_F(QueueTest, SoloPassKeepsTheQueueSendingUntilDispatchedAndOneFrameMore)
{
    queue.AddSendQueue(Pass(FightPassType::Move, {1, 0, 0}));
    EXPECT_TRUE(queue.isSending());

    int frames = 0;
    // The limit of ten frames turns a pass that is never applied into a failed assertion below
    // instead of an endless loop.
    while (receiver.applied.empty() && frames < 10) {
        Frame();
        ++frames;
        if (receiver.applied.empty()) {
            EXPECT_TRUE(queue.isSending());
        }
    }
    ASSERT_EQ(receiver.Handlers(), std::vector<std::string>{"Move"});
    EXPECT_EQ(receiver.applied[0].playerID, host.myPlayerID);
    EXPECT_EQ(receiver.applied[0].payload, (std::vector<std::uint8_t>{1, 0, 0}));
    EXPECT_TRUE(queue.isSending()) << "still sending in the frame of the dispatch";
    // The release comes one frame after the dispatch, so a caller that waits on isSending() goes
    // on only after the handler has run.
    Frame();
    EXPECT_FALSE(queue.isSending());
    EXPECT_FALSE(queue.isRunning());
}

TEST_F(QueueTest, PassesWaitWhileTheBoardIsBusy)
{
    host.ready = false;
    queue.AddSendQueue(Pass(FightPassType::Move));
    // Far more frames than a ready board needs: the pass is kept, not dropped, and runs within two
    // frames once the board is free.
    Frames(20);
    EXPECT_TRUE(receiver.applied.empty());
    host.ready = true;
    Frames(2);
    EXPECT_EQ(receiver.applied.size(), 1u);
}

TEST_F(QueueTest, NothingRunsWithoutABattleScene)
{
    host.hasScene = false;
    queue.AddSendQueue(Pass(FightPassType::Move));
    Frames(10);
    EXPECT_TRUE(receiver.applied.empty());
    EXPECT_EQ(ManagerReplay::Instance().ReplayLog.size(), 1u) << "checked and recorded, applied later";
    host.hasScene = true;
    Frames(2);
    EXPECT_EQ(receiver.applied.size(), 1u);
}

TEST_F(QueueTest, SerialGapIsRejectedAndTheMissingPassIsTakenWhenItComes)
{
    host.players[other]->SetSyncSerial(2);
    // The log line gives player, expected serial and received serial: 2 was due and 3 came. The
    // counter stays at 2, so the missing pass still fits when it arrives.
    queue.AddRecvQueue(Received(other, 3, 9, FightPassType::Move));
    EXPECT_TRUE(HasLineContaining(log.Lines(LogType::Error), "CheckPlayerSN: SN error 2002 2 3"));
    EXPECT_TRUE(ManagerReplay::Instance().ReplayLog.empty()) << "a rejected pass is not recorded";

    queue.AddRecvQueue(Received(other, 2, 9, FightPassType::Move));
    EXPECT_EQ(host.players[other]->syncSerial(), 3);
    EXPECT_EQ(queue.TotalSerial(), 1u);
    Frames(3);
    EXPECT_EQ(receiver.applied.size(), 1u) << "serial 3 is not taken again unless it is sent again";
}

TEST_F(QueueTest, RepeatedCopyIsRejectedWithAWarningAndChangesNothing)
{
    queue.AddRecvQueue(Received(other, 1, 9, FightPassType::Move));
    // A serial below the expected one is a repeat and gives a warning; one above it is a gap and
    // gives an error. Here 2 is expected and 1 comes again.
    queue.AddRecvQueue(Received(other, 1, 9, FightPassType::Move));
    EXPECT_TRUE(HasLineContaining(log.Lines(LogType::Warning), "CheckPlayerSN: SN Warn 2002 2 1"));
    EXPECT_EQ(host.players[other]->syncSerial(), 2);
    EXPECT_EQ(queue.TotalSerial(), 1u);
    EXPECT_EQ(ManagerReplay::Instance().ReplayLog.size(), 1u);
}

TEST_F(QueueTest, ServerSerialsAreCheckedOnTheirOwnCounter)
{
    // Player id 0 stands for the server, whose counter also starts at 1 but is kept apart from the
    // players' counters. Serial 2 is therefore a gap, and serial 1 is taken once and then refused
    // as a repeat.
    queue.AddRecvQueue(Received(0, 2, 9, FightPassType::AIThink));
    EXPECT_TRUE(HasLineContaining(log.Lines(LogType::Error), "CheckPlayerSN: ServerSN error 1 2"));
    queue.AddRecvQueue(Received(0, 1, 9, FightPassType::AIThink));
    queue.AddRecvQueue(Received(0, 1, 9, FightPassType::AIThink));
    EXPECT_TRUE(HasLineContaining(log.Lines(LogType::Warning), "CheckPlayerSN: ServerSN Warn 2 1"));
    EXPECT_EQ(queue.TotalSerial(), 1u);
}

TEST_F(QueueTest, PassOfAnUnknownPlayerIsRejected)
{
    // No player of the battle has id 777, so there is no counter to check the serial against, and
    // the total stays at 0.
    queue.AddRecvQueue(Received(777, 1, 9, FightPassType::Move));
    EXPECT_TRUE(HasLineContaining(log.Lines(LogType::Error), "CheckPlayerSN: player null 777"));
    EXPECT_EQ(queue.TotalSerial(), 0u);
}

TEST_F(QueueTest, SerialsPastTheSixteenBitRangeAreComparedModuloItsSize)
{
    BattlePlayer& player = *host.players[other];
    // The player's counter runs on past 16 bits while the wire carries the low 16 only: 65535,
    // 65536 and 65537 arrive as 65535, 0 and 1, and leave the counter at 65538.
    player.SetSyncSerial(65535);
    queue.AddRecvQueue(Received(other, 65535, 9, FightPassType::Move));
    queue.AddRecvQueue(Received(other, 0, 9, FightPassType::Move));
    queue.AddRecvQueue(Received(other, 1, 9, FightPassType::Move));
    EXPECT_EQ(player.syncSerial(), 65538);
    EXPECT_EQ(queue.TotalSerial(), 3u);
    // 65538 is 2 on the wire, so 65535 counts as three behind, a repeat, and not as 65533 ahead,
    // which would be a gap.
    queue.AddRecvQueue(Received(other, 65535, 9, FightPassType::Move));
    EXPECT_TRUE(HasLineContaining(log.Lines(LogType::Warning), "CheckPlayerSN: SN Warn 2002 65538 65535"));
}

TEST_F(QueueTest, OwnPassesPastTheSixteenBitRangeStillReleaseTheQueue)
{
    // 65,537 own passes: the last ones travel with the wire serials 0 and 1.
    for (int pass = 0; pass < 65537; ++pass) {
        queue.AddSendQueue(Pass(FightPassType::Void));
        // If the echo of a wrapped serial were not recognised as the answer to the own pass, the
        // queue would stay in sending and this loop would never end.
        while (queue.isSending())
            Frame();
    }
    EXPECT_EQ(queue.TotalSerial(), 65537u);
    EXPECT_EQ(host.players[host.myPlayerID]->syncSerial(), 65538);
}

TEST_F(QueueTest, UnansweredOwnPassIsSentAgainAfterSixtySecondsOfRealTimeWithIdenticalBytes)
{
    // Outside a solo battle the pass goes to the sender and stays open until its echo is received.
    host.singlePlayer = false;
    // The game pace does not matter: the watch runs on unscaled time.
    engine::Time::SetTimeScale(0.0f);
    queue.AddSendQueue(Pass(FightPassType::Move, {4, 0, 1, 2, 3}));
    Frame();
    ASSERT_EQ(sender.sent.size(), 1u);
    const std::vector<std::uint8_t> first = sender.sent[0];
    // Message type 13, serial 1, turn 9 and pass type 4 as u16, then the payload.
    EXPECT_EQ(first, (std::vector<std::uint8_t>{13, 0, 1, 0, 9, 0, 4, 0, 4, 0, 1, 2, 3}));

    // The relay drops that copy. Just under a minute: nothing more.
    Frames(59, 1.0);
    Frame(0.5);
    EXPECT_EQ(sender.sent.size(), 1u);
    // These two frames take the wait from about 59.5 to 60.5 seconds, so the check does not hang
    // on hitting 60 exactly.
    Frames(2, 0.5);
    ASSERT_EQ(sender.sent.size(), 2u);
    EXPECT_EQ(sender.sent[1], first);
    EXPECT_TRUE(queue.isSending());

    // This copy comes back; the pass is applied and the queue released.
    queue.AddRecvQueue(TestSender::Relayed(sender.sent[1], host.myPlayerID));
    Frames(3);
    EXPECT_EQ(receiver.Handlers(), std::vector<std::string>{"Move"});
    EXPECT_FALSE(queue.isSending());
    Frames(70, 1.0);
    EXPECT_EQ(sender.sent.size(), 2u) << "an answered pass is not sent again";
    // The time scale belongs to the process-wide clock, so it is put back for the tests that
    // follow.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(QueueTest, OwnPassesLeaveOneAfterAnotherAndWaitForTheConnection)
{
    host.singlePlayer = false;
    sender.connected = false;
    // Both passes are queued without a connection; neither is lost, and their order holds once it
    // is there.
    queue.AddSendQueue(Pass(FightPassType::Move));
    queue.AddSendQueue(Pass(FightPassType::AttackNew));
    Frames(5);
    EXPECT_TRUE(sender.sent.empty());
    sender.connected = true;
    Frames(2);
    ASSERT_EQ(sender.sent.size(), 1u) << "the second waits for the first one's echo";
    queue.AddRecvQueue(TestSender::Relayed(sender.sent[0], host.myPlayerID));
    Frames(5);
    ASSERT_EQ(sender.sent.size(), 2u);
    // Offset 2 is the low byte of the serial, after the u16 message type.
    EXPECT_EQ(sender.sent[1][2], 2) << "serial 2";
}

TEST_F(QueueTest, PassForALaterTurnHoldsEveryLaterPassUntilTheLocalTurnCatchesUp)
{
    host.syncTurn = 17;
    queue.AddRecvQueue(Received(other, 1, 18, FightPassType::Move));
    queue.AddRecvQueue(Received(other, 2, 18, FightPassType::AttackNew));
    // A server pass is not held for its own turn, as the next test shows; it waits here because
    // the queue runs in order and the two passes before it are held.
    queue.AddRecvQueue(Received(0, 1, 18, FightPassType::AIThink));
    Frames(30);
    EXPECT_TRUE(receiver.applied.empty());
    host.syncTurn = 18;
    Frames(10);
    EXPECT_EQ(receiver.Handlers(), (std::vector<std::string>{"Move", "AttackNew", "AIThink"}));
}

TEST_F(QueueTest, ServerPassIsNeverHeldForItsTurnNorDroppedAsStale)
{
    host.syncTurn = 17;
    // One turn far ahead of the local 17 and one far behind it. A player's pass would be held in
    // the first case and dropped in the second.
    queue.AddRecvQueue(Received(0, 1, 40, FightPassType::AIThink));
    queue.AddRecvQueue(Received(0, 2, 3, FightPassType::AIThink));
    Frames(6);
    EXPECT_EQ(receiver.Handlers(), (std::vector<std::string>{"AIThink", "AIThink"}));
}

TEST_F(QueueTest, StalePassesAreDroppedAndOnlyReleaseTheIssuer)
{
    host.syncTurn = 18;
    queue.AddRecvQueue(Received(other, 1, 18, FightPassType::Move));
    // Dropped for its turn, but it still uses up serial 2: this player's next pass further down
    // carries 3 and is accepted.
    queue.AddRecvQueue(Received(other, 2, 17, FightPassType::Move));
    EXPECT_EQ(ManagerReplay::Instance().ReplayLog.size(), 1u) << "a stale foreign pass is not recorded";

    Frames(3);
    ASSERT_EQ(receiver.Handlers(), std::vector<std::string>{"Move"});
    EXPECT_EQ(receiver.applied[0].playerID, other);

    // An own pass and then an own Switch pass come back as issued in turn 17.
    host.singlePlayer = false;
    queue.AddSendQueue(Pass(FightPassType::Move));
    Frames(2);
    ASSERT_EQ(sender.sent.size(), 1u);
    std::vector<std::uint8_t> staleMove = sender.sent[0];
    // Offset 4 is the low byte of the turn, after message type and serial. With the host in turn
    // 18, 17 makes the echo stale while its serial still matches the open pass.
    staleMove[4] = 17;
    queue.AddRecvQueue(TestSender::Relayed(staleMove, host.myPlayerID));
    EXPECT_FALSE(queue.isSending()) << "the stale echo answers the pass";

    queue.AddSendQueue(Pass(FightPassType::Switch, {17, 0, 0, 0}));
    Frames(2);
    ASSERT_EQ(sender.sent.size(), 2u);
    // The other player, ahead, has sent a pass of a later turn, held here.
    queue.AddRecvQueue(Received(other, 3, 19, FightPassType::Move));
    std::vector<std::uint8_t> staleSwitch = sender.sent[1];
    staleSwitch[4] = 17;
    const std::vector<std::uint8_t> staleFrame = TestSender::Relayed(staleSwitch, host.myPlayerID);
    // No frame runs between this call and the checks, so the release and the Switch handler both
    // have to happen inside it.
    queue.AddRecvQueue(staleFrame);
    EXPECT_FALSE(queue.isSending());
    ASSERT_EQ(receiver.Handlers(), (std::vector<std::string>{"Move", "Switch"}))
        << "the own stale Switch pass still records its sync turn, at once";
    EXPECT_EQ(receiver.applied[1].payload, (std::vector<std::uint8_t>{17, 0, 0, 0})) << "with its payload";
    // Recorded where it was applied, before the pass still held, so that a
    // replay following this player finds the sync it waits for.
    const auto& log = ManagerReplay::Instance().ReplayLog;
    // The Move of turn 18, the stale Switch and the held pass. The stale own Move is not among
    // them: it only released the queue.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1], staleFrame);
    EXPECT_EQ(log[2], Received(other, 3, 19, FightPassType::Move));

    Frames(10);
    EXPECT_EQ(receiver.applied.size(), 2u) << "no stale pass is applied later, and the held one waits";
    // Catching up with turn 19 frees the held pass, which runs as the third handler call.
    host.syncTurn = 19;
    Frames(3);
    EXPECT_EQ(receiver.Handlers(), (std::vector<std::string>{"Move", "Switch", "Move"}));
}

TEST_F(QueueTest, WatcherTakesPassesWithoutSerialsAndNeverAnswersOwnPasses)
{
    host.watcher = true;
    // None of the three would pass the serial check: 40 and 7 are not the next serials, and 999 is
    // no player of this battle. A watcher skips that check, and so TotalSerial stays at 0.
    queue.AddRecvQueue(Received(other, 40, 9, FightPassType::Move));
    queue.AddRecvQueue(Received(host.myPlayerID, 7, 9, FightPassType::Move));
    queue.AddRecvQueue(Received(999, 1, 9, FightPassType::Move));
    Frames(10);
    EXPECT_EQ(receiver.applied.size(), 3u);
    EXPECT_EQ(queue.TotalSerial(), 0u);
    EXPECT_FALSE(queue.isSending());
    EXPECT_EQ(ManagerReplay::Instance().ReplayLog.size(), 3u) << "a spectator records what it watches";

    queue.AddSendQueue(Pass(FightPassType::Move));
    EXPECT_FALSE(queue.isSending()) << "a watcher sends nothing";
    EXPECT_TRUE(sender.sent.empty());
}

TEST_F(QueueTest, ComputerTurnAndPlayerStatePassesAreTakenFromTheServerAlone)
{
    // A player's pass of this type is refused with a warning, as is the PlayerState pass after it.
    // The same PlayerState bytes sent under id 0 are applied.
    queue.AddRecvQueue(Received(other, 1, 9, FightPassType::AIThink));
    queue.AddRecvQueue(Received(other, 2, 9, FightPassType::PlayerState, {0xE9, 3, 0, 0, 1, 32, 0, 0, 0}));
    queue.AddRecvQueue(Received(0, 1, 9, FightPassType::PlayerState, {0xE9, 3, 0, 0, 1, 32, 0, 0, 0}));
    Frames(10);
    EXPECT_EQ(receiver.Handlers(), std::vector<std::string>{"PlayerState"});
    EXPECT_EQ(receiver.applied[0].playerID, 0u);
    EXPECT_EQ(log.Lines(LogType::Warning).size(), 2u);
    EXPECT_EQ(ManagerReplay::Instance().ReplayLog.size(), 1u);
    // Both serials count although the passes were refused; otherwise this player's next pass would
    // look like a gap.
    EXPECT_EQ(host.players[other]->syncSerial(), 3) << "the refused passes still used their serials";
}

TEST_F(QueueTest, DispatchTableRoutesEveryPassTypeAndWarnsOfTypesWithoutAHandler)
{
    // A watcher's passes are not checked for serials, so each one below can carry serial 1.
    host.watcher = true;
    // The types are written as numbers to pin the values on the wire: renumbering FightPassType
    // would fail here.
    const std::vector<std::pair<std::uint16_t, std::string>> cases = {
        {1, "HeroSet"},  {2, "Switch"},     {4, "Move"},    {5, "Surrender"}, {8, "SkillPos"},
        {11, "BuyWeapon"}, {12, "AttackNew"}, {13, "BattleEnd"}, {14, "ThrowWeapon"}, {16, "SkillNew"},
    };
    for (const auto& [type, handler] : cases) {
        // Emptied for each case, so that the comparison sees just the handler of this type.
        receiver.applied.clear();
        queue.AddRecvQueue(Received(other, 1, 9, type, {0xAB}));
        Frames(3);
        ASSERT_EQ(receiver.Handlers(), std::vector<std::string>{handler}) << "type " << type;
        EXPECT_EQ(receiver.applied[0].payload, std::vector<std::uint8_t>{0xAB}) << "type " << type;
    }

    receiver.applied.clear();
    queue.AddRecvQueue(Received(other, 1, 9, FightPassType::Void));
    for (std::uint16_t type : {7, 9, 10, 15})
        queue.AddRecvQueue(Received(other, 1, 9, type));
    Frames(20);
    EXPECT_TRUE(receiver.applied.empty());
    const auto warnings = log.Lines(LogType::Warning);
    // Five passes were added but four warnings are expected: Void has no handler either, yet it is
    // passed over quietly.
    EXPECT_EQ(warnings.size(), 4u);
    EXPECT_TRUE(HasLineContaining(warnings, "(0x0002) type(9) unregister recvd fun (9)"));
    EXPECT_EQ(ManagerReplay::Instance().ReplayLog.size(), cases.size() + 5) << "unhandled passes are still recorded";
}

TEST_F(QueueTest, SecondHandlerForATypeIsRefused)
{
    // The callbacks hold this local by reference, so a registered one may be called only while the
    // test body runs.
    bool called = false;
    // Type 4 has its handler from the table already. The second one is refused and the first stays
    // in place.
    EXPECT_FALSE(queue.SetNetFPCallbackFunc(4, [&called](std::uint32_t, FlashResponseBase&) { called = true; }));
    EXPECT_TRUE(HasLineContaining(log.Lines(LogType::Error), "(0x0003) net cb fun duplicate , type is (4)"));
    // Type 9 has no handler in the table, so this registration is accepted. The event is then
    // raised directly, without the queue, its serials or a frame.
    EXPECT_TRUE(queue.SetNetFPCallbackFunc(9, [&called](std::uint32_t, FlashResponseBase&) { called = true; }));
    FlashResponseBase frame(Received(other, 1, 9, 9));
    queue.OnSvrNetEvent(other, 9, frame);
    EXPECT_TRUE(called);
}

TEST_F(QueueTest, ResetDropsQueuedTasksAndStartsTheCountersAgain)
{
    host.syncTurn = 17;
    // Turn 30 is ahead of the local 17, so this pass is held, and the own pass behind it waits as
    // well: both are pending when the queue is reset.
    queue.AddRecvQueue(Received(other, 1, 30, FightPassType::Move));
    queue.AddSendQueue(Pass(FightPassType::Move));
    EXPECT_TRUE(queue.isRunning());
    queue.ResetQueue();
    EXPECT_FALSE(queue.isRunning());
    EXPECT_FALSE(queue.isSending());
    EXPECT_EQ(queue.TotalSerial(), 0u);
    EXPECT_EQ(queue.LastSyncTurn(), -1);
    EXPECT_TRUE(ManagerReplay::Instance().ReplayLog.empty());

    // This counter is kept in the player, not in the queue. After the reset own passes are
    // numbered from 1 again, so the player must expect 1 too, or the next pass would be refused as
    // a repeat.
    host.players[host.myPlayerID]->SetSyncSerial(1);
    queue.AddSendQueue(Pass(FightPassType::AttackNew));
    Frames(4);
    EXPECT_EQ(receiver.Handlers(), std::vector<std::string>{"AttackNew"}) << "tasks added afterwards run";
}

TEST_F(QueueTest, ServerPassOfASoloBattleLoopsBackWithTheServerSerial)
{
    host.syncTurn = 18;
    queue.AddServerQueue(Pass(FightPassType::AIThink));
    queue.AddServerQueue(Pass(FightPassType::AIThink));
    // Hides the fixture's log capture: in this test log is the recording. As a reference it also
    // shows whether the last call below adds to it.
    const auto& log = ManagerReplay::Instance().ReplayLog;
    ASSERT_EQ(log.size(), 2u);
    // Player id 0, serial 1, turn 18, pass type 3. Offset 6 is the low byte of the serial, which
    // is 2 in the second frame.
    EXPECT_EQ(log[0], (std::vector<std::uint8_t>{7, 0, 0, 0, 0, 0, 1, 0, 18, 0, 3, 0}));
    EXPECT_EQ(log[1][6], 2);

    host.singlePlayer = false;
    queue.AddServerQueue(Pass(FightPassType::AIThink));
    EXPECT_EQ(log.size(), 2u) << "only solo battles have server passes of their own";
}

TEST_F(QueueTest, ServerMessageSevenReachesTheRunningBattlesQueue)
{
    FlashResponseBase message(Received(other, 1, 9, FightPassType::Move, {3}));
    // A static call: it finds the fixture's queue through Instance() and takes the player id and
    // pass type from the message itself.
    NetBattleQueue::ProcessFightPass(message);
    Frames(3);
    ASSERT_EQ(receiver.Handlers(), std::vector<std::string>{"Move"});
    EXPECT_EQ(receiver.applied[0].payload, std::vector<std::uint8_t>{3});
}

TEST(NetBattleQueueOutsideABattle, FightPassWithoutABattleIsDroppedWithAWarning)
{
    testing_support::LogCapture log;
    // The fixture would create a queue and register it, so this test does without it and first
    // makes sure that no queue is left from another test.
    ASSERT_EQ(NetBattleQueue::Instance(), nullptr);
    FlashResponseBase message(std::vector<std::uint8_t>{7, 0, 1, 0, 0, 0, 1, 0, 9, 0, 4, 0});
    NetBattleQueue::ProcessFightPass(message);
    EXPECT_EQ(log.Lines(engine::LogType::Warning).size(), 1u);
    EXPECT_TRUE(ManagerReplay::Instance().ReplayLog.empty());
}

TEST_F(QueueTest, NewestQueueServesTheProcess)
{
    EXPECT_EQ(NetBattleQueue::Instance(), &queue);
    {
        NetBattleQueue next(host, sender, receiver.Table());
        // The newer queue takes the place of the fixture's queue. When it is destroyed the place
        // stays empty and does not go back to the older queue, which is still alive.
        EXPECT_EQ(NetBattleQueue::Instance(), &next);
    }
    EXPECT_EQ(NetBattleQueue::Instance(), nullptr);
}

} // namespace
} // namespace game::testing
