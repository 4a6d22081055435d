// The parts of the classic rectangular pattern panel that the feature library's switches add (the
// stagger frame with its buttons and their pictures, the identical-instances frame), and the
// second direction's field as both generations show a reference: a plane carries no 3D mark, and
// without a reference the identical-instances choice is not offered.
#include <gtest/gtest.h>

#include <string>

#include "RectPatternPanelScene.h"
#include "qar/dialog.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"

namespace {

// The switches of one case, given for the test and restored after it.
struct SwitchCase {
  // It becomes the suffix of the generated test name, so it keeps to letters and stays unique
  // within a list of cases.
  const char* name;
  int stagger;
  int identical;
};

// The switches are globals, so each case sets them in SetUp, before the test body calls Edit() to
// open the panel that reads them.
class RectPatternSwitchTest : public RectPatternPanelBase, public testing::WithParamInterface<SwitchCase> {
 protected:
  bool Widget() const override { return false; }
  void SetUp() override {
    RectPatternPanelBase::SetUp();
    savedStagger_ = prt_pattern_stagger;
    savedIdentical_ = prt_pattern_iden_inst;
    prt_pattern_stagger = GetParam().stagger;
    prt_pattern_iden_inst = GetParam().identical;
  }
  // The globals outlive the fixture. Without this the next test in the process would start with
  // the switches of this case.
  void TearDown() override {
    prt_pattern_stagger = savedStagger_;
    prt_pattern_iden_inst = savedIdentical_;
    RectPatternPanelBase::TearDown();
  }
  // Gives null when the panel has no control of that name, which the tests use to prove a frame
  // absent. It goes through Classic() unchecked, so call it after Edit().
  QARDialog* Control(const char* name) const { return Classic()->FindDialog(name); }

 private:
  int savedStagger_ = 0;
  int savedIdentical_ = 0;
};

TEST_P(RectPatternSwitchTest, TheSwitchesAddTheirFramesAndNothingElse) {
  Edit();
  const SwitchCase& c = GetParam();
  // Comparing two booleans checks both ways: the case {1, 0} needs the stagger controls present
  // and SquarePatternFrame absent, and {0, 0} fails if any of the three shows up.
  EXPECT_EQ(Control("StagPatt1") != nullptr, c.stagger != 0);
  EXPECT_EQ(Control("StaggeredPatt") != nullptr, c.stagger != 0);
  EXPECT_EQ(Control("SquarePatternFrame") != nullptr, c.identical != 0);
  EXPECT_NE(Control("PositionningDefinition"), nullptr);
  EXPECT_NE(Control("SimpleGeomDefinition"), nullptr);
  user->Cancel();
}

using RectPatternStaggerIconTest = RectPatternSwitchTest;

// The fixture is an alias, which gives these tests a suite name of their own and so their own list
// of cases. The buttons exist only with the stagger switch on, and the Off case would stop at the
// assertion on them.
TEST_P(RectPatternStaggerIconTest, TheStaggerButtonsShowThePictureOfTheirStateAndIgnoreAnUnknownOne) {
  Edit();
  QARDialog* first = Control("StagPatt1");
  QARDialog* second = Control("StagPatt2");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->GetIconName(), QARString("staggered_or_1.bmp"));
  EXPECT_EQ(second->GetIconName(), QARString("staggered_or_2.bmp"));
  Classic()->ChangeStagPattIcon(2);
  EXPECT_EQ(first->GetIconName(), QARString("staggered_or_1.bmp"));
  EXPECT_EQ(second->GetIconName(), QARString("staggered_or_2_pressed.bmp"));
  // 3 belongs to neither button, so the picture set by the call with 2 has to stay.
  Classic()->ChangeStagPattIcon(3);
  EXPECT_EQ(second->GetIconName(), QARString("staggered_or_2_pressed.bmp"));
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Switches, RectPatternSwitchTest,
                         testing::Values(SwitchCase{"Off", 0, 0}, SwitchCase{"Stagger", 1, 0},
                                         SwitchCase{"IdenticalInstances", 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Switches, RectPatternStaggerIconTest, testing::Values(SwitchCase{"Stagger", 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

using RectPatternSecondDirectionTest = RectPatternPanelScene;

TEST_P(RectPatternSecondDirectionTest, APlaneCarriesNoMarkAndNoReferenceOffersNoIdenticalInstances) {
  const int saved = prt_pattern_iden_inst;
  // Set before Edit(), because the classic panel has its SquarePatternFrame only with this switch
  // on, and the test needs that control.
  prt_pattern_iden_inst = 1;
  Edit();
  if (Widget()) {
    QARPrtRectPatternPanelVidWidget* widget = WidgetPanel();
    auto* field = widget->GetChild<QARKstVidSelector>(QARPrtRectPatternPanelVidWidget::RefDir2Selector);
    auto* identical = widget->GetChild<QARVidCtlButton>(QARPrtRectPatternPanelVidWidget::CheckSymmetricalInst);
    ASSERT_TRUE(field && identical);
    widget->SetDirection2Name(QARISpecObject_var(plane));
    EXPECT_EQ(field->HasIndicator(), 0);
    EXPECT_EQ(identical->GetEnableFlag(), 1);
    widget->SetDirection2Name(nullptr);
    EXPECT_EQ(field->GetFeatureInSelector(), nullptr);
    EXPECT_EQ(identical->GetEnableFlag(), 0);
  } else {
    auto* field = dynamic_cast<QARZVNUISelector*>(Classic()->FindDialog("FraRefDir2"));
    QARDialog* identical = Classic()->FindDialog("SquarePatternFrame");
    ASSERT_TRUE(field && identical);
    // A mark is put on the field first, so that finding none afterwards proves SetDirection2Name
    // took it off rather than that there never was one.
    field->Set3DLabel(QARISpecObject_var(plane).get(), 1);
    Classic()->SetDirection2Name(QARISpecObject_var(plane));
    EXPECT_EQ(field->Get3DLabelElement(), nullptr);
    EXPECT_EQ(identical->GetSensitivity(), QARDlgEnable);
    Classic()->SetDirection2Name(nullptr);
    EXPECT_EQ(field->GetShownElement(), nullptr);
    EXPECT_EQ(identical->GetSensitivity(), QARDlgDisable);
  }
  user->Cancel();
  prt_pattern_iden_inst = saved;
}

// Bool() runs the test with false and with true, one run for each branch on Widget().
INSTANTIATE_TEST_SUITE_P(Generations, RectPatternSecondDirectionTest, testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace
