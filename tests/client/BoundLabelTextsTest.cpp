// The labels of the screens and their parts that a template binds to a UI
// string show that string as it stands: none may be bound to a text that is
// only whole once code fills its {0} (a player would read "Throw  away?").

#include "design/DesignAssetSource.h"
#include "design/GameData.h"
#include "design/GameDataInternal.h"
#include "design/PanelUiDefine.h"
#include "support/DesignSource.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct BoundLabel {
    std::string where;
    int section = 0, number = 0;
};

void CollectBound(const Json& node, const std::string& path, std::vector<BoundLabel>& found)
{
    if (!node.is_object()) return;
    const std::string here = path + "/" + node.value("name", std::string());
    if (const auto components = node.find("components"); components != node.end() && components->is_array()) {
        for (const Json& component : *components) {
            if (!component.is_object() || component.value("type", std::string()) != "QXLabel") continue;
            if (!component.value("enableUIString", true)) continue;
            const int number = component.value("UIStringID", 0);
            if (number < 0) continue;
            found.push_back({here, component.value("UITypeID", 0), number});
        }
    }
    if (const auto children = node.find("children"); children != node.end() && children->is_array())
        for (const Json& child : *children) CollectBound(child, here, found);
}

TEST(BoundLabelTextsTest, NoTemplateBindsALabelToATextWithAPlaceForAValue)
{
    testing_support::installBuiltResources();
    game::GameDataInternal::Instance().LoadDesignDataFromAsset("en");
    game::GameData::Instance().LoadDesignDataFromBundle("en");
    std::vector<BoundLabel> labels;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(TACTICS_CONTENT_DIR) / "gui")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const Json root = Json::parse(in, nullptr, false);
        ASSERT_FALSE(root.is_discarded()) << entry.path();
        CollectBound(root, entry.path().stem().string() + ":", labels);
    }
    int shown = 0;
    for (const BoundLabel& label : labels) {
        // A place for a value takes the marker; the label shows it empty.
        constexpr std::string_view Marker = "<value>";
        const std::string text = game::GameData::GetUIString(static_cast<game::PanelUiDefine>(label.section),
                                                             label.number, Marker, Marker, Marker);
        if (!text.empty()) ++shown;
        EXPECT_EQ(text.find(Marker), std::string::npos)
            << label.where << " is bound to UI string " << label.section << "/" << label.number << ": \"" << text
            << "\"";
    }
    EXPECT_GT(shown, 20) << "the bound labels are read from the templates and their strings found";
    game::DesignAssetSource::SetCurrent(nullptr);
}

} // namespace
