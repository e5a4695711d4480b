/*
 * Describes the fields shared by drawable components and tests hits against their rectangle.
 */
#include "engine/ui/graphic.h"

#include "engine/reflect/type.h"
#include "engine/ui/rect_transform.h"

namespace Velkaro::Engine {

void Graphic::Describe(Type<Graphic>& type) {
    type.Field<&Graphic::_color>("color");
    type.Property<&Graphic::Alpha, &Graphic::SetAlpha>("alpha");
    type.Field<&Graphic::_raycastTarget>("raycastTarget");
    // Reading writes _color directly, past SetPictureMember, so the picture is marked as changed
    // afterwards.
    type.AfterRead<&Graphic::MarkPictureChanged>();
}

bool Graphic::IsHit(Vec2 localPoint) const {
    return _raycastTarget && GetRectTransform().GetRect().Contains(localPoint);
}

} // namespace Velkaro::Engine
