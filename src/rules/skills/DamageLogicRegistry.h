#pragma once

#include <functional>
#include <map>
#include <memory>

namespace game {

class CharObject;
class DamageLogicBase;

// The damage logics by the DamageLogic number of a skill row; any number
// without a class of its own gets the base logic, which applies only what
// every row carries.
class DamageLogicRegistry {
public:
    using Creator = std::function<std::shared_ptr<DamageLogicBase>(CharObject* self)>;

    static std::shared_ptr<DamageLogicBase> Create(int damageLogic, CharObject* self);
    // Whether a number has a class of its own.
    static bool IsRegistered(int damageLogic);

private:
    static const std::map<int, Creator>& Creators();
};

} // namespace game
