// B-rep of the test parts: the box's adjacency and outward normals, the cylinder's faces, tangency
// propagation, the sketch's closed profile; decoding a picked cell, its reduced surface or edge,
// and featurization with the availability of the featurized cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "math_test_support.h"
#include "qar/brep.h"
#include "qar/features/draftfillet.h"
#include "qar/features/part.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

QARFace* face(QARBody* body, const char* label) { return dynamic_cast<QARFace*>(body->FindCell(label)); }
QAREdge* edge(QARBody* body, const char* label) { return dynamic_cast<QAREdge*>(body->FindCell(label)); }

std::vector<std::string> labelsOf(const std::vector<QARFace*>& faces) {
  std::vector<std::string> labels;
  for (const QARFace* f : faces) labels.push_back(f->GetLabel());
  std::sort(labels.begin(), labels.end());
  return labels;
}

using mathtest::near;

class BRepTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box_ = QARBuildBoxPart();
  }
  QARTestBoxPart box_{};
};

TEST_F(BRepTest, TheBoxIsAClosedSolidWithNamedCellsAndOutwardNormals) {
  QARBody* box = box_.box;
  ASSERT_EQ(box->GetVertices().size(), 8u);
  ASSERT_EQ(box->GetEdges().size(), 12u);
  ASSERT_EQ(box->GetFaces().size(), 6u);
  for (const auto& v : box->GetVertices()) EXPECT_EQ(v->GetEdges().size(), 3u) << v->GetLabel();
  for (const auto& e : box->GetEdges()) {
    ASSERT_EQ(e->GetFaces().size(), 2u) << e->GetLabel();
    // An edge is named after the two faces it bounds.
    const std::string name = e->GetFaces()[0]->GetLabel() + "/" + e->GetFaces()[1]->GetLabel();
    const std::string reversed = e->GetFaces()[1]->GetLabel() + "/" + e->GetFaces()[0]->GetLabel();
    EXPECT_TRUE(e->GetLabel() == name || e->GetLabel() == reversed) << e->GetLabel();
    EXPECT_FALSE(e->IsSmooth()) << e->GetLabel();
  }

  struct Case {
    const char* face;
    QARMathVector normal;
    std::vector<std::string> adjacent;
  } cases[] = {
      {"Top", {0, 0, 1}, {"Back", "Front", "Left", "Right"}},
      {"Bottom", {0, 0, -1}, {"Back", "Front", "Left", "Right"}},
      {"Front", {0, -1, 0}, {"Bottom", "Left", "Right", "Top"}},
      {"Back", {0, 1, 0}, {"Bottom", "Left", "Right", "Top"}},
      {"Left", {-1, 0, 0}, {"Back", "Bottom", "Front", "Top"}},
      {"Right", {1, 0, 0}, {"Back", "Bottom", "Front", "Top"}},
  };
  const QARMathPoint centre(50, 25, 10);
  for (const auto& c : cases) {
    QARFace* f = face(box, c.face);
    ASSERT_TRUE(f) << c.face;
    EXPECT_EQ(f->GetEdges().size(), 4u);
    EXPECT_TRUE(near(f->GetNormal(f->GetPoint()), c.normal)) << c.face;
    EXPECT_GT((f->GetPoint() - centre) * c.normal, 0.0) << c.face << " points away from the centre";
    EXPECT_EQ(labelsOf(f->GetAdjacentFaces()), c.adjacent) << c.face;
  }
  QAREdge* topFront = edge(box, "Top/Front");
  ASSERT_TRUE(topFront);
  EXPECT_TRUE(near(topFront->GetPoint() - QARMathPoint(), {50, 0, 20}));
  EXPECT_EQ(box->FindCell("Top/Front/Left")->GetDimension(), 0);
  EXPECT_EQ(box->FindCell("NoSuchCell"), nullptr);

  QARMathPoint low, high;
  box->GetBoundingBox(low, high);
  EXPECT_EQ(low, QARMathPoint(0, 0, 0));
  EXPECT_EQ(high, QARMathPoint(100, 50, 20));
}

TEST_F(BRepTest, TheSecondBodysCylinderHasARadialLateralFaceBetweenTwoCircles) {
  const QARTestSecondBody second = QARAddSecondBody(box_.part);
  QARFace* lateral = face(second.cylinder, "Lateral");
  ASSERT_TRUE(lateral);
  EXPECT_TRUE(dynamic_cast<QARCylinder*>(lateral->GetSurface()));
  EXPECT_TRUE(near(lateral->GetNormal({160, 25, 12}), {1, 0, 0}));
  EXPECT_TRUE(near(lateral->GetNormal({150, 15, 3}), {0, -1, 0}));
  EXPECT_EQ(labelsOf(lateral->GetAdjacentFaces()), (std::vector<std::string>{"Bottom", "Top"}));
  EXPECT_TRUE(near(face(second.cylinder, "Top")->GetPoint() - QARMathPoint(), {150, 25, 30}));
  QAREdge* circle = edge(second.cylinder, "TopCircle");
  ASSERT_TRUE(circle);
  EXPECT_EQ(circle->GetStartVertex(), nullptr) << "a closed edge";
  EXPECT_NEAR(circle->GetPoint().DistanceTo({150, 25, 30}), 10.0, 1e-9);
  EXPECT_FALSE(circle->IsSmooth());
}

TEST_F(BRepTest, PropagationCrossesOnlySmoothEdges) {
  // Two coplanar faces side by side share a smooth edge; a third stands at right angles.
  QARBody_var body = QARBody_var::Adopt(new QARBody);
  QARVertex* a = body->AddVertex({0, 0, 0}, "a");
  QARVertex* b = body->AddVertex({1, 0, 0}, "b");
  QARVertex* c = body->AddVertex({2, 0, 0}, "c");
  QARVertex* d = body->AddVertex({0, 1, 0}, "d");
  QARVertex* e = body->AddVertex({1, 1, 0}, "e");
  QARVertex* up = body->AddVertex({1, 0, 1}, "up");
  QAREdge* shared = body->AddLine(b, e, "shared");
  QAREdge* sharp = body->AddLine(a, b, "sharp");
  const QARMathPlane xy;
  QARFace* left = body->AddFace(new QARPlane(xy), {body->AddLine(a, d, "ad"), sharp, shared}, "left");
  QARFace* right = body->AddFace(new QARPlane(xy), {shared, body->AddLine(b, c, "bc")}, "right");
  QARFace* wall = body->AddFace(new QARPlane(QARMathPlane({0, 0, 0}, {1, 0, 0}, {0, 0, 1})),
                                {sharp, body->AddLine(b, up, "bup")}, "wall");
  EXPECT_TRUE(shared->IsSmooth());
  EXPECT_FALSE(sharp->IsSmooth());

  QARListPtrQARFace seeds, faces;
  seeds.Append(left);
  body->GetPropagation(seeds, faces);
  ASSERT_EQ(faces.Size(), 2);
  EXPECT_EQ(faces[1], left);
  EXPECT_EQ(faces[2], right);
  seeds.RemoveAll();
  seeds.Append(wall);
  body->GetPropagation(seeds, faces);
  EXPECT_EQ(faces.Size(), 1);
  EXPECT_EQ(body->AddLine(a, box_.box->GetVertices()[0].get(), "foreign"), nullptr) << "a vertex of another body";
}

TEST_F(BRepTest, TheSketchHoldsAClosedProfileOnItsPlane) {
  const QARMathPlane front({0, 0, 0}, {1, 0, 0}, {0, 0, 1});
  QARSpecObject* sketch = QARAddSketch(box_.body, "Sketch.2", front, 30, 10);
  auto* wire = dynamic_cast<QARBody*>(sketch->GetObject("Body"));
  ASSERT_TRUE(wire);
  EXPECT_TRUE(wire->IsAClosedWire());
  EXPECT_FALSE(box_.box->IsAClosedWire()) << "a solid is no wire";
  EXPECT_EQ(wire->GetEdges().size(), 4u);
  EXPECT_EQ(wire->FindCell("Point.3")->GetPoint(), QARMathPoint(30, 0, 10));
  QARMathPlane plane;
  ASSERT_EQ(QARISketch_var(sketch)->GetPlane(plane), S_OK);
  EXPECT_TRUE(near(plane.GetNormal(), {0, -1, 0}));
}

TEST_F(BRepTest, PickPathsLeadFromThePartToTheFeatureAndTheAccessToItsCell) {
  QARPathElement* path = QARPickPathOfCell(box_.pad, "Top/Front");
  ASSERT_TRUE(path);
  ASSERT_EQ(path->GetSize(), 4);
  EXPECT_EQ((*path)[0], static_cast<QARBaseUnknown*>(box_.part));
  EXPECT_EQ((*path)[2], static_cast<QARBaseUnknown*>(box_.pad));
  QARBaseUnknown* edgeAccess = path->SearchObject("QARIREdge");
  ASSERT_TRUE(edgeAccess);
  EXPECT_EQ(static_cast<QARIREdge*>(edgeAccess)->GetFeature().get(), QARISpecObject_var(box_.pad).get());
  edgeAccess->Release();
  EXPECT_EQ(path->SearchObject("QARIRSur"), nullptr);
  path->Release();
  EXPECT_EQ(QARPickPathOfCell(box_.pad, "NoSuchCell"), nullptr);
}

// One pick of a chain of edges: its access stands for the edge the pointer met and featurizes into
// one edge feature of every cell of the chain, on which the modeler places a point only when the
// chain has other than a single end.
TEST_F(BRepTest, AChainPickedAtOnceFeaturizesIntoOneEdgeOfItsCellsThatTakesAPointUnlessItHasASingleEnd) {
  const struct {
    std::vector<std::string> labels;
    bool point;
  } cases[] = {{{"Top/Front", "Top/Right"}, true},
               {{"Top/Front", "Top/Right", "Top/Back", "Top/Left"}, true},
               {{"Top/Front", "Top/Right", "Top/Back", "Top/Left", "Front/Left"}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.labels.size());
    auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfEdgeChain(box_.pad, c.labels));
    ASSERT_TRUE(path);
    QARIBRepAccess_var access(path->GetLeafElement());
    ASSERT_TRUE(access && QARIREdge_var(access));
    EXPECT_EQ(access->GetCell()->GetLabel(), c.labels[0]);
    const QARISpecObject_var chain = QARIFeaturize_var(access)->Featurize(MfTemporaryBody);
    QARListValQARBaseUnknown_var cells;
    QARIMfBRep_var(chain.get())->GetBRepElements(cells);
    EXPECT_EQ(cells.Size(), static_cast<int>(c.labels.size()));
    EXPECT_EQ(QARMfPointOnEdgeServices::CreatePointOnEdge(QARISpecObject_var(box_.pad), chain, 1.0) != nullptr,
              c.point);
  }
  EXPECT_FALSE(QARPickPathOfEdgeChain(box_.pad, {"Top/Front", "Top"})) << "a face is no edge of a chain";
}

TEST_F(BRepTest, APickedCellDecodesToItsFeatureAndFeaturizesIntoAReferenceThatStaysAvailable) {
  QARIBRepAccess_var top = QARBRepDecode(box_.part, box_.box->FindCell("Top"), box_.box);
  ASSERT_TRUE(top);
  EXPECT_EQ(QARSpecObject::From(top->GetSpecObject().get()), box_.pad);
  EXPECT_TRUE(QARIRSur_var(top));
  EXPECT_FALSE(QARIREdge_var(top)) << "a face is no edge";
  QARIBRepAccess_var topFront = QARBRepDecode(box_.part, box_.box->FindCell("Top/Front"));
  ASSERT_TRUE(topFront);
  EXPECT_TRUE(QARIREdge_var(topFront));
  EXPECT_FALSE(QARIRSur_var(topFront));
  EXPECT_EQ(QARIRSur_var(top)->IsSameAs(QARIRSur_var(QARBRepDecode(box_.part, box_.box->FindCell("Top")))), 1);

  QARListPtrQARFace faces;
  ASSERT_EQ(QARIRSur_var(top)->GetFaces(faces), S_OK);
  ASSERT_EQ(faces.Size(), 1);
  EXPECT_EQ(faces[1]->GetLabel(), "Top");
  faces[1]->Release();

  QARISpecObject_var reference = QARIFeaturize_var(top)->Featurize(MfMonoFond);
  ASSERT_TRUE(reference);
  EXPECT_EQ(reference->GetType(), QARString("MfRSur"));
  EXPECT_EQ(reference->GetName().str(), "Pad.1:Top");
  QARIMfBRep_var brep(reference);
  ASSERT_TRUE(brep);
  EXPECT_EQ(brep->IsAvailable(), S_OK);
  QARListPtrQARIRSur surfaces;
  ASSERT_EQ(brep->GetBRepSurfaces(surfaces), S_OK);
  ASSERT_EQ(surfaces.Size(), 1);
  EXPECT_EQ(surfaces[1]->IsSameAs(QARIRSur_var(top)), 1);
  surfaces[1]->Release();
  EXPECT_EQ(QARSpecObject::From(reference->GetFeatContainer().get()), box_.part);

  // Relative to a later feature that builds on the pad, the face stays available; once the pad
  // produces another body, it does not.
  QARSpecObject* fillet = QARAddTestFeature(box_.body, "ShapeFeature", "EdgeFillet.1");
  fillet->SetAttribute("ResultIN", QARBaseUnknown_var(box_.pad));
  QARISpecObject_var relative = QARIFeaturize_var(top)->FeaturizeR(QARISpecObject_var(fillet), MfPermanentBody);
  EXPECT_EQ(QARIMfBRep_var(relative)->IsAvailable(), S_OK);
  box_.pad->SetAttribute("Body", QARBaseUnknown_var::Adopt(new QARBody));
  EXPECT_EQ(QARIMfBRep_var(relative)->IsAvailable(), E_FAIL);
  EXPECT_EQ(brep->IsAvailable(), E_FAIL);
}

}  // namespace
