#pragma once

namespace game {

// The lesson's overlay screen as the battle scene reaches it through the
// panel manager: the awaited action happened (a move confirmed, a target
// chosen), so the open step may be cleared.
class TutorialScreen {
public:
    virtual ~TutorialScreen() = default;
    virtual void ReportAction() = 0;
};

} // namespace game
