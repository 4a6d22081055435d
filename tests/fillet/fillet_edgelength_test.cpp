// The length of the edges that fillets and chamfers hold, as their corner setbacks measure them.
#include <cmath>

#include "FilletHandleFixture.h"
#include "fillet/services/FilletEdgeLength.h"
#include "qar/brep.h"
#include "qar/path.h"
#include "testkit/QARTestParts.h"

namespace {

class FilletEdgeLengthTest : public FilletHandleTest {};

TEST_F(FilletEdgeLengthTest, AFeaturizedEdgeMeasuresItsCells) {
  struct Case {
    const char* cell;
    double length;
  };
  // The box is 100 long, 50 wide and 20 high; a face or a vertex is no edge.
  const Case cases[] = {
      {"Top/Front", 100.0}, {"Top/Left", 50.0}, {"Front/Left", 20.0}, {"Top", 0.0}, {"Top/Front/Left", 0.0}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(GetEdgeLength(Featurized(c.cell)), c.length) << c.cell;
}

TEST_F(FilletEdgeLengthTest, ACircleMeasuresItsCircumference) {
  const QARTestSecondBody second = QARAddSecondBody(box.part);
  QARPathElement* cell = QARPickPathOfCell(second.pad, "TopCircle");
  const QARISpecObject_var circle = QARIFeaturize_var(cell->GetLeafElement())->Featurize();
  cell->Release();
  EXPECT_NEAR(GetEdgeLength(circle), 2.0 * M_PI * 10.0, 1e-9);
}

TEST_F(FilletEdgeLengthTest, WhatIsNoFeaturizedEdgeMeasuresNothing) {
  EXPECT_EQ(GetEdgeLength(nullptr), 0.0);
  EXPECT_EQ(GetEdgeLength(QARISpecObject_var(box.pad)), 0.0);
}

}  // namespace
