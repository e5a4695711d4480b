#pragma once

#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"

namespace Velkaro::Core {

class GameEditorSettings;
struct PlatformGameEditorSettings;

/// A page of the developer overlay. It draws itself with `GameEditorUI` and `DebugGui`.
class IGameEditorMenu {
public:
    virtual ~IGameEditorMenu() = default;

    /// Unique, and its label in the menu bar.
    virtual std::string Name() const = 0;
    /// A page without a button is reached by `PushMenu` from another.
    virtual bool ShowInMenuBar() const { return true; }
    /// It has become, or is no longer, the open page.
    virtual void Enable() {}
    virtual void Disable() {}
    virtual void DrawEditor() = 0;
};

/// The developer overlay: a menu bar, and under it the open page. In a development build a long press toggles it.
class GameEditor final : public Component {
public:
    static constexpr float TOGGLE_PRESS_TIME = 1;
    /// In pixels.
    static constexpr float MAX_PRESS_DISTANCE_SQR = 4;

    static void Describe(Type<GameEditor>& type);
    /// None until one has been created. A second one destroys its own object.
    static Ref<GameEditor> Instance();
    /// What an `Injected<GameEditor>` gives: the same one, whoever asks.
    static Resolved FindIn(Container& asker);

    bool IsShown() const { return _isShown; }
    void Toggle();
    /// Whether a point, with y from the top, lies on the overlay.
    bool InGameEditor(float x, float y) const;
    const PlatformGameEditorSettings& Measures() const;

    /// A page of the same name, as from a scene that has been loaded again, is replaced.
    void RegisterMenu(std::shared_ptr<IGameEditorMenu> menu);
    bool IsMenuSelected() const { return !_currentMenuName.empty(); }
    IGameEditorMenu* GetCurrentMenu() const;
    /// An empty name opens none, and an unknown one throws.
    void EnableMenu(std::string name);
    void PushMenu(const std::string& menuName);
    void PopMenu();
    void GoBack() { PopMenu(); }
    /// The page that was open is all that Back leads to.
    void StartNewMenuStack(const std::string& menuName);
    void ClearMenu();

private:
    void OnInject() override;
    void OnCreate() override;
    void OnUpdate() override;

    void Draw();
    void DrawMenuBar();
    void DrawOpenPage();

    Injected<GameEditorSettings> _settings;
    OrderedMap<std::string, std::shared_ptr<IGameEditorMenu>> _menus;
    std::string _currentMenuName;
    std::vector<std::string> _menuStack;
    bool _isShown = false;
    float _pressTime = 0;
    Vec2 _startPressPosition{0};
    bool _pressHandled = false;
};

} // namespace Velkaro::Core
