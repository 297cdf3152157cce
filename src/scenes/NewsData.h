#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

// How the news panel shows its pages.
enum class eNewsType { WebView = 1, Banner = 2 };

// What the news panel "Panel_news" is opened with besides a single page
// address: a show type and the pages' addresses (the panel names it
// `PanelNews::aNewsData`).
struct NewsData {
    NewsData() = default;
    NewsData(eNewsType showType, std::vector<std::string> pages) : type(showType), urls(std::move(pages)) {}

    eNewsType type = eNewsType::Banner;
    std::vector<std::string> urls;
};

} // namespace game
