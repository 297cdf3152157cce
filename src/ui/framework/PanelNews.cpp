/*
 * Lists the page addresses the news panel is opened with, and stores until when the banner stays
 * away. Each activation replaces the record in shown_.
 */
#include "ui/framework/PanelNews.h"

#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/QxEventListener.h"
#include "scenes/VyrGlobal.h"

#include <ctime>

namespace game {

void PanelNews::OnPanelStart() {
    if (engine::GameObject* button = btnClose.Get()) UIEvent(*button)->onClick = [this](engine::GameObject&) { HideUI(); };
}

void PanelNews::OnSetActive(bool active, const std::any& value) {
    if (!active) return;
    // A full record is tried first, then a single address; anything else logs a warning and
    // empties the list.
    if (const auto* data = std::any_cast<NewsData>(&value)) {
        shown_ = *data;
    } else if (const auto* url = std::any_cast<std::string>(&value)) {
        shown_ = NewsData(eNewsType::WebView, {*url});
    } else {
        Log::Warn("{0} opened without pages", PanelName);
        shown_ = NewsData();
    }
    if (engine::UILabel* label = pages.Get()) {
        std::string text;
        for (const std::string& url : shown_.urls) text += (text.empty() ? "" : "\n") + url;
        label->SetText(text);
    }
}

std::int64_t PanelNews::ComingLocalMidnight(double utcSeconds) {
    std::tm local = VyrGlobal::ToLocal(utcSeconds);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    // mktime normalises the date, so 31 January becomes day 32 and then 1 February. At exactly
    // midnight the result is the next one, a day later.
    local.tm_mday += 1;
    // Lets mktime work out whether daylight saving applies at that midnight.
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}

void PanelNews::SetDontShowToday(bool on) {
    if (!on) {
        ClientPrefs::SetBannerShowTime(0);
        return;
    }
    const std::int64_t midnight = ComingLocalMidnight(VyrGlobal::DeviceUtcNow());
    // One second is 10,000,000 ticks, so 86400 seconds become 864,000,000,000.
    ClientPrefs::SetBannerShowTime(midnight * 10'000'000);
}

std::vector<std::string> PanelNews::MissingParts() const {
    std::vector<std::string> missing;
    if (!pages) missing.push_back("pages");
    if (!btnClose) missing.push_back("btnClose");
    return missing;
}

} // namespace game
