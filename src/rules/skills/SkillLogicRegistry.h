#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace game {

class CharObject;
class SkillAction;

// The skill classes by the SkillLogic number of a skill row. Logic 0 is the
// plain skill action; the numbered classes register themselves here.
class SkillLogicRegistry {
public:
    using Creator = std::function<std::shared_ptr<SkillAction>(CharObject* owner)>;
    struct Entry {
        Creator create;
        // The class's use and fire ranges give the cells the plain skill
        // action's give (it overrides neither, or re-marks the plain cells).
        bool baseRanges = false;
    };

    // A class registered by its maker alone is taken to have ranges of its own.
    static void Register(int logicID, Creator creator);
    // A new action of the class, acting for owner; null (with an error line)
    // for a number no class is registered for.
    static std::shared_ptr<SkillAction> Create(int logicID, CharObject* owner);
    // Changes with every registration: what was learnt of a number's class
    // holds while it stays the same.
    static std::uint64_t Generation();
    // Whether the class of a number keeps the plain ranges, so that the cells
    // a row of it hits follow from the row's range columns alone.
    static bool KeepsBaseRanges(int logicID);

private:
    static std::map<int, Entry>& Entries();
    static std::uint64_t generation_;
};

} // namespace game
