// The current feature while a definition command runs: chosen when the command starts by the kind
// of the feature (solid or shape), whether it works on the shape before it, and the tool it lies in
// (main body, hybrid body, ordered or unordered geometrical set); made current again by the Cancel
// button.
#include <gtest/gtest.h>

#include <functional>

#include "qar/features/shape.h"
#include "testkit/DefinitionCommandFixture.h"

namespace spinetest {
namespace {

class CurrentFeatureTest : public DefinitionCommandTest {
 public:
  // A feature of late type under father, with a 3D behaviour and the contextual flag when given.
  QARSpecObject* Add(QARSpecObject* father, const char* lateType, const char* name, int behavior = -1,
                     bool contextual = false) {
    QARSpecObject* added = QARAddTestFeature(father, lateType, name);
    if (behavior >= 0) added->SetAttribute("Behavior", behavior);
    if (contextual) added->SetAttribute("Contextual", 1);
    return added;
  }
};

struct RuleCase {
  const char* name;
  // Builds the case on the box part and answers the feature the command edits.
  std::function<QARSpecObject*(CurrentFeatureTest&, QARTestBoxPart&)> build;
  const char* current;  // the current feature while the command runs
};

TEST_F(CurrentFeatureTest, TheCommandMakesCurrentWhatTheFeatureBuildsOnAndTheCancelButtonGivesBackThePrevious) {
  const std::vector<RuleCase> cases = {
      {"a solid in the main body is current itself", [](auto&, auto& b) { return b.part->FindByName("Test.1"); },
       "Test.1"},
      {"a contextual solid works on the previous shape",
       [](auto& t, auto& b) { return t.Add(b.body, kTestFeatureType, "Ctx.1", QARMfBehaviorSolid, true); }, "Test.1"},
      {"a contextual solid without previous shape works on its input shape",
       [](auto& t, auto& b) {
         QARSpecObject* second = t.Add(b.part, "Body", "Body.2");
         QARSpecObject* ctx = t.Add(second, kTestFeatureType, "Ctx.1", QARMfBehaviorSolid, true);
         ctx->SetAttribute("ResultIN", QARBaseUnknown_var(b.pad));
         return ctx;
       },
       "Pad.1"},
      {"a contextual solid in a hybrid body: the mechanical feature before it",
       [](auto& t, auto& b) {
         QARSpecObject* hybrid = t.Add(b.part, "HybridBody", "HybridBody.1");
         t.Add(hybrid, "GSMFeature", "Surface.1");
         return t.Add(hybrid, kTestFeatureType, "Ctx.1", QARMfBehaviorSolid, true);
       },
       "Surface.1"},
      {"a surface in an unordered set is current itself",
       [](auto& t, auto& b) {
         QARSpecObject* set = t.Add(b.part, "GeometricalSet", "Set.1");
         t.Add(set, "GSMFeature", "Surface.1");
         return t.Add(set, kTestFeatureType, "Surf.1", QARMfBehaviorSurface, false);
       },
       "Surf.1"},
      {"a contextual surface in an ordered set: the feature before it",
       [](auto& t, auto& b) {
         QARSpecObject* set = t.Add(b.part, "OrderedGeometricalSet", "OSet.1");
         t.Add(set, "GSMFeature", "Surface.1");
         return t.Add(set, kTestFeatureType, "Surf.1", QARMfBehaviorSurface, true);
       },
       "Surface.1"},
      {"a surface in an ordered set that is not contextual is current itself",
       [](auto& t, auto& b) {
         QARSpecObject* set = t.Add(b.part, "OrderedGeometricalSet", "OSet.1");
         t.Add(set, "GSMFeature", "Surface.1");
         return t.Add(set, kTestFeatureType, "Surf.1", QARMfBehaviorSurface, false);
       },
       "Surf.1"},
      {"a contextual surface first in its hybrid body changes nothing",
       [](auto& t, auto& b) {
         QARSpecObject* hybrid = t.Add(b.part, "HybridBody", "HybridBody.1");
         return t.Add(hybrid, kTestFeatureType, "Surf.1", QARMfBehaviorSurface, true);
       },
       "Pad.1"},
      {"a contextual surface after no mechanical feature: the first element of its set",
       [](auto& t, auto& b) {
         QARSpecObject* set = t.Add(b.part, "OrderedGeometricalSet", "OSet.1");
         t.Add(set, "GeometricalSet", "Inner.1");
         return t.Add(set, kTestFeatureType, "Surf.1", QARMfBehaviorSurface, true);
       },
       "Inner.1"},
      {"a surface in a tool of another kind changes nothing",
       [](auto& t, auto& b) {
         QARSpecObject* set = t.Add(b.part, "GeometricalSet", "Set.1");
         set->SetAttribute("ToolKind", 2);
         t.Add(set, "GSMFeature", "Surface.1");
         return t.Add(set, kTestFeatureType, "Surf.1", QARMfBehaviorSurface, true);
       },
       "Pad.1"},
      {"a surface in a body that is no shape-design tool changes nothing",
       [](auto& t, auto& b) { return t.Add(b.body, kTestFeatureType, "Surf.1", QARMfBehaviorSurface, true); }, "Pad.1"},
      {"a wireframe feature outside an ordered tool changes nothing",
       [](auto& t, auto& b) { return t.Add(b.body, kTestFeatureType, "Wire.1", QARMfBehaviorNone); }, "Pad.1"},
      {"a feature without 3D behaviour changes nothing",
       [](auto&, auto& b) {
         QARSpecObject* test = b.part->FindByName("Test.1");
         QARSwitchInterfaceOff(test, "QARIMf3DBehavior");
         return test;
       },
       "Pad.1"},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    QARSpecObject* edited = c.build(*this, box);
    ASSERT_EQ(CurrentFeatureName(), "Pad.1");

    TestDefinitionCommand* command = Start(edited);
    EXPECT_EQ(CurrentFeatureName(), c.current);

    EXPECT_TRUE(command->PushCancelButton());
    EXPECT_EQ(CurrentFeatureName(), "Pad.1");
    EXPECT_FALSE(IsRunning(command));
    TearDown();
  }
}

TEST_F(CurrentFeatureTest, TheInitialCurrentFeatureIsKnownOnlyOnceTheCommandIsInitialised) {
  auto* command = new TestDefinitionCommand(feature);
  QARISpecObject_var initial(box.sketch);
  EXPECT_EQ(command->GetInitialCurrentFeature(initial), E_FAIL);
  EXPECT_FALSE(initial);

  QARCommandSelector::Get().StartCommand(command);
  EXPECT_EQ(command->GetInitialCurrentFeature(initial), S_OK);
  EXPECT_EQ(NameOf(initial.get()), "Pad.1");
  EXPECT_EQ(command->initActions, 1);  // BuildGraph and the first state's entry initialise once
}

}  // namespace
}  // namespace spinetest
