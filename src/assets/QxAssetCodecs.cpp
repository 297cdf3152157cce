/*
 * Turns built-in resource files and bundle objects into typed assets, one codec per type.
 * FromResource adds the type's file extension to a path and loads through the shared store or
 * library. FromBytes gets a view into a bundle, whose checksum may still be pending: it first
 * looks for signs of its own type and returns null without a log if they are absent, then
 * verifies, then decodes. The raw bytes codec differs, passing the pending checksum on to its
 * caller. Views are not copied, so an owner pointer travels with them to keep the memory alive.
 */
#include "assets/QxAssetCodecs.h"

#include "core/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/bundle/BundleFormat.h"
#include "engine/bundle/BundleReader.h"
#include "engine/core/ResourceStore.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/Atlas.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/system/BoundedJson.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/templates/TemplateLibrary.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>

namespace game {

namespace {

// The size is compared first, so an object shorter than the signature is refused without reading
// past its end.
bool StartsWith(std::span<const std::uint8_t> bytes, std::string_view magic) {
    return bytes.size() >= magic.size() && std::memcmp(bytes.data(), magic.data(), magic.size()) == 0;
}

std::vector<std::uint8_t> Copy(std::span<const std::uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

} // namespace

// An empty checksum means there is nothing left to check. Success clears it, so later calls on
// this object cost nothing; a mismatch leaves it set, so damaged bytes fail again on every call.
bool QxAssetBytes::Verify() {
    if (!checksum) return true;
    if (engine::BundleChecksum(bytes.data(), bytes.size()) != *checksum) return false;
    checksum.reset();
    return true;
}

// The object is made without hashing its bytes: the expected checksum is stored beside the view,
// and the cost is paid when a codec verifies it. A null bundle or a name without a view gives
// null.
std::shared_ptr<QxAssetObject> QxAssetObject::FromBundle(std::shared_ptr<engine::BundleReader> bundle,
                                                         const std::string& name) {
    if (!bundle) return nullptr;
    auto view = bundle->ViewUnchecked(name);
    if (!view) return nullptr;
    auto object = std::shared_ptr<QxAssetObject>(new QxAssetObject(name));
    object->fromBundle_ = true;
    // The raw pointer must be taken before the braces below, which are evaluated left to right: by
    // the time the last member is set, the shared pointer has been moved from and is null.
    engine::BundleReader* reader = bundle.get();
    object->bytes_ = QxAssetBytes{view->bytes, view->checksum, std::move(bundle), reader};
    return object;
}

std::vector<QxAssetObjectPtr> LoadAllObjects(const std::shared_ptr<engine::BundleReader>& bundle) {
    std::vector<QxAssetObjectPtr> objects;
    if (!bundle || !bundle->IsOpen()) return objects;
    objects.reserve(bundle->Names().size());
    // A name that yields no object is skipped, so the result can be shorter than the bundle's list
    // of names.
    for (const std::string& name : bundle->Names())
        if (auto object = QxAssetObject::FromBundle(bundle, name)) objects.push_back(std::move(object));
    return objects;
}

std::shared_ptr<QxBytesAsset> QxAssetCodec<QxBytesAsset>::FromResource(std::string_view path) {
    const std::string file = std::string(path) + ".asset";
    engine::ResourceStore& store = engine::ResourceStore::Shared();
    // A missing file is an ordinary null without a log; only a file that exists and cannot be read
    // is worth a warning.
    if (!store.Exists(file)) return nullptr;
    engine::ResourceData data = store.Load(file);
    if (!data) {
        Log::Warn("the asset '{0}' cannot be read: {1}", path, data.Error());
        return nullptr;
    }
    // The span set below points into this vector. Holding the vector through a shared pointer
    // keeps its address fixed, so the span stays valid for as long as the asset or a copy of it
    // holds the owner.
    auto owner = std::make_shared<const std::vector<std::uint8_t>>(data.Bytes());
    auto asset = std::make_shared<QxBytesAsset>();
    // Keeps what follows the last slash: "design/item" gives "item". Without a slash, rfind
    // returns npos, and adding 1 wraps it to 0, so the whole path is the name.
    asset->name = std::string(path.substr(path.rfind('/') + 1));
    asset->bytes = *owner;
    asset->owner = owner;
    return asset;
}

// Any bytes are accepted, even none, so this codec does not return null. The asset shares the
// bundle's memory and owner.
std::shared_ptr<QxBytesAsset> QxAssetCodec<QxBytesAsset>::FromBytes(QxAssetBytes& bytes, const std::string& name) {
    // The caller checks the bytes (a design load tells a damaged table from a
    // missing one that way).
    auto asset = std::make_shared<QxBytesAsset>();
    asset->name = name;
    asset->bytes = bytes.bytes;
    asset->checksum = bytes.checksum;
    asset->owner = bytes.owner;
    return asset;
}

std::shared_ptr<engine::ObjectTemplate> QxAssetCodec<engine::ObjectTemplate>::FromResource(std::string_view path) {
    engine::TemplateLibrary& library = engine::TemplateLibrary::Shared();
    if (!library.Exists(path)) return nullptr;
    // Templates are read-only once parsed; the library shares its copy.
    return std::const_pointer_cast<engine::ObjectTemplate>(library.Load(path));
}

std::shared_ptr<engine::ObjectTemplate> QxAssetCodec<engine::ObjectTemplate>::FromBytes(QxAssetBytes& bytes,
                                                                                       const std::string& name) {
    // JSON may start with blanks, so the first other character decides: "\n {" passes, while empty
    // or all-blank bytes end the search at end() and are refused.
    auto first = std::find_if(bytes.bytes.begin(), bytes.bytes.end(), [](std::uint8_t c) {
        return c != ' ' && c != '\t' && c != '\r' && c != '\n';
    });
    if (first == bytes.bytes.end() || *first != '{') return nullptr;
    if (!bytes.Verify()) {
        Log::Error("the template '{0}' is damaged (checksum)", name);
        return nullptr;
    }
    const std::string_view json(reinterpret_cast<const char*>(bytes.bytes.data()), bytes.bytes.size());
    return engine::ObjectTemplate::Parse(json, name, engine::ComponentRegistry::Shared());
}

std::shared_ptr<engine::AudioClip> QxAssetCodec<engine::AudioClip>::FromResource(std::string_view path) {
    // Clip paths come from the design data: the store refuses any that would
    // leave the resource folder.
    if (std::string why = engine::ResourceStore::CheckPath(path); !why.empty()) {
        Log::Warn("the sound clip '{0}' is not played: {1}", path, why);
        return nullptr;
    }
    engine::ResourceStore& store = engine::ResourceStore::Shared();
    // The order of the extensions matters: with both files present the .wav is used. A file that
    // exists but cannot be read ends the search, without trying the next extension.
    for (std::string_view extension : Extensions) {
        const std::string file = std::string(path) + std::string(extension);
        if (!store.Exists(file)) continue;
        engine::ResourceData data = store.Load(file);
        if (!data) {
            Log::Warn("the sound clip '{0}' cannot be read: {1}", path, data.Error());
            return nullptr;
        }
        // Decoding names the clip by its path, so callers can tell which music plays.
        return engine::AudioClip::Decode(data.Bytes(), std::string(path));
    }
    Log::Warn("the sound clip '{0}' is not among the resources (looked for .wav and .ogg)", path);
    return nullptr;
}

std::shared_ptr<engine::AudioClip> QxAssetCodec<engine::AudioClip>::FromBytes(QxAssetBytes& bytes,
                                                                             const std::string& name) {
    // The signature test comes before the checksum, so an object of another type costs no hashing
    // and logs no damage error.
    if (!StartsWith(bytes.bytes, "RIFF") && !StartsWith(bytes.bytes, "OggS")) return nullptr;
    if (!bytes.Verify()) {
        Log::Error("the sound clip '{0}' is damaged (checksum)", name);
        return nullptr;
    }
    return engine::AudioClip::Decode(Copy(bytes.bytes), name);
}

std::shared_ptr<engine::Texture> QxAssetCodec<engine::Texture>::FromResource(std::string_view path) {
    const std::string file = std::string(path) + ".png";
    if (!engine::ResourceStore::Shared().Exists(file)) return nullptr;
    return engine::ArtLibrary::Shared().GetTexture(file);
}

std::shared_ptr<engine::Texture> QxAssetCodec<engine::Texture>::FromBytes(QxAssetBytes& bytes, const std::string& name) {
    if (!StartsWith(bytes.bytes, "\x89PNG")) return nullptr;
    if (!bytes.Verify()) {
        Log::Error("the texture '{0}' is damaged (checksum)", name);
        return nullptr;
    }
    // The decoder gets its own copy, since the view belongs to the bundle.
    auto image = engine::Image::DecodePng(Copy(bytes.bytes));
    if (!image) {
        Log::Error("the texture '{0}' is not a readable PNG", name);
        return nullptr;
    }
    return engine::Texture::FromImage(std::move(*image), name);
}

std::shared_ptr<engine::Atlas> QxAssetCodec<engine::Atlas>::FromResource(std::string_view path) {
    const std::string file = std::string(path) + ".json";
    if (!engine::ResourceStore::Shared().Exists(file)) return nullptr;
    // Atlases are read-only once made; the library shares its copy.
    return std::const_pointer_cast<engine::Atlas>(engine::ArtLibrary::Shared().GetAtlas(file));
}

std::shared_ptr<engine::Atlas> QxAssetCodec<engine::Atlas>::FromBytes(QxAssetBytes& bytes, const std::string& name) {
    // The texture has to be looked up in the same bundle, so bytes without one cannot become an
    // atlas. The empty test must stand before front(), which needs at least one byte.
    if (bytes.bundle == nullptr || bytes.bytes.empty() || bytes.bytes.front() != '{') return nullptr;
    const std::string_view json(reinterpret_cast<const char*>(bytes.bytes.data()), bytes.bytes.size());
    // This parse decides whether the object is an atlas at all: other JSON, such as a template
    // without "sprites", gives null without an error. The texture's name is read from it only
    // after the checksum has passed.
    const nlohmann::json root = engine::ParseBoundedJson(json);
    if (root.is_discarded() || !root.is_object() || !root.contains("sprites")) return nullptr;
    if (!bytes.Verify()) {
        Log::Error("the atlas '{0}' is damaged (checksum)", name);
        return nullptr;
    }
    // The atlas's texture is the object of its bundle that it names.
    const std::string textureName = root.value("texture", std::string());
    std::string error;
    auto png = bytes.bundle->View(textureName, &error);
    // A missing texture and an undecodable one both end as an empty image, so one test covers the
    // two.
    auto image = png ? engine::Image::DecodePng(Copy(*png)) : std::nullopt;
    if (!image) {
        Log::Error("the atlas '{0}' has no readable texture '{1}' {2}", name, textureName, error);
        return nullptr;
    }
    // The atlas is built from the JSON text, not from the tree parsed above. The texture takes the
    // name of its bundle object.
    auto atlas = engine::Atlas::FromJson(json, engine::Texture::FromImage(std::move(*image), textureName), name);
    return atlas ? std::make_shared<engine::Atlas>(std::move(*atlas)) : nullptr;
}

} // namespace game
