// The minimal propagation chosen on a variable fillet of C1 intersection edges gives the fillet
// their initial edges, and the edge it decodes them into takes the fillet's context: in a
// functional body the support that edge resolves into becomes the fillet's, in a shape design the
// result feature it designates becomes the input of a fillet without one, shown by either panel
// generation, which journal the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EdgeFilletCommandTest.h"
#include "FunctionalSupportServices.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/functionalfillet.h"
#include "qar/features/shape.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

class VarFilletMinimalContextTest : public EdgeFilletCommandTest<QARPrtModifyVarFilletCommand> {
 protected:
  void SetUp() override {
    EdgeFilletCommandTest::SetUp();
    prt_blend_corner = 1;
    keptOldFilter_ = force_old_filter_C1;
    force_old_filter_C1 = 1;
  }
  void TearDown() override {
    CancelRunningCommands();
    prt_blend_corner = 0;
    force_old_filter_C1 = keptOldFilter_;
    SupportScript() = {};
    QARSetVidDisplayRequired(false);
    EdgeFilletCommandTest::TearDown();
  }
  // The edge fillet the functional fillet of the command holds.
  static QARIEdgeFillet_var HeldFillet() {
    const QARIPrtFunctionalFillet_var functional(Definition()->GiveMyFeature().get());
    return functional ? QARIEdgeFillet_var(functional->GetEdgeFillet().get()) : QARIEdgeFillet_var();
  }
  static void SelectMinimal(QARScriptedUser& user, bool widget) {
    user.Select(widget ? "PropagModeCombo" : "PropagationCombo", "Minimal");
  }

  int keptOldFilter_ = 0;
};

TEST_F(VarFilletMinimalContextTest, InAFunctionalBodyTheInitialEdgeGivesTheFilletTheSupportItResolvesInto) {
  Lines journals[2];
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew();
    EnterAFunctionalBodyResolvingToASupport(box.part);
    ASSERT_TRUE(StartLauncher(widget, "QARPrtCreateVarFilletCommand", "Functional"));
    ASSERT_TRUE(Definition() && Definition()->IsInFunctionalContext());
    const size_t first = Journal().size();
    Pick("Top/Front");
    ASSERT_TRUE(HeldFillet());
    ASSERT_EQ(HeldFillet()->GetEdges().Size(), 1);
    ASSERT_TRUE(QARIMfIntersectionEdge_var(HeldFillet()->GetEdges()[1].get()));
    // The initial edge resolves into another support than the pick did.
    QARSpecObject* initialSupport = QARAddTestFeature(box.part, "VelmorTestFeature", "Support.2");
    SupportScript().support = initialSupport;
    const size_t given = SupportScript().given.size();
    QARScriptedUser user(box.part);
    SelectMinimal(user, widget);
    EXPECT_EQ(HeldFillet()->GetPropagation(), 1);
    EXPECT_EQ(Labels(HeldFillet()->GetEdges()), Lines{"Top/Front"});
    EXPECT_FALSE(QARIMfIntersectionEdge_var(HeldFillet()->GetEdges()[1].get()));
    EXPECT_EQ(ShownErrorKeys(), Lines{"MinimalPropagation"});
    EXPECT_EQ(ShownSupportOf(Definition(), widget), initialSupport);
    ASSERT_GT(SupportScript().given.size(), given);
    EXPECT_EQ(SupportScript().given.back(), initialSupport);
    const Lines all = Journal();
    journals[widget ? 1 : 0] = Lines(all.begin() + static_cast<std::ptrdiff_t>(first), all.end());
    user.Cancel();
  }
  EXPECT_EQ(journals[1], journals[0]);
}

// A shape-design fillet of a C1 intersection edge whose input was taken from it since its creation
// gets it back in its edit from the initial edge the minimal propagation gives it, shown as its
// reference element.
TEST_F(VarFilletMinimalContextTest, InAShapeDesignTheInitialEdgeGivesAFilletWithoutInputItsInput) {
  Lines journals[2];
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew();
    ASSERT_TRUE(StartLauncher(widget, "QARPrtCreateVarFilletCommand", "SHAPE"));
    ASSERT_TRUE(Definition() && Definition()->IsInShapeContext());
    QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
    Pick("Top/Front");
    ASSERT_TRUE(QARIMfIntersectionEdge_var(Fillet()->GetEdges()[1].get()));
    QARScriptedUser user(box.part);
    user.OK();
    ASSERT_FALSE(Definition());
    const QARIShapeInOutAccess_var inOut(fillet);
    ASSERT_TRUE(inOut);
    QARIShapeFeatureBodyPro_var(fillet)->SetBodyReference(nullptr);
    ASSERT_TRUE(Edit(fillet));
    ASSERT_TRUE(Definition() && Definition()->IsInShapeContext());
    ASSERT_FALSE(inOut->GetInputShape());
    ASSERT_EQ(ShownSupportOf(Definition(), widget), nullptr);
    const size_t first = Journal().size();
    SelectMinimal(user, widget);
    EXPECT_EQ(FilletEdges(), Lines{"Top/Front"});
    EXPECT_FALSE(QARIMfIntersectionEdge_var(Fillet()->GetEdges()[1].get()));
    EXPECT_EQ(ShownErrorKeys(), Lines{"MinimalPropagation"});
    EXPECT_EQ(inOut->GetInputShape().get(), QARISpecObject_var(box.pad).get());
    EXPECT_EQ(ShownSupportOf(Definition(), widget), QARBaseUnknown_var(box.pad).get());
    const Lines all = Journal();
    journals[widget ? 1 : 0] = Lines(all.begin() + static_cast<std::ptrdiff_t>(first), all.end());
    user.Cancel();
  }
  EXPECT_EQ(journals[1], journals[0]);
}

}  // namespace
