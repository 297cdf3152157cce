/*
 * Keeps the fixture's accounts by name and encodes the messages that answer a login. LoadAccounts
 * must succeed before Find can return anything; ParseLogin then takes the account text out of a
 * request body, Find resolves it, and the result is encoded as the player's record or as a refusal
 * code. The encoders are static and use no table: each writes its message id first, then the
 * fields in wire order.
 */
#include "devserver/DevLogin.h"

#include "devserver/DevLobby.h"
#include "devserver/DevRecords.h"
#include "devserver/DevRequest.h"
#include "net/NetByteWriter.h"

#include <algorithm>

namespace devserver {

using game::NetByteWriter;

bool DevLogin::LoadAccounts(std::string_view json, std::string& error)
{
    // The new table is built aside and swapped in only after the last entry passes. A parse error,
    // a missing key, a wrong type or a throw below all end in the catch, with the old accounts
    // untouched.
    try {
        const nlohmann::json parsed = nlohmann::json::parse(json);
        std::map<std::string, Account, std::less<>> accounts;
        for (const auto& entry : parsed.at("accounts")) {
            Account account;
            account.account = entry.at("account").get<std::string>();
            // A refused account needs only its name: the player's fields, and a "lobby" if it has
            // one, are not read.
            account.refuse = entry.value("refuse", 0);
            if (account.refuse == 0) {
                account.playerId = entry.at("playerID").get<std::uint32_t>();
                account.name = entry.at("name").get<std::string>();
                account.playerGID = entry.at("playerGID").get<std::string>();
                account.flag = entry.at("flag").get<std::uint32_t>();
                account.createTime = entry.at("createTime").get<std::uint64_t>();
                if (const auto lobby = entry.find("lobby"); lobby != entry.end()) {
                    std::string why;
                    // The messages are dropped here; encoding them once makes a bad lobby fail at
                    // load instead of at that player's login.
                    if (!DevLobby::FixtureMessages(*lobby, why))
                        throw std::runtime_error("account " + account.account + ": " + why);
                    account.lobby = *lobby;
                }
            }
            if (account.account.empty())
                throw std::runtime_error("an account without a name");
            // std::move is only a cast, so the name is still intact when it serves as the key. A
            // later entry of the same name replaces the earlier one.
            accounts[account.account] = std::move(account);
        }
        accounts_ = std::move(accounts);
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

const DevLogin::Account* DevLogin::Find(std::string_view account) const
{
    auto found = accounts_.find(account);
    if (found != accounts_.end())
        return &found->second;
    // The binder's guest and game-id sign-ins name the account by its game
    // id or its player id.
    for (const auto& [name, entry] : accounts_) {
        // Refused entries are skipped because their player id stays 0 and would match the text
        // "0"; the test for empty text keeps it from matching an empty game id. The returned
        // pointer holds until the next successful load.
        if (entry.refuse == 0 && !account.empty() &&
            (entry.playerGID == account || std::to_string(entry.playerId) == account))
            return &entry;
    }
    return nullptr;
}

std::optional<DevLogin::LoginAsk> DevLogin::ParseLogin(std::span<const std::uint8_t> body)
{
    auto reader = ReaderOf(body);
    std::uint8_t type = 0;
    std::uint16_t length = 0;
    if (!reader.Read(type) || !reader.Read(length))
        return std::nullopt;
    auto text = reader.ReadText(length);
    if (!text)
        return std::nullopt;
    return LoginAsk{type, std::move(*text)};
}

// Both lengths come before both texts. OwnPlayer in DevLoginBurst.cpp writes the same layout from
// the sample player, so a change to one belongs in the other.
std::vector<std::uint8_t> DevLogin::SelfMessageOf(const Account& account)
{
    NetByteWriter writer(32);
    writer.Append(SelfMessage);
    writer.Append(std::uint32_t{0});
    writer.Append(account.flag);
    writer.Append(account.playerId);
    writer.Append(account.createTime);
    writer.Append(static_cast<std::uint16_t>(account.name.size()));
    writer.Append(static_cast<std::uint16_t>(account.playerGID.size()));
    writer.AppendBytes(reinterpret_cast<const std::uint8_t*>(account.name.data()), account.name.size());
    writer.AppendBytes(reinterpret_cast<const std::uint8_t*>(account.playerGID.data()), account.playerGID.size());
    return {writer.Bytes().begin(), writer.Bytes().end()};
}

std::vector<std::uint8_t> DevLogin::ApiLoginMessageOf(std::uint8_t result)
{
    NetByteWriter writer(3);
    writer.Append(ApiLoginMessage);
    writer.Append(result);
    return {writer.Bytes().begin(), writer.Bytes().end()};
}

std::vector<std::uint8_t> DevLogin::ServerTimeMessageOf(std::uint64_t secondsSince1970)
{
    NetByteWriter writer(10);
    writer.Append(ServerTimeMessage);
    writer.Append(secondsSince1970);
    return {writer.Bytes().begin(), writer.Bytes().end()};
}

std::vector<std::uint8_t> DevLogin::ServerRequireMessageOf(std::uint16_t type, std::int32_t ack)
{
    NetByteWriter writer(12);
    writer.Append(ServerRequireMessage);
    writer.Append(type);
    writer.Append(ack);
    writer.Append(std::int32_t{0});
    return {writer.Bytes().begin(), writer.Bytes().end()};
}

std::vector<std::uint8_t> DevLogin::ChangeMapMessageOf(std::uint16_t stageId, std::uint16_t port,
                                                       std::string_view address)
{
    NetByteWriter writer(8 + address.size());
    writer.Append(ChangeMapMessage);
    writer.Append(stageId);
    writer.Append(port);
    AppendText(writer, address);
    return {writer.Bytes().begin(), writer.Bytes().end()};
}

} // namespace devserver
