/*
 * Extends the panel world so that message-box tests run with loaded design data, the panel
 * services and a player whose numbers can be set. The data is loaded once per suite; each test
 * then installs the services and the player in its constructor and removes the player in its
 * destructor. Tests request boxes through Global(), step frames with the RunUntil helpers until
 * the panel reaches the wanted state, and answer with Click.
 */
#pragma once

#include "PanelTestWorld.h"

#include "design/DesignAssetSource.h"
#include "support/DesignSource.h"
#include "design/GameData.h"
#include "design/GameDataInternal.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UILabel.h"
#include "support/TestSupport.h"
#include "panels/MsgboxPlayerData.h"
#include "panels/PanelMsgbox.h"
#include "panels/PanelSceneServices.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace panel_testing {

// A player whose numbers the test sets.
class FakePlayer final : public game::MsgboxPlayerData {
public:
    // The defaults allow a refill: energy 5 of 30 and 1000 diamonds. A test changes only the
    // numbers its case depends on.
    int energy = 5, maxEnergy = 30, buyCount = 0, diamonds = 1000, level = 1;
    std::int64_t exp = 0, expBottom = 0, expTop = 100;
    std::optional<InvitedPlayer> invited;
    std::vector<std::pair<std::string, std::string>> orvoFriends;

    int Energy() const override { return energy; }
    int MaxEnergy() const override { return maxEnergy; }
    int BuyEnergyCount() const override { return buyCount; }
    int Diamonds() const override { return diamonds; }
    int Level() const override { return level; }
    std::int64_t Exp() const override { return exp; }
    std::int64_t ExpBottom() const override { return expBottom; }
    std::int64_t ExpTop() const override { return expTop; }
    std::optional<InvitedPlayer> InvitePlayer() const override { return invited; }
    // Returns the first entry with this key. An unknown key gives nullopt, which differs from a
    // friend whose name is empty.
    std::optional<std::string> OrvoFriendName(const std::string& key) const override {
        for (const auto& [friendKey, name] : orvoFriends)
            if (friendKey == key) return name;
        return std::nullopt;
    }
};

// The panel world with the sample design data, the message-box queue of the
// panel services and a player the test sets.
class MsgboxTestWorld : public PanelTestWorld {
protected:
    // Runs once for the suite, so its tests share the loaded data and must leave it unchanged.
    static void SetUpTestSuite() {
        testing_support::installBuiltResources();
        game::GameDataInternal::Instance().LoadDesignDataFromAsset("en");
        game::GameData::Instance().LoadDesignDataFromBundle("en");
    }
    static void TearDownTestSuite() { game::DesignAssetSource::SetCurrent(nullptr); }

    // The base has already built `root`, and the member initialiser has built the player, so both
    // are ready to be installed.
    MsgboxTestWorld() {
        services = game::PanelSceneServices::Install(root);
        game::MsgboxPlayerData::Install(player);
    }
    // The installed player is global state; taking it out keeps a later test from reading this
    // one's numbers.
    ~MsgboxTestWorld() override { game::MsgboxPlayerData::Install(nullptr); }

    game::ISceneGlobal& Global() { return game::SceneServices::Global(); }
    // The waiting helpers below treat null as a box that is not there yet, so code that follows
    // the pointer should wait first.
    static game::PanelMsgbox* Box() {
        return game::PanelManager::Instance()->GetPanel<game::PanelMsgbox>(game::PanelMsgbox::PanelName);
    }
    // Steps frames until the box waits for the player; false after `limit`.
    bool RunUntilAsking(int limit = 60) {
        for (int i = 0; i < limit; ++i) {
            if (Box() && Box()->IsWaitingForAnswer()) return true;
            Run(1);
        }
        // One more look after the last step, so a box that starts waiting in the final frame still
        // counts.
        return Box() && Box()->IsWaitingForAnswer();
    }
    // Tests the condition before each step, so one that already holds costs no frames; at most
    // `limit` frames run.
    bool RunUntil(const std::function<bool()>& condition, int limit = 120) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Run(1);
        }
        return condition();
    }
    static void Click(const engine::Ref<engine::GameObject>& object) {
        // A failed assertion leaves only this helper. The calling test goes on and fails later at
        // its own checks.
        ASSERT_TRUE(object);
        engine::UICamera::Notify(object.Get(), [](engine::UIEventHandler& handler) { handler.OnClick(); });
    }
    // Gives an empty string for a missing button, a button without a label and an empty label
    // alike, so it cannot tell them apart.
    static std::string Caption(const engine::Ref<engine::GameObject>& button) {
        const auto* label = button ? button->GetComponentInChildren<engine::UILabel>(true) : nullptr;
        return label ? label->Text() : std::string();
    }
    static std::string Msgbox(int n) { return game::GameData::GetUIString(game::PanelUiDefine::PANEL_MSGBOX, n); }

    std::shared_ptr<game::PanelSceneServices> services;
    std::shared_ptr<FakePlayer> player = std::make_shared<FakePlayer>();
};

} // namespace panel_testing
