/*
 * Stores the mailbox as a list in arrival order plus an index by mail number, and turns mail
 * fields into display text. Adding, removing and clearing update both containers together, so
 * changing the list directly leaves the index stale. Titles are resolved on request through the
 * mail-reward table, with JSON templates checked for depth before they are parsed.
 */
#include "player/social/ManagerMail.h"

#include "design/GameData.h"
#include "design/DesignText.h"
#include "design/MailRewardDataPacket.h"
#include "engine/system/BoundedJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <ctime>

namespace game {

namespace {

// The deepest nesting of objects and arrays in a JSON text, strings skipped.
int NestingDepth(std::string_view text)
{
    // Counts brackets without checking that they match; malformed text is left to the parser.
    // {"id":"1","arg0":"[x]"} gives 1, since the bracket is inside a string, and {"id":["1"]}
    // gives 2.
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return deepest;
}

// A decimal 32-bit number, the whole text; 0 otherwise.
std::int32_t RowNumber(const std::string& text)
{
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Requiring the end of the text rejects trailing characters: "12" gives 12, while "12a",
    // "+12", an empty text and an overflowing number give 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

} // namespace

std::string SingleMail::GetDate() const
{
    if (SendDate == 0)
        return {};
    const std::time_t when = static_cast<std::time_t>(SendDate);
    std::tm local{};
    if (localtime_r(&when, &local) == nullptr)
        return {};
    std::array<char, 64> text{};
    // The format %x follows the program's current locale. strftime returns 0 when the text does
    // not fit, which yields an empty string.
    const std::size_t length = std::strftime(text.data(), text.size(), "%x", &local);
    return std::string(text.data(), length);
}

std::string SingleMail::GetTitle() const
{
    // Without a template, From picks the row, so a plain title is replaced when the table has that
    // row.
    std::int32_t row = static_cast<std::int32_t>(From);
    std::array<std::string, 3> args;
    if (!Title.empty() && Title.find("\"id\"") != std::string::npos) {
        // Only a flat object: a template is never nested.
        if (NestingDepth(Title) != 1)
            return Title;
        const nlohmann::json json = engine::ParseBoundedJson(Title);
        if (json.is_discarded() || !json.is_object())
            return Title;
        const auto member = [&json](const char* name) -> const std::string* {
            const auto found = json.find(name);
            return found != json.end() && found->is_string() ? found->get_ptr<const std::string*>() : nullptr;
        };
        const std::string* id = member("id");
        // A template whose id is absent or not a string looks up row 0, not From.
        row = id ? RowNumber(*id) : 0;
        const std::array<const char*, 3> names{"arg0", "arg1", "arg2"};
        for (std::size_t i = 0; i < names.size(); ++i)
            if (const std::string* arg = member(names[i]))
                args[i] = *arg;
    }
    const MailRewardDataGameData* data = GameData::Instance().GetMailRewardData(row);
    if (data == nullptr)
        return Title;
    return DesignText::Format(data->title, args);
}

ManagerMail& ManagerMail::Instance()
{
    static ManagerMail instance;
    return instance;
}

bool ManagerMail::AddItem(MailPtr mail)
{
    // emplace leaves an existing entry alone, so among mails sharing a number the first added
    // stays the one found. A null mail enters the list but not the index.
    if (mail)
        byNumber_.emplace(mail->MailNo, mail);
    PlayerMail.push_back(std::move(mail));
    return true;
}

bool ManagerMail::RemoveItem(const MailPtr& mail)
{
    // The list is cleaned first so that the search below cannot put the removed mail back into the
    // index.
    std::erase(PlayerMail, mail);
    if (!mail)
        return true;
    const auto found = byNumber_.find(mail->MailNo);
    // With A and B both numbered 7 and A indexed, removing B leaves the index alone, while
    // removing A makes B the one found.
    if (found != byNumber_.end() && found->second == mail) {
        byNumber_.erase(found);
        // Another mail of the number, if any, is found from now on.
        for (const MailPtr& other : PlayerMail)
            if (other && other->MailNo == mail->MailNo) {
                byNumber_.emplace(other->MailNo, other);
                break;
            }
    }
    return true;
}

bool ManagerMail::Clear()
{
    PlayerMail.clear();
    byNumber_.clear();
    return true;
}

ManagerMail::MailPtr ManagerMail::GetItem(std::int32_t id) const
{
    const auto found = byNumber_.find(id);
    // A mail whose number changed after it was added is not returned under its old number.
    return found != byNumber_.end() && found->second->MailNo == id ? found->second : nullptr;
}

} // namespace game
