// The lobby's carousel facade: what it forwards to a linked carousel, and
// what it does with none.

#include "ui/lobby/scene/HeroScrollControler.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/system/Log.h"
#include "ui/lobby/scene/IHeroScroll.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// A carousel that writes down what it is asked.
class FakeCarousel final : public engine::Component, public IHeroScroll {
public:
    // The fake is the component and the interface in one object, so it hands itself back.
    engine::Component& ScrollComponent() override { return *this; }
    void EnableFree(bool show) override { calls.push_back(show ? "EnableFree on" : "EnableFree off"); }
    void SetHeroList(const std::vector<SingleHero*>& list) override {
        calls.push_back("SetHeroList " + std::to_string(list.size()));
    }
    void SetRank(int rank) override { calls.push_back("SetRank " + std::to_string(rank)); }
    void SlideTo(int heroID, std::function<bool()> condition) override {
        // The condition runs at once, within the call, and its answer goes into the text. An empty
        // function is not called and counts as waiting.
        calls.push_back("SlideTo " + std::to_string(heroID) + (condition && condition() ? " ready" : " waiting"));
    }
    void SlideTo(int heroID, float showtime, bool isShowFullTime) override {
        // The time is written in tenths of a second, cut to a whole number, so that the text
        // compares exactly: 0.5 becomes 5.
        calls.push_back("SlideTo " + std::to_string(heroID) + " " + std::to_string(int(showtime * 10)) +
                        (isShowFullTime ? " full" : ""));
    }
    // 7 here and 2 below differ from the 0 an unlinked facade gives, so a forwarded answer cannot
    // be mistaken for the default.
    int GetCurHeroID() const override { return 7; }
    int GetCurSkinIndex() const override { return 2; }
    bool IsSwipeing() const override { return swiping; }

    std::vector<std::string> calls;
    bool swiping = true;
};

class HeroScrollControlerTest : public ::testing::Test {
protected:
    engine::Engine engine;
    // Declared after the engine, so it is destroyed before it.
    HeroScrollControler facade;
};

TEST_F(HeroScrollControlerTest, UnlinkedEveryForwardingCallWarnsAndIsSwipeingIsSilentlyFalse) {
    testing_support::LogCapture log;
    facade.EnableFree(true);
    facade.SetHeroList({});
    facade.SetRank(3);
    facade.SlideTo(2, [] { return true; });
    facade.SlideTo(2, 0.5f, false);
    EXPECT_EQ(facade.GetCurHeroID(), 0);
    EXPECT_EQ(facade.GetCurSkinIndex(), 0);
    EXPECT_FALSE(facade.IsSwipeing());
    const std::vector<std::string> warnings = log.Lines(engine::LogType::Warning);
    // Seven is the five commands and the two getters; IsSwipeing is asked too but adds no line.
    ASSERT_EQ(warnings.size(), 7u);
    for (const std::string& line : warnings) EXPECT_NE(line.find("LinkHeroScroll is null"), std::string::npos) << line;
}

TEST_F(HeroScrollControlerTest, ALinkedCarouselIsDrivenUntilItsObjectGoesInactiveOrIsDestroyed) {
    engine::GameObject* object = engine::GameObject::Create("HeroScroller");
    auto* carousel = object->AddComponent<FakeCarousel>();
    facade.Link(*carousel);
    facade.EnableFree(false);
    facade.SetRank(4);
    facade.SlideTo(3, [] { return false; });
    facade.SlideTo(5, 0.5f, true);
    EXPECT_EQ(carousel->calls,
              (std::vector<std::string>{"EnableFree off", "SetRank 4", "SlideTo 3 waiting", "SlideTo 5 5 full"}));
    EXPECT_EQ(facade.GetCurHeroID(), 7);
    EXPECT_EQ(facade.GetCurSkinIndex(), 2);
    EXPECT_TRUE(facade.IsSwipeing());

    object->SetActive(false);
    // The fake still says it is swiping, so the false comes from the facade looking at whether the
    // object is active.
    EXPECT_FALSE(facade.IsSwipeing()) << "an inactive carousel does not hold anyone back";
    object->SetActive(true);
    EXPECT_TRUE(facade.IsSwipeing());

    engine::Object::Destroy(object);
    // The link is looked at after a full frame, once the destruction has had its chance to go
    // through.
    engine.Frame(1.0 / 30.0);
    testing_support::LogCapture log;
    EXPECT_EQ(facade.LinkHeroScroll(), nullptr);
    EXPECT_FALSE(facade.IsSwipeing());
    EXPECT_EQ(facade.GetCurHeroID(), 0);
    // The one warning is GetCurHeroID's; LinkHeroScroll and IsSwipeing answer for a lost carousel
    // without logging.
    EXPECT_EQ(log.Lines(engine::LogType::Warning).size(), 1u);
}

} // namespace
} // namespace game
