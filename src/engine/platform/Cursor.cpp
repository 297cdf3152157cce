/*
 * Keeps the wanted pointer cursor in one static state and passes it on to SDL while SDL's video
 * runs. Each setter records the request first, so the getters answer without a window too. System
 * cursors are created on first use and kept, while an image cursor is replaced and freed with each
 * new image.
 */
#include "engine/platform/Cursor.h"

#include "engine/render/Image.h"
#include "engine/system/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace engine {
namespace {

struct CursorState {
    bool visible = true;
    Cursor::Shape shape = Cursor::Shape::Arrow;
    SDL_Cursor* cursors[4] = {};
    Cursor::ImageState image;
    SDL_Cursor* imageCursor = nullptr;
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
    // Indexed by Shape, so the order has to follow the enum: Arrow, Hand, Wait, Text.
    static constexpr SDL_SystemCursor system[] = {SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_HAND, SDL_SYSTEM_CURSOR_WAIT,
                                                  SDL_SYSTEM_CURSOR_IBEAM};
    auto& cursor = s.cursors[int(shape)];
    if (!cursor) cursor = SDL_CreateSystemCursor(system[int(shape)]);
    if (cursor) SDL_SetCursor(cursor);
}

Cursor::Shape Cursor::GetShape() { return state().shape; }

void Cursor::SetImage(const Image& image, glm::ivec2 hotSpot, Mode mode) {
    auto& s = state();
    if (image.Empty()) {
        s.image = ImageState{};
        // The shape's cursor is set before the image cursor is freed, so that SDL is not left
        // showing a freed one.
        SetShape(s.shape);
        if (s.imageCursor) SDL_FreeCursor(s.imageCursor);
        s.imageCursor = nullptr;
        return;
    }
    // SDL refuses a hot spot outside the image.
    hotSpot.x = std::clamp(hotSpot.x, 0, image.Width() - 1);
    // With a 32 pixel high image, 40 becomes 31 and -5 becomes 0. The empty image was handled
    // above, as its upper limit would be -1.
    hotSpot.y = std::clamp(hotSpot.y, 0, image.Height() - 1);
    // Recorded as not applied; the flag turns true only at the end, once SDL has taken the cursor.
    s.image = ImageState{true, image.Width(), image.Height(), hotSpot, mode, false};
    if (!videoRunning()) return;
    // The image's bytes are red, green, blue, alpha in memory order.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.Bytes().data()), image.Width(), image.Height(), 32, image.Width() * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Warning(std::string("the cursor image cannot be used: ") + SDL_GetError());
        return;
    }
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, hotSpot.x, hotSpot.y);
    // The surface only borrows the image's bytes and is not needed once the colour cursor is made,
    // so it goes on success and failure alike.
    SDL_FreeSurface(surface);
    if (!cursor) {
        Log::Warning(std::string("the cursor image cannot be used: ") + SDL_GetError());
        return;
    }
    SDL_SetCursor(cursor);
    if (s.imageCursor) SDL_FreeCursor(s.imageCursor);
    s.imageCursor = cursor;
    s.image.applied = true;
}

const Cursor::ImageState& Cursor::GetImage() { return state().image; }

} // namespace engine
