#pragma once

namespace engine {

class ComponentRegistry;

// Registers the engine's own components for templates, under their class
// names: Camera, SpriteRenderer, MeshFilter, MeshRenderer, SkinnedMeshRenderer,
// LineRenderer, TrailRenderer, ParticleSystem, ParticleSystemRenderer,
// Animator, BoxCollider, SphereCollider, BlurEffect, MaterialEffect,
// ClipAutoReplay, SetRenderQueue.
// docs/template-format.md lists the properties each reads.
void RegisterEngineComponents(ComponentRegistry& registry);

} // namespace engine
