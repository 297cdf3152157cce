#pragma once

#include <functional>
#include <map>
#include <memory>

namespace game {

class BaseAI;
class CharObject;

// The computer player classes by AI mode (the `aimode` of a unit's row).
class ComAIFactory {
public:
    using Creator = std::function<std::unique_ptr<BaseAI>(CharObject* unit, int aiIndex)>;

    // The player of a mode for the unit; none, with an error logged, for a
    // mode without a class, so that the unit never acts.
    static std::unique_ptr<BaseAI> CreateAiObj(int mode, CharObject* unit, int aiIndex);
    static bool HasMode(int mode);
    // Makes the board give every computer-controlled unit its player, and
    // lets the range displays ask what a skill would deal. The game calls it
    // once at start.
    static void Install();

private:
    static const std::map<int, Creator>& Modes();
};

} // namespace game
