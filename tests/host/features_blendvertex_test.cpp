// Blends seen as corners: their place and the distance parameters of their setbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qar/features/facades.h"
#include "qar/features/fillet.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

// Builds a chamfer holding a blend with three setbacks, writes the raw attributes by hand and
// reads them back through the corner view. The test therefore pins the attribute names X, Y, Z,
// SetBacks and Distance as well as the answers.
class BlendVertexTest : public QARSessionTest {};

TEST_F(BlendVertexTest, ABlendGivesItsPlaceAndTheDistancesOfItsSetbacksInOrder) {
  const QARTestBoxPart box = QARBuildBoxPart();
  QARSpecObject* chamfer = QARAddTestFeature(box.body, "Chamfer", "Chamfer.1");
  QARSpecObject* blend = QARAddTestFeature(chamfer, "Blend", "Blend.1");
  blend->SetAttribute("X", 100.0);
  blend->SetAttribute("Y", 50.0);
  blend->SetAttribute("Z", 20.0);
  QARListValQARBaseUnknown_var setbacks;
  for (const char* name : {"SetBack.1", "SetBack.2", "SetBack.3"}) {
    QARSpecObject* setback = QARAddTestFeature(blend, "SetBack", name);
    // The second setback has no distance.
    if (std::string(name) != "SetBack.2")
      setback->SetAttribute("Distance", QARBaseUnknown_var::Adopt(QARCreateParameter(name, QARParmLength, 1.0)));
    setbacks.Append(QARBaseUnknown_var(setback));
  }
  qar_facade::List::Set(*blend, "SetBacks", setbacks);

  const QARIPrtBlendVertex_var corner(blend);
  ASSERT_TRUE(corner);
  double x = 0, y = 0, z = 0;
  EXPECT_EQ(corner->GetPoint(x, y, z), S_OK);
  EXPECT_EQ(std::vector<double>({x, y, z}), std::vector<double>({100.0, 50.0, 20.0}));
  // A setback without a Distance is skipped, not answered with a null entry: three setbacks give
  // two parameters. The list counts from 1, so distances[2] belongs to SetBack.3.
  const QARListValQARIQvoParm_var distances = corner->GetSetBackParameters();
  ASSERT_EQ(distances.Size(), 2);
  EXPECT_EQ(distances[1]->GetName().str(), "SetBack.1");
  EXPECT_EQ(distances[2]->GetName().str(), "SetBack.3");
  // Holding a blend is not enough: the view is refused to the chamfer above it.
  EXPECT_FALSE(QARIPrtBlendVertex_var(chamfer));
}

}  // namespace
