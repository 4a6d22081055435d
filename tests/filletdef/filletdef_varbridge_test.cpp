// The variable fillet definition command as the host runs it with either panel generation: the
// sharp-edge removal refused on an older fillet leaves the option off on the fillet and in the panel
// shown, with the same journal from both panels; OK keeps the widget's options expanded or
// collapsed for the next fillet; the values command opened from either panel copies the current
// point's value with the same journal, which a macro replays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FilletLauncherFixture.h"
#include "FilletReplay.h"
#include "fillet/commands/QARPrtModifyVarFilletEditValuesCom.h"
#include "fillet/panels/QARPrtCreateVarFilletEditValuesPanel.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "fillet/vid/QARPrtDressUpValuesPanelVidWidget.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/dlgmultilist.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/journal.h"
#include "qar/ksttable.h"
#include "qar/records.h"
#include "qar/settings.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

class VarFilletBridgeTest : public FilletLauncherTest {
 protected:
  // The variable fillet launcher started in context with the panel generation asked, and the box's
  // top front edge picked.
  static QARPrtModifyVarFilletCommand* Begin(bool widget, const char* context = "PART") {
    QARSetVidDisplayRequired(widget);
    StartLauncher("QARPrtCreateVarFilletCommand", context);
    auto* definition = Running<QARPrtModifyVarFilletCommand>();
    if (!definition) return nullptr;
    EXPECT_EQ(definition->GiveMyVidPanel() != nullptr, widget);
    return definition;
  }
  static QARIPrtEdgeFillet_var Fillet() {
    QARPrtModifyVarFilletCommand* definition = Running<QARPrtModifyVarFilletCommand>();
    return definition ? QARIPrtEdgeFillet_var(definition->GiveMyFeature().get()) : QARIPrtEdgeFillet_var();
  }
  static QARPrtEdgeFilletPanelVidWidget* Widget() {
    QARPrtModifyVarFilletCommand* definition = Running<QARPrtModifyVarFilletCommand>();
    QARVidFraDialog* panel = definition ? definition->GiveMyVidPanel() : nullptr;
    return panel ? dynamic_cast<QARPrtEdgeFilletPanelVidWidget*>(panel->GetApplicativeWidget()) : nullptr;
  }
  template <class T>
  static T* WidgetChild(const char* name) {
    return Widget() ? dynamic_cast<T*>(Widget()->RetrieveSypNamedObject(name)) : nullptr;
  }
  // Whether the sharp-edge removal check of the panel shown is checked.
  static bool SharpEdgeRemovalChecked(bool widget) {
    if (widget) {
      auto* check = WidgetChild<QARVidCtlCheckBox>("InternalEdgeCheck");
      EXPECT_TRUE(check);
      return check && check->GetCheckState() == 1;
    }
    QARPrtModifyVarFilletCommand* definition = Running<QARPrtModifyVarFilletCommand>();
    auto* check = definition
                      ? dynamic_cast<QARDlgCheckButton*>(definition->GiveMyPanel()->FindDialog("SharpEdgeRemove"))
                      : nullptr;
    EXPECT_TRUE(check);
    return check && check->GetState() == QARDlgCheck;
  }
};

// An older fillet cannot remove its sharp edges in the part and shape contexts: the check goes off
// again in whichever panel is shown, the fillet keeps the option off, and both panels journal the
// same session.
TEST_F(VarFilletBridgeTest, TheSharpEdgeRemovalOfAnOlderFilletIsRefusedAndUncheckedInEitherPanel) {
  struct Case {
    const char* context;
    int level;
    Lines keys;
    bool removal;
  };
  const std::vector<Case> cases = {
      {"PART", 12, {"PrtFilletInp46"}, false},
      {"SHAPE", 12, {"PrtFilletInp47"}, false},
      {"PART", 13, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.context) + " " + std::to_string(c.level));
    ExpectTheSameJournalFromBothPanels([&](bool widget) {
      ASSERT_TRUE(Begin(widget, c.context));
      QARPickInView(box.pad, "Top/Front");
      ASSERT_TRUE(Fillet());
      QARSpecObject::From(Fillet().get())->SetAttribute("CreationLevel.ModifFillet1", c.level);
      QARScriptedUser user(box.part);
      user.Check(widget ? "InternalEdgeCheck" : "SharpEdgeRemove", true);
      EXPECT_EQ(ShownErrorKeys(), c.keys);
      EXPECT_EQ(Fillet()->GetSharpEdgeRemovalMode(), c.removal ? 1 : 0);
      EXPECT_EQ(SharpEdgeRemovalChecked(widget), c.removal);
      const QARIPrtEdgeFillet_var fillet = Fillet();
      user.OK();
      EXPECT_FALSE(Running<QARPrtModifyVarFilletCommand>());
      EXPECT_EQ(fillet->GetSharpEdgeRemovalMode(), c.removal ? 1 : 0);
      KeepJournal();
    });
  }
}

// The options expander of the widget opens on the next fillet as OK left it.
TEST_F(VarFilletBridgeTest, OKKeepsTheWidgetsOptionsExpandedOrCollapsedForTheNextFillet) {
  for (const int expanded : {1, 0}) {
    SCOPED_TRACE(expanded);
    ASSERT_TRUE(Begin(true));
    QARPickInView(box.pad, "Top/Front");
    auto* expander = WidgetChild<QARVidCtlExpander>("OptionalParameters");
    ASSERT_TRUE(expander);
    expander->SetExpandedFlag(expanded);
    QARScriptedUser(box.part).OK();
    ASSERT_FALSE(Running<QARPrtModifyVarFilletCommand>());
    QARProcessDelayedDestructions();
    ASSERT_TRUE(Begin(true));
    expander = WidgetChild<QARVidCtlExpander>("OptionalParameters");
    ASSERT_TRUE(expander);
    EXPECT_EQ(expander->GetExpandedFlag(), expanded);
    QARScriptedUser(box.part).Cancel();
    QARProcessDelayedDestructions();
  }
}

// The values command started from either panel on a fillet of three points: the third point's
// value, typed in the fillet's panel, copied to every point from the values table. Both panels
// give the same journal, and its replay makes a fillet whose points hold the value.
TEST_F(VarFilletBridgeTest, TheValuesCommandOfEitherPanelCopiesThePointsValueWithTheSameJournal) {
  ExpectTheSameJournalFromBothPanels([&](bool widget) {
    prt_edit_variable_fillet = 1;
    QARPrtModifyVarFilletCommand* definition = Begin(widget);
    ASSERT_TRUE(definition);
    QARPickInView(box.pad, "Top/Front");
    QARScriptedUser user(box.part);
    user.Click(widget ? "VariablePointSelector" : "PointFrame");
    // The edge brought a point at each vertex; a third is picked in its middle.
    user.PickCell("edge", "Top/Front");
    const QARIEdgeFillet_var edge(Fillet().get());
    ASSERT_EQ(edge->GetVariationPoints().Size(), 3);
    // The radius editor shows the last point picked.
    user.Type(widget ? "CurrentRadiusParm" : "RadiusEditor", "6");
    ASSERT_EQ(edge->GetPointValueParameter(3)->GetRealValue(), 6.0);
    ASSERT_NE(edge->GetPointValueParameter(1)->GetRealValue(), 6.0);
    if (widget)
      definition->SendNotification(definition, new QARKstEditValuesNotificationCtx(0));
    else
      user.Click("EditValuesPanel");
    auto* values = dynamic_cast<QARPrtModifyVarFilletEditValuesCom*>(QARCommandSelector::Get().GetActiveCommand());
    ASSERT_TRUE(values);
    if (widget) {
      ASSERT_TRUE(values->GetValuesWidget()->GetValuesTable()->ClickCell(3, "Geometric_Object"));
      ASSERT_TRUE(values->GetValuesWidget()->GetApplyToAllButton()->PerformClick());
    } else {
      ASSERT_TRUE(values->GetValuesPanel()->GetRowList()->SelectLine(2));
      auto* toAll = dynamic_cast<QARDlgPushButton*>(values->GetValuesPanel()->FindDialog("SetAllPB"));
      ASSERT_TRUE(toAll);
      toAll->Push();
    }
    EXPECT_EQ(edge->GetPointValueParameter(1)->GetRealValue(), 6.0);
    ASSERT_TRUE(values->PushOKButton());
    ASSERT_EQ(Running<QARPrtModifyVarFilletCommand>(), definition);
    user.OK();
    ASSERT_FALSE(Running<QARPrtModifyVarFilletCommand>());
    EXPECT_TRUE(ShownErrorKeys().empty());
    KeepJournal();
    QARTestBoxPart fresh;
    const QARIEdgeFillet_var replayed(ReplayedFeature(box.part, fresh));
    ASSERT_TRUE(replayed);
    ASSERT_EQ(replayed->GetVariationPoints().Size(), 3);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(replayed->GetPointValueParameter(i)->GetRealValue(), 6.0) << i;
  });
}

}  // namespace
