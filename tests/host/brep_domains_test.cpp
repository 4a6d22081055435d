// Domains of a body and its copies: the pieces a body falls into with their dimensions, a copy of
// the whole body or of one piece, and a feature's result read and given as a geometrical element.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qar/brep.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

using Dimensions = std::vector<int>;

Dimensions DimensionsOf(const QARBody& body) {
  Dimensions dimensions;
  for (const auto& domain : body.GetDomains()) dimensions.push_back(domain->GetDimension());
  return dimensions;
}

// A square of four edges on the XY plane, holding the faces asked for.
QARBody* Square(int faces) {
  auto* body = new QARBody;
  QARVertex* a = body->AddVertex({0, 0, 0}, "A");
  QARVertex* b = body->AddVertex({10, 0, 0}, "B");
  QARVertex* c = body->AddVertex({10, 10, 0}, "C");
  QARVertex* d = body->AddVertex({0, 10, 0}, "D");
  std::vector<QAREdge*> sides{body->AddLine(a, b, "AB"), body->AddLine(b, c, "BC"), body->AddLine(c, d, "CD"),
                              body->AddLine(d, a, "DA")};
  const QARMathPlane xy({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  for (int i = 0; i < faces; ++i) body->AddFace(new QARPlane(xy), sides, i == 0 ? "Front" : "Back");
  return body;
}

class BRepDomainsTest : public QARSessionTest {};

struct DomainCase {
  const char* label;
  QARBody* (*make)();
  Dimensions expected;
};

class BRepDomainsCaseTest : public BRepDomainsTest, public ::testing::WithParamInterface<DomainCase> {};

TEST_P(BRepDomainsCaseTest, ABodyFallsIntoPiecesOfTheirDimension) {
  auto body = QARBody_var::Adopt(GetParam().make());
  EXPECT_EQ(DimensionsOf(*body), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BRepDomainsCaseTest,
    ::testing::Values(DomainCase{"Empty", [] { return new QARBody; }, {}},
                      DomainCase{"LoneVertex",
                                 [] {
                                   auto* body = new QARBody;
                                   body->AddVertex({0, 0, 0}, "P");
                                   return body;
                                 },
                                 {0}},
                      DomainCase{"Wire", [] { return Square(0); }, {1}},
                      DomainCase{"OpenFace", [] { return Square(1); }, {2}},
                      // Two faces on the same four edges close a (flat) volume.
                      DomainCase{"ClosedFaces", [] { return Square(2); }, {3}},
                      DomainCase{"FaceWithoutEdges",
                                 [] {
                                   auto* body = new QARBody;
                                   body->AddFace(new QARPlane(QARMathPlane({0, 0, 0}, {1, 0, 0}, {0, 1, 0})), {}, "F");
                                   return body;
                                 },
                                 {2}},
                      DomainCase{"Box", [] { return QARSceneBuilder::BoxBody(10, 20, 30); }, {3}},
                      DomainCase{"Cylinder",
                                 [] {
                                   return QARSceneBuilder::CylinderBody({0, 0, 0}, 5, 10);
                                 },
                                 {3}},
                      // Faces first, then wires, then lone vertices, whatever order they were built in.
                      DomainCase{
                          "Pieces",
                          [] {
                            QARBody* body = Square(1);
                            body->AddVertex({50, 0, 0}, "Apart");
                            body->AddLine(body->AddVertex({0, 50, 0}, "E"), body->AddVertex({0, 60, 0}, "F"), "EF");
                            return body;
                          },
                          {2, 1, 0}}),
    [](const ::testing::TestParamInfo<DomainCase>& info) { return std::string(info.param.label); });

TEST_F(BRepDomainsTest, ACopyHasItsOwnCellsOnTheSameGeometry) {
  auto box = QARBody_var::Adopt(QARSceneBuilder::BoxBody(10, 20, 30));
  const QARBody_var copy = QARMfTopoServices::CopyBody(box.get());
  ASSERT_TRUE(copy);
  ASSERT_NE(copy.get(), box.get());
  EXPECT_EQ(copy->GetFaces().size(), box->GetFaces().size());
  EXPECT_EQ(copy->GetEdges().size(), box->GetEdges().size());
  EXPECT_EQ(copy->GetVertices().size(), box->GetVertices().size());
  EXPECT_EQ(DimensionsOf(*copy), Dimensions{3});
  for (const auto& face : box->GetFaces()) {
    auto* copied = dynamic_cast<QARFace*>(copy->FindCell(face->GetLabel().c_str()));
    ASSERT_NE(copied, nullptr) << face->GetLabel();
    EXPECT_TRUE(copy->Contains(copied));
    EXPECT_EQ(copied->GetSurface(), face->GetSurface());
    EXPECT_EQ(copied->GetEdges().size(), face->GetEdges().size());
    for (const QAREdge* edge : copied->GetEdges()) EXPECT_TRUE(copy->Contains(edge));
    EXPECT_EQ(copied->GetAdjacentFaces().size(), face->GetAdjacentFaces().size());
  }
  EXPECT_FALSE(QARMfTopoServices::CopyBody(nullptr));
}

TEST_F(BRepDomainsTest, ACopyOfOnePieceHoldsThatPieceAlone) {
  auto body = QARBody_var::Adopt(Square(1));
  body->AddLine(body->AddVertex({0, 50, 0}, "E"), body->AddVertex({0, 60, 0}, "F"), "EF");
  const auto domains = body->GetDomains();
  ASSERT_EQ(domains.size(), 2u);

  auto wire = QARBody_var::Adopt(body->Copy(domains[1].get()));
  EXPECT_EQ(wire->GetEdges().size(), 1u);
  EXPECT_EQ(wire->GetVertices().size(), 2u);
  EXPECT_TRUE(wire->GetFaces().empty());
  const auto* ef = dynamic_cast<QAREdge*>(wire->FindCell("EF"));
  ASSERT_NE(ef, nullptr);
  EXPECT_EQ(ef->GetStartVertex(), wire->FindCell("E"));
  EXPECT_EQ(DimensionsOf(*wire), Dimensions{1});
}

// A copy outlives the body it was made from.
TEST_F(BRepDomainsTest, ACopyOutlivesItsOriginal) {
  QARBody* original = Square(1);
  auto copy = QARBody_var::Adopt(original->Copy());
  original->Release();
  const auto* face = dynamic_cast<QARFace*>(copy->FindCell("Front"));
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->GetEdges().size(), 4u);
  EXPECT_NEAR(face->GetPoint().GetX(), 5.0, 1e-9);
}

TEST_F(BRepDomainsTest, AFeatureGivesAndTakesItsResultAsAGeometricalElement) {
  const QARTestBoxPart part = QARBuildBoxPart();
  QARIGeometricalElement_var element(part.pad);
  ASSERT_TRUE(element);
  EXPECT_EQ(element->GetBodyResult().get(), part.box);

  QARListValQARBaseUnknown_var none, two;
  auto square = QARBody_var::Adopt(Square(1));
  two.Append(QARBaseUnknown_var(square.get()));
  two.Append(QARBaseUnknown_var(square.get()));
  EXPECT_EQ(element->SetResult(none), E_INVALIDARG);
  EXPECT_EQ(element->SetResult(two), E_INVALIDARG);
  EXPECT_EQ(element->GetBodyResult().get(), part.box);

  EXPECT_EQ(element->ResetResult(), S_OK);
  EXPECT_FALSE(element->GetBodyResult());
  QARListValQARBaseUnknown_var one;
  one.Append(QARBaseUnknown_var(square.get()));
  EXPECT_EQ(element->SetResult(one), S_OK);
  EXPECT_EQ(element->GetBodyResult().get(), square.get());
  EXPECT_TRUE(part.pad->IsSelfUpToDate());
}

}  // namespace
