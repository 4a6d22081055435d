// Creating ribs and slots through the host: the sweep made empty when the command starts, the
// profile and the centre curve picked in the definition command, OK keeping it with its journal,
// Cancel taking everything back, a slot refused as the first feature, a factory that makes nothing.
#include <gtest/gtest.h>

#include "qar/features/prism.h"
#include "qar/records.h"
#include "sweep/QARPrtCreateRibCmd.h"
#include "sweep_fixture.h"

namespace sweeptest {
namespace {

class SweepCreateTest : public SweepTest {};

TEST_F(SweepCreateTest, TheCreationMakesAnEmptySweepWithBothEndsAtNoneBeforeTheUserPicks) {
  for (const char* command : {"QARPrtCreateRibCmd", "QARPrtCreateSlotCmd", "QARPrtRibCmd", "QARPrtSlotCmd"}) {
    SCOPED_TRACE(command);
    user.Start(command);
    QARISweep_var sweep(Sweep());
    ASSERT_TRUE(sweep);
    EXPECT_EQ(QARIPrtProfile_var(sweep->GetProfile())->GetElementCount(), 0);
    EXPECT_FALSE(sweep->GetCenterCurveElement());
    EXPECT_STREQ(sweep->GetEndType(1), strNone);
    EXPECT_STREQ(sweep->GetEndType(2), strNone);
    EXPECT_EQ(Definition()->GetCreateFlag(), 1);
    user.Cancel();
    EXPECT_FALSE(Sweep());
  }
}

TEST_F(SweepCreateTest, ARibOfAProfileAlongACentreCurveIsKeptByOKWithItsJournal) {
  user.Start("QARPrtCreateRibCmd");
  user.Pick("Sketch.2");
  user.Pick("Sketch.3");
  user.OK();

  QARISweep_var rib(Sweep());
  ASSERT_TRUE(rib);
  EXPECT_TRUE(QARIRib_var(rib));
  EXPECT_EQ(rib->GetSketch().get(), QARISpecObject_var(sketch).get());
  EXPECT_EQ(rib->GetCenterCurveElement().get(), QARISpecObject_var(path).get());
  EXPECT_FALSE(Running());
  EXPECT_EQ(Journal(), (Strings{"rib1 = part1.AddNewRibFromRef(Nothing, Nothing)",
                                "rib1.SetProfileElement ref(sketch1)", "rib1.put_CenterCurveElement ref(sketch2)"}));
  EXPECT_TRUE(QARShownMessages().empty());
}

TEST_F(SweepCreateTest, APreselectedProfileIsTakenAtOnceAndTheCommandAsksForTheCentreCurve) {
  QARPreselect(sketch);
  user.Start("QARPrtCreateSlotCmd");
  QARISweep_var slot(Sweep());
  ASSERT_TRUE(slot);
  EXPECT_EQ(slot->GetSketch().get(), QARISpecObject_var(sketch).get());
  EXPECT_FALSE(slot->GetCenterCurveElement());
  user.Pick("Sketch.3");
  user.OK();
  EXPECT_TRUE(QARISlot_var(Sweep()));
  EXPECT_EQ(QARISweep_var(Sweep())->GetCenterCurveElement().get(), QARISpecObject_var(path).get());
}

TEST_F(SweepCreateTest, CancelTakesTheSweepAndEveryChangeBack) {
  const std::string before = QARModelFingerprint(box.part);
  user.Start("QARPrtCreateRibCmd");
  user.Pick("Sketch.2");
  user.Pick("Sketch.3");
  user.Cancel();
  EXPECT_FALSE(Sweep());
  EXPECT_FALSE(Running());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

TEST_F(SweepCreateTest, ASlotCannotBeTheFirstFeatureOfTheMainBodyButARibCan) {
  QARSpecObject* part = QARCreatePart("Empty");
  QARFrmEditor::OpenEditor(part);
  QARScriptedUser empty(part);
  const std::string before = QARModelFingerprint(part);

  empty.Start("QARPrtCreateSlotCmd");
  EXPECT_EQ(QARShownMessages(), Strings{QARErrorText("PrtInp9")});
  EXPECT_FALSE(Running());
  EXPECT_EQ(QARModelFingerprint(part), before);

  empty.Start("QARPrtCreateRibCmd");
  EXPECT_TRUE(Running());
  EXPECT_EQ(QARShownMessages().size(), 1u);
}

TEST_F(SweepCreateTest, AFactoryThatMakesNothingEndsTheCommandAtOnce) {
  QARPrtFactoryControl::RefuseNextCreations(1);
  user.Start("QARPrtCreateRibCmd");
  EXPECT_FALSE(Running());
  EXPECT_FALSE(Sweep());
}

}  // namespace
}  // namespace sweeptest
