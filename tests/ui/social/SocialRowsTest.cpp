// The rank number, the ranking row and the player row: what each fill shows
// for the records the lists hand them.
#include "SocialTestWorld.h"

#include "ui/items/HeroHandler.h"
#include "support/DesignSource.h"

#include "engine/ui/TextMarkup.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "player/platform/ManagerOrvoGame.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/SceneGlobal.h"
#include "panels/EquipmentWidgets.h"
#include "panels/IFriendRow.h"
#include "ui/social/FriendHandler.h"
#include "ui/social/RankHandler.h"
#include "ui/social/RankNum.h"
#include "ui/social/SocialRows.h"

#include <optional>

namespace {

using namespace social_testing;
using game::FriendHandler;
using game::PanelUiDefine;
using game::RankNum;

// One visible digit: the sprite drawn and where it stands. A hidden digit has no Digit at all;
// Shown() and the case tables hold nullopt for it.
struct Digit {
    std::string sprite;
    glm::vec3 position;
};

// The rows draw sprites of the built art.
class BuiltArt : public ::testing::Environment {
public:
    // GoogleTest calls this before the first test starts, so the sprites the tests compare by
    // name, place and width can be looked up from the first fill on.
    void SetUp() override { testing_support::installBuiltResources(); }
};
// The initializer at namespace scope registers the environment before main runs the tests.
// GoogleTest takes ownership of the pointer, so it must not be deleted here; the variable exists
// just to make the call happen.
const auto* const builtArt = ::testing::AddGlobalTestEnvironment(new BuiltArt);

class RankNumTest : public ::testing::Test {
protected:
    // spRank is filled in the order ones, tens, hundreds, so index i is the digit of 10 to the
    // power i, the order SetInfo is tested against. The start position 100, 100 matches no
    // expected place: a digit that SetInfo shows without moving fails the position check.
    RankNumTest()
    {
        engine::GameObject* object = engine::GameObject::Create("Rank");
        number = object->AddComponent<RankNum>();
        for (const char* name : {"ones", "tens", "hundreds"}) {
            auto* sprite = ChildWith<engine::UISprite>(object, name);
            sprite->GetTransform().SetLocalPosition({100, 100, 0});
            number->spRank.emplace_back(sprite);
        }
    }
    // Takes 0 to 2 only; the index is not checked against the size of spRank.
    engine::UISprite& Sprite(int i) { return *number->spRank[static_cast<std::size_t>(i)].Get(); }
    // The digits shown, ones first, with their places; none for a hidden digit.
    std::vector<std::optional<Digit>> Shown()
    {
        // The result has three entries whatever is hidden, so an index means the same digit here
        // as in spRank and in the tables.
        std::vector<std::optional<Digit>> shown;
        for (int i = 0; i < 3; ++i) {
            engine::UISprite& sprite = Sprite(i);
            if (sprite.GetGameObject().ActiveSelf())
                shown.push_back(Digit{sprite.SpriteName(), sprite.GetTransform().LocalPosition()});
            else
                shown.push_back(std::nullopt);
        }
        return shown;
    }

    // Declared ahead of the row pointer and built before the constructor body, so the engine is
    // there when the game objects are created. The pointer below does not own the component.
    engine::Engine engine;
    RankNum* number = nullptr;
};

// The places depend on how many digits are shown. A single digit stands at x -11; with a second
// digit the ones move to x 6 and the tens stand at -35, so 10 is rank_0 at 6 and rank_1 at -35. A
// lone 1 takes its own sprite, rank_1S, at y 0, while a lone 7 uses the ordinary one at y -10. 999
// is the last rank drawn; 0, negatives and 1000 show nothing.
TEST_F(RankNumTest, RanksAreDrawnDigitByDigitInTheirPlacesAndRanksOutOfReachHideEveryDigit)
{
    struct Case {
        int rank;
        std::vector<std::optional<Digit>> shown;
    };
    const std::vector<Case> cases = {
        {1, {Digit{"rank_1S", {-11, 0, 0}}, std::nullopt, std::nullopt}},
        {7, {Digit{"rank_7", {-11, -10, 0}}, std::nullopt, std::nullopt}},
        {10, {Digit{"rank_0", {6, -10, 0}}, Digit{"rank_1", {-35, -10, 0}}, std::nullopt}},
        {999, {Digit{"rank_9", {6, -10, 0}}, Digit{"rank_9", {-35, -10, 0}}, Digit{"rank_9", {-75, -10, 0}}}},
        {0, {std::nullopt, std::nullopt, std::nullopt}},
        {-4, {std::nullopt, std::nullopt, std::nullopt}},
        {1000, {std::nullopt, std::nullopt, std::nullopt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        // The cases share one RankNum. Switching the digits on first means that a digit expected
        // to be hidden was hidden by this SetInfo and not by an earlier case.
        number->SetSpRankActive(true);
        number->SetInfo(c.rank);
        const auto shown = Shown();
        for (std::size_t i = 0; i < 3; ++i) {
            // Visibility is asserted before the contents are read: once both sides agree, the one
            // check of shown[i] below also guards the access to c.shown[i].
            ASSERT_EQ(shown[i].has_value(), c.shown[i].has_value()) << "digit " << i;
            if (!shown[i])
                continue;
            EXPECT_EQ(shown[i]->sprite, c.shown[i]->sprite) << "digit " << i;
            EXPECT_EQ(shown[i]->position, c.shown[i]->position) << "digit " << i;
        }
    }
}

TEST_F(RankNumTest, AShortRankAfterALongOneHidesTheTensAndMovesTheOnesBack)
{
    // No reset stands between the two fills. 12 shows two digits and puts the ones at x 6, so 3
    // has to hide the tens and bring the ones back to -11 by itself.
    number->SetInfo(12);
    number->SetInfo(3);
    const auto shown = Shown();
    ASSERT_TRUE(shown[0]);
    EXPECT_EQ(shown[0]->sprite, "rank_3S");
    EXPECT_EQ(shown[0]->position, glm::vec3(-11, 0, 0));
    EXPECT_FALSE(shown[1]);
    EXPECT_FALSE(shown[2]);
    // This number comes from the built art: a rank_3S image of another width changes it.
    EXPECT_EQ(Sprite(0).Width(), 32) << "sized to its image";
}

// The number shown is the past place minus the present one, so a smaller place is a rise: 5 to 3
// gives 2 with the up arrow, 3 to 5 gives -2 with the down arrow. A past place of 0 or an
// unchanged place hides both label and arrow.
TEST(RankHandlerTest, TheChangeOfPositionShowsItsSignedNumberInTheRiseOrFallColourWithItsArrow)
{
    engine::Engine engine;
    engine::GameObject* object = engine::GameObject::Create("row");
    // Only the label and the arrow are assigned, so SetInfo also has to get through with nothing
    // else set on the row.
    auto* row = object->AddComponent<game::RankHandler>();
    row->lbRankChange = ChildWith<engine::UILabel>(object, "change");
    row->spArrow = ChildWith<engine::UISprite>(object, "arrow");
    struct Case {
        int past, now;
        bool shown;
        std::string text;
        engine::Color colour;
        std::string arrow;
    };
    const std::vector<Case> cases = {
        {5, 3, true, "2", {0, 0.545f, 1, 1}, "guild_rankUp"},
        {3, 5, true, "-2", {0.851f, 0.184f, 0.184f, 1}, "guild_rankDown"},
        {0, 5, false, "", {}, ""},
        {4, 4, false, "", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.past) + " to " + std::to_string(c.now));
        auto player = Player(7, "Ann");
        player->nRankPast = c.past;
        player->nRankNum = c.now;
        row->SetInfo(player, game::ManagerRank::RankType::TopRank1v1);
        EXPECT_EQ(row->lbRankChange->GetGameObject().ActiveSelf(), c.shown);
        EXPECT_EQ(row->spArrow->GetGameObject().ActiveSelf(), c.shown);
        // A hidden label and arrow may keep what the last case wrote, since one row serves the
        // whole table; their contents are not compared.
        if (!c.shown)
            continue;
        EXPECT_EQ(row->lbRankChange->Text(), c.text);
        EXPECT_EQ(row->lbRankChange->GetColor(), c.colour);
        EXPECT_EQ(row->spArrow->SpriteName(), c.arrow);
    }
    EXPECT_EQ(row->GetPlayerID(), 7u);
}

// A friend row with every part a template can give it.
class FriendRowTest : public ::testing::Test {
protected:
    // Builds the row by hand instead of from a template. The strings are the captions and hints
    // the tests expect, keyed by section and number, so a changed number in the row shows up as a
    // missing text.
    FriendRowTest()
        : strings({Text(PanelUiDefine::PANEL_FRIEND, 9, "Delete"), Text(PanelUiDefine::PANEL_FRIEND, 11, "Refuse"),
                   Text(PanelUiDefine::PANEL_FRIEND, 24, "Battle"), Text(PanelUiDefine::PANEL_FRIEND, 29, "Watch"),
                   Text(PanelUiDefine::COMMON, 54, "Busy")})
    {
        // Makes 1 the player's own id. The tests use 42 and 43 for other players and 1 for the own
        // row, which gets its own background.
        game::PlayerGlobal::Instance()->playerID(1);
        engine::GameObject* object = engine::GameObject::Create("row");
        row = object->AddComponent<FriendHandler>();
        row->btnSelf = object;
        row->PlayerName = ChildWith<engine::UILabel>(object, "PlayerName");
        row->GuildName = ChildWith<engine::UILabel>(object, "GuildName");
        row->PlayerMsg = ChildWith<engine::UILabel>(object, "PlayerMsg");
        // The label and the HeroHandler sit on the same object, so the colour of the name can be
        // read through playerIcon->Name.
        auto* icon = Child(object, "playerIcon");
        auto* iconName = icon->AddComponent<engine::UILabel>();
        row->playerIcon = icon->AddComponent<game::HeroHandler>();
        row->playerIcon->Name = iconName;
        // The button needs both components: the tests read its normal and pressed sprites from the
        // UIButton, while the picture on it is the separate child spFunction. Its caption
        // lbFunction hangs on the row and not on the button, so its visibility is checked on its
        // own.
        row->btnFunction = Child(object, "btnFunction");
        row->btnFunction->AddComponent<engine::UISprite>();
        row->btnFunction->AddComponent<engine::UIButton>();
        row->spFunction = ChildWith<engine::UISprite>(row->btnFunction.Get(), "spFunction");
        row->lbFunction = ChildWith<engine::UILabel>(object, "lbFunction");
        row->lbFunctionHint = ChildWith<engine::UILabel>(object, "lbFunctionHint");
        // Walks the addresses of the three members, so the assignment fills the row's own
        // references. Each button also gets a child label, which CaptionOf reads later.
        for (auto* button : {&row->btnAgree, &row->btnDelete, &row->btnInvite}) {
            *button = Child(object, "button");
            Caption(button->Get());
        }
        row->gridBtn = object->AddComponent<engine::UIGrid>();
        row->backGround = ChildWith<engine::UISprite>(object, "backGround");
        row->Rank = ChildWith<RankNum>(object, "Rank");
        row->gpOrvoInfo = Child(object, "gpOrvoInfo");
        row->lbOrvoFriendName = ChildWith<engine::UILabel>(row->gpOrvoInfo.Get(), "name");
        row->lbOrvoInviteReward = ChildWith<engine::UILabel>(row->gpOrvoInfo.Get(), "reward");
        row->lbMasterCount = ChildWith<engine::UILabel>(object, "lbMasterCount");
    }
    // The sign-in type and the invitation count live outside the row and would outlast it. Without
    // this, a test after the platform friend one would start signed in to the platform.
    ~FriendRowTest() override
    {
        game::SceneGlobal::LoginType = game::SceneGlobal::eLoginType::NONE;
        game::ManagerOrvoGame::Instance().nOrvoInviteCount(0);
    }

    // Both overloads read the object's own active flag. A label that is active but disabled still
    // counts as shown, which is why the message label has a separate Enabled() check.
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object->ActiveSelf(); }
    template <class T>
    static bool Shown(const engine::Ref<T>& part)
    {
        return part->GetGameObject().ActiveSelf();
    }
    std::string CaptionOf(const engine::Ref<engine::GameObject>& button)
    {
        return button->GetComponentInChildren<engine::UILabel>(true)->Text();
    }

    engine::Engine engine;
    UiStrings strings;
    FriendHandler* row = nullptr;
};

// One row takes six records in turn. State 0 offers Battle if the config is 4 and nothing if it is
// 0; state 9 offers Watch even with config 0, except on map 51. The own record is told by state
// 100, as the id stays 42 throughout. A map server of 0 removes the button and greys the name.
TEST_F(FriendRowTest, AFriendsFunctionButtonFollowsConnectionStateMapAndInvitationSetting)
{
    struct Case {
        std::string what;
        int mapServer;
        std::uint32_t state;
        int map;
        std::uint32_t config;
        bool button;
        std::string sprite, pressed, caption;
        bool grey;
    };
    const std::vector<Case> cases = {
        {"connected, idle, takes invitations", 3, 0, 1, 4, true, "friend_pvp_0", "friend_pvp_1", "Battle", false},
        {"connected, idle, takes none", 3, 0, 1, 0, false, "", "", "", false},
        {"busy on the quiet map", 3, 9, 51, 4, false, "", "", "", false},
        {"busy elsewhere", 3, 9, 7, 0, true, "friend_watch_0", "friend_watch_1", "Watch", false},
        {"the player's own record", 3, 100, 7, 4, false, "", "", "", false},
        {"not connected", 0, 0, 1, 4, false, "", "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto player = Player(42, "Bo");
        player->nMapSvrID = c.mapServer;
        player->dwPlayerState = c.state;
        player->nMapID = c.map;
        player->dwPlayerConfig = c.config;
        row->SetInfo(player);
        row->SetOffline();
        row->SetInviteState(4, "hint");
        EXPECT_EQ(Shown(row->btnFunction), c.button);
        // Player() gives relation 2 by default, for which SetInvite in the next test shows Delete.
        // This row goes through SetInviteState instead, and the three request buttons stay hidden.
        EXPECT_FALSE(Shown(row->btnDelete));
        EXPECT_FALSE(Shown(row->btnAgree));
        EXPECT_FALSE(Shown(row->btnInvite));
        EXPECT_EQ(row->playerIcon->Name->GetColor(), c.grey ? game::SocialRows::Offline : engine::Color::White());
        if (!c.button)
            continue;
        EXPECT_EQ(row->spFunction->SpriteName(), c.sprite);
        // The UIButton keeps sprites of its own for its normal and pressed looks, so a fill has to
        // change them along with spFunction.
        auto* button = row->btnFunction->GetComponent<engine::UIButton>();
        EXPECT_EQ(button->normalSprite->name, c.sprite);
        EXPECT_EQ(button->pressedSprite->name, c.pressed);
        EXPECT_TRUE(Shown(row->lbFunction));
        EXPECT_EQ(row->lbFunction->Text(), c.caption);
    }
}

// Relation 1 is a request, with Agree and a Delete button captioned Refuse; 2 is a friend, with
// Delete alone; 0 offers Invite; 3 offers nothing. The same btnDelete serves both captions, so
// each fill must write it anew.
TEST_F(FriendRowTest, TheRequestButtonsFollowTheRelationAndTheBackgroundItsTint)
{
    struct Case {
        int relation;
        bool del, agree, invite;
        std::string caption;
        std::optional<engine::Color> background;
    };
    const std::vector<Case> cases = {
        {1, true, true, false, "Refuse", game::SocialRows::AskedBackground},
        {2, true, false, false, "Delete", game::SocialRows::FriendBackground},
        {0, false, false, true, "", std::nullopt},
        {3, false, false, false, "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relation);
        row->SetInfo(Player(42, "Bo", c.relation));
        row->SetColor();
        row->SetInvite();
        EXPECT_EQ(Shown(row->btnDelete), c.del);
        EXPECT_EQ(Shown(row->btnAgree), c.agree);
        EXPECT_EQ(Shown(row->btnInvite), c.invite);
        EXPECT_EQ(Shown(row->PlayerMsg), c.relation != 1) << "a request hides the message";
        if (c.del) {
            EXPECT_EQ(CaptionOf(row->btnDelete), c.caption);
        }
        // Relations 0 and 3 name no tint of their own and are compared with FriendBackground,
        // which the relation 2 case has just put on this shared row. Keep them after it.
        EXPECT_EQ(row->backGround->GetColor(), c.background.value_or(game::SocialRows::FriendBackground));
    }
    // The id equals the player's own, and that decides the tint even though the relation is 0.
    row->SetInfo(Player(1, "Me", 0));
    row->SetColor();
    EXPECT_EQ(row->backGround->GetColor(), game::SocialRows::OwnBackground);
}

// The first record fills the parts that are optional, the master count and the rank, so that the
// second, which has neither, shows whether SetInfo clears them.
TEST_F(FriendRowTest, NamesAreShownAsTextAndAFillResetsWhatTheLastRecordShowed)
{
    auto first = Player(42, "[FF0000]Red{1}");
    first->GuildName = "[s]G";
    first->MasterCount = 3;
    row->SetInfo(first);
    row->SetRank(4);
    // Strip removes markup, so a name written to the label unescaped would lose its [FF0000] here
    // and the comparison would fail.
    EXPECT_EQ(engine::TextMarkup::Strip(row->PlayerName->Text()), "[FF0000]Red{1}");
    EXPECT_EQ(engine::TextMarkup::Strip(row->GuildName->Text()), "[s]G");
    EXPECT_TRUE(Shown(row->lbMasterCount));
    EXPECT_TRUE(Shown(row->Rank));
    EXPECT_EQ(row->GetPlayerID(), 42u);

    row->SetInfo(Player(43, "Cy"));
    EXPECT_FALSE(Shown(row->lbMasterCount));
    EXPECT_FALSE(Shown(row->Rank));
    EXPECT_FALSE(Shown(row->gpOrvoInfo));
    EXPECT_FALSE(row->PlayerMsg->Enabled()) << "player rows draw no message";
}

TEST_F(FriendRowTest, BusyRowsHintTheirStateOutsideTheQuietMap)
{
    row->SetInfo(Player(42, "Bo"));
    row->SetBusy(7);
    EXPECT_EQ(row->lbFunctionHint->Text(), "Busy");
    // The quiet map comes second on purpose: the hint must be emptied, not just left unset.
    row->SetBusy(51);
    EXPECT_EQ(row->lbFunctionHint->Text(), "");
}

// SetOrvoInvite works in two steps: it replaces the row's references whatever the sign-in, then
// draws only if the sign-in type is ORVO_LOGIN. The first half relies on the type being NONE,
// which the destructor restores after each test of this fixture.
TEST_F(FriendRowTest, APlatformFriendIsDrawnOnlyAfterAPlatformSignInWithTheRewardWhileInvitationsPay)
{
    auto platformFriend = std::make_shared<game::QXOrvoGamePlugin::OrvoFriendData>();
    platformFriend->friendDisplayName = "Dee";
    platformFriend->friendProviderKey = "key-1";
    row->SetInfo(Player(42, "Bo"));
    row->SetOrvoInvite(platformFriend);
    EXPECT_EQ(row->GetPlayerID(), 0u) << "the references change";
    EXPECT_EQ(row->GetProviderKey(), "key-1");
    EXPECT_FALSE(Shown(row->gpOrvoInfo)) << "but nothing is drawn without a platform sign-in";
    EXPECT_EQ(row->PlayerName->Text(), "Bo");

    game::SceneGlobal::LoginType = game::SceneGlobal::eLoginType::ORVO_LOGIN;
    // The reward ends at 100 invitations: 99 still shows it, 100 does not. The text stays +1 in
    // both cases, so only the label's visibility tells them apart.
    for (const auto& [count, reward] : std::vector<std::pair<int, bool>>{{99, true}, {100, false}}) {
        SCOPED_TRACE(count);
        game::ManagerOrvoGame::Instance().nOrvoInviteCount(count);
        row->SetOrvoInvite(platformFriend);
        EXPECT_TRUE(Shown(row->gpOrvoInfo));
        EXPECT_TRUE(Shown(row->btnInvite));
        EXPECT_FALSE(Shown(row->btnDelete));
        EXPECT_EQ(row->lbOrvoFriendName->Text(), "Dee");
        EXPECT_EQ(row->lbOrvoInviteReward->Text(), "+1");
        EXPECT_EQ(Shown(row->lbOrvoInviteReward), reward);
        // The platform name goes to lbOrvoFriendName, so the ordinary name, Bo until now, has to
        // be emptied.
        EXPECT_EQ(row->PlayerName->Text(), "");
    }
    EXPECT_EQ(game::IFriendRow::Find(row->GetGameObject()), row) << "the lists below find it by its interface";
}

} // namespace
