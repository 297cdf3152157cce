#pragma once

#include "core/Task.h"
#include "engine/core/Ref.h"
#include "panels/PanelBase.h"

#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class TweenComponent;
class UIGrid;
class UILabel;
}

namespace game {

class RewardItemHandler;

// "Panel_choice": the player picks one reward of the drop bundle the server
// offers (`PanelChoice::ChoiceID`, the lobby's statics): the cards are dealt
// face down and turn over one after another; a tap chooses a card (a second
// tap on a chosen weapon or rune shows its details) and the confirm button
// under it sends the choice (request 52).
class PanelChoiceCards final : public PanelBase {
public:
    static constexpr int MaxCount = 9;
    static constexpr int ChoiceRequest = 52;
    // The confirm button stands this far under the chosen card.
    static constexpr float ButtonDrop = 270.0f;
    // The box of a choice the server refused (COMMON).
    static constexpr int RefusedString = 50;

    // The card the player has chosen; -1 none.
    static inline int CheckChoice = -1;

    engine::Ref<engine::UILabel> lbText;
    std::vector<engine::Ref<engine::TweenComponent>> tweeners;
    std::vector<engine::Ref<RewardItemHandler>> rewardItems;
    engine::Ref<engine::UIGrid> gridItems;
    engine::Ref<engine::GameObject> btnChoice;

    // How many of a reward the player has: a hero 1 or 0, a weapon's or
    // rune's count, -1 for any other type.
    static int GetOwnItemCount(int type, int id);
    void OnClickCard(int index);
    Task OnChoice();
    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelChoiceCards>& Parts();
    std::vector<std::string> MissingParts() const override;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override {}
    void OnPanelEnable() override;
    void OnPanelDisable() override;
    void OnPanelDirty() override {}
    void OnPanelDestroy() override {}
};

} // namespace game
