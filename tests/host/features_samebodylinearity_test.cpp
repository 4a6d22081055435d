// The check of an edge fillet's objects for the fillets along features: an object whose support
// lies in another body than the fillet, and one that designates anything but straight edges, are
// given back apart; an object that tells neither is let be.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qar/brep.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/part.h"
#include "qar/path.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Names = std::vector<std::string>;

class SameBodyAndLinearityTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    second = QARAddSecondBody(box.part);
    cylinder = QARSceneBuilder::AddCylinder("Cylinder", box.body, QARMathPoint(50.0, 25.0, 20.0), 5.0, 10.0);
  }
  static QARISpecObject_var Featurized(QARSpecObject* feature, const char* label) {
    QARPathElement* path = QARPickPathOfCell(feature, label);
    QARISpecObject_var made = QARIFeaturize_var(path->GetLeafElement())->Featurize(MfTemporaryBody);
    path->Release();
    return made;
  }
  static Names NamesOf(const QARListValQARISpecObject_var& objects) {
    Names names;
    for (int i = 1; i <= objects.Size(); ++i) names.push_back(QARSpecObject::From(objects[i].get())->GetName().str());
    return names;
  }

  QARTestBoxPart box{};
  QARTestSecondBody second{};
  QARSpecObject* cylinder = nullptr;
};

TEST_F(SameBodyAndLinearityTest, ObjectsOffTheFilletsBodyAndObjectsNotStraightEdgesAreGivenBackApart) {
  const QARISpecObject_var fillet = QARIPrtFilletFactory_var(box.part)->CreateConstRadEdgeFillet(0);
  ASSERT_TRUE(fillet);
  QARListValQARISpecObject_var objects;
  objects.Append(Featurized(box.pad, "Top/Front"));     // a straight edge of the body: kept
  objects.Append(Featurized(cylinder, "TopCircle"));    // a circle of the body: not straight
  objects.Append(Featurized(box.pad, "Top"));           // a face of the body: not an edge
  objects.Append(Featurized(second.pad, "TopCircle"));  // in the second body
  objects.Append(QARISpecObject_var(QARAddTestFeature(box.body, "MfIntersectionEdge", "Intersection.1")));
  QARIEdgeFillet_var(fillet.get())->SetEdges(objects);
  QARListValQARISpecObject_var offBody;
  QARListValQARISpecObject_var notLinear;
  ASSERT_EQ(CheckSameBodyAndLinearity(fillet, offBody, notLinear), S_OK);
  EXPECT_EQ(NamesOf(offBody), Names{"Pad.2:TopCircle"});
  EXPECT_EQ(NamesOf(notLinear), (Names{"Cylinder:TopCircle", "Pad.1:Top"}));
}

TEST_F(SameBodyAndLinearityTest, AnObjectThatIsNoEdgeFilletIsRefusedAndTheListsLeftAlone) {
  QARListValQARISpecObject_var offBody;
  QARListValQARISpecObject_var notLinear;
  EXPECT_EQ(CheckSameBodyAndLinearity(QARISpecObject_var(box.pad), offBody, notLinear), E_FAIL);
  EXPECT_EQ(CheckSameBodyAndLinearity(QARISpecObject_var(), offBody, notLinear), E_FAIL);
  EXPECT_EQ(offBody.Size() + notLinear.Size(), 0);
}

}  // namespace
