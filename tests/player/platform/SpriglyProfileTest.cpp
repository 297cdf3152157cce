// The player's analytics profile: its text from the player data, and its
// road to the publisher's service.
#include "player/platform/SpriglyProfile.h"

#include "design/MonsterDataPacket.h"
#include "player/equip/HeroFixture.h"
#include "player/equip/SingleEquipRune.h"
#include "player/equip/SingleEquipWeapon.h"
#include "player/platform/SpriglyText.h"
#include "player/social/ManagerChest.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "varnel/VarnelTestService.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace game::testing {
namespace {

// Builds the profile from small design tables and hand-made heroes, then reads it back as JSON.
// The constructor provides the one unit whose hit points the hero tests start from, and the static
// helpers make rune rows, bought heroes and lookups in the result.
class SpriglyProfileTest : public HeroTest {
protected:
    SpriglyProfileTest()
    {
        SpriglyText::SetClock([] { return std::time_t{1'767'000'000}; });
        // The skins in the hit point test name unit 900, so its 1000 points are the base value of
        // both heroes there.
        MonsterGameData unit;
        unit.id = 900;
        unit.Hp = 1000;
        Install<MonsterDataPacket>(std::vector<MonsterGameData>{unit});
    }
    ~SpriglyProfileTest() override
    {
        SpriglyText::SetClock(nullptr);
        ManagerChest::Instance().Clear();
        // The design tables are singletons, so they are dropped after every test, including those
        // that never installed runes.
        MonsterDataPacket::ClearInstance();
        RunesDataPacket::ClearInstance();
    }

    // vHp is the flat bonus and pHp the percentage; rarity and cost are the same in every row, so
    // only the bonuses differ.
    static RunesGameData RuneRow(int id, int vHp, int pHp)
    {
        RunesGameData row;
        row.id = id;
        row.Rarity = 1;
        row.Cost = 1;
        row.vHp = vHp;
        row.pHp = pHp;
        row.Name = testing_support::HeldText("Rune");
        return row;
    }
    static SingleHero& Bought(int id, int weaponPages = 1, int runePages = 1)
    {
        // The lookup is dereferenced at once, so LoadHeroes must already have loaded this id.
        SingleHero& hero = *ManagerHero::Instance().GetItem(id);
        hero.isBought = true;
        hero.SetWeaponPageCount(weaponPages);
        // A count of 0 leaves the hero without a rune page, which the hit point test relies on.
        hero.RunePageCount(runePages);
        return hero;
    }
    static nlohmann::json Profile() { return nlohmann::json::parse(SpriglyProfile::Build(3), nullptr, false); }
    // Returns the first entry whose text field equals the id, or null. The pointer refers into the
    // list, so the parsed profile must outlive it. An entry without the field counts as empty
    // text.
    static const nlohmann::json* Entry(const nlohmann::json& list, const char* key, const std::string& id)
    {
        for (const auto& entry : list)
            if (entry.value(key, "") == id)
                return &entry;
        return nullptr;
    }
};

TEST_F(SpriglyProfileTest, APlayerWithNothingSendsEmptyArrays)
{
    LoadHeroes({});
    const std::string text = SpriglyProfile::Build(3);
    // The raw text is searched so that the exact spacing around the empty arrays is checked too.
    EXPECT_NE(text.find(R"(", "L_CHAR": [])"), std::string::npos) << text;
    EXPECT_NE(text.find(R"(, "L_ITEM": [])"), std::string::npos) << text;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(text.rfind(R"({ "L_SVR": "HERO3", "L_MID": ")", 0), 0u);
    EXPECT_FALSE(nlohmann::json::parse(text, nullptr, false).is_discarded()) << text;
    // 5 is the last rank with a word; 6 falls back to its number.
    EXPECT_EQ(SpriglyProfile::getPlayRankName(6), "6");
    EXPECT_EQ(SpriglyProfile::getPlayRankName(5), "MASTER");
}

TEST_F(SpriglyProfileTest, HitPointsAddTheFlatRuneBonusThenTheFactor)
{
    // Both heroes reach the same unit through their skins, so any difference in hit points comes
    // from the runes.
    LoadHeroes({HeroRow(5, 1), HeroRow(7, 2)}, {SkinRow(50, 5, 0, "", 900), SkinRow(70, 7, 0, "", 900)});
    UnlockRuneSlots();
    Install<RunesDataPacket>(std::vector<RunesGameData>{RuneRow(301, 100, 0), RuneRow(302, 0, 10)});
    ManagerRune::Instance().Reload();
    for (int id : {301, 302}) {
        SingleRune owned(id);
        owned.Count = 3;
        ManagerRune::Instance().UpdateRuneItem(owned);
    }
    SingleHero& runed = Bought(5);
    // Equipping is asserted because a refused rune would make the sum below fail for an unrelated
    // reason.
    ASSERT_TRUE(runed.GetRunePage(0)->SetRuneID(-1, 301));
    ASSERT_TRUE(runed.GetRunePage(0)->SetRuneID(-1, 302));
    Bought(7, 1, 0);
    const nlohmann::json profile = Profile();
    ASSERT_FALSE(profile.is_discarded());
    ASSERT_EQ(profile["L_CHAR"].size(), 2u);
    // The flat bonus goes first: 1000 + 100 = 1100, then 10 percent more gives 1210. The other
    // order would give 1200.
    EXPECT_EQ(Entry(profile["L_CHAR"], "L_CID", "5")->at("L_HP"), "1210");
    EXPECT_EQ(Entry(profile["L_CHAR"], "L_CID", "7")->at("L_HP"), "1000") << "no rune page, no bonus";
    const nlohmann::json* rune = Entry(profile["L_ITEM"], "L_IID", "301");
    ASSERT_NE(rune, nullptr);
    EXPECT_EQ(rune->at("L_STAT"), "EQUIP");
    // The holders of an item are an array of numbers, while a character's own L_CID is a string.
    EXPECT_EQ(rune->at("L_CID"), nlohmann::json::array({5}));
}

TEST_F(SpriglyProfileTest, AWeaponOnTwoPagesOfOneHeroListsThatHeroTwice)
{
    LoadHeroes({HeroRow(5, 1), HeroRow(7, 2), HeroRow(9, 3)});
    LoadWeapons({Weapon(101), Weapon(102)});
    Own(101, 3);
    Own(102, 1);
    SingleHero& five = Bought(5, 2);
    // Page 0 holds the weapon twice but adds hero 5 once; page 1 adds it a second time. With hero
    // 7 the list reads "5,5,7", so it has one entry per page, not per copy or per hero.
    five.GetWeaponPage(0)->EquipList = {101, 101};
    five.GetWeaponPage(1)->EquipList = {101};
    Bought(7).GetWeaponPage(0)->EquipList = {101};
    EXPECT_EQ(SpriglyProfile::CheckIsEquip(3, 101), "5,5,7");
    EXPECT_EQ(SpriglyProfile::CheckIsEquip(3, 102), "");
    // Id 101 is equipped as a weapon, yet with type 24 the answer is empty: the type is checked
    // before the id means anything.
    EXPECT_EQ(SpriglyProfile::CheckIsEquip(24, 101), "") << "only weapons, runes, skins and spells are held";
    const nlohmann::json profile = Profile();
    const nlohmann::json* held = Entry(profile["L_ITEM"], "L_IID", "101");
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->at("L_STAT"), "EQUIP");
    EXPECT_EQ(held->at("L_CAT"), "ITEM");
    EXPECT_EQ(held->at("L_CNT"), "3");
    // The comma-separated text becomes a number array, and the repeated hero is kept.
    EXPECT_EQ(held->at("L_CID"), nlohmann::json::array({5, 5, 7}));
    EXPECT_EQ(Entry(profile["L_ITEM"], "L_IID", "102")->at("L_STAT"), "OWN");
}

TEST_F(SpriglyProfileTest, ChestKindsAreCountedOncePerListWithTheEmptyKind)
{
    LoadHeroes({});
    ManagerChest& chests = ManagerChest::Instance();
    // The empty slot gets no entry of its own, so kinds 3 and 5 give two entries. Both carry a
    // count of 3, the number of different kinds 3, 0 and 5, although kind 3 fills two slots and
    // kind 5 one.
    const std::uint8_t types[] = {3, 0, 3, 5};
    for (std::size_t slot = 0; slot < 4; ++slot)
        chests.ChestArray[slot].ChestType = types[slot];
    const nlohmann::json profile = Profile();
    ASSERT_EQ(profile["L_ITEM"].size(), 2u);
    for (const auto& [entry, type] : {std::pair{profile["L_ITEM"][0], "3"}, std::pair{profile["L_ITEM"][1], "5"}}) {
        EXPECT_EQ(entry["L_IID"], type);
        EXPECT_EQ(entry["L_STAT"], "OWN");
        EXPECT_EQ(entry["L_CNT"], "3");
        EXPECT_EQ(entry["L_CID"], nlohmann::json::array());
    }
}

TEST_F(SpriglyProfileTest, TheProfileGoesOnlyThroughTheServiceAndSaysWhetherItIsTheFirst)
{
    LoadHeroes({});
    // Both flags are static, so the test sets its starting state instead of relying on what ran
    // before.
    QXOrvoGamePlugin::isNeedSendUserInfo = true;
    QXOrvoGamePlugin::isUserInfoUpdate = false;
    // Without the SDK the request flag stays set, which lets a later call try again.
    SpriglyProfile::spriglySendProfile(3);
    EXPECT_TRUE(QXOrvoGamePlugin::isNeedSendUserInfo) << "no SDK: nothing built or sent, asked again";

    varnel_testing::ResetLayer();
    varnel_testing::PublisherService service;
    ASSERT_TRUE(service.started);
    bool ready = false;
    // Initialisation answers through its callback, so the wait below must see ready before a
    // profile is sent.
    varnel::VarnelSDK::getInstance()->initialize(varnel::VarnelConfiguration("OGDRAV"),
                                                 [&](bool, const varnel::NotificationPayload*, const varnel::Error*) {
                                                     ready = true;
                                                 });
    ASSERT_TRUE(varnel_testing::RunUntil([&] { return ready; }));
    SpriglyProfile::spriglySendProfile(3);
    EXPECT_FALSE(QXOrvoGamePlugin::isNeedSendUserInfo);
    EXPECT_TRUE(QXOrvoGamePlugin::isUserInfoUpdate);
    // The request flag is already cleared, yet this profile goes out as well: the send itself does
    // not check the flag, so its caller has to.
    SpriglyProfile::spriglySendProfile(4);
    // Sending is asynchronous; the service's record is read only after the channel has nothing
    // pending.
    ASSERT_TRUE(varnel_testing::RunUntil([] { return varnel::ServiceChannel::Pending() == 0; }));
    std::vector<nlohmann::json> profiles;
    // The service records every analytics event, so the profiles are picked out by kind.
    for (const auto& event : service.With([](devserver::DevPublisherLogic& l) { return l.Analytics(); }))
        if (event.kind == "profile")
            profiles.push_back(event.event);
    ASSERT_EQ(profiles.size(), 2u);
    // The event carries the flag as it was before the send: false for the first profile, true for
    // the second.
    EXPECT_EQ(profiles[0]["updated"], false);
    EXPECT_EQ(profiles[1]["updated"], true);
    // The profile travels as a string inside the event, so it needs a second parse.
    EXPECT_EQ(nlohmann::json::parse(profiles[1]["text"].get<std::string>())["L_SVR"], "HERO4");
    // The flags and the SDK layer go back to their starting state, so later tests again find no
    // initialised SDK.
    QXOrvoGamePlugin::isNeedSendUserInfo = true;
    QXOrvoGamePlugin::isUserInfoUpdate = false;
    varnel_testing::ResetLayer();
}

} // namespace
} // namespace game::testing
