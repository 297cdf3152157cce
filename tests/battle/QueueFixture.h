/*
 * Runs a real NetBattleQueue against a battle, a relay and a handler table that the test controls.
 * What the queue sends ends up as bytes in TestSender::sent, and what it hands on ends up in
 * TestReceiver::applied. QueueTest wires these together and steps the engine's clock by hand, one
 * Update per frame. Relayed and Received build incoming frames, the first from a sent request and
 * the second from bare values. The clock, the replay data and the action space outlive a single
 * test, so the fixture resets them before and after.
 */
#pragma once

#include "rules/board/BattlePlayer.h"
#include "battle/FightPassSender.h"
#include "battle/FightPassTable.h"
#include "battle/FightPassType.h"
#include "battle/ManagerReplay.h"
#include "battle/NetBattleQueue.h"
#include "battle/NetBattleQueueHost.h"
#include "engine/core/Time.h"
#include "net/FlashBaseRequest.h"
#include "net/FlashResponseBase.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game::testing {

// The battle as the queue sees it: the test sets the turn, readiness and
// the kind of battle, and the players are real battle players.
class TestBattleHost : public NetBattleQueueHost {
public:
    bool hasScene = true;
    bool watcher = false;
    bool singlePlayer = true;
    int syncTurn = 9;
    bool ready = true;
    std::uint32_t myPlayerID = 1001;
    std::map<std::uint32_t, std::unique_ptr<BattlePlayer>> players;

    BattlePlayer& AddPlayer(std::uint32_t id)
    {
        // Adding an id a second time replaces its player and destroys the old one, so a reference
        // returned earlier for that id no longer holds.
        auto& slot = players[id];
        slot = std::make_unique<BattlePlayer>(id, 0, "player " + std::to_string(id), 0);
        return *slot;
    }

    bool HasBattleScene() const override { return hasScene; }
    bool IsWatcher() const override { return watcher; }
    bool IsSinglePlayer() const override { return singlePlayer; }
    // Derived from the same flag as IsSinglePlayer, so the two answers cannot contradict each
    // other when a test flips it.
    bool IsMultiPlayer() const override { return !singlePlayer; }
    int CurSyncTurnNumber() const override { return syncTurn; }
    bool IsReadyForRecv() const override { return ready; }
    std::uint32_t MyPlayerID() const override { return myPlayerID; }
    // The map keeps ownership: the pointer holds until the id is added again or players is
    // cleared. An unknown id gives null and, unlike operator[], creates no entry.
    BattlePlayer* GetBattlePlayer(std::uint32_t playerID) const override
    {
        auto found = players.find(playerID);
        return found == players.end() ? nullptr : found->second.get();
    }
};

// The game server's relay in the test's hands: it keeps every request as
// the bytes it had when it was handed in.
class TestSender : public FightPassSender {
public:
    bool connected = true;
    std::vector<std::vector<std::uint8_t>> sent;

    bool IsConnected() const override { return connected; }
    // Records whether or not connected is set, so an entry in sent shows that the queue itself
    // chose to send.
    void Send(std::shared_ptr<FlashBaseRequest> request) override
    {
        const auto bytes = request->GetBuffer();
        sent.emplace_back(bytes.begin(), bytes.end());
    }

    // The message 7 the server relays for a sent request 13 of `playerID`.
    static std::vector<std::uint8_t> Relayed(const std::vector<std::uint8_t>& request, std::uint32_t playerID)
    {
        // The request's first two bytes give way to 7 and the sender's id, low byte first; the
        // rest follows unchanged. For player 1001 (0x3E9) the frame starts 7, 0, 0xE9, 3, 0, 0.
        // The request must hold at least two bytes, or begin() + 2 lies past its end.
        std::vector<std::uint8_t> frame = {7, 0};
        for (int shift = 0; shift < 32; shift += 8)
            frame.push_back(static_cast<std::uint8_t>(playerID >> shift));
        frame.insert(frame.end(), request.begin() + 2, request.end());
        return frame;
    }
};

// One pass as it reached its handler. The frame number and game time are read at that moment, so a
// test can tell when a pass was applied and not just in what order.
struct AppliedPass {
    std::string handler;
    std::uint32_t playerID;
    std::vector<std::uint8_t> payload;
    std::int64_t frame;
    double gameTime;
};

// Records what the queue hands on, with the payload left to read: a table
// with the battle's pass types, each row named after its handler.
class TestReceiver {
public:
    std::vector<AppliedPass> applied;

    // The rows capture this receiver by pointer, so it must stay alive and in place for as long as
    // a queue may call them.
    FightPassTable Table()
    {
        const std::pair<FightPassType, const char*> handlers[] = {
            {FightPassType::HeroSet, "HeroSet"},
            {FightPassType::Switch, "Switch"},
            {FightPassType::AIThink, "AIThink"},
            {FightPassType::PlayerState, "PlayerState"},
            {FightPassType::Void, nullptr},
            {FightPassType::Move, "Move"},
            {FightPassType::SkillNew, "SkillNew"},
            {FightPassType::SkillPos, "SkillPos"},
            {FightPassType::BuyWeapon, "BuyWeapon"},
            {FightPassType::AttackNew, "AttackNew"},
            {FightPassType::ThrowWeapon, "ThrowWeapon"},
            {FightPassType::Surrender, "Surrender"},
            {FightPassType::BattleEnd, "BattleEnd"},
        };
        FightPassTable table;
        for (const auto& entry : handlers) {
            const char* handler = entry.second;
            FightPassRoute note;
            // Void has no handler name and keeps an empty route: the table lists the type, but
            // nothing is recorded for it.
            if (handler != nullptr)
                note = [this, handler](FightPassType, std::uint32_t id, FlashResponseBase& frame) {
                    Note(handler, id, frame);
                };
            table.push_back({entry.first, std::move(note)});
        }
        return table;
    }

    std::vector<std::string> Handlers() const
    {
        std::vector<std::string> names;
        for (const auto& pass : applied)
            names.push_back(pass.handler);
        return names;
    }

private:
    void Note(const char* handler, std::uint32_t id, FlashResponseBase& frame)
    {
        const auto& bytes = frame.GetBuffer();
        // Copies from the read position to the end without moving the position, so bytes that were
        // read before the handler ran are not part of payload.
        applied.push_back({handler, id, std::vector<std::uint8_t>(bytes.begin() + frame.Position(), bytes.end()),
                           engine::Time::FrameCount(), engine::Time::GameTime()});
    }
};

// A queue over the test's battle, relay and receiver, with a stepped clock.
class QueueTest : public ::testing::Test {
protected:
    QueueTest()
    {
        engine::Time::Reset();
        ManagerReplay::Instance().ClearReplayData();
        NetBattleQueue::SetActionSpace(NetBattleQueue::DefaultActionSpace);
        host.AddPlayer(host.myPlayerID);
        host.AddPlayer(other);
    }
    ~QueueTest() override
    {
        ManagerReplay::Instance().ClearReplayData();
        NetBattleQueue::SetActionSpace(NetBattleQueue::DefaultActionSpace);
        engine::Time::Reset();
    }

    // One frame of the main loop.
    void Frame(double seconds = 1.0 / 60.0)
    {
        // The clock moves first, so Update already sees the new frame and time.
        engine::Time::BeginFrame(seconds);
        queue.Update();
    }
    void Frames(int count, double seconds = 1.0 / 60.0)
    {
        for (int i = 0; i < count; ++i)
            Frame(seconds);
    }

    // A pass built as the scene's send operations build it.
    static std::shared_ptr<FlashBaseRequest> Pass(FightPassType type, std::vector<std::uint8_t> payload = {})
    {
        auto request = NetBattleQueue::MakeFightPassRequest(static_cast<int>(type));
        request->WriteBytes(payload, payload.size());
        return request;
    }

    // A received frame: u16 7, u32 sender, u16 serial, u16 turn, u16 type, payload.
    static std::vector<std::uint8_t> Received(std::uint32_t playerID, std::uint16_t serial, std::uint16_t turn,
                                              FightPassType type, std::vector<std::uint8_t> payload = {})
    {
        return Received(playerID, serial, turn, static_cast<std::uint16_t>(type), std::move(payload));
    }
    // Takes the type as a bare number, so a frame can carry one that FightPassType does not name.
    // The head is 12 bytes, and an empty payload leaves just that.
    static std::vector<std::uint8_t> Received(std::uint32_t playerID, std::uint16_t serial, std::uint16_t turn,
                                              std::uint16_t type, std::vector<std::uint8_t> payload = {})
    {
        std::vector<std::uint8_t> frame = {7, 0};
        // Writes the low byte first: serial 258 (0x0102) in two bytes goes out as 2, 1.
        auto put = [&frame](std::uint64_t value, int bytes) {
            for (int i = 0; i < bytes; ++i)
                frame.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        };
        put(playerID, 4);
        put(serial, 2);
        put(turn, 2);
        put(type, 2);
        frame.insert(frame.end(), payload.begin(), payload.end());
        return frame;
    }

    static constexpr std::uint32_t other = 2002;
    TestBattleHost host;
    TestSender sender;
    TestReceiver receiver;
    testing_support::LogCapture log;
    // Declared last, so it is built after the host, sender and receiver it is given and destroyed
    // before them.
    NetBattleQueue queue{host, sender, receiver.Table()};
};

inline bool HasLineContaining(const std::vector<std::string>& lines, const std::string& text)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&text](const std::string& line) { return line.find(text) != std::string::npos; });
}

} // namespace game::testing
