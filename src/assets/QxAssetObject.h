#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace engine {
class BundleReader;
}

namespace game {

// The bytes of one object of a bundle as the asset manager hands them to a
// codec. Bytes still to be checked carry the checksum they must match
// (engine::BundleChecksum); `Verify` checks it once.
struct QxAssetBytes {
    std::span<const std::uint8_t> bytes;
    std::optional<std::uint64_t> checksum;  // none: already checked
    std::shared_ptr<const void> owner;      // keeps `bytes` alive
    // The bundle the bytes belong to, for an object that refers to others
    // of its bundle (an atlas to its texture); none for other bytes.
    engine::BundleReader* bundle = nullptr;
    // Whether the bytes are sound; checks them the first time.
    bool Verify();
};

// Turns built-in resources and bundle objects into objects of type T. The
// asset manager loads through QxAssetCodec<T>; a type is loadable once it has
// a specialisation with
//   static std::shared_ptr<T> FromResource(std::string_view path);
//   static std::shared_ptr<T> FromBytes(QxAssetBytes& bytes, const std::string& name);
// FromBytes answers none, quietly, for bytes that are not a T: a bundle
// holds objects of many types and a caller asks for the first that is a T.
template <class T>
struct QxAssetCodec;

// One loaded object: a typed object from the built-in resources, or an
// object of a bundle, which is made into a T the first time it is asked for
// as one (the answer, none included, is kept). A bundle object keeps its
// bundle's bytes alive, so that unloading the bundle keeps the objects
// already loaded from it.
class QxAssetObject {
public:
    template <class T>
    static std::shared_ptr<QxAssetObject> Typed(std::string name, std::shared_ptr<T> object) {
        if (!object) return nullptr;
        auto asset = std::shared_ptr<QxAssetObject>(new QxAssetObject(std::move(name)));
        asset->decoded_.emplace(std::type_index(typeid(T)), std::static_pointer_cast<void>(std::move(object)));
        return asset;
    }
    // The object `name` of an open bundle; none when the bundle has no such object.
    static std::shared_ptr<QxAssetObject> FromBundle(std::shared_ptr<engine::BundleReader> bundle,
                                                     const std::string& name);

    const std::string& name() const { return name_; }

    // The object as a T, or none when it is not one.
    template <class T>
    std::shared_ptr<T> As() {
        const std::type_index type(typeid(T));
        if (auto known = decoded_.find(type); known != decoded_.end())
            return std::static_pointer_cast<T>(known->second);
        std::shared_ptr<T> made;
        if (fromBundle_) made = QxAssetCodec<T>::FromBytes(bytes_, name_);
        decoded_.emplace(type, made);
        return made;
    }

private:
    explicit QxAssetObject(std::string name) : name_(std::move(name)) {}

    std::string name_;
    bool fromBundle_ = false;
    QxAssetBytes bytes_;  // of a bundle object; its owner is the open bundle
    std::map<std::type_index, std::shared_ptr<void>> decoded_;
};

using QxAssetObjectPtr = std::shared_ptr<QxAssetObject>;

} // namespace game
