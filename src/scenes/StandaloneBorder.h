#pragma once

#include "engine/core/Component.h"

namespace game {

// The border drawn around the game on screens wider or narrower than the
// phone shape it was made for; on a screen of that shape it hides itself.
class StandaloneBorder final : public engine::Component {
public:
    // The width / height of the phone shape (9:16).
    static constexpr float ratio = 0.5625f;

    // Whether a screen of that size needs no border.
    static bool FitsPhoneShape(int width, int height);

protected:
    void Awake() override;
};

} // namespace game
