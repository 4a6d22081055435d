// The list of the features a variable fillet may be filleted against, in its widget window, as the
// user meets it: the window named after the fillet lists each candidate once, a plain click on a
// row takes that feature into the fillet and a second one gives it back, a right click only opens
// the row's menu, and OK closes the window and empties it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../EdgeFilletCommandTest.h"
#include "../VarFilletPanelControls.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "fillet/vid/QARPrtDressUpIntersectPanelVid.h"
#include "fillet/vid/QARPrtDressUpIntersectPanelVidWidget.h"
#include "qar/catalogs.h"
#include "qar/engine.h"
#include "qar/kstselectors.h"
#include "qar/ksttable.h"
#include "qar/settings.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARScriptedUser.h"

namespace {

class IntersectListScenarioTest : public EdgeFilletCommandTest<QARPrtModifyVarFilletCommand> {
 protected:
  void TearDown() override {
    CancelRunningCommands();
    QARSetVidDisplayRequired(false);
    prt_rules_based = 0;
    f_against_features = 0;
    EdgeFilletCommandTest::TearDown();
  }
  // A constant-radius fillet of a rules-based part on the box's top front edge, against the
  // features the user selects, with the widget panels.
  void OpenAgainstSelectedFeatures() {
    prt_rules_based = f_against_features = 1;
    QARSetVidDisplayRequired(true);
    auto* made = dynamic_cast<QARCommand*>(
        QARClassDictionary::Get().CreateByName("QARPrtCreateFilletCommand", const_cast<char*>("PART")));
    ASSERT_TRUE(made && QARCommandSelector::Get().StartCommand(made));
    ASSERT_TRUE(Definition());
    Pick("Top/Front");
    QARScriptedUser(box.part).Select("PropagModeCombo", "Against selected features");
  }
  static QARPrtDressUpIntersectPanelVid* Window() {
    for (QARCommand* child : Definition()->GetChildren())
      if (auto* window = dynamic_cast<QARPrtDressUpIntersectPanelVid*>(child)) return window;
    return nullptr;
  }
  static QARKstVidGenericTable* Table() {
    QARPrtDressUpIntersectPanelVid* window = Window();
    auto* widget =
        window ? dynamic_cast<QARPrtDressUpIntersectPanelVidWidget*>(window->GetApplicativeWidget()) : nullptr;
    return widget ? widget->GetIntersectTable() : nullptr;
  }
  static std::vector<QARBaseUnknown*> Rows() {
    std::vector<QARBaseUnknown*> shown;
    const QARListPtr<QARVidWidget> items = Table()->GetListOfItemForProperty("Intersect_Object");
    for (int i = 1; i <= items.Size(); ++i)
      if (auto* selector = dynamic_cast<QARKstVidSelector*>(items[i]))
        shown.push_back(selector->GetFeatureInSelector());
    return shown;
  }
};

// The window is named after the fillet and shows each candidate feature once, in a selector
// without remove entry or button.
TEST_F(IntersectListScenarioTest, TheWindowNamesTheFilletAndListsEachCandidateOnce) {
  ASSERT_NO_FATAL_FAILURE(OpenAgainstSelectedFeatures());
  QARPrtDressUpIntersectPanelVid* window = Window();
  ASSERT_TRUE(window);
  ASSERT_EQ(window->GetVisibleFlag(), 1);
  const std::string title =
      QARMsgCatalog::BuildMessage("QARPrtDressUpIntersectPanelVidWidget", "Key_IntCandidate", nullptr, 0, "").str();
  EXPECT_EQ(window->GetTitle().str(), title + " < " + QARIAlias_var(Fillet().get())->GetAlias().str());
  ASSERT_TRUE(Table());
  const std::vector<QARBaseUnknown*> rows = Rows();
  ASSERT_FALSE(rows.empty());
  for (size_t i = 0; i < rows.size(); ++i)
    for (size_t j = i + 1; j < rows.size(); ++j) EXPECT_NE(rows[i], rows[j]) << "a feature is listed once";
  auto* first = dynamic_cast<QARKstVidSelector*>(Table()->GetItemAtRowWithProperty(1, "Intersect_Object"));
  ASSERT_TRUE(first);
  for (const auto& entry : first->GetContextualMenu().GetItems()) EXPECT_NE(entry.second, "QARZVNRemoveMenu");
  EXPECT_EQ(first->GetButtonVisibility(), 0);
}

// A plain click on a row takes its feature into the fillet, journaled; a second click gives the
// fillet back as it was; a right click changes nothing.
TEST_F(IntersectListScenarioTest, AClickOnARowTakesItsFeatureAndASecondGivesItBack) {
  ASSERT_NO_FATAL_FAILURE(OpenAgainstSelectedFeatures());
  ASSERT_TRUE(Table());
  ASSERT_FALSE(Rows().empty());
  const std::string before = QARModelFingerprintWithoutDisplay(box.part);
  const size_t journaled = Journal().size();
  ASSERT_TRUE(Table()->ClickCell(1, "Intersect_Object", QARUnicodeString("RightClick")));
  EXPECT_EQ(QARModelFingerprintWithoutDisplay(box.part), before) << "the right click only opens the menu";
  EXPECT_EQ(Journal().size(), journaled);

  ASSERT_TRUE(Table()->ClickCell(1, "Intersect_Object"));
  EXPECT_NE(QARModelFingerprintWithoutDisplay(box.part), before) << "the row's feature is taken";
  EXPECT_GT(Journal().size(), journaled);
  ASSERT_TRUE(Table()->ClickCell(1, "Intersect_Object"));
  EXPECT_EQ(QARModelFingerprintWithoutDisplay(box.part), before) << "and given back";
  EXPECT_EQ(ShownErrorKeys(), Lines{});
}

// OK in the window closes it and empties its list.
TEST_F(IntersectListScenarioTest, OKClosesTheWindowAndEmptiesIt) {
  ASSERT_NO_FATAL_FAILURE(OpenAgainstSelectedFeatures());
  QARPrtDressUpIntersectPanelVid* window = Window();
  ASSERT_TRUE(window && Table());
  ASSERT_TRUE(window->PressOK());
  EXPECT_EQ(window->GetVisibleFlag(), 0);
  EXPECT_EQ(Table()->GetNumberOfRows(), 0);
  EXPECT_EQ(ShownErrorKeys(), Lines{});
}

}  // namespace
