#pragma once

#include "engine/ui/UIWidget.h"

namespace engine {

class MeshFilter;
class MeshRenderer;

// Draws the mesh of its object's mesh filter in the UI pass, as a widget of
// its panel: for meshes built at run time under the UI root (a progress band
// along marker points, for example), which no world camera draws.
//
// The mesh's vertices are taken in the object's own space, which is the
// widget's: x and y in UI units, z dropped. The widget's rectangle places
// it for anchors and touches; the triangles stand where their vertices are.
// The object's mesh renderer decides whether anything is drawn (a disabled
// renderer draws nothing) and with what: its first material gives the
// texture, the blending and a tint; without one the vertex colours are drawn
// flat, alpha-blended. The mesh's uvs are used as they stand.
//
// The mesh is read again every frame (meshes like these are rebuilt every
// frame); `MarkAsChanged` rereads it at once.
class UIMesh : public UIWidget {
public:
    DrawState GetDrawState() const override;
    Component* CloneOnto(GameObject& object) const override;

protected:
    void OnFill(UIGeometry& geometry) override;
    void LateUpdate() override;

private:
    const MeshRenderer* drawingRenderer() const;
};

} // namespace engine
