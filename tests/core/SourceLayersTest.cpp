// The folders of src/ are the layers of the client: the top-level
// CMakeLists.txt lists them bottom-up, each library links only to folders
// listed before it, and a top-level folder holds one layer or a run of
// neighbouring ones. The link order catches a call that goes upwards, but
// not an include of a header alone (an inline function, a constant, a type);
// this test holds every include of src/ to the list, so that the tree keeps
// showing the layers.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct SourceFile {
    std::string path; // relative to src/
    std::string text;
};

// The folder (an entry of the list) that a path relative to src/ belongs to:
// the longest entry it lies in; empty when none.
std::string FolderOf(const std::vector<std::string>& folders, const std::string& path) {
    std::string best;
    for (const std::string& folder : folders)
        if (path.rfind(folder + "/", 0) == 0 && folder.size() > best.size()) best = folder;
    return best;
}

// "a/b.h includes c/d.h, of a folder listed after its own" for every include
// of a project header that points upwards in the list.
std::vector<std::string> UpwardIncludes(const std::vector<std::string>& folders, const std::vector<SourceFile>& files) {
    std::map<std::string, std::size_t> rank;
    for (std::size_t i = 0; i < folders.size(); ++i) rank[folders[i]] = i;
    std::set<std::string> known;
    for (const SourceFile& file : files) known.insert(file.path);
    static const std::regex include(R"re(^\s*#\s*include\s+"([^"]+)")re");
    std::vector<std::string> found;
    for (const SourceFile& file : files) {
        const std::string from = FolderOf(folders, file.path);
        std::istringstream lines(file.text);
        for (std::string line; std::getline(lines, line);) {
            std::smatch m;
            if (!std::regex_search(line, m, include) || !known.count(m[1].str())) continue;
            const std::string to = FolderOf(folders, m[1].str());
            if (from.empty() || to.empty() || to == from) continue;
            if (rank[to] > rank[from])
                found.push_back(file.path + " includes " + m[1].str() + ", of a folder listed after its own");
        }
    }
    return found;
}

// The top-level folders whose entries are not one run of the list: the tree
// read top-down would not be the link order.
std::vector<std::string> SplitTopFolders(const std::vector<std::string>& folders) {
    std::vector<std::string> order;
    for (const std::string& folder : folders) {
        const std::string top = folder.substr(0, folder.find('/'));
        if (order.empty() || order.back() != top) order.push_back(top);
    }
    std::vector<std::string> split;
    for (const std::string& top : order)
        if (std::count(order.begin(), order.end(), top) > 1 &&
            std::find(split.begin(), split.end(), top) == split.end())
            split.push_back(top);
    return split;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> ListedFolders(const std::string& cmakeLists) {
    static const std::regex list(R"(set\(tactics_source_folders([^)]*)\))");
    std::smatch m;
    std::vector<std::string> folders;
    if (!std::regex_search(cmakeLists, m, list)) return folders;
    std::istringstream words(m[1].str());
    for (std::string word; words >> word;) folders.push_back(word);
    return folders;
}

TEST(SourceLayersTest, AnIncludeOfAFolderListedLaterIsFoundWhereverItHides) {
    const std::vector<std::string> folders{"core", "rules/board", "panels", "ui/lobby"};
    const std::vector<SourceFile> files{
        {"core/Log.h", ""},
        {"rules/board/Board.h", "#include \"core/Log.h\"\n"},
        {"panels/Panel.cpp", "#include \"rules/board/Board.h\"\n  #  include \"ui/lobby/scene/Lobby.h\"\n"},
        {"ui/lobby/scene/Lobby.h", "#include \"panels/Panel.h\"\n#include <vector>\n#include \"ui/lobby/Other.h\"\n"},
        {"rules/board/Cells.cpp", "// #include \"panels/Panel.h\" is fine in a comment\n#include \"no/such/File.h\"\n"},
    };
    EXPECT_EQ(UpwardIncludes(folders, files),
              std::vector<std::string>{"panels/Panel.cpp includes ui/lobby/scene/Lobby.h, of a folder listed after its own"});
}

TEST(SourceLayersTest, ATopLevelFolderSplitByAnotherLayerIsNamed) {
    EXPECT_TRUE(SplitTopFolders({"engine", "engine/webkit", "rules/board", "rules/ai", "ui/items", "ui/lobby"}).empty());
    EXPECT_EQ(SplitTopFolders({"rules/board", "panels", "rules/flow", "ui/items"}), std::vector<std::string>{"rules"});
}

TEST(SourceLayersTest, TheSourceTreeKeepsItsLayers) {
    const fs::path top = TACTICS_SOURCE_DIR;
    const std::vector<std::string> folders = ListedFolders(ReadFile(top / "CMakeLists.txt"));
    ASSERT_FALSE(folders.empty());
    for (const std::string& folder : folders)
        EXPECT_TRUE(fs::is_directory(top / "src" / folder)) << "the folder list names " << folder << ", no folder of src/";
    EXPECT_TRUE(SplitTopFolders(folders).empty());

    std::vector<SourceFile> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top / "src")) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const std::string path = entry.path().lexically_relative(top / "src").generic_string();
        EXPECT_FALSE(FolderOf(folders, path).empty()) << path << " lies in no listed folder";
        files.push_back({path, ReadFile(entry.path())});
    }
    const std::vector<std::string> upward = UpwardIncludes(folders, files);
    EXPECT_TRUE(upward.empty()) << upward.size() << " includes point upwards, the first: " << upward.front();
}

} // namespace
