// Chamfers as the part-design library presents them: the factory's chamfer with its values by mode,
// its elements with their ribbons and orientations, hold curves, corners and setbacks, the kept
// values of the session, the modes by level and the geometric services.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "qar/errors.h"
#include "qar/features/algoconfig.h"
#include "qar/features/chamfer.h"
#include "qar/features/prism.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

// Works on a fresh chamfer that the part's factory makes for each test on the box part. Cells are
// named by labels such as Top/Front, picked as paths and featurized into the elements the chamfer
// takes. Two views of the same feature are used: QARIChamfer for modes, values, elements and hold
// curves, and QARIPrtChamfer for corners, setbacks and the values kept for the session. The last
// tests turn to free functions for the modes by level, the nearest point on a curve and the faces
// along an edge. Lists of the library count from 1, plain vectors from 0.
class ChamferHostTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    chamfer = QARIPrtFactory_var(box.part)->CreateChamfer(0);
  }
  void TearDown() override {
    // The handle is dropped before the base class ends the session. As a member it would otherwise
    // live until the fixture is destroyed, which comes after TearDown.
    chamfer = nullptr;
    QARSessionTest::TearDown();
  }
  // The picked path is owned by the caller and has to be released. The leaf is used before that,
  // and the feature made is kept alive by its own handle.
  QARISpecObject_var Featurized(const char* label) const {
    QARPathElement* cell = QARPickPathOfCell(box.pad, label);
    QARISpecObject_var made = QARIFeaturize_var(cell->GetLeafElement())->Featurize();
    cell->Release();
    return made;
  }
  // The order of the labels becomes the order of the list, which the tests rely on when they index
  // elements, ribbons and edges.
  QARListValQARISpecObject_var Listed(std::initializer_list<const char*> labels) const {
    QARListValQARISpecObject_var list;
    for (const char* label : labels) list.Append(Featurized(label));
    return list;
  }

  QARTestBoxPart box{};
  QARISpecObject_var chamfer;
};

TEST_F(ChamferHostTest, TheFirstAndSecondValuesAreTheParametersOfTheMode) {
  const QARIChamfer_var modeler(chamfer);
  ASSERT_TRUE(modeler);
  EXPECT_EQ(modeler->GetMode(), 1);
  EXPECT_EQ(modeler->GetCornerCap(), 1);
  // The parameter handles are fetched once, before the first mode is set. They must stay good
  // through each change of mode, since a mode just chooses which parameters count as first and
  // second value.
  struct Case {
    int mode;
    QARIQvoParm_var first;
    QARIQvoParm_var second;
  };
  const Case cases[] = {
      {0, modeler->GetLength1Parameter(), modeler->GetLength2Parameter()},
      {1, modeler->GetLength1Parameter(), modeler->GetAngleParameter()},
      {2, modeler->GetChordalLengthParameter(), modeler->GetAngleParameter()},
      {3, modeler->GetHeightParameter(), modeler->GetAngleParameter()},
      {4, modeler->GetLength1Parameter(), modeler->GetAngleParameter()},
      {5, modeler->GetLength1Parameter(), modeler->GetLength2Parameter()},
  };
  // The value grows by 1 a round, so mode 0 gets 2.0 and 2.5 and mode 5 gets 7.0 and 7.5. Several
  // modes share a parameter, and a number left over from an earlier round would not match.
  double value = 2.0;
  for (const Case& c : cases) {
    ASSERT_EQ(modeler->SetMode(c.mode), S_OK);
    modeler->SetFirstValue(value);
    modeler->SetSecondValue(value + 0.5);
    EXPECT_EQ(c.first->GetRealValue(), value) << c.mode;
    EXPECT_EQ(c.second->GetRealValue(), value + 0.5) << c.mode;
    EXPECT_EQ(modeler->GetFirstValue(), value) << c.mode;
    value += 1.0;
  }
  // Modes run from 0 to 5. A refused mode or propagation changes nothing: the mode is still 5, as
  // the last round of the loop left it.
  EXPECT_EQ(modeler->SetMode(6), E_INVALIDARG);
  EXPECT_EQ(modeler->SetPropagation(3), E_INVALIDARG);
  EXPECT_EQ(modeler->GetMode(), 5);
}

TEST_F(ChamferHostTest, EachElementHasItsRibbonWhoseOrientationCanBeFlippedAlone) {
  const QARIChamfer_var modeler(chamfer);
  ASSERT_EQ(modeler->AddElementsToChamfer(Listed({"Top/Front", "Top/Back", "Top/Left"})), S_OK);
  // The same edge featurized again is another element.
  const QARListValQARISpecObject_var held = modeler->GetElementsToChamfer();
  ASSERT_EQ(held.Size(), 3);
  // An empty list counts as a failure, not as a successful call that adds nothing.
  EXPECT_EQ(modeler->AddElementsToChamfer(QARListValQARISpecObject_var()), E_FAIL);
  // The ribbons are read straight from the chamfer's attribute, because their number must keep in
  // step with the elements: one is made for each element added and one goes with each element
  // withdrawn.
  const QARListValQARBaseUnknown_var ribbons = qar_facade::List::Get(
      *QARSpecObject::From(chamfer.get()), QARKeySetVelmor::GetKeyChamferRibbonList().CastToCharPtr());
  ASSERT_EQ(ribbons.Size(), 3);

  // ribbons[2] is the second ribbon, as the list counts from 1, so the orientations become {0, 1,
  // 0} and its neighbours keep theirs.
  ASSERT_EQ(modeler->SetRibbonOrientation(1, QARISpecObject_var(ribbons[2])), S_OK);
  QARListValQARISpecObject_var elements;
  std::vector<int> orientations;
  modeler->GetElementsAndOrientations(elements, orientations);
  EXPECT_EQ(orientations, std::vector<int>({0, 1, 0}));

  // A null ribbon is the whole chamfer.
  modeler->SetRibbonOrientation(1, QARISpecObject_var());
  // Both out arguments are emptied first so that the second reading is compared by itself and not
  // together with the first.
  orientations.clear();
  elements = QARListValQARISpecObject_var();
  modeler->GetElementsAndOrientations(elements, orientations);
  EXPECT_EQ(orientations, std::vector<int>({1, 1, 1}));
  // The pad is a valid feature but no ribbon of this chamfer, and is refused. It is not treated
  // like the null ribbon above.
  EXPECT_EQ(modeler->SetRibbonOrientation(0, QARISpecObject_var(box.pad)), E_INVALIDARG);

  QARListValQARISpecObject_var withdrawn;
  // The withdrawal uses the handle read back from the chamfer. Featurizing Top/Back again would
  // give a different element, which the chamfer does not hold.
  withdrawn.Append(held[2]);
  ASSERT_EQ(modeler->WithdrawElementsToChamfer(withdrawn), S_OK);
  EXPECT_EQ(modeler->WithdrawElementsToChamfer(withdrawn), E_FAIL);
  EXPECT_EQ(modeler->GetElementsToChamfer().Size(), 2);
  EXPECT_EQ(qar_facade::List::Get(*QARSpecObject::From(chamfer.get()),
                                  QARKeySetVelmor::GetKeyChamferRibbonList().CastToCharPtr())
                .Size(),
            2);
}

TEST_F(ChamferHostTest, AHoldCurveIsHeldOnce) {
  const QARIChamfer_var modeler(chamfer);
  const QARISpecObject_var curve = Featurized("Front/Left");
  EXPECT_EQ(modeler->AddHoldCurve(curve), S_OK);
  // The same handle is used throughout, so the second add and the second removal meet a curve
  // already held or already gone, and both report E_FAIL.
  EXPECT_EQ(modeler->AddHoldCurve(curve), E_FAIL);
  EXPECT_EQ(modeler->GetHoldCurves().Size(), 1);
  EXPECT_EQ(modeler->RemoveHoldCurve(curve), S_OK);
  EXPECT_EQ(modeler->RemoveHoldCurve(curve), E_FAIL);
  EXPECT_EQ(modeler->GetHoldCurves().Size(), 0);
}

TEST_F(ChamferHostTest, ACornerSetsBackEachChamferedEdgeEndingAtItsVertex) {
  const QARIChamfer_var modeler(chamfer);
  const QARIPrtChamfer_var prt(chamfer);
  // The order matters below: edges[1] is Top/Front, edges[2] is Top/Left and edges[3] is Top/Back.
  const QARListValQARISpecObject_var edges = Listed({"Top/Front", "Top/Left", "Top/Back"});
  modeler->AddElementsToChamfer(edges);

  const QARISpecObject_var corner = prt->CreateCorner(Featurized("Top/Front/Left"), 4.0);
  ASSERT_TRUE(corner);
  EXPECT_FALSE(prt->CreateCorner(Featurized("Top/Front/Left"), 4.0)) << "one corner a vertex";
  EXPECT_FALSE(prt->CreateCorner(Featurized("Bottom/Front/Left"), 4.0)) << "no chamfered edge ends there";
  EXPECT_FALSE(prt->CreateCorner(Featurized("Top/Front"), 4.0)) << "no vertex";
  ASSERT_EQ(prt->GetBlendCount(), 1);
  QARListValQARISpecObject_var setbacks;
  int kind = -1;
  ASSERT_EQ(prt->GetSetBacks(1, setbacks, kind), S_OK);
  // Of the three chamfered edges, Top/Front and Top/Left end at the vertex and Top/Back does not,
  // hence two setbacks. They follow the order of the elements, and both start from the value given
  // to the corner.
  ASSERT_EQ(setbacks.Size(), 2);
  EXPECT_EQ(prt->GetSetBackEdge(setbacks[1]).get(), edges[1].get());
  EXPECT_EQ(prt->GetSetBackEdge(setbacks[2]).get(), edges[2].get());
  EXPECT_EQ(prt->GetSetBackValue(setbacks[2]), 4.0);
  EXPECT_EQ(prt->SetSetBackValue(setbacks[2], 6.0), S_OK);
  // The value and the parameter are two ways to the same number: the 6.0 set through the setback
  // is read from its parameter.
  EXPECT_EQ(prt->GetSetBackParameter(setbacks[2])->GetRealValue(), 6.0);
  // Reading a null setback gives 0.0 without any error, whereas writing to one fails. A caller
  // cannot tell a null setback from a zero distance by the value alone.
  EXPECT_EQ(prt->GetSetBackValue(QARISpecObject_var()), 0.0);
  EXPECT_EQ(prt->SetSetBackValue(QARISpecObject_var(), 1.0), E_FAIL);

  // The second corner lies where Top/Back and Top/Left meet. Removing the corners of Top/Back
  // takes this one away and leaves the first, whose vertex that edge does not reach, so the count
  // goes from 2 to 1.
  ASSERT_TRUE(prt->CreateCorner(Featurized("Top/Back/Left"), 2.0));
  prt->RemoveCornersOf(edges[3]);
  EXPECT_EQ(prt->GetBlendCount(), 1);
  EXPECT_EQ(prt->RemoveCorner(corner), S_OK);
  EXPECT_EQ(prt->RemoveCorner(corner), E_FAIL);
  EXPECT_EQ(prt->GetBlendCount(), 0);
}

TEST_F(ChamferHostTest, TheKeptValuesBelongToTheSession) {
  const QARIPrtChamfer_var prt(chamfer);
  double l1 = 0, l2 = 0, angle = 0, chordal = 0, height = 0;
  prt->GetKeptValues(l1, l2, angle, chordal, height);
  EXPECT_EQ(std::vector<double>({l1, l2, angle, chordal, height}), std::vector<double>({1, 1, 45, 1, 1}));
  EXPECT_EQ(prt->GetKeptMode(), 1);
  prt->SetKeptMode(3);
  // The five numbers all differ, so two of them mixed up between writing and reading would show.
  // They are written through one chamfer and read through another made afterwards.
  prt->SetKeptValues(2, 3, 30, 4, 5);
  const QARIPrtChamfer_var other(QARIPrtFactory_var(box.part)->CreateChamfer(0));
  other->GetKeptValues(l1, l2, angle, chordal, height);
  EXPECT_EQ(std::vector<double>({l1, l2, angle, chordal, height}), std::vector<double>({2, 3, 30, 4, 5}));
  EXPECT_EQ(other->GetKeptMode(), 3);
  EXPECT_EQ(other->SetKeptMode(7), E_INVALIDARG);
}

TEST_F(ChamferHostTest, ThePickedCellsAChamferAccepts) {
  const QARIChamfer_var modeler(chamfer);
  struct Case {
    const char* cell;
    int accepted;
  };
  // An edge and a face are accepted, a vertex is not.
  const Case cases[] = {{"Top/Front", 1}, {"Top", 1}, {"Top/Front/Left", 0}};
  for (const Case& c : cases) {
    QARPathElement* path = QARPickPathOfCell(box.pad, c.cell);
    EXPECT_EQ(modeler->IsAccepted(QARIBRepAccess_var(path->GetLeafElement()).get()), c.accepted) << c.cell;
    // No support: nothing lies on it.
    EXPECT_EQ(modeler->IsOnSupport(QARIBRepAccess_var(path->GetLeafElement()).get()), E_FAIL);
    path->Release();
  }
  EXPECT_EQ(modeler->IsAccepted(nullptr), 0);
  // IsOnSupport fails for the very same cells until a support is set. With the pad as support, its
  // top face lies on it.
  modeler->SetSupport(QARISpecObject_var(box.pad));
  QARPathElement* path = QARPickPathOfCell(box.pad, "Top");
  EXPECT_EQ(modeler->IsOnSupport(QARIBRepAccess_var(path->GetLeafElement()).get()), S_OK);
  path->Release();
}

TEST_F(ChamferHostTest, TheModesOfferedGrowWithTheLevelOfTheChamfersModification) {
  // The levels tested sit on both sides of each step: 100 and 101, where modes 2 and 3 join, and
  // 109 and 110, where 4 and 5 join. Mode 1, the mode of a new chamfer, stays first.
  EXPECT_EQ(QARChamferModesAtLevel(0), std::vector<int>({1, 0}));
  EXPECT_EQ(QARChamferModesAtLevel(100), std::vector<int>({1, 0}));
  EXPECT_EQ(QARChamferModesAtLevel(101), std::vector<int>({1, 0, 2, 3}));
  EXPECT_EQ(QARChamferModesAtLevel(109), std::vector<int>({1, 0, 2, 3}));
  EXPECT_EQ(QARChamferModesAtLevel(110), std::vector<int>({1, 0, 2, 3, 4, 5}));

  // A feature may have no configuration, which counts as level 0 here. One that is returned
  // belongs to the caller and is released after the level is read.
  auto levelOf = [this]() {
    QARMfAlgoConfig* config = QARMfAlgoConfigServices::GetConfiguration(chamfer.get());
    const int level = config ? config->GetModificationLevel(QARModifChamfer) : 0;
    if (config) config->Release();
    return level;
  };
  EXPECT_EQ(levelOf(), QARModifChamferCurrentLevel);
  QARSpecObject::From(chamfer.get())->SetAttribute("CreationLevel.ModifChamfer", 105);
  EXPECT_EQ(levelOf(), 105);
  // The CreationLevel of 0 outweighs the chamfer's own level of 105, which is still set at this
  // point.
  QARSpecObject::From(chamfer.get())->SetAttribute("CreationLevel", 0);
  EXPECT_EQ(levelOf(), 0) << "no configuration";
}

TEST_F(ChamferHostTest, TheNearestPointOfACurve) {
  QARBody_var body = QARBody_var::Adopt(new QARBody);
  QAREdge* line =
      body->AddLine(body->AddVertex(QARMathPoint(0, 0, 0), "A"), body->AddVertex(QARMathPoint(10, 0, 0), "B"), "AB");
  QAREdge* circle = body->AddCircle(QARMathPoint(0, 0, 0), QARMathDirection(0, 0, 1), 5.0, "C");
  struct Case {
    const QARCurve* curve;
    QARMathPoint from;
    QARMathPoint nearest;
  };
  // The second case covers the end of a line: the foot of the perpendicular from (-5, 1, 0) would
  // be (-5, 0, 0), outside the edge, so the answer is its end at (0, 0, 0). On the circle of
  // radius 5, (0, 10, 0) is drawn in to (0, 5, 0).
  const Case cases[] = {
      {line->GetCurve(), QARMathPoint(3, 4, 0), QARMathPoint(3, 0, 0)},
      {line->GetCurve(), QARMathPoint(-5, 1, 0), QARMathPoint(0, 0, 0)},
      {circle->GetCurve(), QARMathPoint(0, 10, 0), QARMathPoint(0, 5, 0)},
  };
  for (const Case& c : cases) {
    std::unique_ptr<QARDistanceMinPtCrv> distance(QARCreateDistanceMin(c.from, c.curve, 0));
    distance->Run();
    ASSERT_EQ(distance->GetNumberOfMinima(), 1);
    EXPECT_LT((distance->GetPointOnCurve() - c.nearest).Norm(), 1e-6);
  }
  // A null curve still gives an object, and the error comes when it runs. It is thrown as a
  // pointer, so whoever catches it has to release it.
  std::unique_ptr<QARDistanceMinPtCrv> none(QARCreateDistanceMin(QARMathPoint(), nullptr, 0));
  bool raised = false;
  try {
    none->Run();
  } catch (QARError* error) {
    raised = true;
    error->Release();
  }
  EXPECT_TRUE(raised);
}

TEST_F(ChamferHostTest, SharpnessAndTheFacesAlongAnEdge) {
  const QARCell* edge = box.box->FindCell("Top/Front");
  // Sharpness is a matter of an edge within the body given: a face is not sharp, and neither is an
  // edge asked about in a body that does not contain it.
  EXPECT_TRUE(SearchForSharpness(edge, box.box));
  EXPECT_FALSE(SearchForSharpness(box.box->FindCell("Top"), box.box));
  QARBody_var other = QARBody_var::Adopt(new QARBody);
  EXPECT_FALSE(SearchForSharpness(edge, other.get()));

  const QARIChamfer_var modeler(chamfer);
  const QARISpecObject_var featurized = Featurized("Top/Front");
  // Sides 1 and 2 give the two different faces that meet at the edge. Another side number, or a
  // feature made from a face, gives an empty vector, so a caller must check before taking the
  // front.
  const std::vector<QARFace*> first = GetFaces(modeler, featurized, 1);
  const std::vector<QARFace*> second = GetFaces(modeler, featurized, 2);
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_NE(first.front(), second.front());
  EXPECT_TRUE(GetFaces(modeler, featurized, 3).empty());
  EXPECT_TRUE(GetFaces(modeler, Featurized("Top"), 1).empty());
}

}  // namespace
