#pragma once

namespace game {

// A main scene is the script of one loaded engine scene; a sub scene is a
// part of a main scene that is switched on and off inside it.
enum class SceneType {
    Main = 0,
    Sub = 1,
};

} // namespace game
