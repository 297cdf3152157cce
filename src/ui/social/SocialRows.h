#pragma once

#include "core/Task.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class UILabel;
} // namespace engine

namespace game {

class SinglePlayerBase;
class WyVipMark;

// What the social rows share: their colours, their atlas and the small
// fills every row repeats.
struct SocialRows {
    // The name of every grade from the sixth up (the rank names' "Master").
    static constexpr int MasterRankString = 6;
    static constexpr const char* Atlas = "art/atlas/social.json";
    static constexpr engine::Color FriendBackground{0.0745f, 0.5765f, 1.0f, 0.2824f};
    static constexpr engine::Color OwnBackground{0.0f, 1.0f, 0.0f, 0.196f};
    static constexpr engine::Color AskedBackground{0.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color RankRise{0.0f, 0.545f, 1.0f, 1.0f};
    static constexpr engine::Color RankFall{0.851f, 0.184f, 0.184f, 1.0f};
    static constexpr engine::Color Offline{0.5f, 0.5f, 0.5f, 1.0f};

    // "atlas#name" of a sprite of the social atlas.
    static std::string Sprite(const std::string& name);
    // Hides every object, then shows the one at `index` (none out of range).
    static void ShowOne(const std::vector<engine::Ref<engine::GameObject>>& objects, int index);
    // Shows or hides an object the template may lack.
    static void Show(engine::GameObject* object, bool active);
    // Sets the text of a label the template may lack.
    static void SetText(engine::UILabel* label, const std::string& text);
    // A rank's name: the grade's, and below the top grade 5 its level's.
    static std::string RankName(int grade, int level);
    // The label shows the count only when it is above 0.
    static void ShowCount(engine::UILabel* label, int count);
    // The player's game-hall VIP badge (hidden for a player without hall
    // VIP, and without a player); a template without a badge skips it.
    static void ShowVip(WyVipMark* badge, const SinglePlayerBase* player);

    // Asks the server for a player's full profile (a simple command; message
    // 384 answers), which completes the record in the list that
    // ManagerRank::InfoType names.
    // Ends with true once the server answered; false when it could not be
    // sent (another one waits) or went unanswered.
    static Task coFullRecord(std::uint32_t playerID);
};

} // namespace game
