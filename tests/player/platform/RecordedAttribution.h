/*
 * Stands in for the attribution provider and stores calls in memory, sending nothing. Setting a
 * user id changes just the current id; each report then takes a copy of it, so the order of
 * SetUserId and the tracking calls decides whose report it is.
 */
#pragma once

#include "player/platform/PlatformServices.h"

#include <string>
#include <vector>

namespace game::testing {

// An attribution provider that keeps what it is asked: each event with the
// user id set before it.
class RecordedAttribution final : public IPlatformAttribution {
public:
    struct Report {
        std::string userId;
        AttributionEvent event;
    };

    void Initialize(const std::string& advertiserId, const std::string& conversionKey,
                    const std::string& packageName) override
    {
        // Joined with slashes into one text, so a test checks all three values in a single
        // comparison.
        initialized.push_back(advertiserId + "/" + conversionKey + "/" + packageName);
    }
    void MeasureSession() override { ++sessions; }
    void SetUserId(const std::string& id) override { userId = id; }
    void TrackName(const std::string& name) override
    {
        // A bare name becomes an event with every other field at its default, so both ways of
        // tracking end in one list in call order.
        AttributionEvent event;
        event.name = name;
        reports.push_back({userId, event});
    }
    void Track(const AttributionEvent& event) override { reports.push_back({userId, event}); }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const Report& report : reports)
            names.push_back(report.event.name);
        return names;
    }

    std::vector<std::string> initialized;
    int sessions = 0;
    std::string userId;
    std::vector<Report> reports;
};

} // namespace game::testing
