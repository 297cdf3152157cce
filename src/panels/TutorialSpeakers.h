#pragma once

#include <optional>

namespace engine {
class GameObject;
}

namespace game {

// The speaker of a tutorial bubble: the battle unit a step names, as much of
// it as the tutorial panel needs to place the bubble over it. The battle
// fills it while a battle runs, so that the panel framework knows nothing of
// the board; outside a battle none is registered and no bubble shows.
class TutorialSpeakers {
public:
    struct Speaker {
        engine::GameObject* anchor = nullptr; // the unit's hit-point anchor
        int dataID = 0;                       // the unit's monster or hero id
        int cellX = 0;
        int cellY = 0;
    };
    // How a step names its speaker.
    enum class Lookup {
        Tag = 0,    // the first unit that carries the tag
        DataID = 1, // the first unit of the board's list with the data id
    };

    virtual ~TutorialSpeakers() = default;

    static TutorialSpeakers* Instance();
    static void SetInstance(TutorialSpeakers* speakers);

    // The speaker, or nothing when the board has no such unit or no board is
    // set up yet. Only reads the board: a bubble never changes the battle.
    virtual std::optional<Speaker> FindSpeaker(Lookup lookup, int key) const = 0;

private:
    static TutorialSpeakers* instance_;
};

} // namespace game
