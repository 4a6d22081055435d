// The shaft and groove definition command's profile: a picked sketch is tested and refused with
// the message of its fault, a sketch that carries an axis completes the revolution at once while a
// sketch without one or a face asks for the axis, and a refused pick leaves the model as it was.
#include <gtest/gtest.h>

#include "support/RevolFixture.h"

namespace revolcmdtest {
namespace {

class RevolProfileTest : public RevolCommandTest {
 protected:
  // The command edits a revolution without profile and waits for one.
  QARSpecObject* EditWaitingForProfile() {
    QARSpecObject* revol = NewRevol(kShaft, nullptr, true);
    Edit(revol);
    return revol;
  }
  // A sketch carrying the axis, whose revolution check answers errorId (0: valid).
  QARSpecObject* SketchReporting(int errorId) const {
    QARSpecObject* candidate = QARAddSketch(box.body, "Sketch.4", QARMathPlane(), 5.0, 5.0);
    candidate->SetAttribute("Axis", QARBaseUnknown_var(axis.get()));
    if (errorId != PrtRevolValid) candidate->SetAttribute("RevolValidity", errorId);
    return candidate;
  }
};

TEST_F(RevolProfileTest, EachRefusedSketchShowsTheMessageOfItsFaultAndChangesNothing) {
  struct Case {
    int errorId;
    const char* key;  // null: the sketch is taken
  };
  const Case cases[] = {{PrtRevolValid, nullptr},
                        {PrtRevolCrossesAxis, "PrtRevolInp3"},
                        {PrtRevolNoAxis, "PrtRevolInp2"},
                        {PrtRevolFirstFeature, "PrtSketchInp7"},
                        {PrtRevolEmptyProfile, "PrtSketchInp6"},
                        {0x20099, "PrtSketchInp1"}};
  // Without the keep-sketch option of the style manager the error is shown as it is.
  prt_revol_upto = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.errorId);
    QARSpecObject* revol = EditWaitingForProfile();
    command->SetStyle(15 & ~2, 0, 31, 31);
    QARSpecObject* candidate = SketchReporting(c.errorId);
    const size_t shown = Messages().size();
    const std::string before = QARModelFingerprint(box.part);
    EXPECT_NE(Pick(candidate), nullptr);
    if (c.key) {
      ASSERT_EQ(Messages().size(), shown + 1);
      EXPECT_EQ(Messages().back(), ErrorText(c.key));
      EXPECT_EQ(QARModelFingerprint(box.part), before);
      EXPECT_EQ(ProfileElement(revol), nullptr);
      EXPECT_EQ(State(), "ProfState");
      EXPECT_FALSE(OKEnabled());
    } else {
      EXPECT_EQ(Messages().size(), shown);
      EXPECT_EQ(ProfileElement(revol), candidate);
      EXPECT_EQ(State(), "NulState");
      EXPECT_TRUE(OKEnabled());
    }
    ASSERT_TRUE(PushCancel());
  }
}

TEST_F(RevolProfileTest, ARefusedSketchThatTheUserKeepsBecomesTheProfileWithoutAPreview) {
  QARSpecObject* revol = EditWaitingForProfile();
  QARSpecObject* crossing = SketchReporting(PrtRevolCrossesAxis);
  QARDlgQueueModalAnswer(QARDlgYesAnswer);
  Pick(crossing);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find(ErrorText("PrtRevolInp3")), std::string::npos);
  EXPECT_EQ(ProfileElement(revol), crossing);
  EXPECT_EQ(State(), "NulState");
  PushCancel();
}

TEST_F(RevolProfileTest, OnlyASketchThatCarriesAnAxisSparesTheAxisState) {
  struct Case {
    const char* name;
    bool face;
    QARSpecObject* profile;
    const char* state;
  };
  const Case cases[] = {{"sketch with an axis", false, sketch, "NulState"},
                        {"sketch without axis", false, bare, "AxisState"},
                        {"planar face", true, nullptr, "AxisState"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QARSpecObject* revol = EditWaitingForProfile();
    EXPECT_NE(c.face ? PickCell(box.pad, "Top") : Pick(c.profile), nullptr);
    EXPECT_TRUE(Messages().empty());
    EXPECT_NE(ProfileElement(revol), nullptr);
    EXPECT_EQ(State(), c.state);
    EXPECT_EQ(OKEnabled(), c.state == std::string("NulState"));
    ASSERT_TRUE(PushCancel());
  }
}

TEST_F(RevolProfileTest, AFaceThatWouldMakeTheRevolutionDependOnItselfLeavesTheProfileAsItWas) {
  QARSpecObject* revol = NewRevol();
  QARSpecObject* next = FeatureBuiltOn(revol);
  Edit(revol);
  Request<QARPrtProfileNotification>();
  const std::string before = QARModelFingerprint(box.part);
  EXPECT_NE(PickCell(next, "Top"), nullptr);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], ErrorText("PrtInp7"));
  EXPECT_EQ(ProfileElement(revol), sketch);
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(State(), "ProfState");
  PushCancel();
}

TEST_F(RevolProfileTest, AnAxisThatNoLongerResolvesIsReportedAndRemovedWhenTheEditionStarts) {
  QARSpecObject* revol = NewRevol(kShaft, bare);
  Revol(revol)->SetAxis(axis);
  // Pad.1 is rebuilt without its edges.
  box.pad->SetAttribute("Body", QARBaseUnknown_var::Adopt(new QARBody));
  Edit(revol);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], ErrorText("PrtRevolInp2"));
  EXPECT_FALSE(Revol(revol)->GetAxis());
  EXPECT_EQ(command->GetNumberOfUnresolved(), 1);
  EXPECT_EQ(State(), "AxisState");
  EXPECT_FALSE(OKEnabled());
  PushCancel();
}

TEST_F(RevolProfileTest, AProfileIsJournaledOnlyWhenTheAggregationLetsTheRevolutionBeJournaled) {
  for (bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "refused" : "accepted");
    QARMacroJournal::StartRecording();
    QARSpecObject* revol = EditWaitingForProfile();
    if (refused) revol->SetAttribute("_AggregationRefused", 1);
    QARSpecObject* candidate = SketchReporting(PrtRevolValid);

    EXPECT_NE(Pick(candidate), nullptr);

    EXPECT_EQ(ProfileElement(revol), candidate) << "the profile is taken either way";
    int profileLines = 0;
    for (const std::string& line : QARMacroJournal::GetLines())
      if (line.find(".SetProfileElement") != std::string::npos) ++profileLines;
    EXPECT_EQ(profileLines, refused ? 0 : 1);
    ASSERT_TRUE(PushCancel());
    QARMacroJournal::StopRecording();
  }
}

}  // namespace
}  // namespace revolcmdtest
