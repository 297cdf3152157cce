#pragma once

#ifdef TACTICS_DEVELOPMENT

#include "engine/core/Ref.h"
#include "rules/board/MapVector.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class PanelBase;

// Presses played into a run by name (--press PANEL/OBJECT, repeatable), in
// the order given. OBJECT is one name or a path of names ("Root6/btnCmd"),
// each found anywhere below the one before it, the first below the panel of
// the name PANEL. A press waits until such an object is active with a
// collider that takes touches, its panel is shown and idle (not dirty, no
// ordered task running, which would drop the touch, answering taps, as the
// battle screen does only once its battle has begun and the result screen
// only once its Next is unlocked, and its root at rest
// for RestFrames frames, so that a pop-in and the wait behind it are over)
// and the lobby's hero carousel stands still; then it sends the object a press, a release
// and a click, as a finger on it would, wherever on screen it is. One
// press per frame at most, so the screen answers each before the next.
//
// A tap (--tap PANEL/OBJECT) waits for the same, for a camera that hands
// touches to the object's layer and for the object itself to stand still
// where it is drawn (its drawn centre and its scale unchanged for RestFrames
// looks: a button that is still growing in is not tapped, as a finger would
// not yet find it; nor one that a move or a scale of it or of one above it
// is about to carry off, while that tween waits out its delay) with its collider on; then it puts a finger down at the object's
// drawn centre through the engine's input, as a finger on the screen does,
// and lifts it the frame after: whatever is drawn on top there takes the
// touch. When the touch went down on another object than the one named, or
// on nothing, one warning names both.
//
// A tap on the board (--tap board/X,Y) touches the drawn centre of cell X,Y
// (0..5, 0..7) of the battle the battle screen shows, through the same input:
// it waits for the battle screen as a tap on its buttons does, for the board
// to stand still (the cell's point on the screen unchanged for RestFrames
// looks: no camera move or shake) and for the battle to take the player's
// touches on the board (the own hero may act now: nothing of its last action
// still plays). A touch that went down on anything but the board's touch
// areas is reported as a tap's is. Development builds only.
class PressScript {
public:
    static constexpr int RestFrames = 3;

    struct Press {
        std::string panel;
        std::vector<std::string> path;
        // As given on the command line.
        std::string text;
        // A typing step (--type): the object's text input gets this text
        // instead of a press.
        std::optional<std::string> typed;
        // A looking step (--expect): no press; the step is taken once the
        // object is shown with a label that reads this text (markup aside),
        // or with any text at all for AnyText; for AnyText an object without
        // a label is taken once any of it is drawn on the screen.
        std::optional<std::string> expected;
        // A tap (--tap): a touch at the object's drawn centre instead of
        // events sent to the object.
        bool tap = false;
        // A board tap (board/X,Y): the cell; panel and path stay empty.
        std::optional<MapVector> cell;
    };

    // The first name of a board tap's argument.
    static constexpr std::string_view BoardName = "board";

    // The text of a looking step that any text a label shows meets (the
    // turn clock, which shows its seconds only in a hero phase), and any
    // picture without a label that is drawn (a lesson's bubble).
    static constexpr std::string_view AnyText = "*";

    // The finger a tap puts down (a mouse is finger -1, --touches use 0).
    static constexpr int TapFingerId = 7;

    // One PANEL/OBJECT or board/X,Y argument, or none with the fault in `error`.
    static std::optional<Press> Parse(std::string_view text, std::string& error);

    // `still` says whether the carousel stands still (none: always).
    explicit PressScript(std::vector<Press> presses, std::function<bool()> still = {});

    // Once per frame.
    void Step();

    std::size_t Pressed() const { return next_; }
    bool Done() const { return next_ == presses_.size() && !tapping_; }
    // The presses not made yet, as given.
    std::vector<std::string> Waiting() const;

    // The object a press is for when it can be pressed now, else null.
    static engine::GameObject* Target(const Press& press);
    // The object a looking step waits for when it shows its text now, else null.
    static engine::GameObject* Showing(const Press& press);

private:
    static bool PanelIdle(PanelBase& panel);
    // The objects the press's path names below its panel.
    static std::vector<engine::GameObject*> Named(PanelBase& panel, const Press& press);
    static bool TakesTouches(const engine::GameObject& object);
    // Whether a widget of the object has its collider on: a finger reaches
    // only such an object (a group fading in keeps its buttons' colliders off
    // until it is shown, and a tap waits for them).
    static bool ColliderOn(const engine::GameObject& object);

    // The pose of the awaited panel's root when last looked at.
    struct Pose {
        glm::vec3 position{0.0f};
        glm::vec3 scale{0.0f};
        bool operator==(const Pose&) const = default;
    };
    // Whether the panel's root has stood still for RestFrames looks.
    bool AtRest(PanelBase& panel);
    // Whether the object of a tap has stood still where it is drawn for
    // RestFrames looks.
    bool DrawnAtRest(const engine::GameObject& object);
    // Puts the finger down for the tap of `press` on `object`; false while
    // nothing of the object is drawn.
    bool StartTap(const Press& press, engine::GameObject& object);
    // Looks at the board for a board tap and puts the finger down once the
    // cell's point stands still and the battle takes the touch.
    bool StepBoardTap(const Press& press);
    // The screen point of the centre of a board cell as the battle camera
    // draws it now; none without a battle, or when it lies off the screen.
    static std::optional<glm::vec2> CellOnScreen(MapVector cell);
    // The frames of a tap after its down: reports what the touch reached and lifts the finger.
    void StepTap();
    struct Tapping;
    // What a board tap's touch reached, reported.
    static void StepBoardTapReport(const Tapping& tap, engine::GameObject* reached, const std::string& at);

    // The tap whose finger is down or was just lifted.
    struct Tapping {
        std::string text;
        engine::Ref<engine::GameObject> target;
        glm::vec2 at{0.0f};
        bool lifted = false;
        // A board tap's cell: the touch is the board's when it reaches one
        // of the battle screen's board areas at this cell.
        std::optional<MapVector> cell;
    };

    std::vector<Press> presses_;
    std::function<bool()> still_;
    std::size_t next_ = 0;
    std::optional<Pose> lastPose_;
    int restFrames_ = 0;
    std::optional<Pose> lastDrawn_;
    int drawnRestFrames_ = 0;
    // Whether the drawn centre (or the cell's point) has stood still for
    // RestFrames looks, given its pose now.
    bool StoodStill(std::optional<Pose> pose);
    std::optional<Tapping> tapping_;
    // The step whose object was found undrawn (reported once).
    std::size_t undrawnReported_ = SIZE_MAX;
};

} // namespace game

#endif // TACTICS_DEVELOPMENT
