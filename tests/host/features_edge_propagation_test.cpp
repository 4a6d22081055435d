// The edge propagation of fillets and chamfers: the edges the objects designate, a face giving
// its edges, and with tangency or intersection the edges that continue them smoothly; the edges
// to keep left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "qar/brep.h"
#include "qar/features/fillet.h"
#include "qar/path.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

using Labels = std::vector<std::string>;

class EdgePropagationTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    scene = std::make_unique<QARSceneBuilder>();
    box = QARSceneBuilder::AddSeamedBox("Box.1", scene->MainBody(), 100, 50, 20);
  }
  void TearDown() override {
    scene.reset();
    QARSessionTest::TearDown();
  }
  // The feature a pick of the box's cell makes.
  QARISpecObject_var Element(const char* label) const {
    QARHandle<QARPathElement> path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(box, label));
    QARBaseUnknown* cell = path ? path->FindElement(QARIBRepAccess::ClassId()) : nullptr;
    QARIFeaturize_var featurize(cell);
    return featurize ? featurize->Featurize() : QARISpecObject_var();
  }
  static Labels LabelsOf(const QARListPtrQARCell& cells) {
    Labels labels;
    for (int i = 1; i <= cells.Size(); ++i) labels.push_back(cells[i]->GetLabel());
    return labels;
  }

  std::unique_ptr<QARSceneBuilder> scene;
  QARSpecObject* box = nullptr;
};

TEST_F(EdgePropagationTest, TangencyAndIntersectionReachTheEdgesThatContinueTheObjects) {
  struct Case {
    std::vector<const char*> objects;
    int type;
    std::vector<const char*> keep;
    Labels answer;
    Labels filled;
  };
  const Case cases[] = {
      {{"Top/Front/Left"}, QARPrtEdgePropagationTangency, {}, {"Top/Front/Left"}, {"Top/Front/Right"}},
      {{"Top/Front/Left"}, QARPrtEdgePropagationIntersection, {}, {"Top/Front/Left"}, {"Top/Front/Right"}},
      {{"Top/Front/Left"}, QARPrtEdgePropagationMinimal, {}, {"Top/Front/Left"}, {}},
      // An edge at right angles continues nothing.
      {{"Front/Left"}, QARPrtEdgePropagationTangency, {}, {"Front/Left"}, {}},
      // An edge to keep stops the propagation and is never an answer.
      {{"Top/Front/Left", "Front/Left"},
       QARPrtEdgePropagationTangency,
       {"Top/Front/Right", "Front/Left"},
       {"Top/Front/Left"},
       {}},
      // A face gives its edges, each once.
      {{"Right", "Top/Right"},
       QARPrtEdgePropagationMinimal,
       {},
       {"Top/Right", "Bottom/Right", "Front/Right", "Back/Right"},
       {}},
  };
  for (const Case& c : cases) {
    QARListValQARISpecObject_var objects;
    for (const char* label : c.objects) objects.Append(Element(label));
    QARListValQARISpecObject_var keep;
    for (const char* label : c.keep) keep.Append(Element(label));
    QARListPtrQARCell filled;
    const QARListPtrQARCell answer = PropagateSpecs(objects, c.type, nullptr, filled, QARISpecObject_var(), keep);
    Labels answered = LabelsOf(answer);
    std::sort(answered.begin(), answered.end());
    Labels expected = c.answer;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(answered, expected) << c.objects.front() << " " << c.type;
    EXPECT_EQ(LabelsOf(filled), c.filled) << c.objects.front() << " " << c.type;
  }
}

}  // namespace
