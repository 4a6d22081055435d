// The agent through which the edge fillet commands take whole features: a pick on a face or an
// edge becomes the path of its feature, which is taken when functional, or when the rules-based
// switch allows it and the command's fillet does not propagate over features.
#include <string>

#include "FilletHandleFixture.h"
#include "fillet/base/QARSpecialFeatureAgent.h"
#include "qar/features/draftfillet.h"
#include "qar/path.h"
#include "qar/settings.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARTestParts.h"

namespace {

class FilletSpecialAgentTest : public FilletHandleTest {
 protected:
  // What the agent takes from the pick: the name of the leaf of its value, "refused" or, for a
  // path that is not on a cell, "unchanged" when the agent holds the picked path itself.
  std::string Takes(QARPathElement* picked) {
    auto* agent = new QARSpecialFeatureAgent("_FeatureSelectionAgent", owner);
    std::string taken = "refused";
    if (agent->TakePick(picked)) {
      QARPathElement* value = agent->GetValue();
      taken = value == picked ? "unchanged" : QARSpecObject::From(value->GetLeafElement())->GetName().str();
    }
    agent->Release();
    picked->Release();
    return taken;
  }
  // A functional feature whose result is a box of its own.
  QARSpecObject* FunctionalFeature() {
    QARSpecObject* functional = QARAddTestFeature(box.body, "FunctionalEdgeFillet", "FunctionalFillet.1");
    functional->SetAttribute("Body", QARBaseUnknown_var::Adopt(QARSceneBuilder::BoxBody(10.0, 10.0, 10.0)));
    return functional;
  }
};

TEST_F(FilletSpecialAgentTest, APickOnACellGivesItsFeatureWhenTheFeatureMayBeTaken) {
  struct Case {
    const char* what;
    bool functional;
    int rulesBased;
    int propagation;  // of the command's edge fillet; -1: the command has no feature
    const char* takes;
  };
  const Case cases[] = {
      {"a functional feature, whatever the propagation", true, 0, 5, "FunctionalFillet.1"},
      {"a feature without the rules-based switch", false, 0, 0, "refused"},
      {"a feature with the switch", false, 1, 0, "Pad.1"},
      {"a feature with the switch, fillet over features (5)", false, 1, 5, "refused"},
      {"a feature with the switch, fillet over features (6)", false, 1, 6, "refused"},
      {"a feature with the switch, fillet by intersection (8)", false, 1, 8, "Pad.1"},
      {"a feature with the switch, a command without feature", false, 1, -1, "Pad.1"},
  };
  QARSpecObject* functional = FunctionalFeature();
  for (const Case& c : cases) {
    prt_rules_based = c.rulesBased;
    owner->feature = nullptr;
    if (c.propagation >= 0) {
      owner->feature = EdgeFillet({"Top/Front"}, 2.0);
      QARIEdgeFillet_var(owner->feature)->SetPropagation(c.propagation);
    }
    EXPECT_EQ(Takes(QARPickPathOfCell(c.functional ? functional : box.pad, "Top")), c.takes) << c.what;
  }
}

TEST_F(FilletSpecialAgentTest, APickOnNoCellPassesUnchanged) {
  EXPECT_EQ(Takes(QARPickPathOfFeature(box.pad)), "unchanged");
}

}  // namespace
