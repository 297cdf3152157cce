/*
 * Creates skill and tutorial actions through creator functions installed from outside, so the
 * factory needs no knowledge of the concrete actions. Until one is installed, creation logs a
 * message and returns null, which callers must handle.
 */
#include "rules/board/ChessFactory.h"

#include "core/Log.h"

namespace game {

ChessFactory::SkillCreator& ChessFactory::SkillCreatorSlot()
{
    // Built on first use, so a creator can be installed even during static initialisation. A later
    // install replaces the earlier one.
    static SkillCreator creator;
    return creator;
}

void ChessFactory::SetSkillCreator(SkillCreator creator)
{
    SkillCreatorSlot() = std::move(creator);
}

WyObjectActionPtr ChessFactory::_CreateSkillObj(int logicID, CharObject* owner)
{
    const SkillCreator& creator = SkillCreatorSlot();
    if (!creator) {
        Log::Error("Skill {0} not defined.", logicID);
        return nullptr;
    }
    return creator(logicID, owner);
}

ChessFactory::TutorialCreator& ChessFactory::TutorialCreatorSlot()
{
    static TutorialCreator creator;
    return creator;
}

void ChessFactory::SetTutorialCreator(TutorialCreator creator)
{
    TutorialCreatorSlot() = std::move(creator);
}

WyObjectActionPtr ChessFactory::_CreateTutorialObj(int tutorialID)
{
    const TutorialCreator& creator = TutorialCreatorSlot();
    if (!creator) {
        Log::Warn("no tutorial player is installed; tutorial {0} is skipped", tutorialID);
        return nullptr;
    }
    return creator(tutorialID);
}

} // namespace game
