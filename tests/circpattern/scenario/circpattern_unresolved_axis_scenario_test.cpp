// A circular pattern whose axis is an edge of another feature's result that no longer exists,
// edited with either panel: the edit opens with the message that the axis cannot be found, shows
// the lost edge among the unresolved elements and shows no arrows about it; the user picks another
// axis and ends with OK, or cancels and the part is as it was. The same edge while it still exists
// opens the edit without a message.
#include <gtest/gtest.h>

#include <algorithm>

#include "CircPatternScenario.h"
#include "qar/brep.h"

namespace {

class CircPatternUnresolvedAxisScenarioTest : public CircPatternScenarioTest {
 protected:
  void TearDown() override {
    edgeAxis = QARISpecObject_var();
    CircPatternScenarioTest::TearDown();
  }
  // The pattern turns about a cell of Pad.1's box (by default its vertical edge "Front/Left"; a
  // face gives its normal), as an earlier edit that picked it left it; when lost, Pad.1 was
  // rebuilt since without any of its cells.
  void MakeEdgeAxisScene(bool lost, const char* cell = "Front/Left") {
    MakeScene(CircSpec{});
    QARIFeaturize_var edge(QARBRepDecode(box.part, box.box->FindCell(cell), box.box));
    ASSERT_TRUE(edge);
    edgeAxis = edge->Featurize(MfMonoFond);
    ASSERT_TRUE(QARIMfBRep_var(edgeAxis.get()));
    ASSERT_EQ(Circ()->SetAxialReference(edgeAxis), S_OK);
    if (lost) box.pad->SetAttribute("Body", QARBaseUnknown_var::Adopt(new QARBody));
    ASSERT_EQ(QARIMfBRep_var(edgeAxis.get())->IsAvailable() == S_OK, !lost);
    QARMacroJournal::StartRecording();
  }
  static long TimesShown(const char* key) {
    const std::vector<std::string> keys = ShownKeys();
    return std::count(keys.begin(), keys.end(), key);
  }
  static int Unresolved() { return Definition() ? Definition()->GetNumberOfUnresolved() : -1; }

  QARISpecObject_var edgeAxis;
};

TEST_P(CircPatternUnresolvedAxisScenarioTest, AnAxisWhoseCellIsLostOpensTheEditWithItsMessage) {
  for (const char* cell : {"Front/Left", "Top"}) {
    SCOPED_TRACE(cell);
    MakeEdgeAxisScene(true, cell);
    ASSERT_NE(OpenEdit(), nullptr);
    EXPECT_TRUE(EditRunning());
    EXPECT_EQ(TimesShown("PrtPattInp2"), 1);
    EXPECT_EQ(Unresolved(), 1);
    // Nothing is shown about an axis the pattern cannot find.
    EXPECT_FALSE(ArrowShown(1));
    EXPECT_FALSE(ArrowShown(2));
    user->Cancel();
    EXPECT_FALSE(EditRunning());
  }
}

// The same cell while Pad.1 still has it is an axis like any other.
TEST_P(CircPatternUnresolvedAxisScenarioTest, AnAxisWhoseCellStillExistsOpensTheEditWithoutMessage) {
  for (const char* cell : {"Front/Left", "Top"}) {
    SCOPED_TRACE(cell);
    MakeEdgeAxisScene(false, cell);
    ASSERT_NE(OpenEdit(), nullptr);
    EXPECT_TRUE(ShownKeys().empty());
    EXPECT_EQ(Unresolved(), 0);
    EXPECT_TRUE(ArrowShown(2));
    user->Cancel();
  }
}

// After the message the user picks another axis: it is set and journaled, OK ends the edit, and
// the next edit opens without a message.
TEST_P(CircPatternUnresolvedAxisScenarioTest, AnotherAxisPickedAfterTheMessageIsTakenAndOKEndsTheEdit) {
  MakeEdgeAxisScene(true);
  OpenEdit();
  ASSERT_EQ(TimesShown("PrtPattInp2"), 1);
  const size_t mark = Journal().size();
  PickAxis("Axis.Z");
  EXPECT_EQ(Axis(), Named("Axis.Z"));
  EXPECT_EQ(ShownAxis(), Named("Axis.Z"));
  EXPECT_EQ(CallsSince(mark), (std::vector<std::string>{"SetRotationAxis ref(line#)", "SetRotationCenter Nothing"}));
  EXPECT_TRUE(ArrowShown(2));
  EXPECT_TRUE(OKSensitive());
  user->OK();
  EXPECT_FALSE(EditRunning());
  EXPECT_EQ(Axis(), Named("Axis.Z"));
  EXPECT_EQ(TimesShown("PrtPattInp2"), 1);

  OpenEdit();
  EXPECT_EQ(TimesShown("PrtPattInp2"), 1);
  EXPECT_EQ(Unresolved(), 0);
  user->Cancel();
}

TEST_P(CircPatternUnresolvedAxisScenarioTest, CancelAfterTheMessageLeavesThePartAsItWas) {
  MakeEdgeAxisScene(true);
  const std::string before = QARModelFingerprint(box.part);
  const std::vector<std::string> journal = Journal();
  OpenEdit();
  ASSERT_EQ(TimesShown("PrtPattInp2"), 1);
  Type(CircPatternScene::Value::Instances, "4");
  user->Cancel();
  EXPECT_FALSE(EditRunning());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(Journal(), journal);
  EXPECT_EQ(Axis(), edgeAxis.get());
}

// OK with the lost axis still the pattern's loses nothing: whether the panel lets it go or not,
// the pattern keeps its axis and its values, and the edit ends with Cancel if it is still running.
TEST_P(CircPatternUnresolvedAxisScenarioTest, OKWithTheLostAxisLosesNothing) {
  MakeEdgeAxisScene(true);
  OpenEdit();
  ASSERT_EQ(TimesShown("PrtPattInp2"), 1);
  if (OKSensitive()) user->OK();
  if (EditRunning()) user->Cancel();
  EXPECT_FALSE(EditRunning());
  EXPECT_EQ(Axis(), edgeAxis.get());
  EXPECT_EQ(Instances(), 6);
  EXPECT_NEAR(AngularSpacing(), 30.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Generations, CircPatternUnresolvedAxisScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace
