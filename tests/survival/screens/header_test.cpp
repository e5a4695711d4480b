/*
 * Checks a header that shows lives and money. The fixture binds a fake lives system and an economy
 * of 9999 money, then loads a scene in which the header starts inactive. The tests call Show first
 * and change the sources behind the header; lives are read again on Tick or Refresh, while a
 * change of money reaches the label by itself as long as the header is shown.
 */
#include "engine/ui/label.h"
#include "modules/resources/resources_system.h"
#include "modules/rewards/value_cache_system.h"
#include "survival/screens/menus/drovane_ui_system.h"
#include "survival/screens/menus/header.h"
#include "survival/types.h"
#include "tests/modules/support/module_services.h"
#include "tests/survival/world/support/world_fakes.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using namespace Fakes;

class HeaderTest : public testing::Test {
protected:
    HeaderTest() {
        Container& container = engine.GetContainer();
        Testing::TestEconomy::Install(container, R"([{"resource": "money", "initial": 9999}])");
        container.Resolve<Prototype::IResourcesSystem>().Initialize();
        container.BindInstance(lives).As<ILivesSystem>();
        container.BindInstance(std::make_shared<FakeLevels>(journal)).As<ILevelsSystem>();
        engine.LoadScene(R"(
- name: UI
  RectTransform: {}
  ValueCacheSystem: {}
  DrovaneUISystem: {header: Header}
  DrovaneUIInstaller: {uiSystem: .}
  children:
    - name: Header
      active: false
      RectTransform: {}
      Header: {moneyLabel: Money, livesLabel: Lives, livesTimeLabel: Time, completedLivesLabel: Full}
      children:
        - {name: Money, RectTransform: {}, Label: {}}
        - {name: Lives, RectTransform: {}, Label: {}}
        - {name: Time, RectTransform: {}, Label: {}}
        - {name: Full, RectTransform: {}, Label: {}}
)");
        header = &engine.Find<Header>("Header");
    }

    std::string Text(std::string_view name) { return engine.Find<Label>(name).Text(); }
    bool Shows(std::string_view name) { return engine.Find(name).IsActiveSelf(); }

    Journal journal;
    std::shared_ptr<FakeLives> lives = std::make_shared<FakeLives>(journal);
    Testing::ModulesEngine engine{[](TypeRegistry& types) { RegisterScreensTypes(types); }};
    Ref<Header> header;
};

TEST_F(HeaderTest, LivesShowTheirCountdownUnlessFullAndTheInfiniteSymbolWhileInfinite) {
    header->Show();
    EXPECT_TRUE(header->IsVisible());
    // The fake starts with 5 lives, which counts as full, so the full label takes the place of the
    // countdown.
    EXPECT_EQ(Text("Lives"), "5");
    EXPECT_TRUE(Shows("Full"));
    EXPECT_FALSE(Shows("Time"));

    lives->lives = 2;
    // The field was set without any notice to the header, so the tick has to read the number of
    // lives anew.
    header->Tick(0.1f);
    EXPECT_EQ(Text("Lives"), "2");
    EXPECT_TRUE(Shows("Time"));
    EXPECT_FALSE(Shows("Full"));

    // 5 would be full, but infinite lives win: the symbol replaces the number and the time is
    // shown again.
    lives->lives = 5;
    lives->infinite = true;
    header->Refresh();
    EXPECT_EQ(Text("Lives"), "∞");
    EXPECT_TRUE(Shows("Time"));
}

TEST_F(HeaderTest, MoneyLeavesOutWhatStillFliesAndFollowsEveryChangeWhileShown) {
    header->Show();
    EXPECT_EQ(Text("Money"), "9,999");
    // Cached before the credit, because the label updates during Add: 9999 + 2346 - 300 = 12045,
    // shown as 12.04 k.
    Prototype::ValueCacheSystem::Instance()->AddValue("money", 300);
    engine.Resolve<Prototype::IResourcesSystem>().Find("money")->Add(2346);
    EXPECT_EQ(Text("Money"), "12.04 k");

    header->Hide();
    EXPECT_FALSE(header->IsVisible());
    // Nothing is held back any more and the balance is 12346, so a label that still followed would
    // change. Hidden, it keeps the old text.
    Prototype::ValueCacheSystem::Instance()->ClearValue("money");
    engine.Resolve<Prototype::IResourcesSystem>().Find("money")->Add(1);
    EXPECT_EQ(Text("Money"), "12.04 k");
}

} // namespace
} // namespace Velkaro::Drovane
