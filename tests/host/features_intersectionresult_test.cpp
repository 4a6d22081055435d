// Whether two intersection edges give the same result: the fillet commands drop the later of two
// that do, so the answer must follow the edge cells designated, not the features' identity.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/fillet.h"
#include "qar/path.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

class IntersectionResultTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
  }
  // The box edge named, featurized as an intersection edge or as a plain edge.
  QARISpecObject_var Edge(const char* label, bool intersection = true) const {
    QARPathElement* path = QARPickPathOfCell(box.pad, label);
    const unsigned mode = intersection ? MfFeaturizeIntersection | MfTemporaryBody : MfTemporaryBody;
    QARISpecObject_var made = QARIFeaturize_var(path->GetLeafElement())->Featurize(mode);
    path->Release();
    return made;
  }

  QARTestBoxPart box{};
};

TEST_F(IntersectionResultTest, TwoIntersectionEdgesGiveTheSameResultWhenTheyDesignateTheSameCells) {
  struct Case {
    const char* first;
    const char* second;
    HRESULT answer;
  };
  const Case cases[] = {
      {"Top/Front", "Top/Front", S_OK},
      {"Top/Front", "Top/Left", S_FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " " + c.second);
    const QARISpecObject_var first = Edge(c.first);
    const QARISpecObject_var second = Edge(c.second);
    ASSERT_NE(first.get(), second.get());
    EXPECT_EQ(IsIntersectionSameResult(first, second), c.answer);
    EXPECT_EQ(IsIntersectionSameResult(second, first), c.answer);
  }
}

TEST_F(IntersectionResultTest, AnEdgeThatIsNoIntersectionEdgeRaisesTheLostEdgeError) {
  const QARISpecObject_var intersection = Edge("Top/Front");
  const QARISpecObject_var plain = Edge("Top/Front", false);
  for (const auto& [first, second] : {std::pair{intersection, plain}, std::pair{plain, intersection}}) {
    bool raised = false;
    try {
      IsIntersectionSameResult(first, second);
    } catch (QARError* error) {
      raised = true;
      EXPECT_EQ(error->GetKey(), QARString("IntersectionEdgeLost"));
      error->Flush();
    }
    EXPECT_TRUE(raised);
  }
}

}  // namespace
