#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

// The sample player (content/devserver/sample-player.json) as the messages
// a game server sends at login: the own player (33), unlocks (371), battle
// records (76), stage progress (489), the pay store (111), runes (505),
// weapons (506), summon skills (507), shop offers (132), gacha offers
// (407, when the sample has them), heroes and skins (118), activities (483,
// when the sample has them: missions with their progress and reward) and,
// last, its resources and level (366). The client's message handlers fill the player
// from them as from a real server. A listed hero is bought unless it says
// "bought": false, and may be free to use ("freeUse": 1 PvP, 2 PvE, 3 both).
struct DevLoginBurst {
    // None, with the first fault in `error`, for a sample that lacks a field
    // or holds one of the wrong kind or range.
    static std::optional<std::vector<std::vector<std::uint8_t>>> FromSample(const nlohmann::json& sample,
                                                                            std::string& error);
    // Message 118 with one hero of the sample, bought and no longer free to
    // use: what the server sends after selling it. None for a sample that
    // FromSample refuses.
    static std::optional<std::vector<std::uint8_t>> HeroBought(const nlohmann::json& sample, std::int32_t heroId,
                                                               std::string& error);
    // Message 118 with the skin bits alone: the sample's skins and `bought`,
    // what the server sends after selling a skin. None for a sample that
    // FromSample refuses.
    static std::optional<std::vector<std::uint8_t>> SkinsBought(const nlohmann::json& sample,
                                                                const std::vector<std::int32_t>& bought,
                                                                std::string& error);
    // Message 366 with key 5 alone: the sample's shown skin, the support
    // weapon the player chose since (request 327, type 7, parameter 3) and
    // the invitation bits, those its settings sent since (parameter 4) or
    // else the sample's. None for a sample that FromSample refuses.
    static std::optional<std::vector<std::uint8_t>> ShownState(const nlohmann::json& sample,
                                                               std::uint32_t supportWeapon,
                                                               std::optional<std::uint32_t> inviteBits,
                                                               std::string& error);
};

} // namespace devserver
