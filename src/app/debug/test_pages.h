#pragma once

#include "kernel/fwd.h"
#include "presentation/devtools/game_editor.h"

#include <array>

namespace Velkaro::App {

/// Shows the open scene, and one of each field of the overlay to try them out.
class TestUIGameEditorMenu final : public Core::IGameEditorMenu {
public:
    static std::shared_ptr<TestUIGameEditorMenu> Instance();

    std::string Name() const override { return "TestUI"; }
    void Enable() override;
    void DrawEditor() override;

private:
    /// None once the kernel is gone, as when the app is started anew.
    Ref<Core::Kernel> kernel;
    std::array<std::string, 3> _values{"Value1", "Value2", "Value3"};
    Vec2 _testScrollViewPos{0};
    bool _test1 = false;
    int _test2 = 0;
    float _test3 = 0;
    std::string _test4;
    int _test5 = 0;
    bool _test5Open = false;
    std::string _test6;
    bool _test6Open = false;
    bool _collapsibleOpen = false;
};

/// Reached from the first test page only, and left by Back.
class TestUIGameEditorMenu2 final : public Core::IGameEditorMenu {
public:
    static std::shared_ptr<TestUIGameEditorMenu2> Instance();

    std::string Name() const override { return "TestUI2"; }
    bool ShowInMenuBar() const override { return false; }
    void Enable() override { _testScrollViewPos = Vec2(0); }
    void DrawEditor() override;

private:
    Vec2 _testScrollViewPos{0};
    std::string _test1;
};

/// The scroll view that a page's contents go in, as wide as the page and `heightCut` shorter.
void BeginPageScrollView(Vec2& position, float heightCut = 0);

} // namespace Velkaro::App
