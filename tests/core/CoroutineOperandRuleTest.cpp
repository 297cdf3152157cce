// g++ 12 mis-compiles two shapes of a co_yield / co_await operand: a lambda
// expression anywhere inside it (the closure is destroyed twice) and a
// conditional expression as the whole operand (the chosen branch is
// evaluated twice, so a routine started there runs twice). Both have cost
// us a use-after-free or a doubled request before; src/core/Task.h states
// the rule, and this test holds every source file of the project to it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Blanks comments and the insides of string and character literals (raw
// strings too), keeping line breaks so offsets still map to lines.
std::string WithoutCommentsAndLiterals(std::string_view text) {
    std::string out(text);
    const auto blank = [&out](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to && k < out.size(); ++k)
            if (out[k] != '\n') out[k] = ' ';
    };
    const auto identChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        if (text.compare(i, 2, "//") == 0) {
            std::size_t end = text.find('\n', i);
            if (end == std::string_view::npos) end = n;
            blank(i, end);
            i = end;
        } else if (text.compare(i, 2, "/*") == 0) {
            std::size_t end = text.find("*/", i + 2);
            end = end == std::string_view::npos ? n : end + 2;
            blank(i, end);
            i = end;
        } else if (text[i] == 'R' && i + 1 < n && text[i + 1] == '"' && (i == 0 || !identChar(text[i - 1]))) {
            const std::size_t open = text.find('(', i + 2);
            if (open == std::string_view::npos) return out;
            const std::string close = ")" + std::string(text.substr(i + 2, open - i - 2)) + "\"";
            std::size_t end = text.find(close, open);
            end = end == std::string_view::npos ? n : end + close.size();
            blank(i + 2, end - 1);
            i = end;
        } else if (text[i] == '"' || (text[i] == '\'' && (i == 0 || !std::isxdigit(static_cast<unsigned char>(text[i - 1]))))) {
            const char quote = text[i];
            std::size_t end = i + 1;
            while (end < n && text[end] != quote && text[end] != '\n') end += text[end] == '\\' ? 2 : 1;
            blank(i + 1, end);
            i = end + 1;
        } else {
            ++i;
        }
    }
    return out;
}

struct Finding {
    int line;
    std::string what;
};

// Every co_yield / co_await whose operand holds a lambda or is a
// conditional expression. The operand runs to the first ';' or ',' or
// unmatched closing bracket at its own depth.
std::vector<Finding> Findings(std::string_view source) {
    const std::string text = WithoutCommentsAndLiterals(source);
    std::vector<Finding> found;
    for (const std::string_view keyword : {std::string_view("co_yield"), std::string_view("co_await")}) {
        for (std::size_t at = text.find(keyword); at != std::string::npos; at = text.find(keyword, at + 1)) {
            const auto identChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
            const std::size_t after = at + keyword.size();
            if ((at > 0 && identChar(text[at - 1])) || (after < text.size() && identChar(text[after]))) continue;
            int depth = 0;
            char previous = '(';  // the operand's start reads as an opening bracket
            bool lambda = false;
            bool conditional = false;
            for (std::size_t i = after; i < text.size(); ++i) {
                const char c = text[i];
                if (c == '(' || c == '[' || c == '{') {
                    // A '[' after a value (a name, a call, a subscript) subscripts;
                    // anywhere else it opens a lambda.
                    if (c == '[' && !identChar(previous) && previous != ')' && previous != ']') lambda = true;
                    ++depth;
                } else if (c == ')' || c == ']' || c == '}') {
                    if (depth == 0) break;
                    --depth;
                } else if ((c == ';' || c == ',') && depth == 0) {
                    break;
                } else if (c == '?' && depth == 0) {
                    conditional = true;
                }
                if (!std::isspace(static_cast<unsigned char>(c))) previous = c;
            }
            if (!lambda && !conditional) continue;
            const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
            found.push_back({line, lambda ? "a lambda inside the operand" : "a conditional expression as the operand"});
        }
    }
    return found;
}

TEST(CoroutineOperandRule, TheScannerFindsBothShapesAndNothingElse) {
    const struct {
        const char* source;
        std::size_t findings;
    } cases[] = {
        {"co_yield coRun([this] { Step(); });", 1},
        {"co_await Wait([&](int x) { return x; }, 2);", 1},
        {"auto onHit = [this] { Hit(); };\nco_yield coPlayHit(std::move(onHit));", 0},
        {"co_yield ready ? coFast() : coSlow();", 1},
        {"co_yield coShow(ready ? 1 : 2);", 0},
        {"co_yield handlers[i](args[0]);", 0},
        {"co_yield coRun(list()[2]);", 0},
        {"// co_yield coRun([this] { Step(); });\nco_yield nullptr;", 0},
        {"Log(\"co_yield [x] ? a : b\"); co_yield nullptr;", 0},
        {"Log(R\"(co_await [x]() {})\"); co_await next;", 0},
        {"if (co_await coAsk()) Do(a ? b : c);", 0},
        {"auto value = co_await coAsk(); co_yield a ? b : c;", 1},
        {"my_co_yield([]{}); co_yieldx ? 1 : 2;", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Findings(c.source).size(), c.findings) << c.source;
    const auto lines = Findings("int a;\n\nco_yield x ? y() : z();\n");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].line, 3);
}

TEST(CoroutineOperandRule, NoSourceFileAwaitsALambdaOrAConditional) {
    const fs::path top = TACTICS_SOURCE_DIR;
    std::vector<std::string> offences;
    std::size_t scanned = 0;
    for (const char* folder : {"src", "tests", "tools", "bench"}) {
        if (!fs::exists(top / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(top / folder)) {
            const fs::path& path = entry.path();
            if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h")) continue;
            if (path.filename() == "CoroutineOperandRuleTest.cpp") continue;  // its cases break the rule on purpose
            std::ifstream in(path, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            ++scanned;
            for (const Finding& f : Findings(text.str()))
                offences.push_back(fs::relative(path, top).string() + ":" + std::to_string(f.line) + ": " + f.what);
        }
    }
    EXPECT_GT(scanned, 100u) << "the source tree was not found under " << top;
    std::string report;
    for (const auto& o : offences) report += o + "\n";
    EXPECT_TRUE(offences.empty()) << "bind the awaited routine or callback to a local first (see src/core/Task.h):\n"
                                  << report;
}

} // namespace
