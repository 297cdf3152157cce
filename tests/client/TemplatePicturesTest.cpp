// What the screens' templates draw as pictures: every sprite a template names
// is an entry of a built atlas (a missing entry draws nothing, and the screen
// shows a blank or a stand-in text), each item icon binds the picture of its
// item, and no icon is spelled in letters in place of its picture.

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct Template {
    std::string file;
    Json root;
};

std::vector<Template> Templates()
{
    std::vector<Template> templates;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(TACTICS_CONTENT_DIR) / "gui")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        templates.push_back({entry.path().filename().string(), Json::parse(in, nullptr, false)});
    }
    return templates;
}

// Calls `visit(object, path)` for every object of a template, the path of
// its names from (not including) the root.
template <class Visit>
void Walk(const Json& node, const std::string& path, Visit&& visit)
{
    if (!node.is_object()) return;
    visit(node, path);
    if (const auto children = node.find("children"); children != node.end() && children->is_array())
        for (const Json& child : *children)
            Walk(child, (path.empty() ? "" : path + "/") + child.value("name", std::string()), visit);
}

std::vector<const Json*> ComponentsOf(const Json& node, const std::string& type)
{
    std::vector<const Json*> found;
    if (const auto components = node.find("components"); components != node.end() && components->is_array())
        for (const Json& component : *components)
            if (component.is_object() && component.value("type", std::string()) == type) found.push_back(&component);
    return found;
}

// The sprite names of a built atlas ("art/atlas/menu.json"), empty when there is none.
std::set<std::string> AtlasSprites(const std::string& atlas)
{
    static std::map<std::string, std::set<std::string>> atlases;
    if (const auto known = atlases.find(atlas); known != atlases.end()) return known->second;
    std::set<std::string>& names = atlases[atlas];
    std::ifstream in(fs::path(TACTICS_RESOURCE_DIR) / atlas);
    const Json root = Json::parse(in, nullptr, false);
    if (root.is_object())
        for (const Json& sprite : root.value("sprites", Json::array())) names.insert(sprite.value("name", std::string()));
    return names;
}

TEST(TemplatePicturesTest, EverySpriteATemplateNamesIsAnEntryOfABuiltAtlas)
{
    int named = 0;
    for (const Template& t : Templates()) {
        ASSERT_FALSE(t.root.is_discarded()) << t.file;
        Walk(t.root, "", [&](const Json& node, const std::string& path) {
            for (const Json* sprite : ComponentsOf(node, "UISprite")) {
                const std::string name = sprite->value("sprite", std::string());
                const auto hash = name.find(".json#");
                if (hash == std::string::npos) continue;
                ++named;
                EXPECT_TRUE(AtlasSprites(name.substr(0, hash + 5)).count(name.substr(hash + 6)))
                    << t.file << ":" << path << " draws " << name << ", which no built atlas holds";
            }
        });
    }
    EXPECT_GT(named, 200) << "the templates' sprites are read";
}

// The store's offers and equipment, the weapon cards and slots: an item
// icon shows its item's picture (its handler binds a sprite for it); drawn
// without one, it showed the item's name on a blank button.
TEST(TemplatePicturesTest, EveryWeaponIconBindsASpriteForTheWeaponsPicture)
{
    int icons = 0;
    for (const Template& t : Templates()) {
        Walk(t.root, "", [&](const Json& node, const std::string& path) {
            for (const Json* handler : ComponentsOf(node, "WeaponSmallHandler")) {
                ++icons;
                const std::string bound = handler->value("spIcon", std::string());
                ASSERT_FALSE(bound.empty()) << t.file << ":" << path << " has no picture for its weapon";
                ASSERT_EQ(bound[0], '@');
                // "@a/b" names an object by its path from the template's root.
                const Json* found = nullptr;
                Walk(t.root, "", [&](const Json& object, const std::string& at) {
                    if (at == bound.substr(1)) found = &object;
                });
                ASSERT_NE(found, nullptr) << t.file << ":" << path << " binds " << bound << ", which is not there";
                EXPECT_EQ(ComponentsOf(*found, "UISprite").size(), 1u) << t.file << ":" << path << " binds " << bound;
            }
        });
    }
    EXPECT_GE(icons, 8) << "the store's twelve offers come from one icon, beside its rent and six equipment slots";
}

// The lobby's side buttons and the frame's bottom bar carry a picture of
// their page (a map for the stages, a scroll for the quests, a flag for the
// events); letters in place of it ("S", "Wpn") read as a missing picture.
TEST(TemplatePicturesTest, NoIconHolderSpellsItsPictureInLetters)
{
    int pictures = 0;
    for (const Template& t : Templates()) {
        Walk(t.root, "", [&](const Json& node, const std::string& path) {
            const std::string name = node.value("name", std::string());
            const bool holder = name == "icon" || name == "picture" || name == "glyph" || name.rfind("spriteMenu", 0) == 0;
            if (!holder) return;
            Walk(node, path, [&](const Json& inside, const std::string& at) {
                if (inside.value("name", std::string()) == "picture") ++pictures;
                for (const Json* label : ComponentsOf(inside, "UILabel")) {
                    const std::string text = label->value("text", std::string());
                    EXPECT_TRUE(text.empty() || text.find_first_not_of("0123456789+-x%") == std::string::npos)
                        << t.file << ":" << at << " spells \"" << text << "\" where its picture goes";
                }
            });
        });
    }
    EXPECT_GE(pictures, 12) << "the lobby's four side buttons and the frame's eight bottom buttons";
}

} // namespace
