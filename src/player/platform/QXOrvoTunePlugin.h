#pragma once

#include "core/SingletonBase.h"
#include "player/platform/PlatformServices.h"

#include <string>

namespace game {

// The attribution plug-in: initialises the attribution provider when it
// starts (with the configured advertiser id and conversion key), reports an
// app open each time the application comes back to the foreground, and
// offers one operation per milestone. Every event but "registration" and
// "level_achieved" belongs to the player's global id; those two take the id
// from their caller. It is a persistent component, there from the pre-login
// scene on (which touches it), and steps our attribution layer each frame.
class QXOrvoTunePlugin final : public SingletonBase<QXOrvoTunePlugin> {
public:
    static constexpr const char* PackageName = "com.orvocorp.OGDRAV";
    // The common text after a day count ("days").
    static constexpr int DaysCommonString = 9;

    static void Registration(const std::string& playerGID);
    // "purchase" with the order as reference, then "pay_user" for the player.
    static void Purchase(const std::string& vp_orderID, const std::string& vp_productID, double price,
                         const std::string& currencyCode);
    static void TodayPayUser(const std::string& playerGID, const std::string& vp_orderID, double price,
                             const std::string& currencyCode, const AttributionItem& item);
    static void OnNewPlayerTutorialClear();
    static void OnPlayerLevel10(const std::string& playerGID);
    static void OnInvitedOrvoFriends_10();
    static void OnPlayerBuyGacha(int gashaID, int price, int price_reward_type);
    static void OnPlayerWin_1_game_RankMode();
    static void clear_3adv_stage();
    // Reports nothing: the provider counts no daily quests.
    static void OnDailyQuestClear() {}
    // Our layer has no callbacks to enable; the component is made sure of.
    static void EnableDelegate() { Touch(); }

    // How long ago the account was made, as attribute 2 carries it:
    // "HH:MM:SS" under a day, else the days and the common day text.
    static std::string AccountAgeText();

protected:
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    // Sets the player's global id as the user and reports the record.
    static void TrackForPlayer(const AttributionEvent& event);
    // The record of an event that carries the player's level and account age.
    static AttributionEvent LevelEvent(const char* name);
};

} // namespace game
