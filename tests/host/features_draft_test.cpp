// The draft's sides as the part-draft view keeps them, the pulling direction an element gives and
// its reversal, the draft's own face check, the stored defaults of the session, the topology the
// draft's highlights read and the record services.
#include <gtest/gtest.h>

#include "qar/brep.h"
#include "qar/features/draft.h"
#include "qar/features/draftfillet.h"
#include "qar/features/prism.h"
#include "qar/path.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

// Checks a draft made on a box part: the neutral elements and pulling direction of its two sides,
// its faces, limiting elements and variable points, and the defaults that drafts share in a
// session. FaceFeature turns a labelled cell of the pad into a feature, and ListOf wraps one item
// for the calls that take lists. The draft's own interface and QARIDraft are two views of one
// feature, so what is set through one can be read through the other. The topology and record tests
// at the end need no draft and work on static services.
template <class Item>
QARListVal<Item> ListOf(const Item& item) {
  QARListVal<Item> list;
  list.Append(item);
  return list;
}

// The face feature a pick on the pad's cell makes.
QARISpecObject_var FaceFeature(QARSpecObject* pad, const char* label) {
  QARHandle<QARPathElement> path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(pad, label));
  // Without a picked path, or without a surface element in it, the result is an empty handle, so a
  // wrong label shows up in the caller and not here.
  QARIFeaturize_var featurize(path ? path->FindElement(QARIRSur::ClassId()) : nullptr);
  return featurize ? featurize->Featurize() : QARISpecObject_var();
}

class DraftFeatureTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    draft = QARIPrtDraft_var(QARIPrtFactory_var(box.part)->CreateDraft());
    // A fatal failure here makes the test framework skip the test body, so the tests can use the
    // draft without checking it.
    ASSERT_TRUE(draft);
  }
  void TearDown() override {
    draft = nullptr;
    QARSessionTest::TearDown();
  }
  QARTestBoxPart box{};
  QARIPrtDraft_var draft;
};

// A replay featurizes a face anew at each call: the removal of a face finds the one added on the
// same cell, and only that one.
TEST_F(DraftFeatureTest, AFaceFeaturizedAgainRemovesTheFaceAddedOnTheSameCell) {
  QARIDraft_var faces(draft);
  faces->AddFaces(ListOf(FaceFeature(box.pad, "Top")));
  faces->AddFaces(ListOf(FaceFeature(box.pad, "Front")));

  // This Top is another feature object than the one added above, so comparing objects would find
  // nothing; the cell is what matches.
  EXPECT_EQ(faces->RemoveFaces(ListOf(FaceFeature(box.pad, "Top"))), S_OK);
  const QARSpecObjectList kept = QARSpecObject::From(draft.get())->GetObjectList("Faces");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(QARSpecObject::From(kept[0].get())->GetName().str(), "Pad.1:Front");
}

TEST_F(DraftFeatureTest, SideOneIsWhatTheDraftViewReadsAndSideTwoIsKeptApart) {
  const QARISpecObject_var top = FaceFeature(box.pad, "Top");
  const QARISpecObject_var bottom = FaceFeature(box.pad, "Bottom");
  // Side 2 starts with a negative mode, before anything is given to it.
  ASSERT_TRUE(draft->GetMode(2) < 0);
  draft->SetNeutralElement(top, 1);
  draft->AddNeutralElements(ListOf(bottom), 2);
  // QARIDraft has no side argument; it answers with the neutral element of side 1.
  EXPECT_EQ(QARIDraft_var(draft)->GetNeutralElement()->GetImpl(), top->GetImpl());
  EXPECT_EQ(draft->GetNeutralElements(1).Size(), 1);
  EXPECT_EQ(draft->GetNeutralElements(2)[1]->GetImpl(), bottom->GetImpl());

  draft->RemoveNeutralElements(ListOf(top), 1);
  EXPECT_FALSE(QARIDraft_var(draft)->GetNeutralElement());
  EXPECT_EQ(draft->GetNeutralElements(2).Size(), 1);
  // Sides count from one. The refused call must also leave side 1 empty, as the removal above left
  // it.
  EXPECT_EQ(draft->SetNeutralElement(top, 0), E_INVALIDARG);
  EXPECT_EQ(draft->GetNeutralElements(1).Size(), 0);
}

TEST_F(DraftFeatureTest, AnElementGivesItsSideTheDirectionAndTheOrientationReversesIt) {
  const QARISpecObject_var top = FaceFeature(box.pad, "Top");
  // The top face of the box gives its normal, +Z, as the direction.
  ASSERT_EQ(draft->SetPullingDirectionElement(top, 1), S_OK);
  QARMathVector direction;
  draft->GetPullingDirection(1, direction);
  EXPECT_EQ(direction, QARMathVector(0, 0, 1));

  // Reversal keeps the element and turns the orientation to -1, which flips the direction read
  // from (0, 0, 1) to (0, 0, -1).
  draft->ReversePullingDirection(1);
  draft->GetPullingDirection(1, direction);
  EXPECT_EQ(direction, QARMathVector(0, 0, -1));
  EXPECT_EQ(draft->GetPullingDirectionOrientation(1), -1);
  // Side 2 is untouched by side 1.
  draft->GetPullingDirection(2, direction);
  // Without an element, side 2 still answers with +Z, so a direction read does not prove that an
  // element was set.
  EXPECT_EQ(direction, QARMathVector(0, 0, 1));
  EXPECT_FALSE(draft->GetPullingDirectionElement(2));

  // An element that gives no direction is refused and leaves the side as it was.
  QARSpecObject* sketch = box.sketch;
  EXPECT_EQ(draft->SetPullingDirectionElement(QARISpecObject_var(sketch), 1), E_FAIL);
  EXPECT_EQ(draft->GetPullingDirectionElement(1)->GetImpl(), top->GetImpl());
}

TEST_F(DraftFeatureTest, AFaceNormalToThePullingDirectionFailsTheDraftsFaceCheck) {
  struct Case {
    const char* face;
    bool accepted;
  };
  // No direction is set here, so +Z applies: Front and Left stand along it and can be drafted,
  // while Top and Bottom are normal to it.
  for (const Case& c : {Case{"Front", true}, Case{"Left", true}, Case{"Top", false}, Case{"Bottom", false}}) {
    SCOPED_TRACE(c.face);
    QARIDraft_var faces(draft);
    // The faces of the previous case are taken out first, so that the status depends on one face
    // alone; in the first pass the list is empty.
    faces->RemoveFaces(faces->GetFaces());
    faces->AddFaces(ListOf(FaceFeature(box.pad, c.face)));
    EXPECT_EQ(draft->GetInputStatus(), c.accepted);
  }
}

TEST_F(DraftFeatureTest, LimitingElementsKeepTheirOrientationsByPosition) {
  const QARISpecObject_var front = FaceFeature(box.pad, "Front");
  const QARISpecObject_var back = FaceFeature(box.pad, "Back");
  draft->AddLimitingElement(front, 1);
  draft->AddLimitingElement(back, -1);
  // Elements and orientations are parallel lists addressed by position from one. Front goes from 1
  // to -1, then Back leaves position 2, so one element and one orientation remain.
  draft->SetLimitingOrientation(1, -1);
  draft->RemoveLimitingElement(2);
  QARListValQARISpecObject_var elements;
  std::vector<int> orientations;
  draft->GetLimitingElements(elements, orientations);
  ASSERT_EQ(elements.Size(), 1);
  EXPECT_EQ(elements[1]->GetImpl(), front->GetImpl());
  EXPECT_EQ(orientations, std::vector<int>{-1});
  EXPECT_EQ(draft->RemoveLimitingElement(3), E_INVALIDARG);
}

TEST_F(DraftFeatureTest, VariablePointsKeepTheirAngleParametersWhenOthersGo) {
  const QARISpecObject_var first = FaceFeature(box.pad, "Front");
  const QARISpecObject_var second = FaceFeature(box.pad, "Back");
  draft->AddVariablePoint(first, 2.0);
  draft->AddVariablePoint(second, 3.0);
  // Adding a point already held returns its existing parameter and ignores the new angle, so 3
  // stays and 9 is dropped.
  EXPECT_DOUBLE_EQ(draft->AddVariablePoint(second, 9.0)->GetRealValue(), 3.0);
  // Removing the first point moves the second from position 2 to 1; its angle must move with it,
  // or it would read 2.
  draft->RemoveVariablePoints(ListOf(first));
  ASSERT_EQ(draft->GetVariablePoints().Size(), 1);
  EXPECT_DOUBLE_EQ(draft->GetPointAngleParameter(second)->GetRealValue(), 3.0);
  EXPECT_FALSE(draft->GetPointAngleParameter(first));
}

TEST_F(DraftFeatureTest, TheStoredDefaultsBelongToTheSession) {
  draft->SetDefaultAngle(8.0);
  draft->SetDefaultDirection(QARMathVector(1, 0, 0));
  draft->SetDefaultPullDirElement(FaceFeature(box.pad, "Top"), -1);
  // Made after the defaults were set through another draft, this one reads them all the same, as
  // they are not stored on the feature.
  QARIPrtDraft_var other(QARIPrtFactory_var(box.part)->CreateDraft());
  int orientation = 0;
  EXPECT_TRUE(other->GetDefaultPullDirElement(orientation));
  EXPECT_EQ(orientation, -1);
  EXPECT_DOUBLE_EQ(other->GetDefaultAngle(), 8.0);
  // An empty element clears the default, and its orientation then reads 0 although 1 was passed.
  draft->SetDefaultPullDirElement(QARISpecObject_var(), 1);
  EXPECT_FALSE(other->GetDefaultPullDirElement(orientation));
  EXPECT_EQ(orientation, 0);
}

TEST_F(DraftFeatureTest, ThePullingDirectionSitsOnTheFirstNeutralFaceElseOnTheFirstFaceToDraft) {
  QARMathPoint point;
  // With neither a neutral element nor a face there is nothing to sit on, and the result is
  // negative.
  EXPECT_LT(QARPrtDraftPullDirServices::GetPullDirPosition(draft.get(), point, 1, 0), 0);
  QARIDraft_var(draft)->AddFaces(ListOf(FaceFeature(box.pad, "Front")));
  ASSERT_EQ(QARPrtDraftPullDirServices::GetPullDirPosition(draft.get(), point, 1, 0), 0);
  // Front lies in the plane y = 0, so this coordinate tells that the point is on it; z = 0 does
  // the same for Bottom below.
  EXPECT_DOUBLE_EQ(point.GetY(), 0.0);
  draft->SetNeutralElement(FaceFeature(box.pad, "Bottom"), 1);
  QARPrtDraftPullDirServices::GetPullDirPosition(draft.get(), point, 1, 0);
  EXPECT_DOUBLE_EQ(point.GetZ(), 0.0);
  // The draft has sides 1 and 2 only; 3 is refused even though side 1 now has a position.
  EXPECT_LT(QARPrtDraftPullDirServices::GetPullDirPosition(draft.get(), point, 3, 0), 0);
}

class DraftTopologyTest : public QARSessionTest {};

TEST_F(DraftTopologyTest, PropagationCrossesSmoothEdgesOnlyAndNeighboursShareAnEdge) {
  QARSceneBuilder scene;
  // The top of this box is split into TopLeft and TopRight, which meet smoothly, while its other
  // edges are sharp.
  QARSpecObject* seamed = QARSceneBuilder::AddSeamedBox("Box.1", scene.MainBody(), 100, 50, 20);
  QARBody* body = QARResultBodyOf(seamed);
  ASSERT_NE(body, nullptr);
  auto accessOf = [&](const char* label) {
    // An access ties a cell to its body and feature. Adopt takes over the reference that new
    // creates, so the handle is its only owner.
    return QARBaseUnknown_var::Adopt(new QARBRepAccess(body->FindCell(label), body, QARISpecObject_var(seamed).get()));
  };
  auto labels = [](const QARListValQARBaseUnknown_var& cells) {
    std::vector<std::string> found;
    for (int i = 1; i <= cells.Size(); ++i) found.push_back(QARIBRepAccess_var(cells[i].get())->GetCell()->GetLabel());
    return found;
  };
  QARListValQARBaseUnknown_var cells;
  QARPrtHybridTopoServices::GetDraftPropagation(nullptr, ListOf(accessOf("TopLeft")), 1, body, cells);
  EXPECT_EQ(labels(cells), (std::vector<std::string>{"TopLeft", "TopRight"}));
  // The same list is passed again: each call replaces its contents, or TopLeft and TopRight would
  // still be in it.
  QARPrtHybridTopoServices::GetDraftPropagation(nullptr, ListOf(accessOf("Front")), 1, body, cells);
  EXPECT_EQ(labels(cells), std::vector<std::string>{"Front"});

  QARPrtHybridTopoServices::GetRSurNeighbours(nullptr, ListOf(accessOf("Bottom")), seamed, cells);
  // Bottom has four edges with one side face across each; the two halves of the top touch none of
  // them.
  EXPECT_EQ(cells.Size(), 4);
}

TEST_F(DraftTopologyTest, AChainOfEdgesEndsAtTheVerticesOnlyOneOfItsEdgesUses) {
  QARBody* box = QARSceneBuilder::BoxBody(10, 10, 10);
  // The chain holds plain cell pointers into the body, so this handle must keep the body alive
  // until the end of the test.
  QARBody_var held = QARBody_var::Adopt(box);
  QARListPtrQARCell chain;
  chain.Append(box->FindCell("Top/Front"));
  chain.Append(box->FindCell("Top/Right"));
  std::vector<QARMathPoint> limits;
  QARPrtHybridTopoServices::GetEdgesLimits(chain, 0, 0, limits);
  // Two edges have four ends; the corner they share is used twice and drops out, which leaves two
  // limits.
  EXPECT_EQ(limits.size(), 2u);
  chain.Append(box->FindCell("Top/Back"));
  chain.Append(box->FindCell("Top/Left"));
  QARPrtHybridTopoServices::GetEdgesLimits(chain, 0, 0, limits);
  // With all four edges the loop is closed and each corner is used twice. The two earlier limits
  // must also be gone from the reused vector.
  EXPECT_TRUE(limits.empty());
}

class RecordServicesTest : public QARSessionTest {};

TEST_F(RecordServicesTest, OutsideTheRecordModeEveryLevelIsGrantedAndInsideOnlyWhatTheSessionGrants) {
  EXPECT_TRUE(QARPrtRecordServices::IsLevelGranted("PartDraftUI_TQZVersion", 2));
  QARPrtRecordServices::SetRecordMode(true);
  EXPECT_FALSE(QARPrtRecordServices::IsLevelGranted("PartDraftUI_TQZVersion", 2));
  QARPrtRecordServices::GrantLevel("PartDraftUI_TQZVersion", 2);
  EXPECT_TRUE(QARPrtRecordServices::IsLevelGranted("PartDraftUI_TQZVersion", 2));
  // A grant covers exactly the level named: 2 does not bring 3 with it.
  EXPECT_FALSE(QARPrtRecordServices::IsLevelGranted("PartDraftUI_TQZVersion", 3));
  QARPrtRecordServices::SetRecordLevel("PartDraftUI_TQZVersion", 2);
  EXPECT_EQ(QARPrtRecordServices::GetRecordLevel("PartDraftUI_TQZVersion"), 2);
}

TEST_F(RecordServicesTest, ASessionResetLeavesTheRecordMode) {
  // The test above ends with the record mode on, so in the usual order this check shows that the
  // mode did not carry over.
  EXPECT_FALSE(QARPrtRecordServices::IsInRecordMode());
  QARPrtRecordServices::SetRecordMode(true);
  EXPECT_TRUE(QARPrtRecordServices::IsInRecordMode());
}

}  // namespace
