#pragma once

#include "assets/QxAssetObject.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Atlas;
class AudioClip;
class ObjectTemplate;
class Texture;
} // namespace engine

namespace game {

// Raw bytes: a design table, a data record. Among the built-in resources the
// bytes asset P is the file P + ".asset". The bytes of a bundle object are
// not copied; they may still be unchecked, and then `checksum` is what
// engine::BundleChecksum of them must give before anything read from them is used.
struct QxBytesAsset {
    std::string name;
    std::span<const std::uint8_t> bytes;
    std::optional<std::uint64_t> checksum;
    std::shared_ptr<const void> owner;  // keeps `bytes` alive
};

template <>
struct QxAssetCodec<QxBytesAsset> {
    static std::shared_ptr<QxBytesAsset> FromResource(std::string_view path);
    static std::shared_ptr<QxBytesAsset> FromBytes(QxAssetBytes& bytes, const std::string& name);
};

// Scene-object templates: the resource P is the template P (P + ".json");
// a bundle object is the template's JSON text.
template <>
struct QxAssetCodec<engine::ObjectTemplate> {
    static std::shared_ptr<engine::ObjectTemplate> FromResource(std::string_view path);
    static std::shared_ptr<engine::ObjectTemplate> FromBytes(QxAssetBytes& bytes, const std::string& name);
};

// Sound clips: the resource P is P + ".wav" or P + ".ogg"; a bundle object
// is the bytes of a WAV or OGG file.
template <>
struct QxAssetCodec<engine::AudioClip> {
    static constexpr std::string_view Extensions[] = {".wav", ".ogg"};
    static std::shared_ptr<engine::AudioClip> FromResource(std::string_view path);
    static std::shared_ptr<engine::AudioClip> FromBytes(QxAssetBytes& bytes, const std::string& name);
};

// Textures: the resource P is the image P + ".png"; a bundle object is a PNG file.
template <>
struct QxAssetCodec<engine::Texture> {
    static std::shared_ptr<engine::Texture> FromResource(std::string_view path);
    static std::shared_ptr<engine::Texture> FromBytes(QxAssetBytes& bytes, const std::string& name);
};

// Atlases: the resource P is the atlas P + ".json" (beside its PNG); a bundle
// object is the atlas's JSON, whose texture is the object of the same bundle
// that it names.
template <>
struct QxAssetCodec<engine::Atlas> {
    static std::shared_ptr<engine::Atlas> FromResource(std::string_view path);
    static std::shared_ptr<engine::Atlas> FromBytes(QxAssetBytes& bytes, const std::string& name);
};

// Every object of an open bundle, in directory order.
std::vector<QxAssetObjectPtr> LoadAllObjects(const std::shared_ptr<engine::BundleReader>& bundle);

} // namespace game
