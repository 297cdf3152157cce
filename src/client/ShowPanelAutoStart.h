#pragma once

#ifdef TACTICS_DEVELOPMENT

#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

// For looking at one screen in a development build (--show-panel NAME): once
// the pre-login screen is up it shows the panel template of that name above
// it, below the given parent (the client's overlay). Step it once per frame;
// it acts once.
class ShowPanelAutoStart {
public:
    explicit ShowPanelAutoStart(std::string name) : name_(std::move(name)) {}

    // A template name: 1 to 64 letters, digits, '_' and '-' (no path can be made of it).
    static bool IsPanelName(std::string_view name);

    void SetParent(engine::GameObject* parent);
    void Step();
    bool Shown() const { return shown_; }

private:
    std::string name_;
    engine::Ref<engine::GameObject> parent_;
    bool shown_ = false;
};

} // namespace game

#endif // TACTICS_DEVELOPMENT
