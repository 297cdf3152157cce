#pragma once

#include "devserver/DevLogin.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace devserver {

// Readers the fixture sections of the server's start-up file share. Each
// throws std::runtime_error with the fault; the section's Load turns that
// into its error and keeps what it had.

// The whole number under `key`, or `fallback` where the entry has no such key.
template <class T>
T FixtureWhole(const nlohmann::json& entry, const char* key, T fallback)
{
    const auto found = entry.find(key);
    if (found == entry.end())
        return fallback;
    if (!found->is_number_integer())
        throw std::runtime_error(std::string("\"") + key + "\" is not a whole number");
    return found->get<T>();
}

// A player a fixture names: an account that has a player ("account"), or a
// player of no account ("playerID" and "name"). `section` names the fixture in
// the errors ("friend", "guild").
struct FixturePlayer {
    std::uint32_t id = 0;
    std::string name;
};

inline FixturePlayer FixturePlayerOf(const nlohmann::json& entry, const DevLogin& accounts, std::string_view section)
{
    FixturePlayer player;
    const std::string what(section);
    if (const auto account = entry.find("account"); account != entry.end()) {
        const DevLogin::Account* found = account->is_string() ? accounts.Find(account->get<std::string>()) : nullptr;
        if (!found || found->playerId == 0)
            throw std::runtime_error(what + " fixture player " + account->dump() + " is no account with a player");
        player.id = found->playerId;
        player.name = found->name;
        return player;
    }
    player.id = FixtureWhole<std::uint32_t>(entry, "playerID", 0);
    player.name = entry.value("name", std::string());
    if (player.id == 0 || player.name.empty())
        throw std::runtime_error("a " + what + " fixture player without an account needs playerID and name");
    return player;
}

} // namespace devserver
