#pragma once

#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "rules/board/MapVector.h"

namespace game {

class CharObject;
class HPHandler;

enum class UITextType { Normal = 0, Damage = 1, Skill = 2 };

// What the units need of the battle screens: floating texts over their cells
// and the overhead bars.
// The battle screens implement it and register it while a battle is shown;
// without one, nothing is shown and the battle runs the same.
class BattleScreenServices {
public:
    virtual ~BattleScreenServices() = default;

    static BattleScreenServices* Instance();
    static void SetInstance(BattleScreenServices* screens);

    // A floating text over the cells of a footprint; texts of one cell show
    // one after another.
    virtual void AddText(MapVector pos, int volume, const std::string& text, glm::vec4 colour, UITextType type) = 0;
    // A floating weapon icon over a footprint, after the earlier items of
    // its cell (a purchase).
    virtual void AddWeaponIcon(MapVector pos, int volume, int weaponID) = 0;
    // Coins fly from a board point to the killer's money display, counting
    // from one amount to the other.
    virtual void PlayCoinFlyAnimation(const CharObject& killer, glm::vec3 chessPos, int coinCount, int moneyBefore,
                                      int moneyAfter) = 0;
    // A unit's chat bubble: a text with an emote (-1 none), and its removal.
    virtual void AddChatShow(const CharObject& obj, const std::string& content, int emoteID) = 0;
    virtual void CleanChatShow(const CharObject& obj) = 0;
    // Redraws a panel once in the next frame when it is loaded.
    virtual void MarkPanelDirty(const std::string& panelName) = 0;
    // A new overhead bar for a unit from the board screen's bar template,
    // placed under its bar container; null when the screen is not loaded.
    virtual HPHandler* RequestHP() = 0;
    // The tip of the skill being aimed on the main battle panel, when it is open.
    virtual void SetSkillTip(const std::string& tip, bool show) = 0;
    // A big centre tip on the main battle panel that fades out by itself.
    virtual void SetBigTip(const std::string& content) = 0;
    // A confirmation box with the default caption (a refused purchase).
    virtual void ShowConfirmBox(const std::string& content) = 0;

    static constexpr glm::vec4 Yellow{1.0f, 0.92f, 0.016f, 1.0f};
    static constexpr glm::vec4 Blue{0.0f, 0.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 Red{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 Green{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 Cyan{0.0f, 1.0f, 1.0f, 1.0f};

private:
    static BattleScreenServices* instance_;
};

} // namespace game
