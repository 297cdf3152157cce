#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Every component that the client's templates name, from each layer that
// has components: the client registers them once at start-up, and a test
// that loads the client's templates registers the same set.
void RegisterClientComponents(engine::ComponentRegistry& registry);

} // namespace game
