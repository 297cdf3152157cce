#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// The device's gyroscope: rotation rate, attitude, the acceleration the user
// gives the device and the down vector (gravity), in units of g. A desktop
// has none: SystemSupported is false and every value is zero (gravity points
// down). A phone bridge, or a test, feeds the readings.
class Gyroscope {
public:
    struct Reading {
        glm::vec3 rotationRate{0.0f};      // radians per second
        glm::vec3 userAcceleration{0.0f};  // without gravity
        glm::vec3 gravity{0.0f, -1.0f, 0.0f};
        glm::quat attitude{1.0f, 0.0f, 0.0f, 0.0f};
    };

    // Whether the device has a gyroscope; looked up from SDL's sensors once.
    static bool SystemSupported();
    static bool AccelerometerSupported();
    // The platform layer (or a test) says what the device has.
    static void SetSupported(bool gyroscope, bool accelerometer);

    // Readings are only delivered while enabled (it costs battery on a phone).
    static bool Enabled();
    static void SetEnabled(bool enabled);

    static const Reading& Current();
    // A new reading; ignored while disabled or unsupported.
    static void Feed(const Reading& reading);
    static void Reset();
};

} // namespace engine
