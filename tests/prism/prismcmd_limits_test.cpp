// The pad and pocket definition command's limits and options: an up-to-element limit waits for its
// element before OK is possible, a picked face becomes the limiting element, refused faces leave
// the model as it was, an element that no longer resolves is reported when the edition starts, and
// every change of the prism reaches the journal in order.
#include <gtest/gtest.h>

#include "support/PrismFixture.h"

namespace prismcmdtest {
namespace {

class PrismLimitTest : public PrismCommandTest {
 protected:
  // The pad's first limit becomes kind, as the panel's kind combo does it, and its element field
  // is selected.
  QARIPrism_var EditUpToSurface(QARSpecObject* pad) {
    Edit(pad);
    QARIPrism_var prism = Prism(pad);
    prism->SetLimitType(1, PrtLimitUpToSurface);
    Request<QARPrtEndSurfNotification>();
    return prism;
  }
  static QARISpecObject_var FeaturizedFace(QARSpecObject* part, QARBody* body, const char* label) {
    return QARIFeaturize_var(QARBRepDecode(part, body->FindCell(label)))->Featurize();
  }
};

TEST_F(PrismLimitTest, AnUpToSurfaceLimitWaitsForItsFaceEvenWhenItHadOne) {
  QARSpecObject* pad = NewPrism();
  Prism(pad)->SetLimitType(1, PrtLimitUpToSurface);
  Prism(pad)->SetLimitingElement(1, FeaturizedFace(box.part, box.box, "Top"));
  QARIPrism_var prism = EditUpToSurface(pad);
  // The kind set again: the element given for the old kind no longer counts.
  prism->SetLimitType(1, PrtLimitUpToSurface);
  EXPECT_EQ(State(), "EndState");
  EXPECT_FALSE(OKEnabled());
  EXPECT_FALSE(PushOK());

  EXPECT_NE(PickCell(box.pad, "Top"), nullptr);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(State(), "PadNulState");
  EXPECT_TRUE(OKEnabled());
  QARIMfBRep_var element(prism->GetLimitingElement(1));
  ASSERT_TRUE(element);
  QARListPtrQARIRSur faces;
  element->GetBRepSurfaces(faces);
  ASSERT_EQ(faces.Size(), 1);
  QARListPtrQARFace cells;
  faces[1]->GetFaces(cells);
  EXPECT_EQ(cells[1]->GetLabel(), "Top");
  cells[1]->Release();
  faces[1]->Release();
  EXPECT_TRUE(PushOK());
  EXPECT_FALSE(IsRunning());
  EXPECT_EQ(prism->GetLimitType(1), PrtLimitUpToSurface);
}

TEST_F(PrismLimitTest, ARefusedLimitingFaceShowsItsErrorAndLeavesTheModelAsItWas) {
  struct Case {
    const char* name;
    const char* key;
  };
  const Case cases[] = {{"face of another body", "PrtLimitInp8"}, {"face of a feature built on the pad", "PrtInp7"}};
  QARTestSecondBody second = QARAddSecondBody(box.part);
  QARSpecObject* pad = NewPrism();
  QARSpecObject* next = AddFeatureOnPrism(pad);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QARIPrism_var prism = EditUpToSurface(pad);
    const std::string before = QARModelFingerprint(box.part);
    const size_t shown = Messages().size();
    if (c.key == std::string("PrtLimitInp8"))
      PickCell(second.pad, "Top");
    else
      PickCell(next, "Top");
    ASSERT_EQ(Messages().size(), shown + 1);
    EXPECT_EQ(Messages().back(), ErrorText(c.key));
    EXPECT_EQ(QARModelFingerprint(box.part), before);
    EXPECT_EQ(State(), "EndState");
    EXPECT_FALSE(OKEnabled());
    ASSERT_TRUE(PushCancel());
  }
}

TEST_F(PrismLimitTest, AFaceThePadMadeIsRefusedAsItsLimitAlsoWhenPickedOnALaterFeature) {
  QARSpecObject* next = AddFeatureOnPrism(box.pad);
  QARIPrism_var prism = EditUpToSurface(box.pad);
  const std::string before = QARModelFingerprint(box.part);
  const size_t shown = Messages().size();

  // The later feature's result still holds the pad's top face: the user picks it there, as the
  // face that later feature shows.
  QARISpecObject_var onNext = QARIFeaturize_var(QARBRepDecode(next, box.box->FindCell("Top"), box.box))
                                  ->FeaturizeR(QARISpecObject_var(next), MfPermanentBody);
  QARListValQARBaseUnknown_var accesses;
  QARIMfBRep_var(onNext)->GetBRepElements(accesses);
  ASSERT_EQ(accesses.Size(), 1);
  ASSERT_EQ(QARIRSur_var(accesses[1])->GetFeature().get(), QARISpecObject_var(next).get());
  QARPathElement* path = QARPickPathOfFeature(next);
  path->AddChildElement(accesses[1].get());
  EXPECT_NE(QARCommandSelector::Get().OfferPick(path), nullptr);
  path->Release();

  ASSERT_EQ(Messages().size(), shown + 1);
  EXPECT_EQ(Messages().back(), ErrorText("PrtLimitInp7"));
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(State(), "EndState");
  ASSERT_TRUE(PushCancel());
}

TEST_F(PrismLimitTest, ALimitingFaceThatNoLongerResolvesIsReportedAndClearedWhenTheEditionStarts) {
  QARSpecObject* pad = NewPrism();
  Prism(pad)->SetLimitType(2, PrtLimitUpToSurface);
  Prism(pad)->SetLimitingElement(2, FeaturizedFace(box.part, box.box, "Top"));
  // Pad.1 is rebuilt without its faces.
  box.pad->SetAttribute("Body", QARBaseUnknown_var::Adopt(new QARBody));
  Edit(pad);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], ErrorText("PrtLimitInp5"));
  EXPECT_FALSE(Prism(pad)->GetLimitingElement(2));
  EXPECT_EQ(command->GetNumberOfUnresolved(), 1);
  PushCancel();
}

TEST_F(PrismLimitTest, EveryChangeOfThePrismIsJournaledInTheOrderItWasMade) {
  QARSpecObject* pad = NewPrism();
  Edit(pad);
  QARMacroJournal::StartRecording();
  QARIPrism_var prism = Prism(pad);
  prism->SetSymmetric(1);
  prism->ReverseSide();
  prism->ReverseDirection();
  prism->SetThin(1);
  command->UpdateThinCheck();
  prism->SetMergeEnd(1);
  command->UpdateThinMerge();
  prism->SetLimitType(2, PrtLimitUpToNext);
  EXPECT_EQ(command->GetInnerSideReversalParity(), 1);
  EXPECT_EQ(Journal(), (Strings{"pad1.put_IsSymmetric True", "pad1.ReverseInnerSide", "pad1.put_DirectionOrientation 1",
                                "pad1.put_IsThin True", "pad1.put_MergeEnd True", "limit1.put_LimitMode 1"}));
  PushCancel();
}

TEST_F(PrismLimitTest, APickedEdgeBecomesTheDirectionUnlessItLiesInTheProfilesPlane) {
  QARSpecObject* pad = NewPrism();
  Edit(pad);
  QARMacroJournal::StartRecording();
  QARIPrism_var prism = Prism(pad);
  Request<QARPrtAxisSelNotification>();
  ASSERT_EQ(State(), "DirState");

  // An edge along x lies in the sketch's plane: refused, nothing changes.
  const std::string before = QARModelFingerprint(box.part);
  EXPECT_NE(PickCell(box.pad, "Top/Front"), nullptr);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], ErrorText("PrtPrismInp3"));
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(State(), "DirState");
  EXPECT_TRUE(Journal().empty());

  // A vertical edge is taken, in the direction the pad already had.
  EXPECT_NE(PickCell(box.pad, "Front/Left"), nullptr);
  EXPECT_EQ(State(), "PadNulState");
  EXPECT_TRUE(prism->GetDirectionElement());
  EXPECT_GT(prism->GetDirectionVector().GetZ(), 0.0);
  EXPECT_EQ(Journal().size(), 1u);
  EXPECT_EQ(Journal()[0].rfind("pad1.SetDirection ref(", 0), 0u);

  // Back to the profile's normal.
  QARIPrtPrism_var(pad)->SetNormalToProfile();
  Request<QARPrtAxisSelNotification>();
  Request<QARPrtAxisNormalNotification>();
  EXPECT_EQ(State(), "PadNulState");
  EXPECT_FALSE(prism->GetDirectionElement());
  EXPECT_EQ(Journal().back().rfind("pad1.put_DirectionType", 0), 0u);
  EXPECT_TRUE(PushOK());
}

// The command with its shape updates counted.
class CountingPrismCommand : public QARPrtModifyPrismCom {
 public:
  explicit CountingPrismCommand(QARSpecObject* prism) : QARPrtModifyPrismCom(0, 0, QARISpecObject_var(prism)) {}
  void UpdateShape(int registerParameters, int showError) override {
    ++shapeUpdates;
    QARPrtModifyPrismCom::UpdateShape(registerParameters, showError);
  }
  int shapeUpdates = 0;
};

TEST_F(PrismLimitTest, ASymmetricPrismFollowsOnlyItsFirstLength) {
  struct Case {
    bool symmetric;
    int limit;
    int updates;
  };
  for (const Case& c : {Case{false, 1, 1}, Case{false, 2, 1}, Case{true, 1, 1}, Case{true, 2, 0}}) {
    SCOPED_TRACE(std::string(c.symmetric ? "symmetric, " : "") + "limit " + std::to_string(c.limit));
    QARSpecObject* pad = NewPrism();
    Prism(pad)->SetSymmetric(c.symmetric ? 1 : 0);
    auto* counting = new CountingPrismCommand(pad);
    command = counting;
    QARCommandSelector::Get().StartCommand(counting);
    const int before = counting->shapeUpdates;
    Prism(pad)->SetLength(c.limit, 42.0);
    EXPECT_EQ(counting->shapeUpdates - before, c.updates);
    ASSERT_TRUE(PushCancel());
  }
}

TEST_F(PrismLimitTest, OnlyTheUpToElementKindsWaitForAnElementBeforeOK) {
  struct Case {
    int kind;
    bool okEnabled;
  };
  const Case cases[] = {{PrtLimitUpToNext, true},     {PrtLimitUpToLast, true},       {PrtLimitUpToPlane, false},
                        {PrtLimitUpToSurface, false}, {PrtLimitUpToNextPocket, true}, {PrtLimitDimension, true}};
  for (int limit : {1, 2}) {
    QARSpecObject* pocket = NewPrism(1);
    Edit(pocket, 1);
    for (const Case& c : cases) {
      SCOPED_TRACE("limit " + std::to_string(limit) + ", kind " + std::to_string(c.kind));
      Prism(pocket)->SetLimitType(limit, c.kind);
      EXPECT_EQ(OKEnabled(), c.okEnabled);
    }
    PushCancel();
  }
}

// The direction the user picked is highlighted while the panel is open; whichever way the panel
// ends, nothing of it stays highlighted.
TEST_F(PrismLimitTest, NoEndingLeavesThePickedDirectionHighlighted) {
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    SetUp();
    Edit(NewPrism());
    Request<QARPrtAxisSelNotification>();
    ASSERT_NE(PickCell(box.pad, "Front/Left"), nullptr);
    QARHSO* highlighted = QARFrmEditor::GetCurrentEditor()->GetHSO();
    ASSERT_EQ(highlighted->GetSize(), 1);
    ASSERT_TRUE(ok ? PushOK() : PushCancel());
    EXPECT_EQ(highlighted->GetSize(), 0);
  }
}

}  // namespace
}  // namespace prismcmdtest
