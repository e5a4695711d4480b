/*
 * Shows queued pictures one at a time through an animator. A new picture joins the queue, and
 * Advance starts an animation only when none is running. OnAnimationFinished then flips the
 * visibility and calls Advance again, so the queue empties by itself. Until that callback arrives,
 * nothing further starts.
 */
#include "presentation/dialog/dialog_extra_image_content.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "presentation/assets/asset_provider.h"

namespace Velkaro::Core {

void DialogPopupExtraImageContent::Describe(Type<DialogPopupExtraImageContent>& type) {
    type.Inject<&DialogPopupExtraImageContent::_assetProvider>();
    type.Field<&DialogPopupExtraImageContent::_image>("image");
    type.Field<&DialogPopupExtraImageContent::_animator>("animator");
    type.Operation<&DialogPopupExtraImageContent::OnAnimationFinished>("OnAnimationFinished");
}

void DialogPopupExtraImageContent::Initialize() {
    _animating = _visible = false;
    _imageQueue.clear();
    _animator->Rebind();
}

void DialogPopupExtraImageContent::Show(const std::string& imageName) {
    if (std::shared_ptr<Sprite> picture = _assetProvider->ProvideResourceByName<Sprite>(imageName))
        Show(std::move(picture));
    else
        Log::Error("Dialog image not found {}", imageName);
}

void DialogPopupExtraImageContent::Show(std::shared_ptr<Sprite> picture) {
    _imageQueue.push_back(std::move(picture));
    Advance();
}

void DialogPopupExtraImageContent::Hide() {
    if (_animating || !_visible)
        return;
    _animating = true;
    _animator->SetTrigger("Hide");
}

// A finished animation is taken as a toggle: with A shown and B queued, the hide ends with
// _visible false, then Advance starts B, whose end sets it true.
void DialogPopupExtraImageContent::OnAnimationFinished() {
    _animating = false;
    _visible = !_visible;
    Advance();
}

void DialogPopupExtraImageContent::Advance() {
    if (_animating || _imageQueue.empty())
        return;
    // The old picture has to leave first; the new one stays queued until the hide animation ends.
    if (_visible) {
        Hide();
        return;
    }
    _animating = true;
    _image->SetSprite(std::move(_imageQueue.front()));
    _imageQueue.pop_front();
    _animator->SetTrigger("Show");
}

} // namespace Velkaro::Core
