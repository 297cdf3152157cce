#pragma once

#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"

#include <span>

namespace engine {

// Emission switches of particle systems, one or many at a time.
struct ParticleSystemExtension {
    ParticleSystemExtension() = delete;

    // The emission module's switch (ParticleSystem::SetEmissionEnabled).
    static void SetEmission(ParticleSystem& system, bool enabled) { system.SetEmissionEnabled(enabled); }
    // The same for every entry; empty entries (and systems already freed) are skipped.
    static void SetEmission(std::span<ParticleSystem* const> systems, bool enabled) {
        for (ParticleSystem* system : systems)
            if (system) SetEmission(*system, enabled);
    }
    static void SetEmission(std::span<const Ref<ParticleSystem>> systems, bool enabled) {
        for (const Ref<ParticleSystem>& system : systems)
            if (ParticleSystem* alive = system.Get()) SetEmission(*alive, enabled);
    }
};

} // namespace engine
