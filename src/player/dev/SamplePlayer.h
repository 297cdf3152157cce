#pragma once

#ifdef TACTICS_DEVELOPMENT

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The development server's sample player (content/devserver/sample-player.json):
// profile, unlocks, stage progress, the pay store, heroes with their stored
// loadouts, weapons, runes, summon skills and shop offers, applied to the player data through the
// same apply-functions the server's messages go through. Development builds
// only, until sign-in fills the player data from the server.
class SamplePlayer {
public:
    // Reads the whole text first: a text that is not a sample player (bad
    // JSON, a missing or mistyped field, a value out of range) changes
    // nothing and gives the reason.
    static std::optional<std::string> Apply(std::string_view json);
    static std::optional<std::string> ApplyFile(const std::filesystem::path& file);
    // Where the build puts it: <resources>/devserver/sample-player.json.
    static std::filesystem::path DefaultFile(const std::filesystem::path& resources);
    // The hero the lobby chose from the last sample applied (most wins), or 0.
    static int ChosenHero();
};

} // namespace game

#endif
