/*
 * Keeps the system strings in a registry of their own, apart from the game tables, and returns
 * them raw or formatted. The first Instance() call creates the registry and registers its one
 * file. The text getters are static and read the table class directly, so they do not create the
 * registry themselves: until the table exists they return an empty string.
 */
#include "design/GameDataInternal.h"

#include "core/Log.h"
#include "core/TextFormat.h"
#include "design/StringDataPacket.h"

#include <span>

namespace game {

GameDataInternal& GameDataInternal::Instance() {
    static GameDataInternal* instance = [] {
        auto* registry = new GameDataInternal();
        registry->OnInit();
        return registry;
    }();
    return *instance;
}

void GameDataInternal::OnInit() {
    DesignDataManager::OnInit();
    RegistDesignData<StringDataPacket>("_string.xml");
}

namespace {

// Null both when the table does not exist and when the id has no row; the callers treat the two
// alike.
const StringGameData* FindString(int id) {
    const auto* table = StringDataPacket::Instance();
    return table ? table->GetData(id) : nullptr;
}

// Shared by the overloads with arguments. A missing row gives an empty string without a log line;
// a failed format logs a warning and gives the raw text.
std::string FormatString(int id, std::span<const FormatArg> args) {
    const StringGameData* row = FindString(id);
    if (!row) return {};
    FormatResult result = TextFormat::Format(row->text, args);
    if (result.Ok()) return std::move(result.text);
    Log::Warn("system string {0} cannot be formatted: {1}", id, result.error);
    return row->text;
}

} // namespace

// Does not go through the formatter, so a placeholder such as {0} stays in the result as written.
std::string GameDataInternal::GetSystemString(int id) {
    const StringGameData* row = FindString(id);
    return row ? row->text : std::string();
}

// The span passed on does not own its elements; the local array keeps them alive until
// FormatString returns.
std::string GameDataInternal::GetSystemString(int id, const FormatArg& arg0) {
    const FormatArg args[] = {arg0};
    return FormatString(id, args);
}

std::string GameDataInternal::GetSystemString(int id, const FormatArg& arg0, const FormatArg& arg1) {
    const FormatArg args[] = {arg0, arg1};
    return FormatString(id, args);
}

std::string GameDataInternal::GetSystemString(int id, const FormatArg& arg0, const FormatArg& arg1,
                                              const FormatArg& arg2) {
    const FormatArg args[] = {arg0, arg1, arg2};
    return FormatString(id, args);
}

} // namespace game
