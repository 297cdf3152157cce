#pragma once

#include "core/Task.h"
#include "player/social/SinglePlayer.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

class FlashAsyncResponse;

// One line of a chat with a friend (also a guild chat line's text).
class Dialouge {
public:
    enum class DialougeType { Mine = 0, Other = 1, SystemWarning = 2 };

    std::string content;
    // Local date and time of the line.
    std::chrono::system_clock::time_point dTime{};
    DialougeType type = DialougeType::Mine;
};

// The player's social lists (friends, players who asked to become friends,
// recommendations), the friend cap, the player found by a name search and
// one chat log per friend; and the four friend requests (51).
//
// Records are shared: a record a screen holds stays valid after a list
// drops it.
class ManagerFriend {
public:
    using PlayerPtr = std::shared_ptr<SinglePlayer>;
    using ChatLog = std::vector<Dialouge>;

    static constexpr int FriendRequest = 51;
    static constexpr std::uint8_t SubInvite = 1;
    static constexpr std::uint8_t SubDelete = 2;
    static constexpr std::uint8_t SubSearch = 3;
    static constexpr std::uint8_t SubAddMax = 4;
    static constexpr std::size_t MaxChatLines = 30;
    // PANEL_FRIEND: the invitation was sent.
    static constexpr int InviteSentString = 13;

    static ManagerFriend& Instance();

    // Empties the lists, the search result and the chat logs; the friend
    // cap and the dirty flag stay.
    void Clear();
    void InitMyFriendList() { FriendList.clear(); }
    void InitInvitefriendList() { InvitefriendList.clear(); }
    void InitReCommendList() { ReCommendList.clear(); }

    // The record with that id, appended (with its relation) when missing.
    PlayerPtr AddMyFriendList(std::uint32_t playerID);
    PlayerPtr AddInvitefriendList(std::uint32_t playerID);
    PlayerPtr AddReCommendList(std::uint32_t playerID);
    PlayerPtr GetMyFriendData(std::uint32_t playerID) const;
    PlayerPtr GetInvitefriendData(std::uint32_t playerID) const;
    PlayerPtr GetReCommendData(std::uint32_t playerID) const;
    void DelMyFriendList(std::uint32_t playerID);
    void DelInvitefriendList(std::uint32_t id);
    void DelReCommendList(std::uint32_t playerID);
    void SetReCommendRelation(std::uint32_t playerID, std::int32_t nRelationType);
    // Connected friends first.
    void SortMyFriend();
    // Friends, then recommendations, that lend a weapon usable now.
    int GetWeaponCount() const;

    // The log of that player; a new, unstored one when there is none.
    ChatLog GetChatList(std::uint32_t id) const;
    // Appends to that player's log, keeping its newest 30 lines.
    void AddChat(std::uint32_t playerID, Dialouge content);

    // Request 51, each a task a screen runs and waits for. `showMsg` has no
    // effect.
    Task coInvite(std::int32_t id, bool showMsg = true);
    Task coDelete(std::int32_t id, bool showMsg = true);
    Task coSerchFriend(std::string name, bool showMsg = true);
    Task coAddExtraMaxFriendNum();
    // The player a name search found, from the search's answer behind its
    // code.
    static PlayerPtr ReadFoundPlayer(FlashAsyncResponse& reply);

    std::vector<PlayerPtr> FriendList;
    std::vector<PlayerPtr> InvitefriendList;
    std::vector<PlayerPtr> ReCommendList;
    PlayerPtr InvitePlayer;
    std::int32_t InvitePlayerID = 0;
    bool FriendListDirty = false;
    std::int32_t MaxFriendNum = 0;

private:
    ManagerFriend() { ReCommendList.reserve(5); }

    std::map<std::uint32_t, ChatLog> _chatLog;
};

} // namespace game
