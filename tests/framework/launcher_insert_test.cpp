// Placing a newly created feature in its set with the creation launcher's InsertMode: the explicit
// insertion right after the feature's input, the sets that only validate the insertion, and the
// shape feature refused while hybrid bodies are unavailable.
#include <gtest/gtest.h>

#include "framework/commands/QARPrtCreateCom.h"
#include "qar/features/insertion.h"
#include "qar/features/shape.h"
#include "testkit/DefinitionCommandFixture.h"

namespace spinetest {
namespace {

class InsertModeTest : public DefinitionCommandTest {
 protected:
  // A set of type setType in the part holding "Surf.1" and "Surf.2", and "New.1" created under the
  // part with Surf.1 (or the set itself) as its input.
  void Build(const char* setType, bool inputIsSet, bool withAttribute) {
    set = QARAddTestFeature(box.part, setType, "Set.1");
    QARSpecObject* first = QARAddTestFeature(set, kTestFeatureType, "Surf.1");
    QARAddTestFeature(set, kTestFeatureType, "Surf.2");
    created = QARAddTestFeature(box.part, kTestFeatureType, "New.1");
    created->SetAttribute("Behavior", QARMfBehaviorSurface);
    created->SetAttribute("ResultIN", QARBaseUnknown_var(inputIsSet ? set : first));
    if (withAttribute) created->SetAttribute("InsertMode", 1);
  }
  HRESULT Insert() {
    auto launcher = QARHandle<QARPrtCreateCom>::Adopt(new QARPrtCreateCom(QARCommandModeExclusive));
    QARISpecObject_var feature(created);
    return launcher->InsertMode(feature);
  }
  std::vector<std::string> SetChildren() const {
    std::vector<std::string> names;
    for (const auto& child : set->GetChildren()) names.push_back(child->GetName().ConvertToChar());
    return names;
  }
  std::vector<std::string> Validations() const {
    std::vector<std::string> lines;
    for (const QARShapeBodyInsertionRecord& r : QARGetShapeBodyInsertionRecords())
      lines.push_back(r.feature + " after " + r.input);
    return lines;
  }
  QARSpecObject* set = nullptr;
  QARSpecObject* created = nullptr;
};

struct InsertCase {
  const char* name;
  const char* setType;
  bool inputIsSet, withAttribute;
  std::vector<std::string> children;
  std::vector<std::string> validations;
  bool attributeLeft;
  int toolKind = -1;  // set on the set when not -1
};

TEST_F(InsertModeTest, TheFeatureGoesRightAfterItsInputOnlyInAnUnorderedSetThatAsksForIt) {
  const std::vector<InsertCase> cases = {
      {"explicit insertion after the input",
       "GeometricalSet",
       false,
       true,
       {"Surf.1", "New.1", "Surf.2"},
       {"New.1 after Surf.1"},
       false},
      {"the input is the set: first in it",
       "GeometricalSet",
       true,
       true,
       {"New.1", "Surf.1", "Surf.2"},
       {"New.1 after Set.1"},
       false},
      {"without the attribute nothing moves", "GeometricalSet", false, false, {"Surf.1", "Surf.2"}, {}, false},
      {"an ordered set only validates",
       "OrderedGeometricalSet",
       false,
       true,
       {"Surf.1", "Surf.2"},
       {"New.1 after Surf.1"},
       false},
      {"a hybrid body only validates", "HybridBody", false, true, {"Surf.1", "Surf.2"}, {"New.1 after Surf.1"}, false},
      {"a hybrid body of another kind only validates",
       "HybridBody",
       false,
       true,
       {"Surf.1", "Surf.2"},
       {"New.1 after Surf.1"},
       false,
       0},
      {"a body is no shape-design set: validated, the attribute is not looked at",
       "Body",
       false,
       true,
       {"Surf.1", "Surf.2"},
       {"New.1 after Surf.1"},
       true},
  };
  for (const InsertCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Build(c.setType, c.inputIsSet, c.withAttribute);
    if (c.toolKind != -1) set->SetAttribute("ToolKind", c.toolKind);

    EXPECT_EQ(Insert(), S_OK);

    EXPECT_EQ(SetChildren(), c.children);
    EXPECT_EQ(Validations(), c.validations);
    EXPECT_EQ(created->HasAttribute("InsertMode"), c.attributeLeft ? 1 : 0);
    TearDown();
  }
}

TEST_F(InsertModeTest, AMovedFeatureItsFormerFatherAndThenItsSetAreRefreshedNow) {
  Build("GeometricalSet", false, true);
  const size_t before = QARGetDispatchedModelEvents().size();

  Insert();

  std::vector<std::string> modifiedNow;
  const auto& events = QARGetDispatchedModelEvents();
  for (size_t i = before; i < events.size(); ++i)
    if (events[i].event == "QARMuiModifyNow") modifiedNow.push_back(events[i].object + ":" + events[i].about);
  EXPECT_EQ(modifiedNow, (std::vector<std::string>{"Part1:Part1", "Set.1:Set.1"}));
}

TEST_F(InsertModeTest, WithoutHybridBodiesAShapeFeatureIsRefusedUntouched) {
  Build("GeometricalSet", false, true);
  QARUILevelManager::SetHybridBodyLevel(0);

  EXPECT_EQ(Insert(), E_FAIL);

  EXPECT_EQ(created->HasAttribute("InsertMode"), 1);
  EXPECT_EQ(SetChildren(), (std::vector<std::string>{"Surf.1", "Surf.2"}));
  EXPECT_TRUE(Validations().empty());
}

TEST_F(InsertModeTest, WithoutHybridBodiesASolidInABodyIsNeitherRefusedNorValidated) {
  Build("Body", false, true);
  created->SetAttribute("Behavior", QARMfBehaviorSolid);
  QARUILevelManager::SetHybridBodyLevel(0);

  EXPECT_EQ(Insert(), S_OK);

  EXPECT_TRUE(Validations().empty());
}

}  // namespace
}  // namespace spinetest
