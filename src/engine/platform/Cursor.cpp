#include "engine/platform/Cursor.h"

#include <SDL.h>

namespace engine {
namespace {

struct CursorState {
    bool visible = true;
    Cursor::Shape shape = Cursor::Shape::Arrow;
    SDL_Cursor* cursors[4] = {};
};

CursorState& state() {
    static CursorState instance;
    return instance;
}

bool videoRunning() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

} // namespace

void Cursor::SetVisible(bool visible) {
    state().visible = visible;
    if (videoRunning()) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool Cursor::IsVisible() { return state().visible; }

void Cursor::SetShape(Shape shape) {
    auto& s = state();
    s.shape = shape;
    if (!videoRunning()) return;
    static constexpr SDL_SystemCursor system[] = {SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_HAND, SDL_SYSTEM_CURSOR_WAIT,
                                                  SDL_SYSTEM_CURSOR_IBEAM};
    auto& cursor = s.cursors[int(shape)];
    if (!cursor) cursor = SDL_CreateSystemCursor(system[int(shape)]);
    if (cursor) SDL_SetCursor(cursor);
}

Cursor::Shape Cursor::GetShape() { return state().shape; }

} // namespace engine
