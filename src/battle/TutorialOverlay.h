#pragma once

namespace game {

// What a lesson needs of the tutorial overlay of the battle screens, which
// shows the open step's hint and clears it (through TutorialState) when the
// player has done what it asks.
class TutorialOverlay {
public:
    virtual ~TutorialOverlay() = default;

    // Redraw with the step just posted or re-opened.
    virtual void MarkDirty() = 0;
    // The first step of a lesson makes the overlay visible.
    virtual void Show() = 0;
    // The awaited action happened: the overlay clears the open step.
    virtual void stepClear() = 0;
};

} // namespace game
