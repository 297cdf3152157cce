/*
 * Feeds server messages to a real NetReceiverGlobal and lets a test look at what came of them.
 * Bytes come from the Message builder or from a fixture file, and Send passes them to the receiver
 * in a direct call, so effects can be checked on the next line. What the handlers ask of the
 * scenes lands in fakes, which record it in public fields; what they store goes to the game's own
 * managers. ReceiverTest installs the fakes before it creates the receiver and removes them only
 * after the receiver is gone. Managers it does not reset are left to the derived fixtures.
 */
#pragma once

#include "devserver/DevMessageFile.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "net/FlashResponseBase.h"
#include "receiver/NetReceiverGlobal.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/SceneGlobalLogin.h"
#include "scenes/SceneServices.h"
#include "support/LogCapture.h"
#include "support/TestSupport.h"
#include "panels/PanelBase.h"
#include "panels/PanelManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game::testing {

using Bytes = std::vector<std::uint8_t>;

// A server message built field by field, little-endian, id first.
class Message {
public:
    // The id is the first two bytes, so Message(83) starts with 53 00 in hex.
    explicit Message(std::uint16_t id) { u16(id); }
    Message& u8(std::uint8_t v) { return Raw(&v, 1); }
    Message& u16(std::uint16_t v) { return Raw(&v, 2); }
    Message& i32(std::int32_t v) { return Raw(&v, 4); }
    Message& u32(std::uint32_t v) { return Raw(&v, 4); }
    Message& i64(std::int64_t v) { return Raw(&v, 8); }
    Message& u64(std::uint64_t v) { return Raw(&v, 8); }
    Message& text(const std::string& s) { return Raw(s.data(), s.size()); }
    // A length in two bytes, then the characters with no terminator: "Ann" becomes 03 00 41 6E 6E.
    // The text must stay below 65536 bytes for the length to fit.
    Message& str(const std::string& s) { return u16(static_cast<std::uint16_t>(s.size())).text(s); }
    // A keyed record list's head: the module word and the count.
    Message& records(std::int32_t count) { return i32(0).i32(count); }
    Message& record(std::int32_t key, std::uint8_t flag = 0) { return i32(key).u8(flag); }
    Bytes bytes() const { return bytes_; }

private:
    // Copies the value as it lies in memory, so the byte order is that of the host. Fields are
    // packed without padding: after the id, records(1) writes at offsets 2 and 6 and leaves 10
    // bytes.
    Message& Raw(const void* p, std::size_t n)
    {
        // An empty string gets here with n 0 and adds nothing after its length.
        if (n == 0) return *this;
        const std::size_t at = bytes_.size();
        bytes_.resize(at + n);
        // The pointer is taken after resize, which may move the buffer.
        std::memcpy(bytes_.data() + at, p, n);
        return *this;
    }
    Bytes bytes_;
};

// What the handlers asked of the global scene.
class FakeSceneGlobalLogin final : public ISceneGlobalLogin {
public:
    eLoginState LoginState() const override { return state; }
    void SetLoginState(eLoginState s) override { state = s; }
    void SetLoginServer(const std::string& address, int port) override { server = address + ":" + std::to_string(port); }
    float lastPingStamp() const override { return pingStamp; }
    void lastPingStamp(float s) override { pingStamp = s; }
    int lastPingTime() const override { return pingTime; }
    void lastPingTime(int ms) override { pingTime = ms; }
    std::int64_t serverTimeAdjustment() const override { return serverTime; }
    void serverTimeAdjustment(std::int64_t ticks) override { serverTime = ticks; }
    std::string GetLoginErrorMsg(int ack) const override { return "login error " + std::to_string(ack); }
    void ShowServernGameNote(int ack) override { notes.push_back(ack); }
    void ShowServernWarning(int ack) override { warnings.push_back(ack); }

    eLoginState state = eLoginState::Title;
    std::string server;
    float pingStamp = 0;
    // Starts at -1, so a recorded ping of 0 ms differs from none recorded.
    int pingTime = -1;
    std::int64_t serverTime = 0;
    std::vector<int> notes;
    std::vector<int> warnings;
};

class FakeGameServices final : public IGameServices {
public:
    // An absent reason is stored too, so the size of the list is the number of calls.
    void SwitchLogin(std::optional<LoginReason> reason) override { logins.push_back(reason); }
    void StartCrashReporting() override {}
    void ShowNoticeBoard(const std::string&) override {}
    void PlayBgm(const std::string&) override {}
    void StartTestBattle() override {}

    std::vector<std::optional<LoginReason>> logins;
};

// The boxes queued, answered at once.
class FakeSceneGlobal final : public ISceneGlobal {
public:
    void DoSetColliderEnable(bool) override {}
    ILoadingBehavior* DoShowTransitionsPanel(const std::string&) override { return nullptr; }
    // The request is only stored, so a test that needs an answer has to act on the stored box
    // itself.
    void RequestMsgbox(const MsgboxPtr& request) override { boxes.push_back(request); }
    void ShowMissionNote(const MissionNoteParam& note) override { missionNotes.push_back(note); }

    std::vector<MsgboxPtr> boxes;
    std::vector<MissionNoteParam> missionNotes;
};

// A screen that only takes being shown and marked dirty.
class PlainPanel final : public PanelBase {
protected:
    void OnPanelAwake() override {}
    void OnPanelStart() override {}
    void OnPanelEnable() override {}
    void OnPanelDisable() override {}
    void OnPanelDestroy() override {}
};

// A loaded screen of that name, shown unless `shown` is false.
inline PanelBase* OpenPanel(const std::string& name, bool shown = true)
{
    // The same name goes to the object and to PanelManager. A hidden screen is registered as well,
    // so a test can tell loaded but not shown from not loaded.
    auto* panel = engine::GameObject::Create(name)->AddComponent<PlainPanel>();
    PanelManager::Instance()->AddPanel(name, panel);
    panel->GetGameObject().SetActive(shown);
    return panel;
}

// A headless engine on a stepped clock, a fresh player and receiver, and
// fakes in place of the global scene.
class ReceiverTest : public ::testing::Test {
protected:
    // The engine and the fakes are members with initializers, so they exist before this body runs.
    // The receiver comes last, when clock, player and services are in place.
    ReceiverTest()
    {
        engine::Time::Reset();
        PlayerGlobal::Untouch();
        SceneGlobalLogin::Install(login);
        SceneServices::InstallGame(game);
        SceneServices::InstallGlobal(global);
        receiver = NetReceiverGlobal::Create();
    }
    ~ReceiverTest() override
    {
        // The receiver goes first, while the services it may call are still installed.
        receiver.reset();
        PlayerGlobal::Untouch();
        SceneGlobalLogin::Install(nullptr);
        SceneServices::InstallGame(nullptr);
        SceneServices::InstallGlobal(nullptr);
        // One last frame with no time passed, run while the engine member is still alive.
        engine.Frame(0.0);
    }

    void Send(const Bytes& bytes)
    {
        // The message lives only for this call, so nothing may hold on to it or to its pointer
        // afterwards.
        FlashResponseBase message(bytes);
        receiver->OnSvrNetEvent(message.prt(), message);
    }
    void Send(const Message& message) { Send(message.bytes()); }
    // The messages of a fixture in tests/data/messages/.
    static std::vector<Bytes> Fixture(const std::string& name)
    {
        const auto file = devserver::DevMessageFile::Load((testing_support::testDataDir() / "messages" / name).string());
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. A failed load marks the test as failed but carries on, so callers that index the
        // result check its size first.
        EXPECT_EQ(file.error, "");
        return file.messages;
    }
    void SendFixture(const std::string& name)
    {
        for (const Bytes& bytes : Fixture(name)) Send(bytes);
    }
    PlayerGlobal& Player() { return *PlayerGlobal::Instance(); }

    // Declared first and so destroyed last, after the receiver and the fakes.
    engine::Engine engine;
    std::shared_ptr<FakeSceneGlobalLogin> login = std::make_shared<FakeSceneGlobalLogin>();
    std::shared_ptr<FakeGameServices> game = std::make_shared<FakeGameServices>();
    std::shared_ptr<FakeSceneGlobal> global = std::make_shared<FakeSceneGlobal>();
    std::unique_ptr<NetReceiverGlobal> receiver;
};

} // namespace game::testing
