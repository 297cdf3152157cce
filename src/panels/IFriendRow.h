#pragma once

#include "scenes/QXOrvoGamePlugin.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace game {

// The player data's record of another player. Rows are filled by screens
// above the player data; this layer only hands the record on.
class SinglePlayer;

// One row of a player list, as the lists below the social screens use it
// (the lobby's friend pickers, the message box's friend and platform-friend
// pages). The social screens' friend row implements it; a template without
// one keeps whatever it shows.
class IFriendRow {
public:
    virtual ~IFriendRow() = default;
    // Fills the row from a player record (every part the row owns).
    virtual void SetInfo(std::shared_ptr<SinglePlayer> player) = 0;
    // The busy hint: none for map 51, else the busy text.
    virtual void SetBusy(int mapID) = 0;
    // The portrait white for a connected player, grey otherwise.
    virtual void SetOffline() = 0;
    // Fills the row as an invitable platform friend.
    virtual void SetOrvoInvite(std::shared_ptr<QXOrvoGamePlugin::OrvoFriendData> friendData) = 0;
    // The record's id; 0 for a platform row or an empty one.
    virtual std::uint32_t GetPlayerID() const = 0;

    // The row on `object` or below it, or null.
    static IFriendRow* Find(engine::GameObject& object);

    // Makes the social screens' row inside an empty slot of a screen below
    // them (the message box's friend pages); the social screens install it
    // with their components.
    using Maker = std::function<IFriendRow*(engine::GameObject& slot)>;
    static void InstallMaker(Maker maker);
    // The row in `slot`: the one there, else one the maker makes there; null
    // without either.
    static IFriendRow* In(engine::GameObject& slot);
};

} // namespace game
