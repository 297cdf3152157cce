/*
 * Builds attribution events from the player's state and passes them to the attribution service in
 * use. Each event is preceded by SetUserId, since the service ties events to the user last set;
 * TrackForPlayer does this for the current player, while methods given a player id set it
 * themselves. LevelEvent prepares the fields shared by the events that report level and account
 * age. Start hands over the settings, Update drives the default client, and a resume is measured
 * as a session.
 */
#include "player/platform/QXOrvoTunePlugin.h"

#include "core/Log.h"
#include "core/QXTimeCost.h"
#include "design/GameData.h"
#include "player/platform/AttributionClient.h"
#include "player/profile/PlayerGlobal.h"

#include <algorithm>
#include <limits>
#include <string>

namespace game {

namespace {

std::string PlayerGIDText()
{
    // Without player data the id is "0"; asking IsTouched first keeps a report from calling
    // Instance() in that case.
    return PlayerGlobal::IsTouched() ? std::to_string(PlayerGlobal::Instance()->nPlayerGID()) : std::string("0");
}

int PlayerLevel() { return PlayerGlobal::IsTouched() ? PlayerGlobal::Instance()->level() : 0; }

} // namespace

void QXOrvoTunePlugin::Start()
{
    AttributionClient::ApplyResource();
    // Read after ApplyResource, so that Initialize gets the settings as they stand after it.
    const AttributionClient::Settings& settings = AttributionClient::Configured();
    PlatformServices::Attribution().Initialize(settings.advertiserId, settings.conversionKey, PackageName);
}

// Steps the default client even when another attribution service is installed.
void QXOrvoTunePlugin::Update() { AttributionClient::Shared()->Step(); }

void QXOrvoTunePlugin::OnApplicationPause(bool paused)
{
    if (!paused)
        PlatformServices::Attribution().MeasureSession();
}

std::string QXOrvoTunePlugin::AccountAgeText()
{
    const std::int64_t seconds = PlayerGlobal::IsTouched() ? PlayerGlobal::Instance()->GetTimeSinceCreate() : 0;
    // A negative age counts as 0, and the upper bound caps the day count below at 24855.
    const std::int64_t bounded = std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<int>::max());
    constexpr std::int64_t SecondsPerDay = 24 * 60 * 60;
    if (bounded < SecondsPerDay)
        return QXTimeCost::GetTimeString(static_cast<int>(bounded), 1);
    // Whole days, rounded down: 90000 seconds give 1, followed by the text for days.
    return std::to_string(bounded / SecondsPerDay) + GameData::GetCommonString(DaysCommonString);
}

void QXOrvoTunePlugin::TrackForPlayer(const AttributionEvent& event)
{
    IPlatformAttribution& attribution = PlatformServices::Attribution();
    attribution.SetUserId(PlayerGIDText());
    attribution.Track(event);
}

AttributionEvent QXOrvoTunePlugin::LevelEvent(const char* name)
{
    AttributionEvent event;
    event.name = name;
    event.level = PlayerLevel();
    event.attribute2 = AccountAgeText();
    return event;
}

void QXOrvoTunePlugin::Registration(const std::string& playerGID)
{
    if (playerGID.empty()) {
        Log::Warn("Params is NULL!");
        return;
    }
    IPlatformAttribution& attribution = PlatformServices::Attribution();
    attribution.SetUserId(playerGID);
    attribution.TrackName("registration");
}

void QXOrvoTunePlugin::Purchase(const std::string& vp_orderID, const std::string& vp_productID, double price,
                                const std::string& currencyCode)
{
    const AttributionItem item{vp_productID, price, 1};
    AttributionEvent event;
    event.name = "purchase";
    event.revenue = price;
    event.currencyCode = currencyCode;
    event.advertiserRefId = vp_orderID;
    event.items = {item};
    TrackForPlayer(event);
    // One purchase makes two events, both with the price as revenue: "purchase" with the order id,
    // then "pay_user" without it.
    TodayPayUser(PlayerGIDText(), vp_orderID, price, currencyCode, item);
}

void QXOrvoTunePlugin::TodayPayUser(const std::string& playerGID, const std::string& vp_orderID, double price,
                                    const std::string& currencyCode, const AttributionItem& item)
{
    // The order is the purchase's: the paying user's event carries none.
    (void)vp_orderID;
    AttributionEvent event;
    event.name = "pay_user";
    event.revenue = price;
    event.currencyCode = currencyCode;
    event.items = {item};
    IPlatformAttribution& attribution = PlatformServices::Attribution();
    attribution.SetUserId(playerGID);
    attribution.Track(event);
}

void QXOrvoTunePlugin::OnNewPlayerTutorialClear()
{
    AttributionEvent event;
    event.name = "tutorial_complete";
    // The level is left without a value here, so it is not reported.
    event.attribute2 = AccountAgeText();
    TrackForPlayer(event);
}

void QXOrvoTunePlugin::OnPlayerLevel10(const std::string& playerGID)
{
    AttributionEvent event;
    event.name = "level_achieved";
    // Fixed at 10 and not read from the player; the id, too, comes from the caller.
    event.level = 10;
    event.attribute2 = AccountAgeText();
    IPlatformAttribution& attribution = PlatformServices::Attribution();
    attribution.SetUserId(playerGID);
    attribution.Track(event);
}

void QXOrvoTunePlugin::OnInvitedOrvoFriends_10() { TrackForPlayer(LevelEvent("invite")); }

void QXOrvoTunePlugin::OnPlayerBuyGacha(int gashaID, int price, int price_reward_type)
{
    AttributionEvent event = LevelEvent("gacha_coin");
    event.contentId = std::to_string(gashaID);
    // No currency code goes with this price; attribute1 carries the price's reward type.
    event.revenue = price;
    event.attribute1 = std::to_string(price_reward_type);
    TrackForPlayer(event);
}

void QXOrvoTunePlugin::OnPlayerWin_1_game_RankMode() { TrackForPlayer(LevelEvent("win_1rank")); }

void QXOrvoTunePlugin::clear_3adv_stage() { TrackForPlayer(LevelEvent("clear_3adv")); }

} // namespace game
