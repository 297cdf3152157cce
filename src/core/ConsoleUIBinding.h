#pragma once

#include <functional>

#include <glm/vec3.hpp>

namespace game {

// Shows and hides the console window when the phone is shaken: a low-pass
// filter follows the device's acceleration, and a jolt (the squared length of
// acceleration minus the filtered value reaching 2) toggles the window, then
// ignores the sensor for 0.6 s of game time.
class ConsoleUIBinding {
public:
    struct Window {
        // Shows (true) or hides (false) the window; empty when there is none.
        std::function<void(bool)> setVisible;
        std::function<bool()> isVisible;
        // Whether a text input has keyboard focus: typing is not interrupted.
        std::function<bool()> textInputHasFocus;
    };

    static constexpr float UpdateInterval = 1.0f / 60.0f;
    static constexpr float LowPassKernelWidth = 1.0f;
    static constexpr float LowPassFilterFactor = UpdateInterval / LowPassKernelWidth;
    static constexpr float ShakeThreshold = 2.0f;
    static constexpr double LockSeconds = 0.6;

    explicit ConsoleUIBinding(Window window);

    // At start: the filter begins at the current acceleration; the window is
    // hidden when `defaultHide` is set.
    void Start(const glm::vec3& acceleration, bool defaultHide);
    // Once per frame with the device's acceleration.
    void Update(const glm::vec3& acceleration);

    bool IsLocked() const;

private:
    Window window_;
    glm::vec3 lowPass_{0.0f};
    double lockedUntil_ = -1.0;
};

} // namespace game
