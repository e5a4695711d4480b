/*
 * Puts the scene's ScreenPointer behind an injectable interface and switches its object on and off
 * around its use. The object starts inactive, is activated for a show, and is deactivated by a
 * delayed sequence after a hide.
 */
#include "presentation/pointers/screen_pointer_service.h"

#include "engine/reflect/type.h"
#include "presentation/pointers/screen_pointer.h"

namespace Velkaro::Core {

namespace {

// Time for the hand to disappear before its object is deactivated.
constexpr float HideSeconds = 0.25f;

class ScreenPointerService final : public Object, public IScreenPointerService {
public:
    static void Describe(Type<ScreenPointerService>& type) {
        type.Inject<&ScreenPointerService::_pointer>();
        type.AfterInject<&ScreenPointerService::HideAtStart>();
    }

    void ShowScreenPointer(SceneObject* element, Vec2 offset, bool isStatic, Action<> onFinished) override {
        // A hide that is still counting down would deactivate the hand just shown.
        _hideSequence.Kill();
        _pointer->Owner().SetActive(true);
        _pointer->ShowPointerOver(element, offset, isStatic, std::move(onFinished));
    }

    void HideScreenPointer(Action<> onFinished) override {
        _pointer->Hide();
        _hideSequence =
            Tweens::NewSequence()
                .SetId("UI")
                .AppendInterval(HideSeconds)
                .AppendCallback({_pointer.Get(),
                                 [pointer = Ref<ScreenPointer>(_pointer.Get())] { pointer->Owner().SetActive(false); }})
                .AppendCallback(std::move(onFinished));
    }

private:
    void HideAtStart() {
        // The pointer may be missing from the scene, and injection must still succeed then.
        if (_pointer)
            _pointer->Owner().SetActive(false);
    }

    Injected<ScreenPointer> _pointer;
    Sequence _hideSequence;
};

} // namespace

void PointersModuleInstaller::InstallBindings(Container& container) {
    container.Bind<ScreenPointerService>().As<IScreenPointerService>();
}

} // namespace Velkaro::Core
