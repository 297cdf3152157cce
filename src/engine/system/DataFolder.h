#pragma once

#include <filesystem>

namespace engine {

// Where this user's persistent files live: $TACTICS_DATA_DIR when set, else
// $XDG_DATA_HOME/tactics, else ~/.local/share/tactics. Created on first use.
class DataFolder {
public:
    static std::filesystem::path PersistentDataPath();
};

} // namespace engine
