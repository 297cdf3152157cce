#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

// The login side of the development server: request 3 names an account of
// the fixture (content/devserver/accounts.json) and is answered with the
// player's own record (message 33) and, for a returning player, the login
// burst built from the sample player (DevLoginBurst); an account the fixture
// refuses gets message 5. Request 73 gets 38 (success), request 4 gets 392
// with the server's clock.
class DevLogin {
public:
    static constexpr std::uint16_t LoginRequest = 3;
    static constexpr std::uint16_t MapEntryRequest = 4;
    static constexpr std::uint16_t ApiLoginRequest = 73;
    static constexpr std::uint16_t SyncValueRequest = 91;
    static constexpr std::uint16_t SelfMessage = 33;
    static constexpr std::uint16_t ApiLoginMessage = 38;
    static constexpr std::uint16_t ServerTimeMessage = 392;
    static constexpr std::uint16_t ServerRequireMessage = 5;
    static constexpr std::uint16_t ChangeMapMessage = 46;
    static constexpr std::uint16_t PlayerSyncStateMessage = 366;
    static constexpr std::uint16_t FunctionStateMessage = 371;
    static constexpr std::uint32_t NewPlayerFlag = 1u << 28;
    // The answer code for an account the fixture does not know: "The login failed."
    static constexpr std::int32_t UnknownAccountAck = 1;

    struct Account {
        std::string account;
        std::uint32_t playerId = 0;
        std::string name;
        std::string playerGID;
        std::uint32_t flag = 0;
        std::uint64_t createTime = 0;
        // Message 5's answer code instead of a login; 0: none.
        std::int32_t refuse = 0;
        // What the account's lobby is to meet (DevLobby); null: the sample as it is.
        nlohmann::json lobby;
    };

    // What a request 3 body asked for: the login type and the account.
    struct LoginAsk {
        int loginType = 0;
        std::string account;
    };

    // Reads the accounts fixture; false (with the reason) for a text that
    // is not one, which leaves the earlier fixture in place.
    bool LoadAccounts(std::string_view json, std::string& error);
    const Account* Find(std::string_view account) const;
    // A body too short for its login type and account gives none.
    static std::optional<LoginAsk> ParseLogin(std::span<const std::uint8_t> body);

    static std::vector<std::uint8_t> SelfMessageOf(const Account& account);
    static std::vector<std::uint8_t> ApiLoginMessageOf(std::uint8_t result);
    static std::vector<std::uint8_t> ServerTimeMessageOf(std::uint64_t secondsSince1970);
    static std::vector<std::uint8_t> ServerRequireMessageOf(std::uint16_t type, std::int32_t ack);
    static std::vector<std::uint8_t> ChangeMapMessageOf(std::uint16_t stageId, std::uint16_t port,
                                                        std::string_view address);
    // No account fixture is loaded: no login can succeed.
    bool Empty() const { return accounts_.empty(); }

private:
    std::map<std::string, Account, std::less<>> accounts_;
};

} // namespace devserver
