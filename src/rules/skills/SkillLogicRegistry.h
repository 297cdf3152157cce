#pragma once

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

    static void Register(int logicID, Creator creator);
    // A new action of the class, acting for owner; null (with an error line)
    // for a number no class is registered for.
    static std::shared_ptr<SkillAction> Create(int logicID, CharObject* owner);

private:
    static std::map<int, Creator>& Creators();
};

} // namespace game
