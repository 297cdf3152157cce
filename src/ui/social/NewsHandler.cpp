/*
 * Wires two buttons at start so that one shows a page and the other hides it; the page is looked
 * up again at each press, and a missing button or page is skipped.
 */
#include "ui/social/NewsHandler.h"

#include "engine/core/GameObject.h"
#include "panels/QxEventListener.h"

namespace game {

void NewsHandler::Start()
{
    if (engine::GameObject* news = btnNews.Get())
        QxEventListener::Get(*news)->onClick = [this](engine::GameObject&) { OnNews(); };
    if (engine::GameObject* back = btnBack.Get())
        QxEventListener::Get(*back)->onClick = [this](engine::GameObject&) { OnBack(); };
}

void NewsHandler::OnNews()
{
    if (engine::GameObject* page = pageNews.Get())
        page->SetActive(true);
}

void NewsHandler::OnBack()
{
    if (engine::GameObject* page = pageNews.Get())
        page->SetActive(false);
}

} // namespace game
