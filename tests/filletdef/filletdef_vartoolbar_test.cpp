// The variable fillet command and the toolbar's intersect-edge setting, driven as the host drives
// them in either panel generation: the setting already on when the command starts, the tangency
// the panels answer when the setting chose the propagation, and the initial edges that the minimal
// propagation gives a fillet of points in the older edge mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EdgeFilletCommandTest.h"
#include "FilletReplay.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "qar/commandheader.h"
#include "qar/dialog.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/records.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/vidcontrols.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

constexpr const char* kClassicCombo = "PropagationCombo";
constexpr const char* kWidgetCombo = "PropagModeCombo";

class VarFilletToolbarTest : public EdgeFilletCommandTest<QARPrtModifyVarFilletCommand> {
 protected:
  void TearDown() override {
    CancelRunningCommands();
    if (filter_) {
      filter_->SwitchOffIntersectEdgeSelection(true);
      filter_->SwitchOffC1IntersectEdgeSelection(true);
    }
    filter_ = nullptr;
    QARSetVidDisplayRequired(false);
    SingleEdgeActivation = 0;
    prt_blend_corner = 0;
    QARAfrSelectionModeHeader::Declare("USMHGeometry")->SetChecked(false);
    EdgeFilletCommandTest::TearDown();
  }
  void Renew() override {
    TearDown();
    SetUp();
    filter_ = QARUserSelectionFilter();
    ASSERT_TRUE(filter_);
  }
  // The variable fillet's creation started as the host starts it, in the context and panel asked.
  static void Open(const char* context, bool widget) {
    QARSetVidDisplayRequired(widget);
    auto* made = dynamic_cast<QARCommand*>(
        QARClassDictionary::Get().CreateByName("QARPrtCreateVarFilletCommand", const_cast<char*>(context)));
    ASSERT_TRUE(made && QARCommandSelector::Get().StartCommand(made));
    ASSERT_EQ(Definition()->GiveMyVidPanel() != nullptr, widget);
  }
  template <typename T>
  static T* WidgetChild(const char* name) {
    QARVidFraDialog* panel = Definition()->GiveMyVidPanel();
    auto* widget = panel ? dynamic_cast<QARPrtEdgeFilletPanelVidWidget*>(panel->GetApplicativeWidget()) : nullptr;
    return widget ? dynamic_cast<T*>(widget->RetrieveSypNamedObject(name)) : nullptr;
  }
  // The line the propagation combo of the panel shown selects, and whether the user may change it.
  struct ComboState {
    int line;
    bool usable;
    bool operator==(const ComboState&) const = default;
  };
  static ComboState Combo(bool widget) {
    if (widget) {
      auto* combo = WidgetChild<QARVidCtlSimpleCombo>(kWidgetCombo);
      return combo ? ComboState{combo->GetSelectedIndex(), combo->GetEnableFlag() != 0} : ComboState{-1, false};
    }
    auto* combo = dynamic_cast<QARDlgCombo*>(Definition()->GiveMyPanel()->FindDialog(kClassicCombo));
    return combo ? ComboState{combo->GetSelect(), combo->GetSensitivity() == QARDlgEnable} : ComboState{-1, false};
  }
  // How many tangency notifications the command was sent since the record at 'from'.
  static long TangencySent(size_t from) {
    const std::vector<QARRecord> sent = QARGetRecords(QARRecordKind::NotificationSent);
    return std::count_if(sent.begin() + static_cast<std::ptrdiff_t>(std::min(from, sent.size())), sent.end(),
                         [](const QARRecord& record) { return record.name == "QARPrtTangencyPropagNotification"; });
  }
  QARIMmiPartInfrastructurePreferencesAtt_var filter_;
};

// The toolbar's C1 intersect-edge setting on when the command starts puts its propagation in the
// panels, not in the fillet; a shape design gets its intersection edges through the toolbar alone,
// so its combo is closed, while a part keeps it open. Either panel alike.
TEST_F(VarFilletToolbarTest, TheSettingOnAtTheStartShowsItsPropagationAndClosesTheComboOfAShapeDesign) {
  struct Case {
    const char* name;
    const char* context;
    bool oneByOne;  // the switch and the selection mode of sub-elements taken one by one
    ComboState combo;
  };
  const Case cases[] = {
      {"part", "PART", false, {0, true}},
      {"shape design", "SHAPE", false, {0, false}},
      {"shape design, edges one by one", "SHAPE", true, {1, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectTheSameJournalFromBothPanels([&](bool widget) {
      SingleEdgeActivation = c.oneByOne ? 1 : 0;
      QARAfrSelectionModeHeader::Declare("USMHGeometry")->SetChecked(c.oneByOne);
      filter_->SwitchOnC1IntersectEdgeSelection(2, true);
      Open(c.context, widget);
      EXPECT_EQ(Combo(widget), c.combo);
      EXPECT_EQ(Fillet()->GetPropagation(), 0);
      EXPECT_EQ(ShownErrorKeys(), Lines{});
      KeepJournal();
    });
  }
}

// The C1 intersect-edge setting switched on over the minimal propagation gives the fillet
// tangency, and the panels answer as for their tangency line: the classic panel offers its
// relimitation check again, and the command is told of the tangency once in either panel. A
// setting that finds the propagation as it wants it tells nothing.
TEST_F(VarFilletToolbarTest, TheSettingThatChoosesTangencyHasThePanelsAnswerTheirTangency) {
  struct Case {
    const char* name;
    const char* line;  // chosen before the setting is switched on
    long tangencies;
  };
  const Case cases[] = {{"over minimal", "Minimal", 1}, {"over tangency", "Tangency", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectTheSameJournalFromBothPanels([&](bool widget) {
      Open("PART", widget);
      QARScriptedUser user(box.part);
      user.Select(widget ? kWidgetCombo : kClassicCombo, c.line);
      const size_t sent = QARGetRecords(QARRecordKind::NotificationSent).size();
      filter_->SwitchOnC1IntersectEdgeSelection(2, true);
      EXPECT_EQ(Fillet()->GetPropagation(), 0);
      EXPECT_EQ(TangencySent(sent), c.tangencies);
      if (!widget) {
        EXPECT_EQ(Definition()->GiveMyPanel()->FindDialog("RelimitationMode")->GetSensitivity(), QARDlgEnable);
      }
      EXPECT_EQ(Combo(widget), (ComboState{0, true}));
      EXPECT_EQ(ShownErrorKeys(), Lines{});
      KeepJournal();
    });
  }
}

// In the older edge mode (the fillet already has points when its point field is entered) the
// minimal propagation chosen on a C1 intersection edge gives the fillet its initial edge with the
// panel's value at both its vertices, as an edge picked would: the points of the intersection edge
// leave with it, the new points have their handles, all journaled alike from either panel, and the
// replay of the session gives the fillet the same points.
TEST_F(VarFilletToolbarTest, TheMinimalPropagationGivesTheInitialEdgeOfAFilletOfPointsTheValueAtItsVertices) {
  ExpectTheSameJournalFromBothPanels([&](bool widget) {
    ASSERT_NO_FATAL_FAILURE(StartOnC1IntersectionEdge(widget));
    QARScriptedUser user(box.part);
    const char* pointField = widget ? "VariablePointSelector" : "PointFrame";
    user.Click(pointField);
    user.PickCell("vertex", "Top/Front/Left");
    ASSERT_EQ(Fillet()->GetVariationPoints().Size(), 1);
    // Entering the point field again with a point on the fillet turns the older edge mode on.
    user.Click(widget ? "EdgeFilletSelector" : "ObjectFrameMulti");
    user.Click(pointField);
    const size_t before = Journal().size();
    user.Select(widget ? kWidgetCombo : kClassicCombo, "Minimal");
    ASSERT_EQ(FilletEdges(), Lines{"Top/Front"});
    EXPECT_FALSE(QARIMfIntersectionEdge_var(Fillet()->GetEdges()[1].get()));
    EXPECT_EQ(Fillet()->GetVariationPoints().Size(), 2);
    EXPECT_EQ(Definition()->GetPointHandles().Size(), 2);
    const Lines made = JournalSince(before);
    const long imposed = std::count_if(made.begin(), made.end(), [](const std::string& line) {
      return line.rfind("varRadEdgeFillet1.AddImposedVertex ", 0) == 0;
    });
    EXPECT_EQ(imposed, 2);
    EXPECT_EQ(ShownErrorKeys(), Lines{"MinimalPropagation"});
    KeepJournal();
    QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
    user.OK();
    ASSERT_EQ(QARIEdgeFillet_var(fillet)->GetVariationPoints().Size(), 2);
    QARTestBoxPart fresh{};
    QARSpecObject* replayed = ReplayedFeature(box.part, fresh);
    ASSERT_TRUE(replayed);
    EXPECT_EQ(QARIEdgeFillet_var(replayed)->GetVariationPoints().Size(), 2);
  });
}

}  // namespace
