/*
 * Shows one address in a web view laid into the panel's widget. Activation takes an optional new
 * address and then loads it, and both disabling the panel and its back button destroy the web
 * view.
 */
#include "ui/lobby/frame/PanelWebView.h"

#include "core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIWidget.h"
#include "scenes/QXPlugin.h"
#include "scenes/VyrGlobal.h"
#include "panels/QxEventListener.h"
#include "scenes/WebViewAddress.h"
#include "panels/WidgetNeighbours.h"

namespace game {

std::string PanelWebView::DefaultUrl() {
    const std::string& base = VyrGlobal::patchServerUrl;
    // An empty base gives an empty address rather than a bare "/whatsnew.html", and LoadWebView
    // then stops at its empty check.
    if (base.empty()) return std::string();
    return base.back() == '/' ? base + WhatsNewPath : base + "/" + WhatsNewPath;
}

void PanelWebView::OnPanelAwake() {
    if (engine::GameObject* back = btnBack.Get()) UIEvent(*back)->onClick = [this](engine::GameObject&) { OnBack(); };
}

void PanelWebView::OnPanelEnable() { PanelFrame::bannerTopActive(true); }

void PanelWebView::OnPanelDisable() { QXPlugin::Instance()->DestroyWebView(); }

void PanelWebView::OnSetActive(bool active, const std::any& value) {
    if (!active) return;
    if (value.has_value()) {
        if (const auto* url = std::any_cast<std::string>(&value)) {
            // The new address replaces the default for good: a later activation without a value
            // opens it again.
            _url = *url;
        } else {
            Log::Warn("{0} was shown with a value that is not an address; it keeps {1}", PanelName, _url);
        }
    }
    LoadWebView();
}

void PanelWebView::LoadWebView() {
    if (_url.empty()) {
        Log::Warn("{0}: no address to open", PanelName);
        return;
    }
    if (!WebViewAddress::Accept(PanelName, _url)) return;
    // Recorded before the support check, so the list also grows on a device that has no web view.
    loaded_.push_back(_url);
    if (!QXPlugin::IsSupportWebView()) return;
    QXPlugin::Instance()->RunWebViewWithInsets(_url, wgWebView.Get(), [] {}, [] {});
}

void PanelWebView::OnBack() {
    // The global scene keeps no web view page of its own here: the page
    // closes itself, then the web view.
    HideUI();
    QXPlugin::Instance()->DestroyWebView();
}

} // namespace game
