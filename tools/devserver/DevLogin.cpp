#include "devserver/DevLogin.h"

#include "devserver/DevRequest.h"
#include "net/NetByteWriter.h"

#include <algorithm>

namespace devserver {

using game::NetByteWriter;

namespace {

void AppendText(NetByteWriter& writer, std::string_view text)
{
    writer.Append(static_cast<std::uint16_t>(text.size()));
    writer.AppendBytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// A bit array: i32 word count, then the words; bit n is bit n % 32 of word n / 32.
void AppendBits(NetByteWriter& writer, const nlohmann::json& ids)
{
    std::vector<std::uint32_t> words;
    for (const auto& id : ids) {
        const auto bit = id.get<std::uint32_t>();
        if (bit >= 32u * 1024u)
            continue;
        if (words.size() <= bit / 32)
            words.resize(bit / 32 + 1, 0);
        words[bit / 32] |= 1u << (bit % 32);
    }
    writer.Append(static_cast<std::int32_t>(words.size()));
    for (std::uint32_t word : words)
        writer.Append(word);
}

} // namespace

bool DevLogin::LoadAccounts(std::string_view json, std::string& error)
{
    try {
        const nlohmann::json parsed = nlohmann::json::parse(json);
        std::map<std::string, Account, std::less<>> accounts;
        for (const auto& entry : parsed.at("accounts")) {
            Account account;
            account.account = entry.at("account").get<std::string>();
            account.refuse = entry.value("refuse", 0);
            if (account.refuse == 0) {
                account.playerId = entry.at("playerID").get<std::uint32_t>();
                account.name = entry.at("name").get<std::string>();
                account.playerGID = entry.at("playerGID").get<std::string>();
                account.flag = entry.at("flag").get<std::uint32_t>();
                account.createTime = entry.at("createTime").get<std::uint64_t>();
            }
            if (account.account.empty())
                throw std::runtime_error("an account without a name");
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
    return found == accounts_.end() ? nullptr : &found->second;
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

std::vector<std::vector<std::uint8_t>> DevLogin::BurstOf(const nlohmann::json& sample)
{
    std::vector<std::vector<std::uint8_t>> burst;
    if (!sample.is_object())
        return burst;
    try {
        if (sample.contains("profile")) {
            const auto& p = sample.at("profile");
            NetByteWriter writer(128);
            writer.Append(PlayerSyncStateMessage);
            writer.Append(std::int32_t{7});
            auto key = [&writer](std::int32_t k) {
                writer.Append(k);
                writer.Append(std::uint8_t{0});
            };
            key(1);
            writer.Append(p.at("money").get<std::int32_t>());
            key(2);
            const auto& energy = p.at("energy");
            writer.Append(energy.at("value").get<std::uint16_t>());
            writer.Append(energy.at("max").get<std::uint16_t>());
            writer.Append(energy.at("secondsPerPoint").get<std::int64_t>());
            writer.Append(energy.at("secondsUntilFull").get<std::int64_t>());
            key(3);
            writer.Append(p.at("crafting").get<std::int32_t>());
            key(4);
            writer.Append(p.at("upgradeStone").get<std::int32_t>());
            key(6);
            const auto& level = p.at("level");
            writer.Append(level.at("level").get<std::uint8_t>());
            writer.Append(level.at("exp").get<std::uint64_t>());
            writer.Append(level.at("expBottom").get<std::uint64_t>());
            writer.Append(level.at("expTop").get<std::uint64_t>());
            key(7);
            writer.Append(p.at("renameCount").get<std::int32_t>());
            key(8);
            writer.Append(p.at("buyEnergyCount").get<std::int32_t>());
            burst.emplace_back(writer.Bytes().begin(), writer.Bytes().end());
        }
        if (sample.contains("unlocks")) {
            const auto& u = sample.at("unlocks");
            NetByteWriter writer(128);
            writer.Append(FunctionStateMessage);
            writer.Append(std::int32_t{4});
            const char* lists[] = {"functions", "functionTutorials", "screenTutorials"};
            for (std::int32_t k = 1; k <= 3; ++k) {
                writer.Append(k);
                writer.Append(std::uint8_t{0});
                AppendBits(writer, u.at(lists[k - 1]));
            }
            writer.Append(std::int32_t{4});
            writer.Append(std::uint8_t{0});
            writer.Append(u.at("vip").get<std::int32_t>());
            burst.emplace_back(writer.Bytes().begin(), writer.Bytes().end());
        }
    } catch (const std::exception&) {
        // The sample was checked when it was read; a part that does not fit
        // is left out of the burst.
    }
    return burst;
}

} // namespace devserver
