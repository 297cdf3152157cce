/*
 * Stores the name and mode of a load; SceneManager, as a friend, writes its progress and result.
 */
#include "engine/core/SceneLoadOperation.h"

namespace engine {

SceneLoadOperation::SceneLoadOperation(std::string sceneName, LoadSceneMode mode)
    : sceneName_(std::move(sceneName)), mode_(mode) {}

} // namespace engine
