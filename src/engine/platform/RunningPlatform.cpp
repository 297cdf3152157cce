/*
 * Holds one process-wide platform value in a function-local static, Desktop until Set replaces it.
 */
#include "engine/platform/RunningPlatform.h"

namespace engine {

namespace {
RuntimePlatform& Current() {
    static RuntimePlatform platform = RuntimePlatform::Desktop;
    return platform;
}
} // namespace

RuntimePlatform RunningPlatform::Get() { return Current(); }
void RunningPlatform::Set(RuntimePlatform platform) { Current() = platform; }

} // namespace engine
