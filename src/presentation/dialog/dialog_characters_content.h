#pragma once

#include "engine/scene/component.h"
#include "kernel/pools/internal_pool.h"
#include "presentation/dialog/dialog_character.h"

#include <map>

namespace Velkaro::Core {

/// The portraits of a dialog, and the points at which they enter and stand.
class DialogPopupCharactersContent final : public Component {
public:
    static void Describe(Type<DialogPopupCharactersContent>& type);

    void Initialize();
    void Dispose();

    /// A character that is on screen moves from where it stands.
    void Show(const DialogCharacterData& data);
    void Hide(const std::string& characterId, eCharacterAlignment exitPoint);
    void ClearAll();

private:
    using Points = std::map<eCharacterAlignment, Ref<RectTransform>>;

    Points _entryPoints;
    Points _alignmentPoints;
    Ref<DialogCharacterWidget> _widgetTemplate;
    Ref<SceneObject> _widgetContainer;
    std::optional<InternalPool<DialogCharacterWidget>> _widgetsPool;
    std::map<std::string, Ref<DialogCharacterWidget>> _activeWidgets;
};

} // namespace Velkaro::Core
