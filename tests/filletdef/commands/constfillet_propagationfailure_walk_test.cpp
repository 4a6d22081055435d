// The older constant-radius edge fillet command's propagation. When the modeler cannot propagate
// the fillet, an edge picked to keep then is not kept, and the user is told why; the journal gives
// the edge back so that a replay keeps the edges the fillet keeps. In a functional body the minimal
// propagation gives the fillet the support its initial edge resolves into.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ConstFilletCommandTest.h"
#include "../FunctionalSupportServices.h"
#include "qar/features/fillet.h"
#include "qar/journal.h"
#include "qar/settings.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

class ConstFilletPropagationFailureTest : public ConstFilletCommandTest {};

TEST_F(ConstFilletPropagationFailureTest, AnEdgeToKeepPickedWhenThePropagationFailsIsDeletedAndTheErrorShown) {
  QARMacroJournal::StartRecording();
  Start();
  ASSERT_TRUE(Definition());
  Pick("Top/Front");
  QARScriptedUser user(box.part);
  user.Click("RelimitObjectFrameMulti");
  Pick("Top/Left");
  ASSERT_EQ(KeepEdges(), Lines{"Top/Left"});
  ASSERT_TRUE(ShownErrorKeys().empty());

  QARPropagationControl::FailPropagationsFrom(Fillet()->GetEdges()[1]);
  const size_t mark = Journal().size();
  Pick("Top/Back");
  EXPECT_EQ(ShownErrorKeys(), Lines{"PropagationFailed"});
  EXPECT_EQ(KeepEdges(), Lines{"Top/Left"});
  EXPECT_EQ(Objects(), Lines{"Top/Front"});
  EXPECT_EQ(JournalSince(mark), (Lines{"constRadEdgeFillet1.AddEdgeToKeep ref(reference3)",
                                       "constRadEdgeFillet1.WithdrawEdgeToKeep ref(reference3)"}));
  // The command goes on: the keep field still takes the picks.
  EXPECT_EQ(State(), "KeepEdgeState");
  user.Cancel();
  EXPECT_FALSE(Definition());
}

TEST_F(ConstFilletPropagationFailureTest, InAFunctionalBodyTheMinimalPropagationTakesTheSupportOfTheInitialEdge) {
  const int keptBlendCorner = prt_blend_corner;
  const int keptOldFilter = force_old_filter_C1;
  prt_blend_corner = 1;
  force_old_filter_C1 = 1;
  EnterAFunctionalBodyResolvingToASupport(box.part);
  ASSERT_TRUE(Start("Functional"));
  ASSERT_TRUE(Definition() && Definition()->IsInFunctionalContext());
  Pick("Top/Front");
  const QARIPrtFunctionalFillet_var functional(Definition()->GiveMyFeature().get());
  ASSERT_TRUE(functional);
  const QARIEdgeFillet_var held(functional->GetEdgeFillet().get());
  ASSERT_TRUE(held);
  ASSERT_EQ(held->GetEdges().Size(), 1);
  ASSERT_TRUE(QARIMfIntersectionEdge_var(held->GetEdges()[1].get()));
  // The initial edge resolves into another support than the pick did.
  QARSpecObject* initialSupport = QARAddTestFeature(box.part, "VelmorTestFeature", "Support.2");
  SupportScript().support = initialSupport;
  QARScriptedUser user(box.part);
  user.Select("PropagationCombo", "1");
  EXPECT_EQ(held->GetPropagation(), 1);
  EXPECT_EQ(Labels(held->GetEdges()), Lines{"Top/Front"});
  EXPECT_EQ(ShownSupportOf(Definition(), false), initialSupport);
  ASSERT_FALSE(SupportScript().given.empty());
  EXPECT_EQ(SupportScript().given.back(), initialSupport);
  user.Cancel();
  SupportScript() = {};
  prt_blend_corner = keptBlendCorner;
  force_old_filter_C1 = keptOldFilter;
}

}  // namespace
