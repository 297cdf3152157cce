#pragma once

#include <string>

namespace game {

// A loading screen that a scene switch flies in, feeds with progress and
// flies out again. The global loading panel is the one in use.
class ILoadingBehavior {
public:
    virtual ~ILoadingBehavior() = default;

    // Prepares the look for the scene being switched to.
    virtual void LoadScene(const std::string& SwitchSceneName) = 0;
    // 0..1.
    virtual void UpdateProgressBar(float progress) = 0;
    virtual void DoFlyIn() = 0;
    virtual void DoFlyOut() = 0;
    // True while the fly-in is still running.
    virtual bool WaitFlyedIn() const = 0;
    // True while the fly-out is still running.
    virtual bool WaitFlyedOut() const = 0;
    // True when the behaviour lets the switch finish.
    virtual bool RunDone() const = 0;
    // Shows or hides the loading tip (the global scene hides it over some waits).
    virtual void ShowLoadingTip(bool show) = 0;
};

} // namespace game
