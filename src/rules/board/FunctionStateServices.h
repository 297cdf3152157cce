#pragma once

namespace game {

// What the battle needs of the player's function states: which UI tutorials
// the player has been through. The player data model implements it and
// registers itself; without one no UI tutorial counts as done and none can
// be marked done, as before the server's data has arrived.
class FunctionStateServices {
public:
    virtual ~FunctionStateServices() = default;

    static FunctionStateServices* Instance();
    static void SetInstance(FunctionStateServices* services);

    // Whether the UI tutorial is done.
    virtual bool CheckUITutorial(int id) const = 0;
    // Marks it done and tells the server.
    virtual void SetUITutorial(int id) = 0;

private:
    static FunctionStateServices* instance_;
};

} // namespace game
