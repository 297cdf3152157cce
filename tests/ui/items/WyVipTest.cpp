/*
 * Checks how a WyVip badge turns two VIP flags and a level into an icon id, a sprite and a shown
 * or collapsed year mark. The fixture saves the rows of the icon table in force, puts a two-row
 * table in its place and links the badge's object and sprites by hand; each test then calls
 * SetInfo and reads the badge's fields. The table is reached through a static Instance, so the
 * destructor installs one with the saved rows.
 */
#include "ItemsFixture.h"

#include "design/IconDefineDataPacket.h"
#include "engine/ui/UISprite.h"
#include "ui/items/WyVip.h"

#include <memory>
#include <vector>

namespace items_testing {
namespace {

using game::IconDefineGameData;

IconDefineGameData VipIcon(int no, game::DesignString sprite)
{
    IconDefineGameData row;
    row.id = no;
    row.icon = IconDefineGameData::ICON_DEF_Wy_VIP;
    row.no = no;
    row.sprite = sprite;
    row.atlas = "art/atlas/lobby";
    return row;
}

// A badge built as its template builds it, over an icon table of two VIP
// icons (the table in force comes back afterwards).
class WyVipTest : public ItemsTest {
protected:
    WyVipTest()
    {
        // Without a table in force saved stays empty, and the destructor then installs a table
        // with no rows.
        if (const auto* table = game::IconDefineDataPacket::Instance())
            saved = table->DataList;
        auto table = std::make_shared<game::IconDefineDataPacket>();
        table->DataList = {VipIcon(3, "WyVIP_04"), VipIcon(13, "WyVIP_05")};
        table->Init();
        table->Touch();
        engine::GameObject* object = engine::GameObject::Create("vip", &root->GetTransform());
        badge = object->AddComponent<game::WyVip>();
        badge->self = object;
        badge->spWyVipIcon = engine::GameObject::Create("icon", &object->GetTransform())->AddComponent<engine::UISprite>();
        badge->spWyYearIcon = engine::GameObject::Create("year", &object->GetTransform())->AddComponent<engine::UISprite>();
    }
    ~WyVipTest() override
    {
        auto table = std::make_shared<game::IconDefineDataPacket>();
        table->DataList = saved;
        table->Init();
        table->Touch();
    }
    glm::vec3 YearScale() const { return badge->spWyYearIcon->GetGameObject().GetTransform().LocalScale(); }

    std::vector<IconDefineGameData> saved;
    game::WyVip* badge = nullptr;
};

TEST_F(WyVipTest, ASuperVipShowsTheIconTenFurtherAndAYearMarkOnlyForAYearlyVip)
{
    badge->SetInfo(false, true, 3);
    EXPECT_TRUE(badge->self->ActiveSelf());
    EXPECT_EQ(badge->WyVipIconID, 13);
    EXPECT_EQ(badge->spWyVipIcon->SpriteName(), "WyVIP_05");
    EXPECT_EQ(YearScale(), glm::vec3(0.0f));
    badge->SetInfo(true, false, 3);
    EXPECT_EQ(badge->spWyVipIcon->SpriteName(), "WyVIP_04");
    EXPECT_EQ(YearScale(), glm::vec3(1.0f));

    badge->SetInfo(true, false, 0);
    EXPECT_FALSE(badge->self->ActiveSelf()) << "no VIP hides the badge";
    EXPECT_EQ(badge->WyVipIconID, 3) << "and leaves its icon";
    EXPECT_EQ(YearScale(), glm::vec3(1.0f));

    // Adding 10 to the largest int would overflow, so the level has to be capped first: the id
    // expected is the cap plus 10.
    badge->SetInfo(false, true, 2'147'483'647);
    EXPECT_EQ(badge->WyVipIconID, game::WyVip::MaxVipLevel + 10) << "a huge level does not overflow";
}

TEST_F(WyVipTest, ABadgeWithoutItsPartsIsLeftAsItIs)
{
    // One missing sprite is enough: the id stays 0 rather than becoming 13, and the object stays
    // active.
    badge->spWyYearIcon = nullptr;
    badge->SetInfo(false, true, 3);
    EXPECT_EQ(badge->WyVipIconID, 0);
    EXPECT_TRUE(badge->self->ActiveSelf());
}

} // namespace
} // namespace items_testing
