// Every lesson a screen or the lobby plays is in the shipped design data: a
// screen marks its lesson seen as it starts it, so one the data lacked would
// never reach a player who has been there, even once the data had it.
#include "panels/Lessons.h"

#include "design/DesignTestSupport.h"
#include "design/FunctionDataPacket.h"
#include "design/TutorialDataPacket.h"
#include "support/DesignSource.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>

namespace {

using namespace game;

class LessonsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing_support::loadShippedDesignData(); }
    static void TearDownTestSuite() { DesignAssetSource::SetCurrent(nullptr); }

    static bool Shipped(int lesson) {
        const TutorialDataPacket* table = TutorialDataPacket::Instance();
        const auto* rows = table ? table->GetTutorial(lesson) : nullptr;
        return rows && !rows->empty();
    }
    static std::filesystem::path Panels() { return testing_support::resourceDir() / "gui/panels"; }

    // The tutorial ids the shipped templates' lesson entries carry.
    static std::set<int> TemplateLessons() {
        std::set<int> ids;
        const std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
            if (node.is_object()) {
                if (node.value("type", "") == "TutorialHandler" && node.contains("tutorialID"))
                    ids.insert(node["tutorialID"].get<int>());
                for (const auto& [key, value] : node.items()) walk(value);
            } else if (node.is_array()) {
                for (const auto& value : node) walk(value);
            }
        };
        for (const auto& file : std::filesystem::recursive_directory_iterator(testing_support::resourceDir() / "gui"))
            if (file.path().extension() == ".json") {
                std::ifstream in(file.path());
                walk(nlohmann::json::parse(in, nullptr, false));
            }
        return ids;
    }
};

TEST_F(LessonsTest, EveryLessonTheScreensAndTheLobbyPlayIsShipped) {
    for (int lesson : Lessons::Played) EXPECT_TRUE(Shipped(lesson)) << "lesson " << lesson;
}

TEST_F(LessonsTest, EveryFunctionsLessonAndEveryTemplatesLessonEntryIsShipped) {
    const FunctionDataPacket* functions = FunctionDataPacket::Instance();
    ASSERT_NE(functions, nullptr);
    int withLessons = 0;
    for (const FunctionGameData& row : functions->DataList) {
        if (row.tut <= 0) continue;
        ++withLessons;
        EXPECT_TRUE(Shipped(row.tut)) << "function " << row.id << " plays lesson " << row.tut;
    }
    EXPECT_GT(withLessons, 0);
    const std::set<int> entries = TemplateLessons();
    EXPECT_FALSE(entries.empty());
    for (int lesson : entries) EXPECT_TRUE(Shipped(lesson)) << "a template's lesson entry plays " << lesson;
}

// A lesson's step hands its hook to the screen it names: a name that no
// template has would drop the hook without a word.
TEST_F(LessonsTest, TheScreensTheShippedLessonsNameAreShippedTemplates) {
    const TutorialDataPacket* table = TutorialDataPacket::Instance();
    ASSERT_NE(table, nullptr);
    for (const TutorialGameData& row : table->DataList) {
        const std::string screen = row.ui.str();
        if (screen.empty()) continue;
        EXPECT_TRUE(std::filesystem::exists(Panels() / (screen + ".json")))
            << "lesson " << row.group << " names " << screen;
    }
}

} // namespace
