/*
 * Registers itself as the process-wide provider of two tutorial services and answers them from the
 * loaded tutorial panel and the battle's board. Speaker lookups start from the battle's current
 * unit each time, so no board pointer is kept between calls.
 */
#include "battle/BattleTutorialBridge.h"

#include "panels/PanelTutorial.h"
#include "rules/board/BattleSceneServices.h"
#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"

namespace game {

BattleTutorialBridge::BattleTutorialBridge(const BattleSceneServices& battle) : battle_(battle) {
    TutorialServices::SetInstance(this);
    TutorialSpeakers::SetInstance(this);
}

BattleTutorialBridge::~BattleTutorialBridge() {
    // Each registration is cleared only if it is still this object's: if a second bridge was built
    // before this one is destroyed, the second stays registered.
    if (TutorialServices::Instance() == this) TutorialServices::SetInstance(nullptr);
    if (TutorialSpeakers::Instance() == this) TutorialSpeakers::SetInstance(nullptr);
}

RoutinePtr BattleTutorialBridge::PlayTutorial(int tutorialID) {
    PanelTutorial* panel = PanelTutorial::Loaded();
    return panel ? panel->PlayTutorial(tutorialID) : nullptr;
}

std::optional<TutorialSpeakers::Speaker> BattleTutorialBridge::FindSpeaker(Lookup lookup, int key) const {
    // The board is reached through the unit whose turn it is, as the turn's
    // own input is: before the first turn there is none and nobody speaks.
    const CharObject* current = battle_.CurrentPlayer();
    const ChessFactory* board = current ? current->chessFactory() : nullptr;
    if (!board) return std::nullopt;
    const CharObject* speaker = nullptr;
    // Null entries are skipped and the first match in list order speaks, so units sharing a tag or
    // data id resolve to the earliest one.
    if (lookup == Lookup::Tag) {
        for (const CharObject* unit : board->GetObjectsByTag(key))
            if (unit) {
                speaker = unit;
                break;
            }
    } else {
        for (const CharObject* unit : board->CharList())
            if (unit && unit->dataID() == key) {
                speaker = unit;
                break;
            }
    }
    if (!speaker) return std::nullopt;
    return Speaker{speaker->hpAnchor(), int(speaker->dataID()), int(speaker->chessPosition.x),
                   int(speaker->chessPosition.y)};
}

} // namespace game
