/*
 * Both players here work out their frame from engine time at every update instead of counting
 * updates, so a slow frame skips pictures and does not delay the later ones. The first swaps whole
 * textures from a sorted list and measures time from its last enabling. The second moves the
 * texture rectangle over the cells of one sheet and measures from the zero of the engine clock, so
 * enabling it again does not restart it.
 */
#include "panels/UITextureAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/UITexture.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
// Frame times add up from frame steps; a frame boundary reached within this
// many frames counts as reached.
constexpr double FrameTolerance = 1e-6;
} // namespace

void UITextureAnimation::Start() {
    std::stable_sort(textures.begin(), textures.end(), [](const auto& a, const auto& b) {
        // Missing textures sort first, as an empty name would.
        const std::string empty;
        return (a ? a->Name() : empty) < (b ? b->Name() : empty);
    });
    StartDo();
}

void UITextureAnimation::OnEnable() {
    OnEnableDo();
}

void UITextureAnimation::Update() {
    UpdateDo();
}

void UITextureAnimation::OnEnableDo() {
    startTime = engine::Time::GameTime();
}

void UITextureAnimation::UpdateDo() {
    const auto count = static_cast<long long>(textures.size());
    // At 30 fps, 0.5 s after enabling gives k = 15; a looping list of 4 textures then shows index
    // 15 % 4 = 3.
    const auto k = static_cast<long long>(std::floor((engine::Time::GameTime() - startTime) * double(fps) + FrameTolerance));
    // A single run ends by disabling the component. The widget is not touched, so it keeps the
    // last texture it was given.
    if (!loop && k >= count) {
        SetEnabled(false);
        return;
    }
    // An empty looping list has nothing to show.
    if (count == 0 || k < 0) return;
    if (engine::UITexture* widget = uiTexture.Get()) widget->SetMainTexture(textures[std::size_t(k % count)]);
}

void UITextureSheetAnim::Awake() {
    if (!uitex) uitex = GetGameObject().GetComponent<engine::UITexture>();
}

int UITextureSheetAnim::GetFrame() const {
    const long long cells = static_cast<long long>(xCount) * yCount;
    if (xCount <= 0 || yCount <= 0) return -1;
    const long long step = static_cast<long long>(std::floor(engine::Time::GameTime() * double(speed) + FrameTolerance));
    // The remainder takes the sign of the dividend: in a 2 by 2 sheet, start -1 at step 0 gives
    // -1, which the next line turns into 3.
    const long long frame = (startFrame + step) % cells;
    return int(frame < 0 ? frame + cells : frame);
}

engine::Rect UITextureSheetAnim::GetRect(int frame) const {
    if (xCount <= 0 || yCount <= 0) return {};
    const int cells = xCount * yCount;
    frame %= cells;
    if (frame < 0) frame += cells;
    // With 3 columns and 2 rows, frame 3 is column 1, row 1: x = 1/3, y = 1/2.
    const int column = frame / yCount;
    const int row = frame % yCount;
    return {float(column) / float(xCount), float(row) / float(yCount), 1.0f / float(xCount), 1.0f / float(yCount)};
}

void UITextureSheetAnim::Update() {
    engine::UITexture* widget = uitex.Get();
    if (!widget) return;
    const int frame = GetFrame();
    // m_frame starts at -1, so the first valid frame is written; after that the rectangle is set
    // only when the frame changes.
    if (frame < 0 || frame == m_frame) return;
    const engine::Rect cell = GetRect(frame);
    // The kit's texture rectangle is measured from the top-left.
    widget->SetUVRect({cell.x, 1.0f - cell.y - cell.height, cell.width, cell.height});
    m_frame = frame;
}

} // namespace game
