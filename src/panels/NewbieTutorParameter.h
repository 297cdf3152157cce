#pragma once

namespace game {

// What the newbie tutorial list "Panel_newbie_tutor" is opened with: YesOrNo
// asks the player's experience first (the level page); None, or no value at
// all, shows the list of tutorial battles. Kept below the screens that open
// the list (the lobby's home), which stand below the screen itself.
enum class NewbieTutorParameter { None = 0, YesOrNo = 1 };

} // namespace game
