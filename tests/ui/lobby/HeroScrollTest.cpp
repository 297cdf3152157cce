// The lobby's hero carousel: where its ring starts and settles, what it
// reports, how taps, drags and flicks move it, and how it wraps.

#include "ui/lobby/home/HeroScroll.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "player/equip/ManagerHero.h"
#include "engine/ui/UISprite.h"
#include "receiver/ReceiverFixture.h"
#include "ui/battle/result/BattlePlayerHandler.h"
#include "ui/items/HeroBigHandler.h"
#include "ui/lobby/scene/HeroScrollControler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace game {
namespace {

constexpr double Frame = 1.0 / 30.0;
constexpr float Step = HeroScroll::stepValue;

// A carousel 720 units wide across the middle of a 720 x 1280 screen, with
// linear curves: the slide position of a touch is its x over the screen's width.
class HeroScrollTest : public ::testing::Test {
protected:
    HeroScrollTest() {
        engine::GameObject* rootObject = engine::GameObject::Create("UI Root");
        rootObject->AddComponent<engine::UIRoot>();
        rootObject->AddComponent<engine::UIPanel>();
        rootObject->AddComponent<engine::UICamera>();
        engine::GameObject* object = engine::GameObject::Create("HeroScroller", &rootObject->GetTransform());
        object->AddComponent<engine::UIPanel>();
        scroll = object->AddComponent<HeroScroll>();
        scroll->size = {720.0f, 400.0f, 0.0f};
        scroll->offset = {0.0f, 0.0f, 0.0f};
        scroll->SetHeroChooseCallback([this](int hero, int skin) { chosen.emplace_back(hero, skin); });
        scroll->SetHeroClickCallback([this](int hero) { clicked.push_back(hero); });
    }

    // Heroes 1 to n, each with skin index id % 3.
    std::vector<SingleHero*> Heroes(int count) {
        std::vector<SingleHero*> list;
        for (int id = 1; id <= count; ++id) {
            heroes.push_back(std::make_unique<SingleHero>(id));
            heroes.back()->UseSkinIndex = id % 3;
            list.push_back(heroes.back().get());
        }
        return list;
    }
    void Run(int frames) { engine.StepFrames(frames, Frame); }
    bool RunUntilStill(int limit = 300) {
        for (int i = 0; i < limit; ++i) {
            if (!scroll->IsSwipeing()) return true;
            engine.Frame(Frame);
        }
        return !scroll->IsSwipeing();
    }
    static glm::vec2 At(float x) { return {x, 640.0f}; }
    void Push(const engine::InputEvent& event) { engine.GetInput().Push(event); }
    // One finger: down, moves to each x in turn (a frame each), up.
    void Gesture(float from, std::vector<float> moves, int heldFrames = 0) {
        Push(engine::InputEvent::TouchDown(0, At(from)));
        engine.Frame(Frame);
        for (int i = 0; i < heldFrames; ++i) engine.Frame(Frame);
        for (float x : moves) {
            Push(engine::InputEvent::TouchMove(0, At(x)));
            engine.Frame(Frame);
        }
        beforeRelease = scroll->SlideValue();
        Push(engine::InputEvent::TouchUp(0, At(moves.empty() ? from : moves.back())));
        engine.Frame(Frame);
    }

    engine::Engine engine;
    HeroScroll* scroll = nullptr;
    std::vector<std::unique_ptr<SingleHero>> heroes;
    std::vector<std::pair<int, int>> chosen;
    std::vector<int> clicked;
    float beforeRelease = 0.0f;
};

TEST_F(HeroScrollTest, ANewListCentresCardFourAndReportsItsFirstSettleWithoutASlide) {
    scroll->SetHeroList(Heroes(12));
    EXPECT_EQ(scroll->CurrentHeroIndex(), 4);
    EXPECT_EQ(scroll->GetCurHeroID(), 5);
    EXPECT_TRUE(scroll->IsSwipeing()) << "until the first settle";
    const float start = scroll->SlideValue();
    ASSERT_TRUE(RunUntilStill());
    EXPECT_EQ(scroll->SlideValue(), start) << "no slide";
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], std::make_pair(5, 2));
    EXPECT_EQ(scroll->CurrentMostTopHero(), 4);
    // Nine of the twelve cards show at rest, the centre's name alone.
    int shown = 0;
    for (int i = 0; i < 12; ++i) shown += scroll->GetHeroHandler(i)->GetGameObject().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 9);
    EXPECT_TRUE(scroll->GetCurHeroHandler()->isSelect());

    // A later list whose first settle lands on the index last reported says nothing.
    scroll->SetHeroList(Heroes(12));
    EXPECT_TRUE(scroll->IsSwipeing());
    ASSERT_TRUE(RunUntilStill());
    EXPECT_EQ(chosen.size(), 1u);

    // An empty list leaves the cards as they were.
    scroll->SetHeroList({});
    EXPECT_EQ(scroll->CardCount(), 12);
}

TEST_F(HeroScrollTest, ATapOnASideCardTakesTheShortWayRoundAndIndicesWrapBothWays) {
    scroll->SetHeroList(Heroes(10));
    ASSERT_TRUE(RunUntilStill());
    scroll->SetSlide(-3);  // card 1 to the centre
    ASSERT_TRUE(RunUntilStill());
    ASSERT_EQ(scroll->CurrentHeroIndex(), 1);
    chosen.clear();

    const float rest = scroll->SlideValue();
    scroll->onHero(9);
    EXPECT_FLOAT_EQ(scroll->FixedValue(), rest + 2 * Step) << "index 9 from 1 is SetSlide(-2), not +8";
    ASSERT_TRUE(RunUntilStill());
    EXPECT_EQ(scroll->CurrentHeroIndex(), 9);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].first, 10);

    scroll->onHero(9);
    EXPECT_EQ(clicked, std::vector<int>{10}) << "the centred card clicks";

    EXPECT_EQ(scroll->GetHeroHandler(-1), scroll->GetHeroHandler(9));
    EXPECT_EQ(scroll->GetHeroHandler(12), scroll->GetHeroHandler(2));
    EXPECT_EQ(scroll->GetHeroHandler(-11), scroll->GetHeroHandler(9)) << "wrapped by modulo, not by one count";
    EXPECT_EQ(scroll->GetHeroHandler(-25), scroll->GetHeroHandler(5));
    EXPECT_EQ(scroll->GetHeroHandler(2)->GetGameObject().Name(), "Hero03");
}

TEST_F(HeroScrollTest, AFlickThrowsFiveCardsAndASecondOneWhileDampingAddsFiveAndSpeed) {
    scroll->SetHeroList(Heroes(12));
    ASSERT_TRUE(RunUntilStill());
    Gesture(300.0f, {360.0f, 420.0f});
    EXPECT_TRUE(scroll->IsSwipeDamping());
    EXPECT_FLOAT_EQ(scroll->DampingSpeed(), HeroScroll::firstSwipeSpeed);
    EXPECT_FLOAT_EQ(scroll->FixedValue(), std::ceil((beforeRelease + 5 * Step) * 8.0f) / 8.0f)
        << "five cards on from where the ring was, onto the next card in the flick's direction";

    const float first = scroll->FixedValue();
    Gesture(300.0f, {360.0f, 420.0f});
    EXPECT_FLOAT_EQ(scroll->FixedValue(), first + 5 * Step);
    EXPECT_FLOAT_EQ(scroll->DampingSpeed(), 3.5f);
    for (int i = 0; i < 6; ++i) Gesture(300.0f, {360.0f, 420.0f});
    EXPECT_FLOAT_EQ(scroll->DampingSpeed(), HeroScroll::maxLerpSpeed);
    ASSERT_TRUE(RunUntilStill(600));
    EXPECT_FALSE(chosen.empty());
}

TEST_F(HeroScrollTest, ASlowDragSnapsInItsDirectionAndTwoFingersMoveNothing) {
    scroll->SetHeroList(Heroes(12));
    ASSERT_TRUE(RunUntilStill());
    const float rest = scroll->SlideValue();
    // Held past the flick time, then moved a little to the left.
    Gesture(360.0f, {350.0f, 340.0f, 330.0f}, 8);
    EXPECT_FALSE(scroll->IsSwipeDamping());
    EXPECT_LT(beforeRelease, rest);
    EXPECT_FLOAT_EQ(scroll->FixedValue(), std::floor(beforeRelease * 8.0f) / 8.0f);
    ASSERT_TRUE(RunUntilStill());
    EXPECT_FLOAT_EQ(scroll->SlideValue(), rest - Step);

    const float before = scroll->SlideValue();
    Push(engine::InputEvent::TouchDown(0, At(300.0f)));
    Push(engine::InputEvent::TouchDown(1, At(400.0f)));
    engine.Frame(Frame);
    for (float x : {320.0f, 340.0f, 360.0f}) {
        Push(engine::InputEvent::TouchMove(0, At(x)));
        Push(engine::InputEvent::TouchMove(1, At(x + 100.0f)));
        engine.Frame(Frame);
    }
    EXPECT_FALSE(scroll->IsPressing());
    Push(engine::InputEvent::TouchUp(0, At(360.0f)));
    Push(engine::InputEvent::TouchUp(1, At(460.0f)));
    Run(10);
    EXPECT_EQ(scroll->SlideValue(), before);
    EXPECT_EQ(scroll->FixedValue(), before);
}

TEST_F(HeroScrollTest, EveryRosterUnderNineCentresSettlesAndReports) {
    for (int count : {1, 2, 3, 4, 5, 8}) {
        SCOPED_TRACE(count);
        chosen.clear();
        scroll->SetHeroList(Heroes(count));
        ASSERT_TRUE(RunUntilStill());
        ASSERT_EQ(chosen.size(), 1u) << "the ring reaches the centre and reports";
        EXPECT_EQ(scroll->GetCurHeroID(), scroll->Data()[std::size_t(scroll->CurrentHeroIndex())].Hero->ID());
        EXPECT_TRUE(scroll->GetCurHeroHandler()->isSelect());
        if (count > 1) {
            const int other = (scroll->CurrentHeroIndex() + 1) % count;
            scroll->onHero(other);
            ASSERT_TRUE(RunUntilStill());
            EXPECT_EQ(scroll->CurrentHeroIndex(), other) << "a tap on another card brings it to the centre";
            EXPECT_EQ(chosen.size(), 2u);
            EXPECT_EQ(std::fmod(scroll->SlideValue(), Step), 0.0f) << "rests on a whole card";
        }
        // Reset the reported index so that the next roster reports its own first settle.
        scroll->SetHeroList(Heroes(12));
        RunUntilStill();
        scroll->SetSlide(1);
        RunUntilStill();
    }
}

// The lobby's slides to a hero: the home's timed one (a visible spin, then
// the hero after half a second behind the rolling sprite) and the
// conditional one of a new list. Whatever the roster, the ring comes to rest
// with a card exactly in the centre and reports it; a ring under nine cards
// has empty places, and neither the spin nor a hero without a card may leave
// the ring resting on one of them.
TEST_F(HeroScrollTest, ASlideToAHeroRestsOnItsCardCentredInEveryRoster) {
    // The carousel inside a panel, whose worker runs the slide shows.
    engine::GameObject& carousel = scroll->GetGameObject();
    carousel.Parent()->AddComponent<testing::PlainPanel>();
    engine::GameObject* rolling = engine::GameObject::Create("AniRolling", &carousel.Parent()->GetTransform());
    scroll->AniRolling = rolling->AddComponent<engine::UISprite>();
    auto centred = [this] {
        HeroBigHandler* card = scroll->GetCurHeroHandler();
        return card && card->GetGameObject().ActiveSelf() && card->isSelect() &&
               std::abs(card->GetGameObject().GetTransform().LocalPosition().x) < 0.01f;
    };
    for (int count : {1, 2, 3, 5, 8, 12}) {
        SCOPED_TRACE(count);
        scroll->SetHeroList(Heroes(count));
        const std::vector<HeroScroll::HeroIconData_T> cards = scroll->Data();
        ASSERT_TRUE(RunUntilStill());
        for (int to = 0; to < count; ++to) {
            const int hero = cards[std::size_t(to)].Hero->ID();
            SCOPED_TRACE(hero);
            chosen.clear();
            const int before = scroll->CurrentMostTopHero();
            scroll->SlideTo(hero, 0.5f, false);
            ASSERT_TRUE(RunUntilStill(600)) << "the timed slide settles";
            EXPECT_EQ(scroll->GetCurHeroID(), hero);
            EXPECT_TRUE(centred());
            if (to != before) {
                ASSERT_FALSE(chosen.empty()) << "a new hero in the centre is reported";
                EXPECT_EQ(chosen.back().first, hero);
            }
        }
        // A new list sliding to a hero that has no card (the last-used hero
        // is not in this roster) rests on a card and reports it.
        chosen.clear();
        scroll->SetHeroList(Heroes(count));
        scroll->SlideTo(999, [] { return true; });
        ASSERT_TRUE(RunUntilStill(600)) << "the conditional slide settles";
        EXPECT_TRUE(centred());
        EXPECT_NE(scroll->GetCurHeroID(), 0);
        // And to a hero of the list, from a new list.
        scroll->SetHeroList(Heroes(count));
        scroll->SlideTo(scroll->Data().back().Hero->ID(), [] { return true; });
        ASSERT_TRUE(RunUntilStill(600));
        EXPECT_EQ(scroll->CurrentHeroIndex(), count - 1);
        EXPECT_TRUE(centred());
    }
}

TEST_F(HeroScrollTest, TheFacadeLocksTheRingAndFadesItsSideCards) {
    HeroScrollControler facade;
    scroll->SetControler(&facade);
    EXPECT_EQ(facade.LinkHeroScroll(), scroll);
    scroll->SetHeroList(Heroes(12));
    ASSERT_TRUE(RunUntilStill());
    facade.isLockHero = true;
    const float rest = scroll->SlideValue();
    scroll->onHero(6);
    Gesture(300.0f, {360.0f, 420.0f});
    Run(10);
    EXPECT_EQ(scroll->SlideValue(), rest) << "locked: no tap or flick moves it";
    EXPECT_EQ(scroll->ExtraOpacity(), 0.0f);
    EXPECT_EQ(scroll->GetHeroHandler(5)->ExtraOpacity(), 0.0f);
    EXPECT_EQ(scroll->GetCurHeroHandler()->ExtraOpacity(), 1.0f) << "the centre stays";
    facade.isLockHero = false;
    Run(10);
    EXPECT_EQ(scroll->ExtraOpacity(), 1.0f);
    EXPECT_EQ(facade.GetCurHeroID(), 5);
}

} // namespace
} // namespace game
