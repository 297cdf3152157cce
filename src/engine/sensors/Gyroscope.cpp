/*
 * Holds one process-wide state with the support flags, the enabled switch and the latest reading.
 * The support queries fill unknown flags through probe, and Feed stores a reading only when
 * enabled and supported.
 */
#include "engine/sensors/Gyroscope.h"

#include <SDL.h>

#include <optional>

namespace engine {
namespace {

struct GyroState {
    // Empty means not looked up yet, which differs from false, known to be absent.
    std::optional<bool> gyroscope;
    std::optional<bool> accelerometer;
    bool enabled = false;
    Gyroscope::Reading reading;
};

GyroState& state() {
    static GyroState instance;
    return instance;
}

void probe() {
    auto& s = state();
    // After SetSupported both flags are known, so SDL is not asked and cannot override them.
    if (s.gyroscope && s.accelerometer) return;
    // If SDL fails to start its sensors, both stay false and are remembered, so later queries do
    // not try again.
    bool gyro = false, accel = false;
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
        for (int i = 0; i < SDL_NumSensors(); ++i) {
            const SDL_SensorType type = SDL_SensorGetDeviceType(i);
            gyro = gyro || type == SDL_SENSOR_GYRO;
            accel = accel || type == SDL_SENSOR_ACCEL;
        }
        // SDL counts subsystem starts, so this only balances the one above.
        SDL_QuitSubSystem(SDL_INIT_SENSOR);
    }
    if (!s.gyroscope) s.gyroscope = gyro;
    if (!s.accelerometer) s.accelerometer = accel;
}

} // namespace

bool Gyroscope::SystemSupported() {
    probe();
    return *state().gyroscope;
}

bool Gyroscope::AccelerometerSupported() {
    probe();
    return *state().accelerometer;
}

void Gyroscope::SetSupported(bool gyroscope, bool accelerometer) {
    state().gyroscope = gyroscope;
    state().accelerometer = accelerometer;
}

bool Gyroscope::Enabled() { return state().enabled; }
void Gyroscope::SetEnabled(bool enabled) { state().enabled = enabled; }
const Gyroscope::Reading& Gyroscope::Current() { return state().reading; }

void Gyroscope::Feed(const Reading& reading) {
    if (!state().enabled || !SystemSupported()) return;
    state().reading = reading;
}

// The support flags become unknown again too, so the next query probes anew.
void Gyroscope::Reset() { state() = GyroState{}; }

} // namespace engine
