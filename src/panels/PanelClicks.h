#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "panels/QxEventListener.h"

#include <cstddef>
#include <vector>

// Clicks bound to a panel's own handlers through its touch relays: each
// calls the handler only while the panel lives, so a click that comes after
// the panel is freed does nothing.
namespace game::panel_clicks {

// A click on `object` (when the template gave one) calls `handler`.
template <class Panel>
void Bind(Panel& panel, const engine::Ref<engine::GameObject>& object, void (Panel::*handler)())
{
    engine::GameObject* found = object.Get();
    if (!found) return;
    engine::Ref<Panel> self(&panel);
    panel.UIEvent(*found)->onClick = [self, handler](engine::GameObject&) {
        if (Panel* page = self.Get()) (page->*handler)();
    };
}

// A click on row `i` of `rows` calls `handler` with `i`, which its relay also
// carries as its parameter; a row the template left out is skipped.
template <class Panel, class Row>
void BindRows(Panel& panel, const std::vector<engine::Ref<Row>>& rows, void (Panel::*handler)(int))
{
    engine::Ref<Panel> self(&panel);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Row* row = rows[i].Get();
        if (!row) continue;
        QxEventListener* relay = panel.UIEvent(*row);
        relay->parameter = static_cast<int>(i);
        relay->onClick = [self, handler, i](engine::GameObject&) {
            if (Panel* page = self.Get()) (page->*handler)(static_cast<int>(i));
        };
    }
}

} // namespace game::panel_clicks
