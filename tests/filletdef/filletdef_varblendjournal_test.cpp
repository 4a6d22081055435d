// The journal of the blends of the variable fillet from either panel generation: a session makes
// the same lines in the same order from the classic panel and from the widget, and a blend taken
// out of the fillet leaves none of its setbacks in the setback editor, so that the journal replays.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FilletReplay.h"
#include "VarFilletLauncherFixture.h"
#include "VarFilletPanelControls.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/journal.h"
#include "qar/settings.h"
#include "qar/widgets.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

class VarBlendJournalTest : public VarFilletLauncherTest {
 protected:
  static QARPrtEdgeFilletPanelVidWidget* Widget() {
    QARVidFraDialog* panel = Definition() ? Definition()->GiveMyVidPanel() : nullptr;
    return panel ? dynamic_cast<QARPrtEdgeFilletPanelVidWidget*>(panel->GetApplicativeWidget()) : nullptr;
  }
  static void ClickBlendField(QARScriptedUser& user, bool widget) {
    ClickField(user, widget, "BlendObjectFrame", "BlendCornerSelector");
  }
  static void ClickEdgeField(QARScriptedUser& user, bool widget) {
    ClickField(user, widget, "ObjectFrameMulti", "EdgeFilletSelector");
  }
  // The variable fillet started on the box's edge "Top/Front".
  QARScriptedUser Begin(int cornerUi = 0) {
    prt_blend_corner_ui = cornerUi;
    QARScriptedUser user(box.part);
    EXPECT_TRUE(StartLauncher("QARPrtCreateVarFilletCommand", "PART"));
    QARPickInView(box.pad, "Top/Front");
    return user;
  }
  void PickVertex(QARScriptedUser& user, const char* vertex) { user.PickCell("vertex", vertex, "Pad.1"); }
};

// The distances of the setbacks of the fillet's blends, blend after blend, and their parameters.
std::vector<double> SetbackDistances(const QARBaseUnknown_var& fillet,
                                     std::vector<QARIQvoParm_var>* parameters = nullptr) {
  std::vector<double> distances;
  QARIEdgeFillet_var edge(fillet.get());
  for (int b = 1; edge && b <= edge->GetBlendCount(); ++b) {
    QARListValQARISpecObject_var setbacks;
    int kind = 0;
    QARIPrtEdgeFillet_var(fillet.get())->GetSetBacks(b, setbacks, kind);
    for (int s = 1; s <= setbacks.Size(); ++s) {
      QARISpecObject_var point;
      QARIQvoParm_var distance;
      QARIPrtSetBack_var(setbacks[s].get())->GetSetBack(point, distance);
      distances.push_back(distance ? distance->GetRealValue() : -1.0);
      if (parameters) parameters->push_back(distance);
    }
  }
  return distances;
}

// With the blend-corner interface, an edge taken out of the fillet takes the blend at its corner
// with it. The setback editor then shows a setback of the blend that remains: a distance typed
// there is journaled on a parameter the replayed fillet holds, and the replay gives the remaining
// blend's setbacks that distance. Both panel generations journal the same lines.
TEST_F(VarBlendJournalTest, ABlendTakenOutWithItsEdgeLeavesTheSetbackEditorToTheBlendThatRemains) {
  ExpectTheSameJournalFromBothPanels([&](bool widget) {
    QARScriptedUser user = Begin(1);
    const size_t mark = QARMacroJournal::GetLines().size();
    ClickBlendField(user, widget);
    PickVertex(user, "Top/Front/Left");
    ClickEdgeField(user, widget);
    ClickBlendField(user, widget);
    PickVertex(user, "Top/Back/Left");
    ASSERT_EQ(Fillet()->GetBlendCount(), 2);
    ClickEdgeField(user, widget);
    QARPickInView(box.pad, "Top/Back");
    EXPECT_EQ(Fillet()->GetBlendCount(), 1);
    std::vector<QARIQvoParm_var> remaining;
    SetbackDistances(QARBaseUnknown_var(Fillet().get()), &remaining);
    ASSERT_EQ(remaining.size(), 3u);
    const Lines journal = Journal();
    const Lines made(journal.begin() + static_cast<std::ptrdiff_t>(mark), journal.end());
    EXPECT_NE(std::find(made.begin(), made.end(), "varRadEdgeFillet1.WithdrawBlend 2"), made.end());
    KeepJournal(made);
    // Only the widget's setback editor is there on a new fillet: it is typed in.
    if (widget) {
      const QARIQvoParm_var shown = Widget()->GetVidCurrentValueSetBackParm();
      EXPECT_NE(std::find_if(remaining.begin(), remaining.end(),
                             [&](const QARIQvoParm_var& p) { return p.get() == shown.get(); }),
                remaining.end());
      user.Type(kSetbackEditor.Named(widget), "7");
      EXPECT_EQ(SetbackDistances(QARBaseUnknown_var(Fillet().get())), (std::vector<double>{7.0, 7.0, 7.0}));
    }
    EXPECT_TRUE(ShownErrorKeys().empty());
    user.OK();
    QARTestBoxPart fresh;
    QARSpecObject* replayed = ReplayedFeature(box.part, fresh);
    ASSERT_TRUE(replayed);
    EXPECT_EQ(QARIEdgeFillet_var(replayed)->GetBlendCount(), 1);
    if (widget) {
      EXPECT_EQ(SetbackDistances(QARBaseUnknown_var(replayed)), (std::vector<double>{7.0, 7.0, 7.0}));
    }
  });
}

}  // namespace
