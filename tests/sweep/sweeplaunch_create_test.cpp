// Creating ribs and slots through the host: the sweep made empty when the command starts, the
// profile and the centre curve picked in the definition command or taken from the preselection, OK
// keeping it with its journal, Cancel taking everything back, a slot refused as the first feature,
// a factory that makes nothing.
#include <gtest/gtest.h>

#include "qar/editor.h"
#include "qar/features/prism.h"
#include "qar/records.h"
#include "qar/selection.h"
#include "qar/widgets.h"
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

// A profile and a centre curve selected before the command are both taken by its first event,
// which goes straight to the modification, with either panel and for both kinds.
TEST_F(SweepCreateTest, APreselectedProfileAndCentreCurveAreBothTakenAtOnce) {
  struct Case {
    const char* command;
    const char* created;  // the creation's method in the journal
    bool widget;
    const char* edge;  // the centre curve: this edge of Pad.1, or Sketch.3 when null
  };
  const Case cases[] = {
      {"QARPrtCreateRibCmd", "AddNewRibFromRef", false, nullptr},
      {"QARPrtCreateRibCmd", "AddNewRibFromRef", true, nullptr},
      {"QARPrtCreateSlotCmd", "AddNewSlotFromRef", false, nullptr},
      {"QARPrtCreateSlotCmd", "AddNewSlotFromRef", true, nullptr},
      {"QARPrtCreateRibCmd", "AddNewRibFromRef", false, "Top/Left"},
      {"QARPrtCreateSlotCmd", "AddNewSlotFromRef", true, "Top/Left"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.command << (c.widget ? " widget" : " classic") << " along "
                                    << (c.edge ? c.edge : "Sketch.3"));
    QARSetVidDisplayRequired(c.widget);
    QARFrmEditor::GetCurrentEditor()->GetCSO()->Empty();
    QARPreselect(sketch);
    if (c.edge)
      QARPreselectInView(box.pad, c.edge);
    else
      QARPreselect(path);
    const size_t mark = Journal().size();
    user.Start(c.command);
    ASSERT_TRUE(Running());
    EXPECT_EQ(Definition()->GetWidget() != nullptr, c.widget);
    EXPECT_STREQ(Definition()->GetCurrentStateName(), "ModifyState");
    QARISweep_var sweep(Sweep());
    ASSERT_TRUE(sweep);
    EXPECT_EQ(sweep->GetSketch().get(), QARISpecObject_var(sketch).get());
    const QARISpecObject_var curve = sweep->GetCenterCurveElement();
    ASSERT_TRUE(curve);
    EXPECT_EQ(curve.get() == QARISpecObject_var(path).get(), !c.edge) << "the edge is featurized";
    const Strings lines = JournalSince(mark);
    ASSERT_EQ(lines.size(), 3u);
    const std::string name = lines[0].substr(0, lines[0].find(" = "));
    EXPECT_EQ(lines[0], name + " = part1." + c.created + "(Nothing, Nothing)");
    EXPECT_EQ(lines[1], name + ".SetProfileElement ref(sketch1)");
    EXPECT_TRUE(lines[2].starts_with(name + ".put_CenterCurveElement ref(" + (c.edge ? "reference" : "sketch2)")))
        << lines[2];
    EXPECT_TRUE(QARShownMessages().empty());
    user.OK();
    EXPECT_FALSE(Running());
    QARSpecObject* made = Sweep();
    ASSERT_TRUE(made);
    EXPECT_EQ(QARISweep_var(made)->GetCenterCurveElement().get(), curve.get());
    QARSpecObject::From(made->GetFather().get())->RemoveChild(made);
    Part()->SetCurrentFeature(QARISpecObject_var(box.pad));
  }
}

// The preselection is given two tries: a profile refused by its check spends one, so a preselected
// centre curve is still taken with the profile picked after one refusal, not after two.
TEST_F(SweepCreateTest, APreselectedCentreCurveIsTakenWithinTwoTriesOfTheProfile) {
  for (int refusals : {1, 2}) {
    SCOPED_TRACE(testing::Message() << refusals << " refused");
    QARFrmEditor::GetCurrentEditor()->GetCSO()->Empty();
    sketch->SetAttribute("SweepValidity", 0x20006);
    QARPreselect(sketch);
    QARPreselect(path);
    QARScriptedUser::Answer(false);  // the sketch is not kept
    const size_t shown = QARShownMessages().size();
    user.Start("QARPrtCreateRibCmd");
    ASSERT_TRUE(Running());
    for (int again = 1; again < refusals; ++again) {
      QARScriptedUser::Answer(false);
      user.Pick("Sketch.2");
    }
    EXPECT_EQ(QARShownMessages().size(), shown + static_cast<size_t>(refusals));
    EXPECT_STREQ(Definition()->GetCurrentStateName(), "ProfileState");
    QARISweep_var rib(Sweep());
    EXPECT_FALSE(rib->GetSketch());

    sketch->SetAttribute("SweepValidity", 0);
    user.Pick("Sketch.2");
    EXPECT_EQ(rib->GetSketch().get(), QARISpecObject_var(sketch).get());
    const bool taken = refusals < 2;
    EXPECT_EQ(rib->GetCenterCurveElement().get(), taken ? QARISpecObject_var(path).get() : nullptr);
    EXPECT_STREQ(Definition()->GetCurrentStateName(), taken ? "ModifyState" : "CenterCrvState");
    user.Cancel();
    EXPECT_FALSE(Sweep());
  }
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
