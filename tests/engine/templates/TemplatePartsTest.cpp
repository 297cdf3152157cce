#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/templates/TemplateParts.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::PartNeed;
using engine::Ref;
using engine::TemplateParts;

class Bulb final : public engine::Component {};

// A screen of the test's own: each kind of part once.
class Signboard final : public engine::Component {
public:
    struct Lamp {
        Ref<GameObject> self;
        Ref<Bulb> bulb;
    };
    struct Stand {
        Ref<GameObject> self;
        Ref<GameObject> foot;
    };

    Ref<GameObject> frame;
    Ref<Bulb> glow;
    Ref<GameObject> badge;
    std::array<Ref<GameObject>, 2> buttons;
    std::vector<Ref<GameObject>> rows;
    std::array<Lamp, 2> lamps;
    Stand stand;

    static const TemplateParts<Signboard>& Parts()
    {
        static const auto parts =
            TemplateParts<Signboard>()
                .Object("frame", &Signboard::frame)
                .Component("glow", &Signboard::glow)
                .Object("badge", &Signboard::badge, PartNeed::Optional)
                .Objects("buttons", &Signboard::buttons)
                .Objects("rows", &Signboard::rows)
                .Groups("lamps", &Signboard::lamps,
                        TemplateParts<Lamp>().Object("self", &Lamp::self).Component("bulb", &Lamp::bulb))
                .Group("stand", &Signboard::stand,
                       TemplateParts<Stand>()
                           .Object("self", &Stand::self)
                           .Object("foot", &Stand::foot, PartNeed::Optional));
        return parts;
    }
};

// Every part the sign can have.
nlohmann::json WholeSign()
{
    return nlohmann::json::parse(R"({
      "name": "Sign",
      "components": [ { "type": "Signboard",
        "frame": "@frame", "glow": "@glow", "badge": "@badge",
        "buttons": ["@yes", "@no"], "rows": ["@row0", "@row1", "@row2"],
        "lamps": [ { "self": "@lamp0", "bulb": "@lamp0" }, { "self": "@lamp1", "bulb": "@lamp1" } ],
        "stand": { "self": "@stand", "foot": "@stand/foot" } } ],
      "children": [
        { "name": "frame" }, { "name": "glow", "components": [ { "type": "Bulb" } ] }, { "name": "badge" },
        { "name": "yes" }, { "name": "no" }, { "name": "row0" }, { "name": "row1" }, { "name": "row2" },
        { "name": "lamp0", "components": [ { "type": "Bulb" } ] },
        { "name": "lamp1", "components": [ { "type": "Bulb" } ] },
        { "name": "stand", "children": [ { "name": "foot" } ] } ] })");
}

class TemplatePartsTest : public ::testing::Test {
protected:
    TemplatePartsTest()
    {
        registry.Register<Bulb>("Bulb", [](Bulb&, const nlohmann::json&, engine::TemplateContext&) {});
        registry.Register<Signboard>("Signboard", Signboard::Parts().Reader());
    }

    // The sign as the template builds it; its errors go to `errors`.
    Signboard& Build(const nlohmann::json& sign)
    {
        auto parsed = engine::ObjectTemplate::Parse(sign.dump(), "Sign", registry);
        EXPECT_TRUE(parsed);
        templates.push_back(parsed);
        GameObject* object = parsed->Instantiate();
        errors = parsed->LastErrors();
        return *object->GetComponent<Signboard>();
    }

    static nlohmann::json& Properties(nlohmann::json& sign) { return sign["components"][0]; }

    engine::Engine engine;
    engine::ComponentRegistry registry;
    std::vector<std::shared_ptr<engine::ObjectTemplate>> templates;
    std::vector<std::string> errors;
};

TEST_F(TemplatePartsTest, AWholeTemplateFillsEveryPartAndLacksNone)
{
    Signboard& sign = Build(WholeSign());
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(sign.frame->Name(), "frame");
    EXPECT_EQ(sign.glow->GetGameObject().Name(), "glow");
    EXPECT_EQ(sign.badge->Name(), "badge");
    EXPECT_EQ(sign.buttons[1]->Name(), "no");
    ASSERT_EQ(sign.rows.size(), 3u);
    EXPECT_EQ(sign.rows[2]->Name(), "row2");
    EXPECT_EQ(sign.lamps[1].bulb->GetGameObject().Name(), "lamp1");
    EXPECT_EQ(sign.stand.foot->Name(), "foot");
    EXPECT_EQ(Signboard::Parts().Missing(sign), std::vector<std::string>{});
}

TEST_F(TemplatePartsTest, EachPartLeftOutOfTheTemplateIsMissingExactlyWhenItIsRequired)
{
    // The reader and the check come from one list: whatever key the
    // template lacks, the check names that part, and only a required one.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"frame", {"frame"}},
        {"glow", {"glow"}},
        {"badge", {}},
        {"buttons", {"buttons[0]", "buttons[1]"}},
        {"rows", {"rows"}},
        {"lamps", {"lamps[0].self", "lamps[0].bulb", "lamps[1].self", "lamps[1].bulb"}},
        {"stand", {"stand.self"}},
    };
    ASSERT_EQ(Signboard::Parts().Keys().size(), cases.size()) << "a case for each part";
    for (const auto& [key, missing] : cases) {
        nlohmann::json sign = WholeSign();
        Properties(sign).erase(key);
        EXPECT_EQ(Signboard::Parts().Missing(Build(sign)), missing) << key;
        EXPECT_TRUE(errors.empty()) << key << ": an absent part is no fault of the template's values";
    }
}

TEST_F(TemplatePartsTest, AFixtureWithAMissingRequiredPartAnOptionalPartAbsentAndShortArraysNamesWhatIsLacking)
{
    nlohmann::json sign = WholeSign();
    nlohmann::json& p = Properties(sign);
    p.erase("glow");                                          // required, absent
    p.erase("badge");                                         // optional, absent
    p["buttons"] = {"@yes"};                                  // an array one short
    p["rows"] = {"@row0", "@nowhere"};                        // an entry that leads nowhere
    p["lamps"][1] = {{"self", "@lamp1"}, {"bulb", "@frame"}}; // a group's object without the component
    p["stand"].erase("foot");                                 // an optional part of a group, absent
    Signboard& board = Build(sign);

    EXPECT_EQ(Signboard::Parts().Missing(board),
              (std::vector<std::string>{"glow", "buttons[1]", "rows[1]", "lamps[1].bulb"}));
    EXPECT_FALSE(board.badge);
    EXPECT_EQ(board.buttons[0]->Name(), "yes") << "the entries given are read all the same";
    EXPECT_EQ(board.lamps[1].self->Name(), "lamp1");
    EXPECT_EQ(board.stand.self->Name(), "stand");
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("\"buttons\" must be a list of 2 references"), std::string::npos) << errors[0];
}

TEST_F(TemplatePartsTest, ValuesOfTheWrongKindAreReportedAndLeaveTheirPartsMissing)
{
    nlohmann::json sign = WholeSign();
    nlohmann::json& p = Properties(sign);
    p["frame"] = 7;
    p["buttons"] = "@yes";
    p["lamps"] = {"@lamp0", "@lamp1"};
    p["stand"] = "@stand";
    Signboard& board = Build(sign);

    EXPECT_EQ(Signboard::Parts().Missing(board),
              (std::vector<std::string>{"frame", "buttons[0]", "buttons[1]", "lamps[0].self", "lamps[0].bulb",
                                        "lamps[1].self", "lamps[1].bulb", "stand.self"}));
    EXPECT_EQ(errors.size(), 4u);
}

} // namespace
