#pragma once

#include "assets/QxAssetObject.h"
#include "core/Routine.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace game {

// The one load of an asset entry, shared by every caller of that entry.
// Yielding it keeps a task waiting until the load is done, with or without
// objects. Times are the engine's millisecond tick (engine::Time::TickCount),
// compared in 32-bit arithmetic so that a wrap of the counter does no harm.
class QxAssetRequest final : public Routine {
public:
    QxAssetRequest();

    // Tick of the creation, then of the last GetAsset.
    std::uint32_t timestamp() const { return timestamp_; }
    bool isDone() const { return isDone_; }
    // Milliseconds from creation to completion; never negative.
    int responseTime() const { return responseTime_; }
    // Milliseconds since `timestamp`.
    int duration() const;

    // The single object of a resource load, or none.
    const QxAssetObjectPtr& asset() const { return asset_; }
    // Every object of a bundle load.
    const std::vector<QxAssetObjectPtr>& allAssets() const { return allAssets_; }

    // The object as a T (a resource load), else the first object of the
    // bundle that is a T; none when there is none. Counts as a use: renews
    // `timestamp`.
    template <class T>
    std::shared_ptr<T> GetAsset() {
        Touch();
        if (asset_) return asset_->As<T>();
        for (const QxAssetObjectPtr& object : allAssets_)
            if (auto typed = object->As<T>()) return typed;
        return nullptr;
    }
    // The same, among a bundle's objects only one named `name` (an empty
    // name: any); a resource load's object answers whatever its name.
    template <class T>
    std::shared_ptr<T> GetAsset(std::string_view name) {
        if (name.empty()) return GetAsset<T>();
        Touch();
        if (asset_) return asset_->As<T>();
        for (const QxAssetObjectPtr& object : allAssets_) {
            if (object->name() != name) continue;
            if (auto typed = object->As<T>()) return typed;
        }
        return nullptr;
    }

    // Completes the request (only the first completion counts).
    void SetResponse(QxAssetObjectPtr object);
    void SetResponse(std::vector<QxAssetObjectPtr> objects);

    bool Step() override { return !isDone_; }

private:
    void Touch();
    void Finish();

    std::uint32_t timestamp_ = 0;
    bool isDone_ = false;
    int responseTime_ = 0;
    QxAssetObjectPtr asset_;
    std::vector<QxAssetObjectPtr> allAssets_;
};

using QxAssetRequestPtr = std::shared_ptr<QxAssetRequest>;

} // namespace game
