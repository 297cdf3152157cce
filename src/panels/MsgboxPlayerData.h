#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace game {

class SinglePlayer;

// What the message boxes and their standard flows read of the player: energy
// and its purchases, diamonds, level and experience, the invited player and
// the platform invitations. The player data installs its own; until it does,
// the empty default answers as a fresh profile with nothing (energy 0 of 0).
class MsgboxPlayerData {
public:
    struct InvitedPlayer {
        std::int64_t id = 0;
        std::string name;
        int level = 0;
        // The player data's record, for a friend row to draw; may be null.
        std::shared_ptr<SinglePlayer> record;
    };

    virtual ~MsgboxPlayerData() = default;

    virtual int Energy() const { return 0; }
    virtual int MaxEnergy() const { return 0; }
    virtual int BuyEnergyCount() const { return 0; }
    // The diamonds the player holds (the pay store's total points).
    virtual int Diamonds() const { return 0; }
    virtual int Level() const { return 0; }
    virtual std::int64_t Exp() const { return 0; }
    virtual std::int64_t ExpBottom() const { return 0; }
    virtual std::int64_t ExpTop() const { return 0; }
    // The share of the level's experience reached, 0 to 1.
    virtual float ExpPercent() const { return 0.0f; }
    // The player a friend request is about, when there is one.
    virtual std::optional<InvitedPlayer> InvitePlayer() const { return std::nullopt; }
    // Platform invitations sent so far.
    virtual int OrvoInviteCount() const { return 0; }
    // The name of the platform friend with this key, when the invite list has one.
    virtual std::optional<std::string> OrvoFriendName(const std::string& providerKey) const { return std::nullopt; }

    static const MsgboxPlayerData& Current();
    // Null restores the empty default.
    static void Install(std::shared_ptr<const MsgboxPlayerData> data);
};

} // namespace game
