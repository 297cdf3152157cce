// Fight types, function ids and simple-command types are numbers shared
// with the server and the design data; each has a name where it is defined
// (FightTypes and ManagerMatch, FunctionStateManager, the CSIMP_CMD_ names
// of NetSenderGlobal and of the screens' headers). A bare number in a call
// that takes one reads as nothing and drifts silently when the value is
// looked up again; this test holds the screens, scenes, panels, receiver
// and protocol to the names.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The text with comments and string and character literals blanked, line
// breaks kept (a quote behind a digit separates digits).
std::string Code(const std::string& text)
{
    std::string code = text;
    enum { Plain, Line, Block, Text, Letter } state = Plain;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        const char next = i + 1 < code.size() ? code[i + 1] : '\0';
        switch (state) {
        case Plain:
            if (c == '/' && next == '/')
                state = Line;
            else if (c == '/' && next == '*')
                state = Block;
            else if (c == '"')
                state = Text;
            else if (c == '\'' && !(i > 0 && std::isalnum(static_cast<unsigned char>(code[i - 1]))))
                state = Letter;
            else
                continue;
            if (state == Line || state == Block) code[i] = ' ';
            break;
        case Line:
            if (c == '\n')
                state = Plain;
            else
                code[i] = ' ';
            break;
        case Block:
            if (c == '*' && next == '/') {
                code[i] = code[i + 1] = ' ';
                ++i;
                state = Plain;
            } else if (c != '\n') {
                code[i] = ' ';
            }
            break;
        case Text:
        case Letter:
            if (c == '\\') {
                code[i] = ' ';
                if (i + 1 < code.size() && code[i + 1] != '\n') code[++i] = ' ';
            } else if ((state == Text && c == '"') || (state == Letter && c == '\'')) {
                state = Plain;
            } else if (c != '\n') {
                code[i] = ' ';
            }
            break;
        }
    }
    return code;
}

struct Rule {
    const char* what;
    std::regex pattern;
};

const std::vector<Rule>& Rules()
{
    static const std::vector<Rule> rules = {
        {"a function id",
         std::regex(
             R"(\b(Unlocked|IsUnlocked|isFunctionActive|CheckFunctionState|CheckFunctionTutorial|GetFunctionLevel|GetFunctionComment)\(\s*-?[0-9]+\s*\))")},
        {"a fight type", std::regex(R"(\bFightType\(\s*-?[0-9]+\s*\))")},
        {"a fight type", std::regex(R"(\b[fF]ightType(\(\))?\s*[!=]=\s*-?[0-9]+)")},
        {"a function id or fight type",
         std::regex(R"(\bOnFightTypeEntry\([^,()]+(\([^()]*\))?,\s*(-?[0-9]+\s*,|[^,]+,\s*-?[0-9]+\s*,))")},
        {"a simple-command type", std::regex(R"(\b(SendSimpleCommand[123]|SendSimpleStrCommand)\(\s*-?[0-9]+)")},
        {"a simple-command type", std::regex(R"(\bCallBackSimpleCommand[123]>\(\s*-?[0-9]+)")},
        {"a simple-command type", std::regex(R"(\bCallBackSimpleCommand[123]\s+\w+\(\s*-?[0-9]+)")},
    };
    return rules;
}

// "line N: <what> as a bare number: <code>" for each call of the rules, and
// each `case N:` of a switch over a fight type.
std::vector<std::string> BareNumbers(const std::string& text)
{
    std::vector<std::string> found;
    const std::string code = Code(text);
    std::istringstream lines(code);
    int number = 0;
    static const std::regex fightSwitch(R"(\bswitch\s*\([^)]*[fF]ightType)");
    static const std::regex literalCase(R"(\bcase\s+-?[0-9]+\s*:)");
    int switchDepth = -1; // brace depth of the switch over a fight type, while in one
    int depth = 0;
    bool switchOpens = false;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        for (const Rule& rule : Rules()) {
            if (std::regex_search(line, rule.pattern))
                found.push_back("line " + std::to_string(number) + ": " + rule.what + " as a bare number: " + line);
        }
        if (std::regex_search(line, fightSwitch)) switchOpens = true;
        if (switchDepth >= 0 && std::regex_search(line, literalCase))
            found.push_back("line " + std::to_string(number) + ": a fight type as a bare number: " + line);
        for (char c : line) {
            if (c == '{') {
                ++depth;
                if (switchOpens) {
                    switchDepth = depth;
                    switchOpens = false;
                }
            } else if (c == '}') {
                if (depth == switchDepth) switchDepth = -1;
                --depth;
            }
        }
    }
    return found;
}

TEST(NamedNumbers, TheScanFindsEachCallWithALiteralAndPassesTheNamedOnes)
{
    const std::vector<std::pair<std::string, bool>> cases = {
        {"if (Unlocked(15)) Switch(\"friend\");", true},
        {"Show(btn, functions.isFunctionActive(21));", true},
        {"FunctionStateManager::Instance().CheckFunctionState(14);", true},
        {"login->SetActive(IsUnlocked(36) && !waiting);", true},
        {"match.FightType(3);", true},
        {"if (fightType == 0) {", true},
        {"return Match().FightType() != 17;", true},
        {"p.OnFightTypeEntry(p.btnLadder1v1Select.Get(), 22, ManagerMatch::FIGHT_RANK_1V1, true);", true},
        {"p.OnFightTypeEntry(p.btnLadder1v1Select.Get(), FunctionStateManager::FUNCTION_TYPE_LEGEND_2, 2, true);",
         true},
        {"NetSenderGlobal::Instance().SendSimpleCommand1(56, 0);", true},
        {"auto request = std::make_shared<CallBackSimpleCommand1>(5, 0);", true},
        {"if (Unlocked(FunctionStateManager::FUNCTION_TYPE_FRIEND)) Switch(\"friend\");", false},
        {"match.FightType(ManagerMatch::FIGHT_FREE_1V1);", false},
        {"p.OnFightTypeEntry(p.btnLadder1v1Select.Get(), FunctionStateManager::FUNCTION_TYPE_LEGEND_2, "
         "ManagerMatch::FIGHT_RANK_1V1, true);",
         false},
        {"NetSenderGlobal::Instance().SendSimpleCommand1(NetSenderGlobal::CSIMP_CMD_REQUEST_MASTER_FIGHT, 0);", false},
        {"// if (Unlocked(15)) stays a comment", false},
        {"Log::Info(\"FightType(3) in a text\");", false},
        {"const int fightType = decoded.bytes[0];", false},
        {"const auto ticks = 10'000'000; if (Unlocked(15)) return;", true},
    };
    for (const auto& [line, bare] : cases) EXPECT_EQ(BareNumbers(line).size(), bare ? 1u : 0u) << line;

    const std::string modes = "int LobbyModeOf(int fightType)\n{\n    switch (fightType) {\n    case 1: return 2;\n"
                              "    case ManagerMatch::FIGHT_FREE_1V1: return 3;\n    }\n}\n"
                              "void Other(int kind)\n{\n    switch (kind) {\n    case 1: return;\n    }\n}\n";
    EXPECT_EQ(BareNumbers(modes),
              std::vector<std::string>{"line 4: a fight type as a bare number:     case 1: return 2;"});
}

TEST(NamedNumbers, ScreensScenesPanelsReceiverAndProtocolUseTheNames)
{
    const fs::path src = fs::path(TACTICS_SOURCE_DIR) / "src";
    std::vector<std::string> found;
    for (const char* folder : {"ui", "scenes", "panels", "receiver", "net"}) {
        for (const auto& entry : fs::recursive_directory_iterator(src / folder)) {
            const auto extension = entry.path().extension();
            if (extension != ".cpp" && extension != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            for (const std::string& line : BareNumbers(text.str()))
                found.push_back(fs::relative(entry.path(), src).string() + " " + line);
        }
    }
    EXPECT_TRUE(found.empty()) << [&found] {
        std::string all;
        for (const std::string& line : found) all += line + "\n";
        return all;
    }();
}

} // namespace
