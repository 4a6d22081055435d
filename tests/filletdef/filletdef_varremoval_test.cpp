// Edges leaving the variable fillet when the propagation turns minimal: the intersection edge
// gives way to its initial edges and the objects field shows those edges again, in either panel
// generation, with the same journal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EdgeFilletCommandTest.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "qar/commandheader.h"
#include "qar/features/fillet.h"
#include "qar/kstselectors.h"
#include "qar/settings.h"
#include "qar/vidcontrols.h"
#include "testkit/QARScriptedUser.h"

namespace {

using Lines = std::vector<std::string>;

class VarFilletRemovalTest : public EdgeFilletCommandTest<QARPrtModifyVarFilletCommand> {
 protected:
  void TearDown() override {
    CancelRunningCommands();
    QARSetVidDisplayRequired(false);
    prt_blend_corner = 0;
    EdgeFilletCommandTest::TearDown();
  }
};

TEST_F(VarFilletRemovalTest, TheMinimalPropagationRefillsTheEdgesFieldWithTheInitialEdges) {
  ExpectTheSameJournalFromBothPanels([&](bool widget) {
    ASSERT_NO_FATAL_FAILURE(StartOnC1IntersectionEdge(widget));
    QARScriptedUser user(box.part);
    user.Select(widget ? "PropagModeCombo" : "PropagationCombo", "Minimal");
    EXPECT_EQ(FilletEdges(), Lines{"Top/Front"});
    EXPECT_FALSE(QARIMfIntersectionEdge_var(Fillet()->GetEdges()[1].get()));
    // The field lists the initial edge the fillet now holds, not the intersection edge it left.
    if (widget) {
      QARVidFraDialog* panel = Definition()->GiveMyVidPanel();
      auto* shown = dynamic_cast<QARPrtEdgeFilletPanelVidWidget*>(panel->GetApplicativeWidget());
      ASSERT_TRUE(shown);
      auto* field = dynamic_cast<QARKstVidMultiSelector*>(shown->RetrieveSypNamedObject("EdgeFilletSelector"));
      ASSERT_TRUE(field);
      const QARListValQARBaseUnknown_var listed = field->GetObjectList();
      ASSERT_EQ(listed.Size(), 1);
      EXPECT_EQ(listed[1].get(), static_cast<QARBaseUnknown*>(Fillet()->GetEdges()[1].get()));
    } else {
      EXPECT_EQ(ObjectsFieldLabels(), Lines{"Top/Front"});
    }
    KeepJournal();
    user.Cancel();
    QARUserSelectionFilter()->SwitchOffC1IntersectEdgeSelection(true);
  });
}

}  // namespace
