/*
 * Checks a block of two price buttons: which button shows for a pair of prices, where it stands,
 * and how the block appears and goes. A price of -1 leaves its button out, while 0 still shows it.
 * The tests set prices first and call SetActive afterwards, because that second call places the
 * buttons, so positions are read only after it.
 */
#include "ItemsFixture.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "ui/items/BuyingComponet.h"

namespace items_testing {
namespace {

class BuyingComponetTest : public ItemsTest {
protected:
    BuyingComponetTest() {
        engine::GameObject* object = engine::GameObject::Create("price", &root->GetTransform());
        group = object->AddComponent<engine::UIPanel>();
        block = object->AddComponent<game::BuyingComponet>();
        // block must already be set here, since Button parents the new button to it and fills the
        // label reference as a second result.
        block->_btnMoney = Button("money", block->_lbMoney);
        block->_btnGold = Button("gold", block->_lbGold);
        // Starting hidden lets the first test see that SetPrice alone does not activate the block.
        object->SetActive(false);
    }
    engine::GameObject* Button(const char* name, engine::Ref<engine::UILabel>& label) {
        engine::GameObject* button = engine::GameObject::Create(name, &block->GetTransform());
        label = engine::GameObject::Create("label", &button->GetTransform())->AddComponent<engine::UILabel>();
        return button;
    }
    glm::vec3 At(const engine::Ref<engine::GameObject>& button) const { return button->GetTransform().LocalPosition(); }
    bool Shown(const engine::Ref<engine::GameObject>& button) const { return button->ActiveSelf(); }

    engine::UIPanel* group = nullptr;
    game::BuyingComponet* block = nullptr;
};

TEST_F(BuyingComponetTest, BothPricesStandApartAndSingleDigitsArePadded)
{
    block->SetPrice(5, 12);
    EXPECT_EQ(block->_lbMoney->Text(), "  5");
    EXPECT_EQ(block->_lbGold->Text(), "12");
    EXPECT_FALSE(block->GetGameObject().ActiveSelf()) << "setting prices places and shows nothing";
    block->SetActive(true);
    EXPECT_TRUE(Shown(block->_btnMoney));
    EXPECT_TRUE(Shown(block->_btnGold));
    // Two buttons stand 280 apart around the middle, at -140 and 140; a single one moves to 0.
    EXPECT_EQ(At(block->_btnMoney), glm::vec3(-140.0f, 0.0f, 0.0f));
    EXPECT_EQ(At(block->_btnGold), glm::vec3(140.0f, 0.0f, 0.0f));

    block->SetPrice(0, 0);
    block->SetActive(true);
    EXPECT_TRUE(Shown(block->_btnMoney)) << "0 is a price, not a hidden button";
    EXPECT_TRUE(Shown(block->_btnGold));
    EXPECT_EQ(block->_lbMoney->Text(), "  0");
}

TEST_F(BuyingComponetTest, ALoneGoldPriceStandsInTheMiddleAndTheBlockFadesIn)
{
    block->SetPrice(-1, 250);
    block->SetActive(true);
    EXPECT_FALSE(Shown(block->_btnMoney));
    ASSERT_TRUE(Shown(block->_btnGold));
    EXPECT_EQ(At(block->_btnGold), glm::vec3(0.0f));
    EXPECT_EQ(block->_lbGold->Text(), "250");
    EXPECT_FLOAT_EQ(group->Alpha(), 0.1f);
    Seconds(0.4);
    EXPECT_GT(group->Alpha(), 0.1f);
    EXPECT_LT(group->Alpha(), 1.0f);
    // 0.4 and 0.5 add up to 0.9: the fade is still under way at the first check and complete by
    // the second.
    Seconds(0.5);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);

    block->SetActive(true);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.1f) << "every showing fades in anew";
}

TEST_F(BuyingComponetTest, NoPriceShowsTheBareBlockAndHidingIsAtOnce)
{
    block->SetPrice(-1, -1);
    block->SetActive(true);
    EXPECT_TRUE(block->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Shown(block->_btnMoney));
    EXPECT_FALSE(Shown(block->_btnGold));
    // The money button is still hidden here from the -1 above; 30 with gold at -1 makes it the
    // lone button, centred at 0.
    block->SetMoneyPriceOnly(30);
    block->SetActive(false);
    EXPECT_FALSE(block->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Shown(block->_btnMoney)) << "the buttons are placed before hiding";
    EXPECT_EQ(At(block->_btnMoney), glm::vec3(0.0f));
    EXPECT_EQ(block->GoldPrice(), -1);
}

} // namespace
} // namespace items_testing
