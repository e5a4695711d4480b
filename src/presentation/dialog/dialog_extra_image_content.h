#pragma once

#include "engine/animation/fwd.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

#include <deque>

namespace Velkaro::Core {

class IAssetProvider;

/// The picture above a dialog. Pictures that are asked for while one shows follow one another.
/// The animator's "Show" and "Hide" animations end by calling `OnAnimationFinished`.
class DialogPopupExtraImageContent final : public Component {
public:
    static void Describe(Type<DialogPopupExtraImageContent>& type);

    void Initialize();
    void Dispose() { _imageQueue.clear(); }

    void Show(const std::string& imageName);
    void Show(std::shared_ptr<Sprite> picture);
    /// Ignored during an animation.
    void Hide();
    void OnAnimationFinished();

private:
    /// Starts whichever animation brings the next waiting picture nearer.
    void Advance();

    Injected<IAssetProvider> _assetProvider;
    Ref<Image> _image;
    Ref<Animator> _animator;
    std::deque<std::shared_ptr<Sprite>> _imageQueue;
    bool _animating = false;
    bool _visible = false;
};

} // namespace Velkaro::Core
