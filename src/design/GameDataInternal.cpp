#include "design/GameDataInternal.h"

#include "design/DesignText.h"
#include "design/StringDataPacket.h"

#include <array>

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

const StringGameData* FindString(int id) {
    const auto* table = StringDataPacket::Instance();
    return table ? table->GetData(id) : nullptr;
}

template <std::size_t N>
std::string FormatString(int id, const std::array<std::string, N>& args) {
    const StringGameData* row = FindString(id);
    return row ? DesignText::Format(row->text, args) : std::string();
}

} // namespace

std::string GameDataInternal::GetSystemString(int id) {
    const StringGameData* row = FindString(id);
    return row ? row->text : std::string();
}

std::string GameDataInternal::GetSystemString(int id, std::string_view arg0) {
    return FormatString<1>(id, {std::string(arg0)});
}

std::string GameDataInternal::GetSystemString(int id, std::string_view arg0, std::string_view arg1) {
    return FormatString<2>(id, {std::string(arg0), std::string(arg1)});
}

std::string GameDataInternal::GetSystemString(int id, std::string_view arg0, std::string_view arg1,
                                              std::string_view arg2) {
    return FormatString<3>(id, {std::string(arg0), std::string(arg1), std::string(arg2)});
}

} // namespace game
