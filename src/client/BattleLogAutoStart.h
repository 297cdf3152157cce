#pragma once

#ifdef TACTICS_DEVELOPMENT

#include <string>

namespace game {

// For unattended runs of a development build (--battle-log NAME): once the
// pre-login screen is up it plays the built-in battle log of that name in
// the battle scene, as a developer's log-name input does. Step it once per
// frame; it acts once.
class BattleLogAutoStart {
public:
    explicit BattleLogAutoStart(std::string name) : name_(std::move(name)) {}

    void Step();
    bool Tried() const { return tried_; }
    // The log was read and the switch to the battle scene queued.
    bool Started() const { return started_; }

private:
    std::string name_;
    bool tried_ = false;
    bool started_ = false;
};

} // namespace game

#endif // TACTICS_DEVELOPMENT
