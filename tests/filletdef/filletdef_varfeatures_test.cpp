// The variable fillet definition command's feature selection as the host runs it: entered from the
// propagation line that designates features in any field state, or at once when an edited fillet's
// propagation is one of them; a fillet of several values kept as it is; and the way back to its
// edges by another propagation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EdgeFilletCommandTest.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "qar/editextensions.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/journal.h"
#include "qar/path.h"
#include "qar/records.h"
#include "qar/settings.h"
#include "qar/statecommand.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

class VarFilletFeaturesTest : public EdgeFilletCommandTest<QARPrtModifyVarFilletCommand> {
 protected:
  void SetUp() override {
    EdgeFilletCommandTest::SetUp();
    // The part context then offers the intersection line among the propagations.
    savedRulesBased = prt_rules_based;
    prt_rules_based = 1;
  }
  void TearDown() override {
    CancelRunningCommands();
    prt_rules_based = savedRulesBased;
    EdgeFilletCommandTest::TearDown();
  }
  // The fillet's creation as the host starts it, on the box's top front edge: of a constant radius,
  // to which a rules-based part offers its feature propagations.
  void StartOnAnEdge(const char* launcher = "QARPrtCreateFilletCommand") {
    auto* made = dynamic_cast<QARCommand*>(QARClassDictionary::Get().CreateByName(launcher, const_cast<char*>("PART")));
    ASSERT_NE(made, nullptr);
    QARCommandSelector::Get().StartCommand(made);
    QARPickInView(box.pad, "Top/Front");
    ASSERT_NE(Definition(), nullptr);
  }
  static std::string State() { return Definition() ? Definition()->GetCurrentStateName() : "no command"; }
  static QARSpecObject* Fillet() {
    return Definition() ? QARSpecObject::From(Definition()->GiveMyFeature().get()) : nullptr;
  }

  int savedRulesBased = 0;
};

TEST_F(VarFilletFeaturesTest, TheIntersectionLineEntersTheFeatureSelectionFromEveryFieldJournaled) {
  struct Case {
    const char* field;
    const char* launcher;
    const char* line;
    const char* journaled;
  };
  // The points field belongs to a variable radius, to which only a part holding a functional solid
  // offers the feature propagations (its last case adds the solid).
  const Case cases[] = {
      {"ObjectFrameMulti", "QARPrtCreateFilletCommand", "Intersection", "constRadEdgeFillet1.put_Propagation 4"},
      {"RelimitObjectFrameMulti", "QARPrtCreateFilletCommand", "Intersection", "constRadEdgeFillet1.put_Propagation 4"},
      {"PointFrame", "QARPrtCreateVarFilletCommand", "Against current", "varRadEdgeFillet1.put_Propagation 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    if (std::string(c.field) == "PointFrame") QARAddTestFeature(box.body, "MainFunctionalSetSolid", "Solid.1");
    StartOnAnEdge(c.launcher);
    QARScriptedUser user(box.part);
    user.Click(c.field);
    user.Select("PropagationCombo", c.line);
    EXPECT_EQ(State(), "SelectedFeaturesState");
    EXPECT_EQ(QARIEdgeFillet_var(Fillet())->GetPropagation(), 4);
    EXPECT_EQ(QARMacroJournal::GetLines().back(), c.journaled);
    EXPECT_TRUE(QARGetRecords(QARRecordKind::WindowShown).empty());
    // Another propagation leads back to the edges.
    user.Select("PropagationCombo", "Tangency");
    EXPECT_EQ(State(), "VarFillet");
    EXPECT_EQ(QARIEdgeFillet_var(Fillet())->GetPropagation(), 0);
    user.Cancel();
  }
}

// Choosing the features of a fillet of several values changes its propagation only. A part whose
// body holds a functional solid offers its feature propagations to any radius.
TEST_F(VarFilletFeaturesTest, AFilletOfSeveralValuesKeepsThemWhenItsFeaturesAreChosen) {
  QARAddTestFeature(box.body, "MainFunctionalSetSolid", "Solid.1");
  StartOnAnEdge();
  QARIPrtEdgeFillet_var(Fillet())->SetVariationType(2);
  QARIEdgeFillet_var edge(Fillet());
  const int radiusKind = edge->GetRadiusType();
  const double radius = edge->GetRadius();
  QARScriptedUser user(box.part);
  user.Select("PropagationCombo", "Against current");
  ASSERT_EQ(State(), "SelectedFeaturesState");
  EXPECT_EQ(QARIPrtEdgeFillet_var(Fillet())->GetVariationType(), 2);
  EXPECT_EQ(edge->GetRadiusType(), radiusKind);
  EXPECT_EQ(edge->GetRadius(), radius);
}

TEST_F(VarFilletFeaturesTest, AnEditedFilletStartsInTheFeatureSelectionWhenItsPropagationDesignatesFeatures) {
  struct Case {
    int propagation;
    const char* state;
  };
  StartOnAnEdge();
  QARSpecObject* fillet = Fillet();
  QARScriptedUser(box.part).OK();
  const std::vector<Case> cases = {{0, "VarFillet"},
                                   {1, "VarFillet"},
                                   {8, "VarFillet"},
                                   {9, "VarFillet"},
                                   {4, "SelectedFeaturesState"},
                                   {7, "SelectedFeaturesState"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.propagation);
    QARIEdgeFillet_var(fillet)->SetPropagation(c.propagation);
    ASSERT_NE(Edit(fillet), nullptr);
    EXPECT_EQ(State(), c.state);
    QARScriptedUser(box.part).Cancel();
    EXPECT_EQ(QARIEdgeFillet_var(fillet)->GetPropagation(), c.propagation);
  }
}

}  // namespace
