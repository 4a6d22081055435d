// The shaft and groove definition command's up-to limits (with the switch prt_revol_upto): a limit
// that stops at an element waits for one before OK, a picked plane or face becomes the limiting
// element, a refused one leaves the limit exactly as it was, an unresolved one is reported when the
// edition starts, and the kind decides whether the angle is active.
#include <gtest/gtest.h>

#include "support/RevolFixture.h"

namespace revolcmdtest {
namespace {

class RevolLimitTest : public RevolCommandTest {
 protected:
  void SetUp() override {
    RevolCommandTest::SetUp();
    prt_revol_upto = 1;
  }
  // The first limit of revol made up to plane, as the panel's combo does, and its element field
  // selected.
  void ChooseUpToPlane(QARSpecObject* revol) {
    Revol(revol)->SetLimitType(1, PrtLimitUpToPlane);
    Request<QARPrtEndPlaneNotification>();
  }
  static QARSpecObject* LimitingElement(QARSpecObject* revol, int limit = 1) {
    return QARSpecObject::From(Revol(revol)->GetLimitingElement(limit).get());
  }
};

TEST_F(RevolLimitTest, AnUpToPlaneLimitWaitsForItsPlaneEvenWhenItHadOne) {
  QARSpecObject* revol = NewRevol();
  Edit(revol);
  ASSERT_TRUE(command->IsUpToGraph());
  ChooseUpToPlane(revol);
  EXPECT_EQ(State(), "EndState");
  EXPECT_FALSE(OKEnabled());
  EXPECT_NE(PickCell(box.pad, "Top"), nullptr);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(State(), "NulState");
  EXPECT_TRUE(OKEnabled());
  ASSERT_NE(LimitingElement(revol), nullptr);
  // The kind chosen again: the plane given for the old choice no longer counts.
  ChooseUpToPlane(revol);
  EXPECT_FALSE(OKEnabled());
  EXPECT_FALSE(PushOK());
  PushCancel();
}

TEST_F(RevolLimitTest, AFaceThatWouldMakeTheRevolutionDependOnItselfLeavesTheLimitAsItWas) {
  QARSpecObject* revol = NewRevol();
  QARSpecObject* next = FeatureBuiltOn(revol);
  Edit(revol);
  ChooseUpToPlane(revol);
  PickCell(box.pad, "Top");
  QARSpecObject* taken = LimitingElement(revol);
  ASSERT_NE(taken, nullptr);
  Request<QARPrtEndSelNotification>();
  ASSERT_EQ(State(), "EndState");
  const std::string before = QARModelFingerprint(box.part);
  EXPECT_NE(PickCell(next, "Top"), nullptr);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], ErrorText("PrtInp7"));
  EXPECT_EQ(LimitingElement(revol), taken);
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(State(), "EndState");
  PushCancel();
}

TEST_F(RevolLimitTest, ALimitingElementThatNoLongerResolvesIsReportedWhenTheEditionStarts) {
  QARSpecObject* revol = NewRevol();
  QARIFeaturize_var face(QARBRepDecode(box.part, box.box->FindCell("Top"), box.box));
  Revol(revol)->SetLimitType(2, PrtLimitUpToSurface);
  Revol(revol)->SetLimitingElement(2, face->Featurize(MfMonoFond));
  // Pad.1 is rebuilt without its faces.
  box.pad->SetAttribute("Body", QARBaseUnknown_var::Adopt(new QARBody));
  Edit(revol);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], ErrorText("PrtLimitInp5"));
  EXPECT_EQ(LimitingElement(revol, 2), nullptr);
  EXPECT_EQ(command->GetNumberOfUnresolved(), 1);
  PushCancel();
}

TEST_F(RevolLimitTest, OnlyAnAngleLimitKeepsItsAngleActive) {
  QARSpecObject* revol = NewRevol();
  Edit(revol);
  for (int kind : {PrtLimitUpToNext, PrtLimitUpToLast, PrtLimitUpToPlane, PrtLimitUpToSurface, PrtLimitUpToNextPocket,
                   PrtLimitDimension}) {
    SCOPED_TRACE(kind);
    Revol(revol)->SetLimitType(2, kind);
    EXPECT_EQ(Revol(revol)->GetAngleParameter(2)->IsReadOnly(),
              kind == PrtLimitDimension ? QARQvo::False : QARQvo::True);
  }
  PushCancel();
}

TEST_F(RevolLimitTest, ARevolutionWithoutUpToCapabilityRunsTheAngleGraph) {
  QARSpecObject* revol = NewRevol();
  revol->SetAttribute("UpToCapable", 0);
  Edit(revol);
  EXPECT_FALSE(command->IsUpToGraph());
  Request<QARPrtEndPlaneNotification>();
  EXPECT_EQ(State(), "NulState");
  PushCancel();
}

}  // namespace
}  // namespace revolcmdtest
