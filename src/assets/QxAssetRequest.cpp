/*
 * Holds the result of one load, a single object or a bundle's list, with the tick that idle time
 * is measured from; either SetResponse overload stores its result and then calls Finish.
 */
#include "assets/QxAssetRequest.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace game {

namespace {
// The difference of two ticks, right across a wrap of the counter.
int TickDifference(std::uint32_t later, std::uint32_t earlier) {
    return static_cast<int>(static_cast<std::int32_t>(later - earlier));
}
} // namespace

QxAssetRequest::QxAssetRequest() : timestamp_(engine::Time::TickCount()) {}

int QxAssetRequest::duration() const { return TickDifference(engine::Time::TickCount(), timestamp_); }

void QxAssetRequest::Touch() { timestamp_ = engine::Time::TickCount(); }

void QxAssetRequest::Finish() {
    isDone_ = true;
    // Counts from creation or the latest Touch, and a negative difference is stored as 0.
    responseTime_ = std::max(0, duration());
}

void QxAssetRequest::SetResponse(QxAssetObjectPtr object) {
    // The first response wins; later ones are dropped.
    if (isDone_) return;
    asset_ = std::move(object);
    Finish();
}

void QxAssetRequest::SetResponse(std::vector<QxAssetObjectPtr> objects) {
    if (isDone_) return;
    allAssets_ = std::move(objects);
    Finish();
}

} // namespace game
