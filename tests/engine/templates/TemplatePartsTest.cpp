/*
 * Checks that one declared list of a component's parts can both read the component from a template
 * and name the required parts that stayed empty. The test components bind JSON keys to members in
 * Parts(), and its Reader() is registered under a type name. A build turns the JSON to text,
 * parses and instantiates it, copies the template's errors into the fixture and returns the filled
 * component, which Missing() then examines. The cases start from a whole template and erase or
 * spoil keys, so faulty values show up as errors and lacking parts as names.
 */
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
    // Both members may come from one object: in WholeSign "self" and "bulb" of the first lamp are
    // both "@lamp0", the one taking the object and the other its Bulb.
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
    // A fixed array has its two places whatever the template gives, so lacking entries are named
    // one by one, as in "buttons[1]". The vector below is empty when its key is absent and is then
    // named as a whole, "rows".
    std::array<Ref<GameObject>, 2> buttons;
    std::vector<Ref<GameObject>> rows;
    std::array<Lamp, 2> lamps;
    Stand stand;

    // The list is built at the first call and kept for the whole run, so the registered reader,
    // Missing() and Keys() all work from the same entries. The order of the entries matters,
    // because Missing() gives its names in that order.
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
    // References name objects below the root, and a slash goes one level deeper: "@stand/foot" is
    // the child of "stand". The objects that "glow" and the "bulb" entries lead to need a Bulb
    // component, or those parts would stay empty.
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

// Registers the component types and keeps what a build leaves behind. Members are destroyed in
// reverse order of declaration, so the templates and the registry go while the engine still
// exists.
class TemplatePartsTest : public ::testing::Test {
protected:
    TemplatePartsTest()
    {
        // A Bulb has nothing to read, but its type must still be registered for templates to
        // create one, hence the reader that does nothing.
        registry.Register<Bulb>("Bulb", [](Bulb&, const nlohmann::json&, engine::TemplateContext&) {});
        registry.Register<Signboard>("Signboard", Signboard::Parts().Reader());
    }

    // The sign as the template builds it; its errors go to `errors`.
    Signboard& Build(const nlohmann::json& sign)
    {
        auto parsed = engine::ObjectTemplate::Parse(sign.dump(), "Sign", registry);
        EXPECT_TRUE(parsed);
        // The fixture shares ownership of the template, which therefore lives until the test ends.
        // A test may build many templates in a loop.
        templates.push_back(parsed);
        GameObject* object = parsed->Instantiate();
        // Replaces the errors of the build before, so a test has to look at them before it builds
        // again.
        errors = parsed->LastErrors();
        return *object->GetComponent<Signboard>();
    }

    // Gives a reference into the caller's JSON, so erasing or assigning through it changes the
    // sign that is built afterwards. It relies on the tested component being the first in the
    // "components" list.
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
    // Stops the test here if the list is short, since the next line reads the third entry.
    ASSERT_EQ(sign.rows.size(), 3u);
    EXPECT_EQ(sign.rows[2]->Name(), "row2");
    EXPECT_EQ(sign.lamps[1].bulb->GetGameObject().Name(), "lamp1");
    EXPECT_EQ(sign.stand.foot->Name(), "foot");
    EXPECT_EQ(Signboard::Parts().Missing(sign), std::vector<std::string>{});
}

// Erases one key at a time from a fresh whole sign. Leaving out "lamps" gives four names, two
// parts for each of the two fixed places, while "stand" gives one because its foot is optional.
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
    // Keys() counts a group as one key, so the sign has seven. A part added to the list without a
    // case here makes this fail before the loop runs.
    ASSERT_EQ(Signboard::Parts().Keys().size(), cases.size()) << "a case for each part";
    for (const auto& [key, missing] : cases) {
        nlohmann::json sign = WholeSign();
        Properties(sign).erase(key);
        // The build runs inside this line and sets `errors`, so the check below speaks of the same
        // key.
        EXPECT_EQ(Signboard::Parts().Missing(Build(sign)), missing) << key;
        EXPECT_TRUE(errors.empty()) << key << ": an absent part is no fault of the template's values";
    }
}

// Mixes absent keys with unusable values in one template and expects the names in the order of the
// list. Parts that were given properly, such as the first button and the second lamp's object,
// must survive the faults beside them.
TEST_F(TemplatePartsTest, AFixtureWithAMissingRequiredPartAnOptionalPartAbsentAndShortArraysNamesWhatIsLacking)
{
    nlohmann::json sign = WholeSign();
    nlohmann::json& p = Properties(sign);
    p.erase("glow");                                          // required, absent
    p.erase("badge");                                         // optional, absent
    p["buttons"] = {"@yes"};                                  // an array one short
    p["rows"] = {"@row0", "@nowhere"};                        // an entry that leads nowhere
    // Braces around pairs that start with a text make a JSON object, so this is a group with two
    // keys. Braces around plain texts, as in the two lines above, make an array.
    p["lamps"][1] = {{"self", "@lamp1"}, {"bulb", "@frame"}}; // a group's object without the component
    p["stand"].erase("foot");                                 // an optional part of a group, absent
    Signboard& board = Build(sign);

    EXPECT_EQ(Signboard::Parts().Missing(board),
              (std::vector<std::string>{"glow", "buttons[1]", "rows[1]", "lamps[1].bulb"}));
    EXPECT_FALSE(board.badge);
    EXPECT_EQ(board.buttons[0]->Name(), "yes") << "the entries given are read all the same";
    EXPECT_EQ(board.lamps[1].self->Name(), "lamp1");
    EXPECT_EQ(board.stand.self->Name(), "stand");
    // The erased keys add no error. The three come from the short list, from "@nowhere" and from
    // "@frame", which is an object without a Bulb.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("\"buttons\" must be a list of 2 references"), std::string::npos) << errors[0];
}

TEST_F(TemplatePartsTest, ValuesOfTheWrongKindAreReportedAndLeaveTheirPartsMissing)
{
    nlohmann::json sign = WholeSign();
    nlohmann::json& p = Properties(sign);
    p["frame"] = 7;
    // A lone reference is not taken as a list of one: even the first button stays missing.
    p["buttons"] = "@yes";
    p["lamps"] = {"@lamp0", "@lamp1"};
    p["stand"] = "@stand";
    Signboard& board = Build(sign);

    // Four wrong keys give eight names, because the places of fixed arrays are counted singly: one
    // for the frame, two buttons, two parts for each of two lamps, and the stand's object.
    EXPECT_EQ(Signboard::Parts().Missing(board),
              (std::vector<std::string>{"frame", "buttons[0]", "buttons[1]", "lamps[0].self", "lamps[0].bulb",
                                        "lamps[1].self", "lamps[1].bulb", "stand.self"}));
    EXPECT_EQ(errors.size(), 4u);
}

// A board of the test's own whose code leans on a base class: each kind of
// part the list knows beside the sign's once, and a condition across two.
class BoardFrame : public engine::Component {
public:
    Ref<GameObject> back;
    Ref<GameObject> title;

    // Returns a new list by value instead of a shared one, because the key for `back` is chosen by
    // the derived class. The key for `title` is the same for all callers.
    static TemplateParts<BoardFrame> Parts(const char* backKey)
    {
        return TemplateParts<BoardFrame>()
            .Object(backKey, &BoardFrame::back)
            .Object("title", &BoardFrame::title, PartNeed::Optional);
    }
};

class Noticeboard final : public BoardFrame {
public:
    struct Note {
        Ref<GameObject> self;
        Ref<Bulb> pin;
    };

    // These lists can have any length in memory, so the count each must reach is set in Parts()
    // and judged by Missing(): exactly four corners, any number of lights, at least two hooks.
    std::vector<Ref<GameObject>> corners;
    std::vector<Ref<Bulb>> lights;
    std::vector<Ref<GameObject>> hooks;
    std::vector<Note> notes;
    // Holds the object itself although the part asks for a Bulb on it. An object without one is
    // still stored, and Missing() then names the part.
    Ref<GameObject> bell;
    Ref<engine::Transform> anchor;
    // The initial values from here on stand when the template leaves the key out or gives a value
    // of the wrong kind, so the defaults chosen here are part of what the tests check.
    std::string noteTemplate = "note";
    int columns = 3;
    float fade = 0.5f;
    bool lit = false;
    engine::Color ink = engine::Color::Black();
    std::vector<std::string> sounds;
    std::vector<int> stamps;

    static const TemplateParts<Noticeboard>& Parts()
    {
        // The base class's entries come first, which makes "boardBack" the front key. The final
        // check spans two members and is named by its text when it fails: with two notes and no
        // hooks, 0 >= 2 is false. Without notes it passes, as 2 >= 0 holds.
        static const auto parts =
            TemplateParts<Noticeboard>()
                .Include(BoardFrame::Parts("boardBack"))
                .Objects("corners", &Noticeboard::corners, engine::PartCount::Exactly(4))
                .Components("lights", &Noticeboard::lights, engine::PartCount::AtLeast(0))
                .Objects("hooks", &Noticeboard::hooks, engine::PartCount::AtLeast(2))
                .Groups("notes", &Noticeboard::notes,
                        // A list whose parts are optional unless they say otherwise.
                        TemplateParts<Note>(PartNeed::Optional)
                            .Object("self", &Note::self, PartNeed::Required)
                            .Component("pin", &Note::pin))
                .ObjectWith<Bulb>("bell", &Noticeboard::bell)
                .TransformOf("anchor", &Noticeboard::anchor)
                .Value("noteTemplate", &Noticeboard::noteTemplate)
                .Value("columns", &Noticeboard::columns)
                .Value("fade", &Noticeboard::fade)
                .Value("lit", &Noticeboard::lit)
                .Value("ink", &Noticeboard::ink)
                .Value("sounds", &Noticeboard::sounds)
                .Custom("stamps",
                        [](Noticeboard& board, const nlohmann::json& p, engine::TemplateContext&) {
                            // A custom reader gets all the component's properties, not just its
                            // own value. It must ask for the key first, since reading an absent
                            // key of a const JSON object is not allowed, and an absent key should
                            // leave the member as it is.
                            if (p.contains("stamps")) board.stamps = p["stamps"].get<std::vector<int>>();
                        })
                .Check("a hook for each note",
                       [](const Noticeboard& board) { return board.hooks.size() >= board.notes.size(); });
        return parts;
    }
};

nlohmann::json WholeBoard()
{
    // Several keys share objects: "lamp" serves as light, pin and bell, and "c0" and "c1" are
    // corners as well as hooks. The second note has no pin, which is allowed because parts of a
    // note are optional by default.
    return nlohmann::json::parse(R"({
      "name": "Board",
      "components": [ { "type": "Noticeboard",
        "boardBack": "@back", "title": "@title",
        "corners": ["@c0", "@c1", "@c2", "@c3"], "lights": ["@lamp"], "hooks": ["@c0", "@c1"],
        "notes": [ { "self": "@n0", "pin": "@lamp" }, { "self": "@n1" } ],
        "bell": "@lamp", "anchor": "@title",
        "noteTemplate": "ui/note", "columns": 5, "fade": 1.5, "lit": true, "ink": "#FF0000",
        "sounds": ["open", "close"], "stamps": [7, 8] } ],
      "children": [
        { "name": "back" }, { "name": "title" },
        { "name": "c0" }, { "name": "c1" }, { "name": "c2" }, { "name": "c3" },
        { "name": "lamp", "components": [ { "type": "Bulb" } ] }, { "name": "n0" }, { "name": "n1" } ] })");
}

// The base constructor runs first, so Bulb is already registered when the board's reader is added
// to the same registry.
class NoticeboardTest : public TemplatePartsTest {
protected:
    NoticeboardTest() { registry.Register<Noticeboard>("Noticeboard", Noticeboard::Parts().Reader()); }

    // Works as Build does, but looks for a Noticeboard on the new object; it also replaces
    // `errors` and keeps the template.
    Noticeboard& BuildBoard(const nlohmann::json& board)
    {
        auto parsed = engine::ObjectTemplate::Parse(board.dump(), "Board", registry);
        EXPECT_TRUE(parsed);
        templates.push_back(parsed);
        GameObject* object = parsed->Instantiate();
        errors = parsed->LastErrors();
        return *object->GetComponent<Noticeboard>();
    }
};

TEST_F(NoticeboardTest, AWholeTemplateFillsTheBaseClassesPartsTheListsGroupsAndValues)
{
    Noticeboard& board = BuildBoard(WholeBoard());
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(board.back->Name(), "back") << "the base class's part under the key the screen gives it";
    EXPECT_EQ(board.title->Name(), "title");
    ASSERT_EQ(board.corners.size(), 4u);
    EXPECT_EQ(board.corners[3]->Name(), "c3");
    ASSERT_EQ(board.notes.size(), 2u);
    EXPECT_EQ(board.notes[1].self->Name(), "n1");
    EXPECT_EQ(board.notes[0].pin->GetGameObject().Name(), "lamp");
    EXPECT_EQ(board.bell->Name(), "lamp");
    EXPECT_EQ(&board.anchor->GetGameObject(), board.title.Get()) << "the transform of the object the key leads to";
    EXPECT_EQ(board.noteTemplate, "ui/note");
    EXPECT_EQ(board.columns, 5);
    EXPECT_FLOAT_EQ(board.fade, 1.5f);
    EXPECT_TRUE(board.lit);
    EXPECT_FLOAT_EQ(board.ink.g, 0.0f);
    EXPECT_EQ(board.sounds, (std::vector<std::string>{"open", "close"}));
    EXPECT_EQ(board.stamps, (std::vector<int>{7, 8}));
    EXPECT_EQ(Noticeboard::Parts().Missing(board), std::vector<std::string>{});
    // Included entries keep their place at the head of the list.
    EXPECT_EQ(Noticeboard::Parts().Keys().front(), "boardBack");
}

// Absent lists differ by their count: "lights" may have none and is not named, while "corners" and
// "hooks" fall short of theirs. Leaving out the hooks also breaks the check across hooks and
// notes, so that case expects two names.
TEST_F(NoticeboardTest, EachKeyLeftOutIsMissingWhenItsPartIsRequiredAndAValueKeepsItsOwn)
{
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"boardBack", {"boardBack"}},
        {"title", {}},
        {"corners", {"corners"}},
        {"lights", {}},
        {"hooks", {"hooks", "a hook for each note"}},
        {"notes", {"notes"}},
        {"bell", {"bell"}},
        {"anchor", {"anchor"}},
        {"noteTemplate", {}},
        {"columns", {}},
        {"fade", {}},
        {"lit", {}},
        {"ink", {}},
        {"sounds", {}},
        {"stamps", {}},
    };
    // There are fifteen keys, two of them from the base class. The check across two members reads
    // no key and is not counted.
    ASSERT_EQ(Noticeboard::Parts().Keys().size(), cases.size()) << "a case for each part";
    for (const auto& [key, missing] : cases) {
        nlohmann::json board = WholeBoard();
        Properties(board).erase(key);
        Noticeboard& built = BuildBoard(board);
        EXPECT_EQ(Noticeboard::Parts().Missing(built), missing) << key;
        EXPECT_TRUE(errors.empty()) << key;
    }
    // The loop above looks at names and errors alone. Here all value keys are dropped together, so
    // the members must show their own initial values.
    nlohmann::json bare = WholeBoard();
    for (const char* key : {"noteTemplate", "columns", "fade", "lit", "ink", "sounds", "stamps"})
        Properties(bare).erase(key);
    const Noticeboard& plain = BuildBoard(bare);
    EXPECT_EQ(plain.noteTemplate, "note");
    EXPECT_EQ(plain.columns, 3);
    EXPECT_FLOAT_EQ(plain.fade, 0.5f);
    EXPECT_FALSE(plain.lit);
    EXPECT_FLOAT_EQ(plain.ink.r, 0.0f);
    EXPECT_TRUE(plain.sounds.empty());
}

// A list of the wrong length is named as a whole, but a bad entry in a list of allowed length is
// named by its place. With one hook and three notes, 1 >= 3 fails, so the check across both is
// named last.
TEST_F(NoticeboardTest, ListsOfTheWrongLengthEntriesThatLeadNowhereAndAnObjectWithoutItsComponentAreMissing)
{
    nlohmann::json board = WholeBoard();
    nlohmann::json& p = Properties(board);
    p["corners"] = {"@c0", "@c1", "@c2"}; // one short of exactly four
    p["lights"] = {"@lamp", "@nowhere"};  // any length, but each entry must lead somewhere
    p["hooks"] = {"@c0"};                 // one short of at least two
    p["notes"] = nlohmann::json::parse(R"([{"self": "@n0"}, {"pin": "@lamp"}, "@n1"])"); // no self; no group
    p["bell"] = "@back"; // an object without the component
    Noticeboard& built = BuildBoard(board);

    EXPECT_EQ(Noticeboard::Parts().Missing(built),
              (std::vector<std::string>{"corners", "lights[1]", "hooks", "notes[1].self", "notes[2].self", "bell",
                                        "a hook for each note"}));
    ASSERT_EQ(built.notes.size(), 3u) << "a group for each entry, so the later ones keep their places";
    EXPECT_EQ(built.notes[1].pin->GetGameObject().Name(), "lamp");
    EXPECT_EQ(built.bell->Name(), "back") << "the object is kept; only the check finds it lacking";
    ASSERT_EQ(errors.size(), 2u) << "the reference that leads nowhere and the entry that is no group";
    // The kind error comes first although "lights", with its reference to nowhere, stands earlier
    // in the list. Errors therefore do not follow the order that Missing() uses.
    EXPECT_NE(errors[0].find("\"notes\" must be a list of groups"), std::string::npos) << errors[0];
}

// Spoils five keys and expects five errors. Only "notes" is named as missing, since the other four
// are values that fall back to something usable.
TEST_F(NoticeboardTest, ValuesOfTheWrongKindAreReportedAndKeepTheMembersOwn)
{
    nlohmann::json board = WholeBoard();
    nlohmann::json& p = Properties(board);
    p["noteTemplate"] = 4;
    p["columns"] = "five";
    // A number is not accepted as a truth value, so `lit` stays false.
    p["lit"] = 1;
    p["sounds"] = {"open", 2, "close"};
    p["notes"] = nlohmann::json::parse(R"({"self": "@n0"})"); // a group where a list of them belongs
    Noticeboard& built = BuildBoard(board);

    EXPECT_EQ(built.noteTemplate, "note");
    EXPECT_EQ(built.columns, 3);
    EXPECT_FALSE(built.lit);
    EXPECT_EQ(built.sounds, (std::vector<std::string>{"open", "", "close"})) << "the texts keep their places";
    EXPECT_EQ(errors.size(), 5u);
    // The notes stay empty, so the check for hooks passes with 2 >= 0 and adds no second name.
    EXPECT_EQ(Noticeboard::Parts().Missing(built), std::vector<std::string>{"notes"});
}

// A dial whose needle follows a curve of the template's.
class Dial final : public engine::Component {
public:
    // The default gives 0.5 at 0.5, far from the 3 that the test's template curve gives there, so
    // the result tells which of the two curves is in use.
    engine::AnimationCurve sweep = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    static const TemplateParts<Dial>& Parts()
    {
        static const auto parts = TemplateParts<Dial>().Value("sweep", &Dial::sweep);
        return parts;
    }
};

TEST_F(TemplatePartsTest, ACurveIsAValueThatATemplateMayGiveOrLeaveToTheMembersOwn)
{
    // Registered here because this test alone needs the type; it must happen before the first
    // build parses a template that names it.
    registry.Register<Dial>("Dial", Dial::Parts().Reader());
    const auto build = [this](const nlohmann::json& sweep) -> Dial& {
        // The innermost braces are a key with its value, the next make an object of it, and the
        // outer ones make a list holding that one component.
        nlohmann::json dial = {{"name", "Dial"}, {"components", {{{"type", "Dial"}}}}};
        // A null argument stands for a template without the key; it is not written into the JSON
        // as a null value.
        if (!sweep.is_null()) dial["components"][0]["sweep"] = sweep;
        auto parsed = engine::ObjectTemplate::Parse(dial.dump(), "Dial", registry);
        EXPECT_TRUE(parsed);
        templates.push_back(parsed);
        GameObject* object = parsed->Instantiate();
        errors = parsed->LastErrors();
        return *object->GetComponent<Dial>();
    };
    // Each pair is a time and a value, so the curve runs from 2 at time 0 to 4 at time 1 and
    // passes 3 halfway.
    EXPECT_FLOAT_EQ(build({{0, 2}, {1, 4}}).sweep.Evaluate(0.5f), 3.0f);
    EXPECT_TRUE(errors.empty());
    EXPECT_FLOAT_EQ(build(nullptr).sweep.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(build("steep").sweep.Evaluate(0.5f), 0.5f);
    // Counts the last build alone, where a text stood in place of the curve and the member kept
    // its own.
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(Dial::Parts().Keys(), std::vector<std::string>{"sweep"});
}

} // namespace
