#pragma once

#include <string_view>

namespace game {

// The battles' way to another main scene, with the loading screen: nothing
// when no scene controller runs (a headless battle).
class MainSceneSwitch {
public:
    static void To(std::string_view sceneName);
};

} // namespace game
