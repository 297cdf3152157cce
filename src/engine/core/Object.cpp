#include "engine/core/Object.h"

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
    if (object && !object->destroying_) object->MarkDestroying();
}

} // namespace engine
