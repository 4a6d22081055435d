// Keeping the definition of the object a user pattern copies, with either panel: the keep box is
// offered only for an object that works on the shape before it; checked, the pattern keeps it
// and the next edit shows it checked; Cancel gives the pattern its flag back.
#include <gtest/gtest.h>

#include "UserPatternScenario.h"
#include "qar/features/shape.h"

namespace {

class UserPatternKeepSpecScenarioTest : public UserPatternScenarioTest {
 protected:
  std::string BoxName() const { return Widget() ? "KeepSpec" : "CheckDesignIntent"; }
  bool BoxEnabled() const {
    if (Widget()) {
      auto* box = WidgetChild<QARVidCtlCheckBox>("KeepSpec");
      return box && box->GetEnableFlag();
    }
    auto* box = ClassicControl<QARDlgCheckButton>("CheckDesignIntent");
    return box && box->GetSensitivity() != QARDlgDisable;
  }
  bool BoxChecked() const {
    if (Widget()) {
      auto* box = WidgetChild<QARVidCtlCheckBox>("KeepSpec");
      return box && box->GetCheckState() == QARVidChecked;
    }
    auto* box = ClassicControl<QARDlgCheckButton>("CheckDesignIntent");
    return box && box->GetState() == QARDlgCheck;
  }
  // The pad, the object copied, made to work on the shape before it (or not).
  void MakePadContextual(int contextual) { QARIShapeFeatureProperties_var(box.pad)->SetContextualFeature(contextual); }
};

// A pad that stands on its own (not contextual) cannot be copied keeping its definition: the
// box is disabled and unchecked; a contextual one can.
TEST_P(UserPatternKeepSpecScenarioTest, TheBoxIsOfferedForAContextualObjectOnly) {
  for (const int contextual : {0, 1}) {
    SCOPED_TRACE(contextual);
    MakeScene(true);
    MakePadContextual(contextual);
    OpenEdit();
    EXPECT_EQ(BoxEnabled(), contextual == 1);
    EXPECT_FALSE(BoxChecked());
    // A change of the positions does not change what the box offers.
    PickPosition("Points.2");
    EXPECT_EQ(BoxEnabled(), contextual == 1);
    EXPECT_TRUE(ShownKeys().empty());
    user->Cancel();
  }
}

TEST_P(UserPatternKeepSpecScenarioTest, ACheckedBoxIsKeptByOKAndUndoneByCancel) {
  MakePadContextual(1);
  QARSceneBuilder::SetUpToDate(box.pad);
  const std::string before = QARModelFingerprint(box.part);
  OpenEdit();
  ASSERT_TRUE(BoxEnabled());
  user->Check(BoxName(), true);
  EXPECT_TRUE(BoxChecked());
  user->Cancel();
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  OpenEdit();
  EXPECT_FALSE(BoxChecked());
  user->Check(BoxName(), true);
  user->OK();
  EXPECT_TRUE(ShownKeys().empty());
  OpenEdit();
  EXPECT_TRUE(BoxChecked());
  // Unchecked again, the pattern no longer keeps it.
  user->Check(BoxName(), false);
  EXPECT_FALSE(BoxChecked());
  user->OK();
  OpenEdit();
  EXPECT_FALSE(BoxChecked());
  user->Cancel();
}

// A pattern that keeps the definition of an object that no longer works on the shape before it
// lets the definition go when it is edited again: the box opens unchecked and disabled, and the
// pattern keeps it no longer.
TEST_P(UserPatternKeepSpecScenarioTest, AnObjectThatCanNoLongerKeepItLetsItGo) {
  MakePadContextual(1);
  OpenEdit();
  user->Check(BoxName(), true);
  user->OK();
  MakePadContextual(0);
  OpenEdit();
  EXPECT_FALSE(BoxEnabled());
  EXPECT_FALSE(BoxChecked());
  user->OK();
  MakePadContextual(1);
  OpenEdit();
  EXPECT_TRUE(BoxEnabled());
  EXPECT_FALSE(BoxChecked());
  user->Cancel();
  EXPECT_TRUE(ShownKeys().empty());
}

INSTANTIATE_TEST_SUITE_P(Generations, UserPatternKeepSpecScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace
