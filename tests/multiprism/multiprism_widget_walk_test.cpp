// The multi-pad's widget panel as the user plays it through the host: the profile shown read-only,
// one row per domain whose lengths are typed in place, and the direction field that asks for an
// element, shows it with the menu entry that brings the normal back, and shows the normal text
// once it is back; the reverse button turns the direction over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "multiprism_fixture.h"
#include "qar/catalogs.h"
#include "qar/features/prism.h"
#include "qar/guimenus.h"
#include "qar/vidcontrols.h"

namespace {

using multiprismtest::MultiPrismSceneTest;

class MultiPrismWidgetWalkTest : public MultiPrismSceneTest {
 protected:
  MultiPrismWidgetWalkTest() : MultiPrismSceneTest(true) {}
  template <class Control>
  static Control* Child(const char* name) {
    QARPrtMultiPrismPanelVidWidget* widget = Definition() ? Definition()->GetVidWidget() : nullptr;
    return widget ? dynamic_cast<Control*>(widget->RetrieveSypNamedObject(name)) : nullptr;
  }
  static std::string Text(const char* key) {
    return QARMsgCatalog::BuildMessage("QARPrtMultiPrismPanelVidWidget", key).str();
  }
  static QARIMultiPrism_var Feature() { return QARIMultiPrism_var(Definition()->GiveMyFeature()); }
  static std::vector<std::string> MenuItems(QARKstVidSelector* selector) {
    std::vector<std::string> items;
    for (const auto& entry : selector->GetContextualMenu().GetItems()) items.push_back(entry.second);
    return items;
  }
};

TEST_F(MultiPrismWidgetWalkTest, TheProfileIsShownDisabledWithoutIndicatorOrButton) {
  StartMultiPad();
  auto* profile = Child<QARKstVidSelector>("MPrismProfileSelector");
  auto* label = Child<QARVidGPLabel>("MPrismProfileLabel");
  ASSERT_TRUE(profile && label);
  EXPECT_EQ(QARSpecObject::From(profile->GetFeatureInSelector()), domains);
  EXPECT_EQ(profile->GetEnableFlag(), 0);
  EXPECT_EQ(profile->HasIndicator(), 0);
  EXPECT_EQ(profile->GetButtonVisibility(), 0);
  EXPECT_EQ(profile->GetContextualMenuStyle(), 1);
  EXPECT_EQ(profile->GetTooltipShortHelp().str(), Text("ToolTipProfile"));
  EXPECT_EQ(label->GetText().str(), Text("ProfileLabel"));
  EXPECT_EQ(label->GetEnableFlag(), 0);
  EXPECT_EQ(Child<QARVidGPLabel>("MPrismDirectionLabel")->GetText().str(), Text("DirectionLabel"));
  user.Cancel();
}

// A length typed in a row is that domain's, and OK keeps it.
TEST_F(MultiPrismWidgetWalkTest, ALengthTypedInARowIsKeptByOK) {
  StartMultiPad();
  auto* table = Child<QARKstVidGenericTable>("MPrismDomainList");
  ASSERT_TRUE(table);
  ASSERT_EQ(table->GetNumberOfRows(), 3);
  EXPECT_FLOAT_EQ(table->GetWidgetListSize().y, 100.0f);
  auto* cell = dynamic_cast<QARKstVidParameterFrame*>(table->GetItemAtRowWithProperty(3, "Limit_1"));
  ASSERT_TRUE(cell);
  ASSERT_EQ(cell->TypeValue(33.0), S_OK);
  QARIMultiPrism_var feature = Feature();
  user.OK();
  for (int domain = 1; domain <= 3; ++domain)
    EXPECT_DOUBLE_EQ(QARIPrtLimit_var(feature->GetDomain(domain)->GetLimit(1))->GetLength()->GetRealValue(),
                     domain == 3 ? 33.0 : 20.0)
        << domain;
}

// The direction field: a click asks for an element; the element picked is shown with the entry that
// brings the normal back; that entry makes the direction normal again and shows the normal text;
// asked again while normal, it changes nothing.
TEST_F(MultiPrismWidgetWalkTest, TheDirectionFieldGoesFromTheNormalToAnElementAndBack) {
  StartMultiPad();
  QARKstVidSelector* direction = DirectionSelector();
  ASSERT_TRUE(direction);
  EXPECT_EQ(direction->GetText().str(), Text("KeyNormalDir"));
  EXPECT_EQ(MenuItems(direction).size(), 9u);
  EXPECT_EQ(direction->GetFlagLabel().str(), Text("DirectionFlag"));

  user.Click("MPrismDirectionSelector");
  EXPECT_STREQ(Definition()->GetCurrentStateName(), "DirState");
  QARPickInTree(tilted);
  EXPECT_EQ(QARSpecObject::From(direction->GetFeatureInSelector()), tilted);
  const std::vector<std::string> items = MenuItems(direction);
  ASSERT_EQ(items.size(), 10u);
  EXPECT_EQ(items.front(), "QARZVNLineMenu");
  EXPECT_EQ(items.back(), "QARZVNForceDefaultSelMenu");
  ASSERT_FALSE(QARIPrtMultiPrism_var(Feature())->IsNormalDirection());

  EXPECT_TRUE(direction->ChooseDefaultSelection());
  EXPECT_TRUE(QARIPrtMultiPrism_var(Feature())->IsNormalDirection());
  EXPECT_EQ(direction->GetFeatureInSelector(), nullptr);
  EXPECT_EQ(direction->GetText().str(), Text("KeyNormalDir"));
  EXPECT_EQ(MenuItems(direction).size(), 9u);

  const std::vector<std::string> journal = QARMacroJournal::GetLines();
  direction->SendNotification(direction, new QARZVNUIDefaultSelNotification());
  EXPECT_TRUE(QARIPrtMultiPrism_var(Feature())->IsNormalDirection());
  EXPECT_EQ(QARMacroJournal::GetLines(), journal) << "the normal asked for again changes nothing";
  user.Cancel();
}

TEST_F(MultiPrismWidgetWalkTest, TheReverseButtonTurnsTheDirectionOver) {
  StartMultiPad();
  QARIPrtAxis1_var axis(Feature()->GetDirection());
  ASSERT_TRUE(axis);
  const QARMathVector before = axis->GetDirection();
  user.Click("MPrismReverseDirectionBtn");
  EXPECT_DOUBLE_EQ(axis->GetDirection().GetZ(), -before.GetZ());
  user.Cancel();
}

}  // namespace
