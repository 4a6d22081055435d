// The defeaturing's widget panels as the user drives them: the same model as the classic panels,
// and a kinds combo that always shows the kinds the command adds.
#include <gtest/gtest.h>

#include "DefeaturingTest.h"
#include "defeaturing/vid/QARPrtDefeaturingPanelVidWidget.h"
#include "qar/vidcontrols.h"

namespace {

class DefeaturingWidgetTest : public DefeaturingTest {
 protected:
  // The lines of the widget's kinds combo.
  static std::vector<std::string> ComboLines(QARPrtDefeaturingPanelVidWidget* widget) {
    std::vector<std::string> lines;
    auto* combo = dynamic_cast<QARVidCtlBaseCombo*>(widget->RetrieveSypNamedObject("FilterCombo"));
    for (int i = 0; combo && i < combo->GetLineCount(); ++i) lines.push_back(combo->GetLineText(i).str());
    return lines;
  }
};

TEST_F(DefeaturingWidgetTest, AHoleFilterAddedInTheWidgetKeepsTheValuesTypedInItsWidget) {
  UseWidgets();
  QARPrtModifyDefeaturingCmd* command = Start();
  ASSERT_NE(command->GetWidget(), nullptr);
  user->Select("FilterCombo", "Hole Filter");
  user->Click("AddFilterBtn");
  ASSERT_NE(FilterEdit(), nullptr);
  EXPECT_TRUE(FilterEdit()->IsWidgetMode());
  user->Check("MaximumActivity", true);
  user->Type("MaximumActivityCtl", "150");
  user->Check("MinimumActivity", true);
  user->Check("MinimumActivity", false);
  user->OK();
  EXPECT_EQ(FilterEdit(), nullptr);
  EXPECT_EQ(Maximum(FilterAt(1)), (Bound{150.0, true}));
  EXPECT_FALSE(Minimum(FilterAt(1)).active);
  user->OK();
  EXPECT_EQ(FilterKinds(), std::vector<std::string>{"DefeaturingHoleFilter"});
}

// Once a kind is added it leaves the combo: the line the user chooses next is the kind added.
TEST_F(DefeaturingWidgetTest, TheKindChosenInTheComboIsTheKindAddedAfterTheKindsChanged) {
  UseWidgets();
  QARPrtModifyDefeaturingCmd* command = Start();
  user->Select("FilterCombo", "Chamfer Filter");
  user->Click("AddFilterBtn");
  user->OK();
  const std::vector<std::string> lines = ComboLines(command->GetWidget());
  EXPECT_EQ(lines, (std::vector<std::string>{"Draft Filter", "Fillet Filter", "Hole Filter", "Logo Filter"}));
  user->Select("FilterCombo", "Hole Filter");
  user->Click("AddFilterBtn");
  user->OK();
  EXPECT_EQ(FilterKinds(), (std::vector<std::string>{"DefeaturingChamferFilter", "DefeaturingHoleFilter"}));
}

TEST_F(DefeaturingWidgetTest, RemoveAllEmptiesTheFeatureAndDisablesOK) {
  UseWidgets();
  QARPrtModifyDefeaturingCmd* command = Start();
  user->Select("FilterCombo", "Hole Filter");
  user->Click("AddFilterBtn");
  user->OK();
  auto* dialog = dynamic_cast<QARVidFraDialog*>(command->GiveMyVidPanel());
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->GetButtonEnableFlag(QARVidButtonOK));
  user->Click("RemoveAllBtn");
  EXPECT_TRUE(FilterKinds().empty());
  EXPECT_FALSE(dialog->GetButtonEnableFlag(QARVidButtonOK));
}

// Both generations leave the same feature for the same user actions.
TEST_F(DefeaturingWidgetTest, BothPanelGenerationsLeaveTheSameFilter) {
  auto run = [this](bool widgets) {
    if (widgets) UseWidgets();
    Start();
    if (widgets) {
      user->Select("FilterCombo", "Hole Filter");
      user->Click("AddFilterBtn");
      user->Check("MaximumActivity", true);
      user->Type("MaximumActivityCtl", "150");
    } else {
      AddKind("DefeaturingHoleFilter");
      user->Check("MaximumActivity", true);
      user->Type("MaximumValue", "150");
    }
    user->OK();
    user->OK();
    return std::make_pair(FilterKinds(), Maximum(FilterAt(1)));
  };
  const auto classic = run(false);
  const QARISpecObject_var first(Defeaturing().get());
  QARSpecObject::From(first.get())->GetFatherObject()->RemoveChild(QARSpecObject::From(first.get()));
  const auto widget = run(true);
  EXPECT_EQ(classic, widget);
}

}  // namespace
