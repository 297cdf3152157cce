#pragma once

#include <functional>
#include <string>

namespace game {

// What has to happen as soon as a main-scene switch is asked for, before the
// old scene is gone: a running battle stops every task of its own and sends
// nothing more, whether the game goes to the lobby, back to login, into
// another battle or into a replay. Layers above the scene framework add
// their hooks here; the scene controller runs them, in the order added, at
// every switch it is asked for.
class SceneSwitchHooks {
public:
    using Hook = std::function<void(const std::string& sceneName)>;

    // Returns the id to remove the hook with.
    static int Add(Hook hook);
    static void Remove(int id);
    // Runs every hook with the scene being switched to. A hook removed by
    // one before it does not run; one added runs from the next switch on.
    static void BeforeSwitch(const std::string& sceneName);
};

} // namespace game
