#pragma once

#include "engine/core/Ref.h"
#include "panels/PanelBase.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class UIWidget;
} // namespace engine

namespace game {

// "Panel_webview": one web address in the web view inset into `wgWebView`.
// It starts on the content server's what's-new page; a string value names
// another. As on the news page, an empty or unsafe address (not https; a
// development build also takes the loopback host's http) is refused with a
// log line, and nothing opens without a web view.
class PanelWebView final : public PanelBase {
public:
    static constexpr const char* PanelName = "Panel_webview";
    // The what's-new page under the content server's address.
    static constexpr const char* WhatsNewPath = "whatsnew.html";

    engine::Ref<engine::GameObject> btnBack;
    engine::Ref<engine::UIWidget> wgWebView;

    // The content server's what's-new page; empty while the content server
    // is not known.
    static std::string DefaultUrl();
    const std::string& Url() const { return _url; }
    // The addresses that passed the checks, in order.
    const std::vector<std::string>& LoadedUrls() const { return loaded_; }

    void LoadWebView();
    void OnBack();

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override {}
    void OnPanelEnable() override;
    void OnPanelDisable() override;
    void OnPanelDestroy() override {}
    void OnSetActive(bool active, const std::any& value) override;

private:
    std::string _url = DefaultUrl();
    std::vector<std::string> loaded_;
};

} // namespace game
