/*
 * Keeps the most recently enabled drag layer in one shared pointer, which a layer clears on
 * disable or destruction only while it is the current one.
 */
#include "engine/ui/UIDragDropRoot.h"

#include "engine/core/Transform.h"

namespace engine {
namespace {
UIDragDropRoot* current = nullptr;
}

UIDragDropRoot::~UIDragDropRoot() {
    if (current == this) current = nullptr;
}

Transform* UIDragDropRoot::Current() {
    return current ? &current->GetTransform() : nullptr;
}

void UIDragDropRoot::OnEnable() {
    current = this;
}

void UIDragDropRoot::OnDisable() {
    if (current == this) current = nullptr;
}

} // namespace engine
