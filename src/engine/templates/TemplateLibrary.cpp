/*
 * Finds templates by name, parses them on first use and keeps them for later instances.
 * Instantiate goes through Load, which asks the cache, then the store, then the parser, and a
 * failure at any step comes back as null.
 */
#include "engine/templates/TemplateLibrary.h"

#include "engine/core/ResourceStore.h"
#include "engine/system/Log.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"

namespace engine {

TemplateLibrary& TemplateLibrary::Shared() {
    static TemplateLibrary library(ResourceStore::Shared(), ComponentRegistry::Shared());
    return library;
}

std::shared_ptr<const ObjectTemplate> TemplateLibrary::Load(std::string_view name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    // The store checks the path (no "..", no absolute paths): names come from data.
    const auto data = store_.Load(std::string(name) + ".json");
    if (!data) {
        Log::Error("template " + std::string(name) + ": " + data.Error());
        return nullptr;
    }
    std::shared_ptr<const ObjectTemplate> parsed = ObjectTemplate::Parse(data.Text(), std::string(name), registry_);
    // A damaged template is not kept, so the next call goes to the store again and repeats the log
    // line.
    if (parsed) cache_.emplace(std::string(name), parsed);
    return parsed;
}

GameObject* TemplateLibrary::Instantiate(std::string_view name, Transform* parent) {
    auto loaded = Load(name);
    return loaded ? loaded->Instantiate(parent) : nullptr;
}

bool TemplateLibrary::Exists(std::string_view name) const {
    // A loaded template exists without asking the file system again.
    if (cache_.find(name) != cache_.end()) return true;
    // Tells only that the store has the file; Load can still return null when its content is
    // damaged.
    return store_.Exists(std::string(name) + ".json");
}

} // namespace engine
