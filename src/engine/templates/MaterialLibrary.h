#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Material;
class ResourceStore;

// Material files among the built-in resources, by name: the material
// "asset/material/hero_01" is the file "asset/material/hero_01.json", written
// as in templates ({ "shader", "texture", "renderQueue", "floats", "colors",
// "textureOffset", "textureScale" }). A loaded material is shared: pieces
// that change their look take a copy, as they must.
class MaterialLibrary {
public:
    static MaterialLibrary& Shared();
    explicit MaterialLibrary(ResourceStore& store) : store_(store) {}

    // None (after a log line) when the name is refused, missing or damaged.
    std::shared_ptr<const Material> Load(std::string_view name);
    void Clear() { cache_.clear(); }

private:
    ResourceStore& store_;
    std::map<std::string, std::shared_ptr<const Material>, std::less<>> cache_;
};

} // namespace engine
