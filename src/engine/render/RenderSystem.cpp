/*
 * Paints a frame whenever the engine's render event fires, in one of two ways that RenderFrame
 * chooses between. The direct way runs each camera through RenderCamera, with render textures and
 * image effects, and then draws the overlays. The recorded way, for frames that go only to the
 * screen, first collects the draw lists in one of two ScreenFrame slots and compares them with the
 * slot last painted: an equal frame is neither painted nor presented, and a different one may be
 * repainted only in changed tiles. paintedSlot_ names the slot that matches the screen, or is -1
 * when none does. RenderCamera and recordScreenFrame must change together.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace engine {
namespace {

RenderSystem*& current() {
    static RenderSystem* system = nullptr;
    return system;
}

} // namespace

// The newest system becomes the current one and remembers the one before it, which the destructor
// puts back.
RenderSystem::RenderSystem(RenderDevice& device) : device_(device), previous_(current()) {
    current() = this;
    Screen::SetSize(device.LogicalWidth(), device.LogicalHeight());
}

// SDL's event watch and the engine's listener both hold a raw pointer to this system, so both must
// be removed before it goes.
RenderSystem::~RenderSystem() {
    watchWindow(false);
    Detach();
    if (current() == this) current() = previous_;
}

RenderSystem* RenderSystem::Current() { return current(); }

void RenderSystem::Attach(Engine& engine) {
    // Without this a second Attach would leave the first listener registered, and Detach could no
    // longer remove it.
    Detach();
    engine_ = &engine;
    renderListener_ = engine.Render().Add([this] { RenderFrame(); });
}

void RenderSystem::Detach() {
    // The engine may have gone, or another may have taken its place, so the stored pointer is only
    // compared until it proves to be the current engine.
    if (engine_ && Engine::Exists() && &Engine::Current() == engine_) engine_->Render().Remove(renderListener_);
    engine_ = nullptr;
    renderListener_ = 0;
}

// The texture of a slot is reused from frame to frame and by all cameras of the same size; another
// size replaces it. Its old pixels remain, so the user must clear or cover them.
std::shared_ptr<Texture> RenderSystem::effectTarget(int width, int height, int slot) {
    auto& target = effectTargets_[slot];
    if (!target || target->Width() != width || target->Height() != height)
        target = Texture::RenderTarget(width, height, "camera image");
    return target;
}

// Renderers are asked in the order of Renderer::Live, which therefore settles the order of pieces
// that are equal in queue, sorting order and depth.
void RenderSystem::BuildQueue(Camera& camera, RenderQueue& queue) {
    queue.Clear();
    RenderContext context(camera, queue);
    for (Renderer* renderer : Renderer::Live()) {
        if (!renderer->Enabled() || !camera.DrawsLayer(renderer->GetGameObject().Layer())) continue;
        renderer->Draw(context);
    }
}

// Without effects the camera draws straight into its final target. With effects it draws into an
// intermediate image, which the effects pass along until the last one writes the final target.
void RenderSystem::RenderCamera(Camera& camera) {
    Camera::SetCurrent(&camera);
    std::vector<ImageEffect*> effects;
    for (ImageEffect* effect : camera.GetGameObject().GetComponents<ImageEffect>())
        if (effect->Enabled() && effect->ChangesImage()) effects.push_back(effect);
    if (!device_.RenderTargetsSupported()) effects.clear();

    // The last arm is reached only when the camera has no target texture, so it gives an empty
    // pointer, which stands for the screen.
    const std::shared_ptr<Texture>& below =
        camera.TargetTexture() ? camera.TargetTexture() : (compositing_ ? frame_ : camera.TargetTexture());
    const Texture* finalTarget = below.get();
    const int width = camera.TargetWidth(), height = camera.TargetHeight();
    std::shared_ptr<Texture> image = effects.empty() ? nullptr : effectTarget(width, height, 0);
    // When the target cannot be used the camera is skipped whole: its renderers are not asked and
    // AfterRender is not invoked.
    if (!device_.SetRenderTarget(image ? image.get() : finalTarget)) {
        Camera::SetCurrent(nullptr);
        return;
    }

    const Rect pixels = camera.PixelRect();
    // PixelRect counts y from the bottom, draw lists from the top. In a target 1280 high, a
    // rectangle at y 0 with height 320 becomes a clip at y 960.
    const Rect clip{pixels.x, float(height) - (pixels.y + pixels.height), pixels.width, pixels.height};
    list_.Clear();
    if (camera.GetClearFlags() == Camera::ClearFlags::SolidColor) {
        // A device clear fills the whole target, so it is used only by a camera that covers all of
        // it. A smaller camera paints an opaque quad instead and leaves the pixels around it
        // alone.
        if (clip.x <= 0 && clip.y <= 0 && clip.width >= float(width) && clip.height >= float(height)) {
            device_.Clear(camera.BackgroundColor());
        } else {
            list_.AddQuad({nullptr, BlendMode::Opaque}, clip, {0, 0, 1, 1}, camera.BackgroundColor());
        }
    } else if (image) {
        // The effects must start from what is already there: a copy of the
        // target when it is a texture, else (the screen itself) nothing.
        if (!below || !Graphics::Blit(device_, below, image.get())) {
            device_.SetRenderTarget(image.get());
            device_.Clear(Color::Clear());
        }
    }
    BuildQueue(camera, queue_);
    queue_.Emit(list_, clip);
    device_.Draw(list_);
    // These two hold the counts of the camera rendered last, not sums over the frame.
    lastItems_ = queue_.ItemCount();
    lastTriangles_ = list_.TriangleCount();

    for (std::size_t i = 0; i < effects.size(); ++i) {
        const bool last = i + 1 == effects.size();
        // Two slots are enough, since an effect reads one and writes the other. With three effects
        // the image goes from slot 0 to slot 1, back to slot 0, and then to the final target.
        std::shared_ptr<Texture> next = last ? nullptr : effectTarget(width, height, int((i + 1) % 2));
        effects[i]->OnRenderImage(device_, image, last ? finalTarget : next.get());
        if (!last) image = next;
    }
    // The effects leave the device at whatever target they used last; AfterRender listeners start
    // with the screen.
    device_.SetRenderTarget(nullptr);
    camera.AfterRender().Invoke(camera);
    Camera::SetCurrent(nullptr);
}

// True when a camera that is not the first on the screen keeps the picture below it and has an
// effect that changes the image. Such an effect has to read what earlier cameras drew, so they
// must all draw into a texture. The first camera has nothing below it and does not count.
bool RenderSystem::needsComposite(const std::vector<Camera*>& cameras) {
    bool first = true;
    for (const Camera* camera : cameras) {
        if (camera->TargetTexture() || camera->IsDestroying() || !camera->IsActiveAndEnabled()) continue;
        if (!first && camera->GetClearFlags() != Camera::ClearFlags::SolidColor) {
            for (const ImageEffect* effect : camera->GetGameObject().GetComponents<ImageEffect>())
                if (effect->Enabled() && effect->ChangesImage()) return true;
        }
        first = false;
    }
    return false;
}

namespace {

// Compares exact bytes, so 0.0 and -0.0 differ although they are equal as numbers; that costs a
// painting but never hides a change. The assertion makes sure a vertex has no padding, whose bytes
// could differ at random.
bool SameList(const DrawList& a, const DrawList& b) {
    static_assert(sizeof(Vertex) == 2 * sizeof(glm::vec2) + 4, "vertices compare as bytes");
    if (a.Vertices().size() != b.Vertices().size() || a.Indices() != b.Indices()) return false;
    if (!a.Vertices().empty() &&
        std::memcmp(a.Vertices().data(), b.Vertices().data(), a.Vertices().size() * sizeof(Vertex)) != 0)
        return false;
    const auto& ca = a.Commands();
    const auto& cb = b.Commands();
    if (ca.size() != cb.size()) return false;
    for (std::size_t i = 0; i < ca.size(); ++i) {
        if (!(ca[i].state == cb[i].state) || ca[i].clip != cb[i].clip || ca[i].firstIndex != cb[i].firstIndex ||
            ca[i].indexCount != cb[i].indexCount)
            return false;
    }
    return true;
}

// The version is taken now, while recording: a later change of pixels leaves the pointer as it is
// but no longer matches this pair. A texture is listed once for each command that uses it.
void AddTextures(const DrawList& list, std::vector<std::pair<const Texture*, std::uint64_t>>& textures) {
    for (const DrawList::Command& command : list.Commands())
        if (command.state.texture) textures.emplace_back(command.state.texture, command.state.texture->Version());
}

// Reads the textures themselves, so it may be given only a frame just recorded; the pointers of an
// older frame may belong to textures that have gone.
bool DrawsRenderTexture(const std::vector<std::pair<const Texture*, std::uint64_t>>& textures) {
    // What a camera drew into a render texture has no version to compare.
    for (const auto& drawn : textures)
        if (drawn.first->IsRenderTarget()) return true;
    return false;
}

// An order-dependent mix of 64-bit values (splitmix64's finaliser).
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// Packs the exact bit patterns with b in the high half: Bits(0, 1) is 0x3F80000000000000.
std::uint64_t Bits(float a, float b) {
    std::uint32_t x = 0, y = 0;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return (std::uint64_t(y) << 32) | x;
}

std::uint64_t ColorHash(Color color) { return Mix(Mix(Bits(color.r, color.g)) ^ Bits(color.b, color.a)); }

// The tiles of a frame of `width` x `height` logical pixels; each holds a
// hash of the clears and triangles that may paint a pixel of it, in order.
class TileHasher {
public:
    // Column and row counts round up, so that a partial tile at the right or bottom edge gets a
    // hash too: if TileSize were 50, a width of 720 would give 15 columns, the last 20 wide. The
    // vector belongs to the caller and must outlive the hasher. Its tiles restart from zero, so
    // the same operations give the same hashes.
    TileHasher(std::vector<std::uint64_t>& tiles, int width, int height, float clipReach)
        : tiles_(tiles), width_(width), height_(height), clipReach_(clipReach),
          columns_((width + RenderSystem::TileSize - 1) / RenderSystem::TileSize),
          rows_((height + RenderSystem::TileSize - 1) / RenderSystem::TileSize) {
        tiles_.assign(std::size_t(columns_) * std::size_t(rows_), 0);
    }

    // A clear is mixed into the earlier hash and does not reset it. A difference hidden under a
    // clear thus still marks the tile as changed, which paints more than needed but never too
    // little.
    void Clear(Color color) {
        const std::uint64_t hash = ColorHash(color);
        for (std::uint64_t& tile : tiles_) tile = Mix(tile ^ hash);
    }

    void List(const DrawList& list) {
        static_assert(sizeof(Vertex) == 20, "a vertex hashes as 20 bytes");
        const auto& vertices = list.Vertices();
        const auto& indices = list.Indices();
        for (const DrawList::Command& command : list.Commands()) {
            const Texture* texture = command.state.texture;
            std::uint64_t state = Mix(reinterpret_cast<std::uintptr_t>(texture));
            state = Mix(state ^ (texture ? texture->Version() : 0));
            // The fields sit side by side: blend from bit 0, silhouette from bit 8, and the 32
            // bits of desaturation from bit 16.
            state = Mix(state ^ (std::uint64_t(command.state.blend) | (std::uint64_t(command.state.silhouette) << 8) |
                                 (Bits(command.state.desaturation, 0.0f) << 16)));
            // A clip cuts what may paint, give or take the pixels its edges round to.
            float left = 0, top = 0, right = float(width_), bottom = float(height_);
            if (command.clip) {
                // The exact clip is hashed as well as used for the bounds, so a clip that moves
                // marks the tiles of its triangles even when the triangles stay the same.
                state = Mix(Mix(state ^ Bits(command.clip->x, command.clip->y)) ^
                            Bits(command.clip->width, command.clip->height));
                left = std::max(left, command.clip->x - clipReach_);
                top = std::max(top, command.clip->y - clipReach_);
                right = std::min(right, command.clip->Right() + clipReach_);
                bottom = std::min(bottom, command.clip->Bottom() + clipReach_);
            } else {
                state = Mix(state ^ 1);
            }
            const std::uint32_t end = command.firstIndex + command.indexCount;
            for (std::uint32_t i = command.firstIndex; i + 2 < end; i += 3) {
                // Each triangle starts from the command's state, so a new texture version or blend
                // mode changes every tile its triangles touch.
                std::uint64_t hash = state;
                constexpr float far = std::numeric_limits<float>::infinity();
                float x0 = far, y0 = far, x1 = -far, y1 = -far;
                bool finite = true;
                for (int corner = 0; corner < 3; ++corner) {
                    const Vertex& v = vertices[indices[i + corner]];
                    // The 20 bytes of a vertex fill two words and half of the third; zeroing keeps
                    // the other half the same each time.
                    std::uint64_t words[3] = {};
                    std::memcpy(words, &v, sizeof(Vertex));
                    hash = Mix(Mix(Mix(hash ^ words[0]) ^ words[1]) ^ words[2]);
                    finite = finite && std::isfinite(v.position.x) && std::isfinite(v.position.y);
                    x0 = std::min(x0, v.position.x);
                    x1 = std::max(x1, v.position.x);
                    y0 = std::min(y0, v.position.y);
                    y1 = std::max(y1, v.position.y);
                }
                // Bounds of such a triangle mean nothing, since min and max pass over NaN. Its
                // hash goes to every tile the command's clip allows.
                if (!finite) {
                    add(left, top, right, bottom, hash);
                    continue;
                }
                // A triangle wholly outside the clip ends up with right below left or bottom below
                // top, which add turns away.
                add(std::max(x0, left), std::max(y0, top), std::min(x1, right), std::min(y1, bottom), hash);
            }
        }
    }

private:
    void add(float left, float top, float right, float bottom, std::uint64_t hash) {
        // Edges count: a pixel's centre on a tile's edge is in the tile past it.
        if (!(right >= 0 && bottom >= 0 && left <= float(width_) && top <= float(height_)) || right < left ||
            bottom < top)
            return;
        const float size = float(RenderSystem::TileSize);
        // Both ends are inclusive. With tiles of 50, a triangle from x 10 to x 50 marks columns 0
        // and 1; the clamp keeps an edge that lies exactly at the frame's width in the last
        // column.
        const int c0 = std::clamp(int(std::floor(left / size)), 0, columns_ - 1);
        const int c1 = std::clamp(int(std::floor(right / size)), 0, columns_ - 1);
        const int r0 = std::clamp(int(std::floor(top / size)), 0, rows_ - 1);
        const int r1 = std::clamp(int(std::floor(bottom / size)), 0, rows_ - 1);
        for (int row = r0; row <= r1; ++row) {
            std::uint64_t* tile = tiles_.data() + std::size_t(row) * std::size_t(columns_);
            for (int column = c0; column <= c1; ++column) tile[column] = Mix(tile[column] ^ hash);
        }
    }

    std::vector<std::uint64_t>& tiles_;
    int width_, height_;
    float clipReach_;
    int columns_, rows_;
};

// SDL may call an event watch from the thread that adds the event, so this does no more than ask
// for a repaint. SDL ignores the value a watch returns.
int WatchWindow(void* system, SDL_Event* event) {
    // Whatever happened to the window (shown again, uncovered, resized), its
    // picture may be gone: the next frame paints.
    if (event->type == SDL_WINDOWEVENT || event->type == SDL_RENDER_TARGETS_RESET ||
        event->type == SDL_RENDER_DEVICE_RESET)
        static_cast<RenderSystem*>(system)->RepaintNextFrame();
    return 0;
}

} // namespace

void RenderSystem::SetSkipsUnchangedFrames(bool skips) {
    skipsUnchanged_ = skips;
    // Whatever is on the screen now counts as unknown, so the next recorded frame is painted
    // whole. Headless there is no window whose picture could be lost, hence no watch.
    paintedSlot_ = -1;
    repaintDue_ = true;
    watchWindow(skips && device_.Window() != nullptr);
}

void RenderSystem::watchWindow(bool watch) {
    // SDL keeps an entry for each watch added, so the flag pairs every add with one delete. The
    // delete must pass the same function and pointer as the add.
    if (watch == watchingWindow_) return;
    watchingWindow_ = watch;
    if (watch) {
        SDL_AddEventWatch(WatchWindow, this);
    } else {
        SDL_DelEventWatch(WatchWindow, this);
    }
}

// Decides whether a frame may be recorded and perhaps skipped. A pending capture, a render
// texture, an AfterRender listener or a working effect needs the cameras to be really rendered.
// Cameras that are off paint nothing and are passed over.
bool RenderSystem::drawsOnlyOntoScreen(const std::vector<Camera*>& cameras) const {
    if (ScreenCapture::Pending() > 0) return false;
    for (Camera* camera : cameras) {
        if (camera->IsDestroying() || !camera->IsActiveAndEnabled()) continue;
        if (camera->TargetTexture() || camera->AfterRender().Count() > 0) return false;
        for (const ImageEffect* effect : camera->GetGameObject().GetComponents<ImageEffect>())
            if (effect->Enabled() && effect->ChangesImage()) return false;
    }
    return true;
}

void RenderSystem::recordScreenFrame(const std::vector<Camera*>& cameras, ScreenFrame& frame) {
    // What RenderFrame and RenderCamera paint for cameras without targets or
    // effects, in the same order, kept instead of painted.
    frame.clearsFirst = cameras.empty();
    frame.cameraCount = 0;
    for (Camera* camera : cameras) {
        if (camera->IsDestroying() || !camera->IsActiveAndEnabled()) continue;
        // The vector grows but never shrinks, so the draw lists keep their storage. Entries from
        // cameraCount on are left over from earlier frames and must not be read.
        if (frame.cameras.size() <= frame.cameraCount) frame.cameras.emplace_back();
        ScreenCamera& drawn = frame.cameras[frame.cameraCount++];
        Camera::SetCurrent(camera);
        const int width = camera->TargetWidth(), height = camera->TargetHeight();
        const Rect pixels = camera->PixelRect();
        const Rect clip{pixels.x, float(height) - (pixels.y + pixels.height), pixels.width, pixels.height};
        drawn.list.Clear();
        drawn.clears = false;
        if (camera->GetClearFlags() == Camera::ClearFlags::SolidColor) {
            if (clip.x <= 0 && clip.y <= 0 && clip.width >= float(width) && clip.height >= float(height)) {
                drawn.clears = true;
                drawn.background = camera->BackgroundColor();
            } else {
                drawn.list.AddQuad({nullptr, BlendMode::Opaque}, clip, {0, 0, 1, 1}, camera->BackgroundColor());
            }
        }
        BuildQueue(*camera, queue_);
        queue_.Emit(drawn.list, clip);
        lastItems_ = queue_.ItemCount();
        lastTriangles_ = drawn.list.TriangleCount();
        Camera::SetCurrent(nullptr);
    }
    frame.overlay.Clear();
    // Overlay listeners run for every recorded frame, also for one that is then skipped. The top
    // overlay is added last and so lies above the other.
    overlay_.Invoke(frame.overlay);
    topOverlay_.Invoke(frame.overlay);
    frame.textures.clear();
    for (std::size_t i = 0; i < frame.cameraCount; ++i) AddTextures(frame.cameras[i].list, frame.textures);
    AddTextures(frame.overlay, frame.textures);
    // A texture that went frees its device copy; a new one at its address is
    // uploaded when painted: either changes the device's bytes.
    frame.deviceBytes = device_.UploadedBytes();
    const RenderDevice::WindowBounds bounds = device_.Bounds();
    frame.windowWidth = bounds.width;
    frame.windowHeight = bounds.height;
}

// The new frame must come first: the textures of `a` are read, while those of `b` are only
// compared by address and version. A frame that draws a render texture never counts as the same.
bool RenderSystem::samePainting(const ScreenFrame& a, const ScreenFrame& b) {
    if (DrawsRenderTexture(a.textures)) return false;
    if (a.clearsFirst != b.clearsFirst || a.cameraCount != b.cameraCount || a.textures != b.textures ||
        a.deviceBytes != b.deviceBytes || a.windowWidth != b.windowWidth || a.windowHeight != b.windowHeight)
        return false;
    for (std::size_t i = 0; i < a.cameraCount; ++i) {
        const ScreenCamera &ca = a.cameras[i], &cb = b.cameras[i];
        if (ca.clears != cb.clears || (ca.clears && ca.background != cb.background) || !SameList(ca.list, cb.list))
            return false;
    }
    return SameList(a.overlay, b.overlay);
}

// May run several times for one frame, once for each changed area. It updates deviceBytes because
// painting can upload textures: if 0 bytes were held while recording and 4096 after painting, the
// next recording sees 4096, and keeping the 0 would paint an unchanged frame again.
void RenderSystem::paintScreenFrame(ScreenFrame& frame) {
    // While a kept frame is being painted, the device turns what is aimed at the screen to that
    // frame.
    device_.SetRenderTarget(nullptr);
    if (frame.clearsFirst) device_.Clear(Color::Black());
    for (std::size_t i = 0; i < frame.cameraCount; ++i) {
        const ScreenCamera& camera = frame.cameras[i];
        if (camera.clears) device_.Clear(camera.background);
        device_.Draw(camera.list);
    }
    if (!frame.overlay.Vertices().empty()) device_.Draw(frame.overlay);
    // The copies this painting made are part of what is on screen.
    frame.deviceBytes = device_.UploadedBytes();
}

void RenderSystem::SetPaintsChangedParts(bool paints) {
    paintsChangedParts_ = paints;
    // Tiles are hashed only while this mode is on, so a slot painted before the switch has no
    // hashes to compare with.
    paintedSlot_ = -1;
    repaintDue_ = true;
}

void RenderSystem::hashTiles(ScreenFrame& frame) const {
    // A clip's edges round to pixels of the kept frame: up to a pixel and a
    // logical one beyond it may paint.
    const float scale = std::max(0.01f, device_.KeptFrameScale());
    // With a scale of 0.5 the reach is 6 logical pixels, with 1 it is 4; the lower bound on the
    // scale prevents a division by zero. The operations below must be hashed in the order
    // paintScreenFrame paints them.
    TileHasher hasher(frame.tiles, device_.LogicalWidth(), device_.LogicalHeight(), 2.0f + 2.0f / scale);
    if (frame.clearsFirst) hasher.Clear(Color::Black());
    for (std::size_t i = 0; i < frame.cameraCount; ++i) {
        const ScreenCamera& camera = frame.cameras[i];
        if (camera.clears) hasher.Clear(camera.background);
        hasher.List(camera.list);
    }
    hasher.List(frame.overlay);
}

// False means that the frame should be painted whole. True with areas_ left empty means that no
// tile changed.
bool RenderSystem::findChangedAreas(const ScreenFrame& now, const ScreenFrame& shown) {
    areas_.clear();
    if (now.tiles.size() != shown.tiles.size()) return false;
    const int width = device_.LogicalWidth(), height = device_.LogicalHeight();
    const int columns = (width + TileSize - 1) / TileSize;
    const int rows = (height + TileSize - 1) / TileSize;
    // Runs of changed tiles in each row; a run under one of the same columns
    // in the row above lengthens that one.
    struct Run {
        int c0, c1, r0, r1;
    };
    std::vector<Run> runs;
    std::size_t changed = 0;
    for (int row = 0; row < rows; ++row) {
        const std::size_t base = std::size_t(row) * std::size_t(columns);
        for (int column = 0; column < columns;) {
            if (now.tiles[base + column] == shown.tiles[base + column]) {
                ++column;
                continue;
            }
            const int c0 = column;
            while (column < columns && now.tiles[base + column] != shown.tiles[base + column]) ++column;
            const int c1 = column - 1;
            changed += std::size_t(c1 - c0 + 1);
            // If columns 2 to 4 change in rows 5 and 6, the two rows become one run. Columns 2 to
            // 5 in row 6 would start a run of their own. No tile falls into two runs.
            auto above = std::find_if(runs.begin(), runs.end(),
                                      [&](const Run& r) { return r.c0 == c0 && r.c1 == c1 && r.r1 == row - 1; });
            if (above != runs.end()) above->r1 = row;
            else runs.push_back({c0, c1, row, row});
        }
    }
    // Half the screen or more: a whole painting is as quick.
    if (2 * changed >= now.tiles.size()) return false;
    // Every area replays the whole frame once, so many small ones cost more than they save. Beyond
    // 16 runs a single box around all of them is used, provided it covers less than half of the
    // tiles; runs in opposite corners of the screen fail that test.
    constexpr std::size_t MaxAreas = 16;
    if (runs.size() > MaxAreas) {
        Run all = runs.front();
        for (const Run& r : runs)
            all = {std::min(all.c0, r.c0), std::max(all.c1, r.c1), std::min(all.r0, r.r0), std::max(all.r1, r.r1)};
        const std::size_t covered = std::size_t(all.c1 - all.c0 + 1) * std::size_t(all.r1 - all.r0 + 1);
        if (2 * covered >= now.tiles.size()) return false;
        runs.assign(1, all);
    }
    for (const Run& r : runs) {
        const float x = float(r.c0 * TileSize), y = float(r.r0 * TileSize);
        // The last column and row are cut at the frame's edge, as their tiles may reach past it.
        areas_.push_back({x, y, std::min(float(width), float((r.c1 + 1) * TileSize)) - x,
                          std::min(float(height), float((r.r1 + 1) * TileSize)) - y});
    }
    return true;
}

// Paints the frame, whole or in parts, and returns true; false means that nothing visible changed
// and nothing was painted. With `repaint` set it always paints.
bool RenderSystem::paintChangedParts(ScreenFrame& frame, bool repaint) {
    const ScreenFrame* shown = paintedSlot_ >= 0 ? &frames_[paintedSlot_] : nullptr;
    // A part can be repainted alone only if the frame begins with a full clear; otherwise its
    // blended pieces would be painted over the old picture a second time. findChangedAreas stands
    // last, so areas_ is fresh whenever `whole` is false, and is not read otherwise.
    const bool whole = repaint || !shown || !(frame.clearsFirst || (frame.cameraCount > 0 && frame.cameras[0].clears)) ||
                       frame.deviceBytes != shown->deviceBytes || frame.windowWidth != shown->windowWidth ||
                       frame.windowHeight != shown->windowHeight || DrawsRenderTexture(frame.textures) ||
                       !findChangedAreas(frame, *shown);
    if (!whole && areas_.empty()) return false;  // changed nothing that shows
    const RenderDevice::KeptFrame kept = device_.BeginKeptFrame();
    // Painted straight onto the screen, so there is nothing for ShowKeptFrame to show.
    if (kept == RenderDevice::KeptFrame::Unavailable) {
        paintScreenFrame(frame);
        lastPaintedShare_ = 1.0f;
        return true;
    }
    // A new kept frame does not hold the shown picture, so the areas found are not enough for it.
    if (whole || kept == RenderDevice::KeptFrame::New) {
        paintScreenFrame(frame);
        lastPaintedShare_ = 1.0f;
    } else {
        float painted = 0;
        for (const Rect& area : areas_) {
            device_.SetPaintArea(area);
            paintScreenFrame(frame);
            painted += area.width * area.height;
        }
        // The limit would otherwise stay in force for the next whole painting.
        device_.SetPaintArea(std::nullopt);
        ++partlyPaintedFrames_;
        // One area of 180 x 320 on a 720 x 1280 frame gives 0.0625.
        lastPaintedShare_ = painted / (float(device_.LogicalWidth()) * float(device_.LogicalHeight()));
    }
    device_.ShowKeptFrame();
    return true;
}

void RenderSystem::RenderFrame() {
    Screen::SetSize(device_.LogicalWidth(), device_.LogicalHeight());
    std::vector<Camera*> cameras = Camera::AllCameras();
    // Cameras with a target texture go first, so that screen cameras can show what they drew in
    // this same frame. The partition is stable, which keeps the order within both groups.
    std::stable_partition(cameras.begin(), cameras.end(), [](const Camera* c) { return c->TargetTexture() != nullptr; });
    if (skipsUnchanged_ && drawsOnlyOntoScreen(cameras)) {
        // Records into the slot that is not on the screen: slot 1 when 0 is shown, else slot 0.
        // The shown frame stays intact for the comparison.
        const int slot = paintedSlot_ == 0 ? 1 : 0;
        ScreenFrame& frame = frames_[slot];
        recordScreenFrame(cameras, frame);
        // Reads and resets the flag in one step, so a request arriving meanwhile is not lost but
        // left for the next frame.
        const bool repaint = repaintDue_.exchange(false);
        // The window shows this picture already.
        const bool shown = !repaint && paintedSlot_ >= 0 && samePainting(frame, frames_[paintedSlot_]);
        // Tiles are hashed only for a frame that may paint (an unchanged one
        // is never compared with the next: the shown frame stays the one).
        if (!shown && paintsChangedParts_) hashTiles(frame);
        // paintChangedParts does its painting inside this condition. When the frame is skipped,
        // paintedSlot_ stays as it was and the slot just recorded is overwritten next time; the
        // frame still counts as rendered and beforePresent_ still runs, but Present does not.
        if (shown || (paintsChangedParts_ && !paintChangedParts(frame, repaint))) {
            ++skippedFrames_;
            Camera::CountRenderedFrame();
            beforePresent_.Invoke();
            return;
        }
        if (!paintsChangedParts_) paintScreenFrame(frame);
        paintedSlot_ = slot;
        finishFrame();
        return;
    }
    // The picture painted below is recorded in no slot, so the next recorded frame cannot be
    // compared and is painted.
    paintedSlot_ = -1;
    compositing_ = device_.RenderTargetsSupported() && needsComposite(cameras);
    if (compositing_) {
        const int width = device_.LogicalWidth(), height = device_.LogicalHeight();
        if (!frame_ || frame_->Width() != width || frame_->Height() != height)
            frame_ = Texture::RenderTarget(width, height, "frame");
        // If the texture cannot be a target, the cameras draw to the screen after all, and the
        // effects of a camera that does not clear start from a transparent image.
        compositing_ = device_.SetRenderTarget(frame_.get());
    }
    if (!compositing_) device_.SetRenderTarget(nullptr);
    // The frame texture still holds its last picture. Otherwise black is needed only when no
    // camera draws to the screen: after the partition, a last camera with a target texture means
    // that all have one.
    if (compositing_ || cameras.empty() || cameras.back()->TargetTexture()) device_.Clear(Color::Black());
    for (Camera* camera : cameras) {
        // A camera's hooks may destroy objects; the list stays valid until the sweep.
        if (camera->IsDestroying() || !camera->IsActiveAndEnabled()) continue;
        RenderCamera(*camera);
    }
    if (compositing_) {
        compositing_ = false;
        Graphics::Blit(device_, frame_, nullptr);
    }
    // Overlays are drawn after the composite has been copied, straight to the screen, so no
    // camera's effects touch them.
    device_.SetRenderTarget(nullptr);
    list_.Clear();
    overlay_.Invoke(list_);
    topOverlay_.Invoke(list_);
    if (!list_.Vertices().empty()) device_.Draw(list_);
    finishFrame();
}

// The common end of both ways for a frame that was painted. Listeners of beforePresent_ run once
// the picture is complete and before Present, after which the device may drop recorded drawing.
void RenderSystem::finishFrame() {
    ++paintedFrames_;
    Camera::CountRenderedFrame();
    beforePresent_.Invoke();
    device_.Present();
}

} // namespace engine
