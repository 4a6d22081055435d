// The feature library's duplicate of a fillet's object after its support was rebuilt: it
// designates the cell of the same label in the new result; the duplicate of an intersection edge
// is an intersection edge of the same kind, whatever the mode adds, its flag left to the caller.
#include <gtest/gtest.h>

#include <string>

#include "qar/brep.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/path.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

class DuplicateFilletElementTest : public QARSessionTest {
 protected:
  // A new session for each case.
  void Renew() {
    TearDown();
    SetUp();
  }
};

// What the duplicate is: its late type, whether it designates a cell of its support's result, and
// as an intersection edge its kind and flag.
std::string Described(const QARISpecObject_var& duplicate) {
  QARSpecObject* spec = QARSpecObject::From(duplicate.get());
  if (!spec) return "none";
  std::string text = spec->IsA();
  text += QARIMfBRep_var(duplicate.get())->IsAvailable() == S_OK ? ", available" : ", lost";
  if (const QARIMfIntersectionEdge_var intersection{duplicate.get()})
    text += ", kind " + std::to_string(intersection->GetIntersectionKind()) + " flag " +
            std::to_string(intersection->GetIntersectionFlag());
  return text;
}

TEST_F(DuplicateFilletElementTest, TheDuplicateOfAnIntersectionEdgeIsAnIntersectionEdgeOfTheSameKind) {
  struct Case {
    const char* name;
    unsigned featurized;  // how the lost object was featurized
    int kind;             // its intersection kind, set when it is an intersection edge
    unsigned mode;        // the duplicate's featurization mode
    const char* expected;
  };
  const Case cases[] = {
      {"edge", MfTemporaryBody, 0, MfNoDuplicateFeature, "MfREdge, available"},
      {"edge, C1", MfTemporaryBody, 0, MfFeaturizeC1Intersection, "MfIntersectionEdge, available, kind 1 flag 0"},
      {"intersection kind 2", MfTemporaryBody | MfFeaturizeIntersection, 2, MfNoDuplicateFeature,
       "MfIntersectionEdge, available, kind 2 flag 0"},
      {"intersection kind 3, C1", MfTemporaryBody | MfFeaturizeIntersection, 3, MfFeaturizeC1Intersection,
       "MfIntersectionEdge, available, kind 3 flag 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Renew();
    const QARTestBoxPart box = QARBuildBoxPart();
    QARSpecObject* gone = QARSceneBuilder::AddBox("Gone", box.body, 40.0, 20.0, 10.0);
    QARPathElement* path = QARPickPathOfCell(gone, "Top/Front");
    const QARISpecObject_var lost = QARIFeaturize_var(path->GetLeafElement())->Featurize(c.featurized);
    path->Release();
    if (c.kind > 0) {
      QARIMfIntersectionEdge_var(lost.get())->SetIntersectionKind(c.kind);
      QARIMfIntersectionEdge_var(lost.get())->SetIntersectionFlag(1);
    }
    auto* body = dynamic_cast<QARBody*>(gone->GetObject("Body"));
    gone->SetAttribute("Body", QARBaseUnknown_var::Adopt(body->Copy()));
    ASSERT_NE(QARIMfBRep_var(lost.get())->IsAvailable(), S_OK);
    EXPECT_EQ(Described(QARDuplicateFilletElement(lost, c.mode)), c.expected);
  }
}

}  // namespace
