/*
 * Gives objects their ids and life tokens and starts their destruction, which only marks the
 * object or queues a timed request with the world.
 */
#include "engine/core/Object.h"

#include "engine/core/World.h"

namespace engine {
namespace {

int nextInstanceId = 1;

} // namespace

Object::Object() : instanceId_(nextInstanceId++), token_(std::make_shared<Object*>(this)) {}

Object::~Object() {
    // Handles that outlive the object now read null.
    *token_ = nullptr;
}

void Object::Destroy(Object* object) {
    // The flag check keeps a repeated Destroy from marking twice.
    if (object && !object->destroying_) object->MarkDestroying();
}

void Object::Destroy(Object* object, double seconds) {
    if (!object || object->destroying_) return;
    if (seconds <= 0.0) {
        Destroy(object);
        return;
    }
    World::Current().QueueDelayedDestroy(*object, seconds);
}

} // namespace engine
