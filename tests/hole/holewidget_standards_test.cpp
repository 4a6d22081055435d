// The hole's standards and thread through the widget panel: which choice raises which event, the
// standard a part stores shown on its own line, the rows a standard locks and frees again, the
// thread kept as the panel shows it, the question before a standard replaces the thread's, and the
// thread rows following the bottom, the thread button and the thread's own standard.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HoleWidgetScenario.h"
#include "qar/catalogs.h"
#include "qar/knowledge.h"
#include "qar/kstselectors.h"
#include "qar/services.h"
#include "qar/sketch.h"
#include "qar/standards.h"
#include "qar/vidcontrols.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSceneBuilder.h"

namespace {

class HoleWidgetStandardTest : public HoleWidgetTest {
 protected:
  static int Count(const char* event) {
    int count = 0;
    for (const QARRecord& record : QARGetRecords(QARRecordKind::WidgetEvent)) count += record.name == event ? 1 : 0;
    return count;
  }
  std::string Standard() const { return QARIPrtHoleManagement_var(Hole())->GetGeometricStandard().str(); }
  static int Enabled(const char* name) { return Child<QARVidWidget>(name)->GetEnableFlag(); }
  static int Visible(const char* name) { return Child<QARVidWidget>(name)->GetVisibleFlag(); }
  // A simple-hole standard that fixes the depth and the thread.
  static void RegisterThreadedStandard() {
    QARRegisterHoleStandard({"Shop_Threaded", 0, "mm", {{"T10", 10, 18, 0, 0}}, true, false, "Metric_Thick_Pitch"});
  }
};

// Each choice against the standard the hole then follows: only a real change raises an event, and
// the tooltip names the choice unless the hole stays without a standard.
TEST_F(HoleWidgetStandardTest, AChoiceRaisesAnEventOnlyWhenItChangesTheStandard) {
  struct Step {
    const char* line;
    int creations, removals;  // events raised by the step
    const char* tooltip;
    const char* followed;
  };
  Create(true);
  const Step steps[] = {{"No Standard", 0, 0, "", ""},
                        {"ISO_Simple", 1, 0, "ISO_Simple", "ISO_Simple"},
                        {"ISO_Simple", 0, 0, "ISO_Simple", "ISO_Simple"},
                        {"No Standard", 0, 1, "No Standard", ""}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.line);
    const int creations = Count("QARPrtHoleCreateOrChangeGeometricStandard");
    const int removals = Count("QARPrtHoleRemoveGeometricStandard");
    user.Select("ComboSimpleHoleGeomStd", step.line);
    EXPECT_EQ(Count("QARPrtHoleCreateOrChangeGeometricStandard") - creations, step.creations);
    EXPECT_EQ(Count("QARPrtHoleRemoveGeometricStandard") - removals, step.removals);
    EXPECT_EQ(Child<QARVidWidget>("ComboSimpleHoleGeomStd")->GetTooltipShortHelp().str(), step.tooltip);
    EXPECT_EQ(Standard(), step.followed);
    EXPECT_EQ(Visible("ParmHoleGeomDesc"), *step.followed ? 1 : 0);
  }
  user.Cancel();
}

// A standard the session no longer lists is still shown, on a line after the listed ones, when the
// part stores its table or the hole's data is older than the stored tables.
TEST_F(HoleWidgetStandardTest, AStandardNoLongerListedIsShownWhenThePartStoresItOrTheHoleIsOld) {
  struct Case {
    bool stored;
    int level;
    bool shown;
  };
  for (const Case& c : {Case{true, 110, true}, Case{false, 100, true}, Case{false, 110, false}}) {
    SCOPED_TRACE(std::to_string(c.stored) + " " + std::to_string(c.level));
    TearDown();
    SetUp();
    QARRegisterHoleStandard({"Shop_Simple", 0, "mm", {{"S7", 7, 14, 0, 0}}, false, false, ""});
    Create(true);
    user.Select("ComboSimpleHoleGeomStd", "Shop_Simple");
    QARINewHole_var hole(Hole());
    user.OK();
    QARForgetHoleStandard("Shop_Simple");
    if (!c.stored) QARSpecObject::From(hole.get())->SetAttribute("StoredStandard", QARUnicodeString());
    QARIPrtVersionManagement_var(hole)->SetLevel(c.level);
    QARSetVidDisplayRequired(true);
    ASSERT_NE(user.Edit("Hole.1"), nullptr);
    auto* combo = Child<QARVidCtlBaseCombo>("ComboSimpleHoleGeomStd");
    const int listed = static_cast<int>(QARGetNamesOfHoleStandard(0).size());
    EXPECT_EQ(combo->GetLineCount(), listed + (c.shown ? 2 : 1));
    EXPECT_EQ(combo->GetSelectedIndex(), c.shown ? listed + 1 : 0);
    EXPECT_EQ(combo->GetSelectedText().str(), c.shown ? "Shop_Simple" : "No Standard");
    EXPECT_EQ(combo->GetTooltipShortHelp().str(), "Shop_Simple");
    user.Cancel();
  }
}

// A standard that fixes the depth and the thread locks the limit on blind and the thread button on,
// with the hole threaded by the standard's thread; giving it up frees both and unthreads the hole.
TEST_F(HoleWidgetStandardTest, AStandardFixingDepthAndThreadLocksTheirRowsUntilItIsGivenUp) {
  RegisterThreadedStandard();
  Create(true);
  user.Select("ComboSimpleHoleGeomStd", "Shop_Threaded");
  EXPECT_EQ(Child<QARVidCtlBaseCombo>("ComboHoleLimitType")->GetSelectedIndex(), 0);
  EXPECT_EQ(Enabled("ComboHoleLimitType"), 0);
  EXPECT_EQ(Enabled("LabelHoleLimitType"), 0);
  EXPECT_EQ(Child<QARVidCtlButton>("HoleThreadBtn")->GetCheckState(), QARVidChecked);
  EXPECT_EQ(Enabled("HoleThreadBtn"), 0);
  EXPECT_EQ(Enabled("ComboHoleThreadSide"), 0);
  EXPECT_EQ(Visible("ComboHoleThreadStd"), 0);
  EXPECT_EQ(Hole()->IsThreaded(), 1);
  EXPECT_EQ(HoleSpec()->GetString("ThreadStandard").str(), "Metric_Thick_Pitch");
  EXPECT_TRUE(QARIPrtHoleManagement_var(Hole())->GetMainDepthParm()->IsReadOnly() == QARQvo::True);
  EXPECT_EQ(Visible("KVDMainDiameterBtn"), 0);

  user.Select("ComboSimpleHoleGeomStd", "No Standard");
  EXPECT_EQ(Enabled("ComboHoleLimitType"), 1);
  EXPECT_EQ(Enabled("LabelHoleLimitType"), 1);
  EXPECT_EQ(Enabled("HoleThreadBtn"), 1);
  EXPECT_EQ(Child<QARVidCtlButton>("HoleThreadBtn")->GetCheckState(), QARVidUnchecked);
  EXPECT_EQ(Enabled("ComboHoleThreadSide"), 1);
  EXPECT_EQ(Hole()->IsThreaded(), 0);
  EXPECT_EQ(HoleSpec()->GetString("ThreadStandard").str(), kQARNoThreadStandard);
  EXPECT_EQ(Visible("ParmHoleGeomDesc"), 0);
  EXPECT_EQ(Visible("KVDMainDiameterBtn"), 1);
  user.OK();
  EXPECT_TRUE(ShownKeys().empty());
}

// A hole that opens under a standard fixing its depth and thread shows the same locks.
TEST_F(HoleWidgetStandardTest, AHoleUnderAStandardOpensWithItsRowsLocked) {
  RegisterThreadedStandard();
  Create(true);
  user.Select("ComboSimpleHoleGeomStd", "Shop_Threaded");
  user.OK();
  ASSERT_NE(user.Edit("Hole.1"), nullptr);
  EXPECT_EQ(Child<QARVidCtlBaseCombo>("ComboSimpleHoleGeomStd")->GetSelectedText().str(), "Shop_Threaded");
  EXPECT_EQ(Enabled("ComboHoleLimitType"), 0);
  EXPECT_EQ(Enabled("LabelHoleMainDiameter"), 0);
  EXPECT_EQ(Enabled("LabelHoleMainDepth"), 0);
  EXPECT_EQ(Enabled("HoleThreadBtn"), 0);
  EXPECT_EQ(Child<QARVidCtlButton>("HoleThreadBtn")->GetCheckState(), QARVidChecked);
  EXPECT_EQ(Visible("ParmHoleGeomDesc"), 1);
  EXPECT_EQ(Visible("KVDMainDiameterBtn"), 0);
  user.Cancel();
}

// A standard that leaves the thread free turns the thread button off; the hole is unthreaded with
// it, so that the panel never shows a threaded hole as unthreaded.
TEST_F(HoleWidgetStandardTest, AStandardLeavingTheThreadFreeUnthreadsTheHoleAsThePanelShows) {
  Create(true);
  user.Check("HoleThreadBtn", true);
  ASSERT_EQ(Hole()->IsThreaded(), 1);
  user.Select("ComboSimpleHoleGeomStd", "ISO_Simple");
  EXPECT_EQ(Child<QARVidCtlButton>("HoleThreadBtn")->GetCheckState(), QARVidUnchecked);
  EXPECT_EQ(Hole()->IsThreaded(), 0);
  EXPECT_EQ(Visible("ComboHoleThreadSide"), 0);
  user.OK();
  EXPECT_EQ(Journal().back(), "hole1.put_ThreadingMode 1");
}

// A geometric standard chosen while the thread follows a standard asks first: declined, nothing
// changes and the combo returns to no standard; confirmed, the thread's standard goes.
TEST_F(HoleWidgetStandardTest, AStandardReplacingTheThreadsStandardIsConfirmedFirst) {
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes);
    TearDown();
    SetUp();
    Create(true);
    user.Check("HoleThreadBtn", true);
    user.Select("ComboHoleThreadStd", "Metric Thick Pitch");
    QARScriptedUser::Answer(yes);
    user.Select("ComboSimpleHoleGeomStd", "ISO_Simple");
    EXPECT_EQ(ShownKeys(), Lines{"GeomStdWarning"});
    EXPECT_EQ(Standard(), yes ? "ISO_Simple" : "");
    EXPECT_EQ(Child<QARVidCtlBaseCombo>("ComboSimpleHoleGeomStd")->GetSelectedIndex(), yes ? 1 : 0);
    EXPECT_EQ(HoleSpec()->GetString("ThreadStandard").str(), yes ? kQARNoThreadStandard : "Metric_Thick_Pitch");
    user.Cancel();
  }
}

// On a countersunk hole the standard fixes the countersink's mode: its combo and label are locked
// while a standard is chosen.
TEST_F(HoleWidgetStandardTest, ACountersinkStandardLocksTheModeWhileChosen) {
  Create(true);
  user.Click("CSHoleBtn");
  user.Select("ComboCSHoleGeomStd", "ISO_Countersunk");
  EXPECT_EQ(Enabled("ComboHoleCSMode"), 0);
  EXPECT_EQ(Enabled("LabelComboCSMode"), 0);
  user.Select("ComboCSHoleGeomStd", "No Standard");
  EXPECT_EQ(Enabled("ComboHoleCSMode"), 1);
  EXPECT_EQ(Enabled("LabelComboCSMode"), 1);
  user.Cancel();
}

// Reselecting the thread's own standard raises nothing, whatever text the catalog gives the metric
// standards; the no-standard line while the thread follows none does not even set the tooltip.
TEST_F(HoleWidgetStandardTest, ReselectingTheThreadsOwnStandardRaisesNothing) {
  struct Case {
    const char* thickText;  // null: the shipped text
  };
  for (const Case& c : {Case{nullptr}, Case{"Coarse metric"}}) {
    SCOPED_TRACE(c.thickText ? c.thickText : "shipped");
    TearDown();
    SetUp();
    if (c.thickText) QARSetSessionMessage("QARPrtHolePanelVidWidget", "MetricThick", c.thickText);
    const std::string thick = c.thickText ? c.thickText : "Metric Thick Pitch";
    Create(true);
    user.Check("HoleThreadBtn", true);
    user.Select("ComboHoleThreadStd", "No Standard");
    EXPECT_EQ(Child<QARVidWidget>("ComboHoleThreadStd")->GetTooltipShortHelp().str(), "");
    user.Select("ComboHoleThreadStd", thick);
    EXPECT_EQ(HoleSpec()->GetString("ThreadStandard").str(), "Metric_Thick_Pitch");
    const int changes = Count("QARPrtHoleCreateOrChangeThreadStandard");
    user.Select("ComboHoleThreadStd", thick);
    EXPECT_EQ(Count("QARPrtHoleCreateOrChangeThreadStandard"), changes);
    EXPECT_EQ(Child<QARVidWidget>("ComboHoleThreadStd")->GetTooltipShortHelp().str(), thick);
    // A standard's thread shows its description instead of its diameter.
    EXPECT_EQ(Visible("ParmHoleThreadDiameter"), 0);
    EXPECT_EQ(Visible("ParmHoleThreadDesc"), 1);
    user.Select("ComboHoleThreadStd", "No Standard");
    EXPECT_EQ(HoleSpec()->GetString("ThreadStandard").str(), kQARNoThreadStandard);
    EXPECT_EQ(Count("QARPrtHoleRemoveThreadStandard"), 1);
    user.Cancel();
  }
}

// A thread limited up to a plane opens with its limit selector instead of its depth; the dimension
// line brings the depth back and raises the bottom event; the thread switched off hides its rows
// and returns the bottom to dimension.
TEST_F(HoleWidgetStandardTest, TheThreadRowsFollowTheBottomAndTheThreadButton) {
  Create(true);
  user.Check("HoleThreadBtn", true);
  EXPECT_EQ(Visible("ParmHolePitch"), 1);
  QARINewHole_var hole(Hole());
  user.OK();
  hole->SetThreadBottomType(2);
  ASSERT_NE(user.Edit("Hole.1"), nullptr);
  EXPECT_EQ(Visible("SelectorHoleThreadLimit"), 1);
  EXPECT_EQ(Visible("ParmHoleThreadDepth"), 0);
  user.Select("ComboHoleThreadDepth", "Dimension");
  EXPECT_EQ(Visible("SelectorHoleThreadLimit"), 0);
  EXPECT_EQ(Visible("ParmHoleThreadDepth"), 1);
  EXPECT_EQ(Count("QARPrtHoleThreadBottomTypeModification"), 1);
  EXPECT_EQ(hole->GetThreadBottomType(), 0);
  user.Select("ComboHoleThreadDepth", "Support Depth");
  user.Check("HoleThreadBtn", false);
  for (const char* row : {"ParmHoleThreadDiameter", "ParmHoleThreadDepth", "ParmHolePitch", "ComboHoleThreadStd",
                          "ComboHoleThreadDepth", "SelectorHoleThreadLimit", "ComboHoleThreadSide"})
    EXPECT_EQ(Visible(row), 0) << row;
  EXPECT_EQ(Child<QARVidCtlBaseCombo>("ComboHoleThreadDepth")->GetSelectedIndex(), 0);
  user.Cancel();
}

// A thread that cannot follow the depth (its depth is read-only) cannot go down to the support's
// depth: the user is told, the combo shows the bottom the hole keeps, and the hole is unchanged.
TEST_F(HoleWidgetStandardTest, AThreadDepthThatCannotFollowTheDepthKeepsTheThreadsBottom) {
  Create(true);
  user.Check("HoleThreadBtn", true);
  QARINewHole_var hole(Hole());
  hole->GetThreadDepthParm()->SetReadOnly(QARQvo::True);
  const auto fingerprint = QARModelFingerprint(sample.part);
  const double depth = hole->GetThreadDepth();
  user.Select("ComboHoleThreadDepth", "Support Depth");
  EXPECT_EQ(ShownKeys(), Lines{"QARPrtModifyHolePanel.Warningsd1.Message"});
  EXPECT_EQ(Child<QARVidCtlBaseCombo>("ComboHoleThreadDepth")->GetSelectedIndex(), 0);
  EXPECT_EQ(hole->GetThreadBottomType(), 0);
  EXPECT_DOUBLE_EQ(hole->GetThreadDepth(), depth);
  EXPECT_EQ(QARModelFingerprint(sample.part), fingerprint);
  user.Cancel();
}

// A depth whose formula takes the thread depth cannot be followed by the thread: choosing the
// support's depth tells the user so and the combo shows the bottom the thread keeps.
TEST_F(HoleWidgetStandardTest, AThreadCannotFollowADepthDrivenByItsOwnDepth) {
  Create(true);
  user.Check("HoleThreadBtn", true);
  QARINewHole_var hole(Hole());
  const double depth = Depth();
  QARListValQARIQvoParm_var inputs;
  inputs.Append(hole->GetThreadDepthParm());
  ASSERT_TRUE(QARCreateRelation(QARIHoleLimit_var(hole->GetLimit())->GetLength().get(), inputs,
                                [depth](const std::vector<double>&) { return depth; }));
  ASSERT_EQ(ShownKeys(), Lines{});
  user.Select("ComboHoleThreadDepth", "Support Depth");
  EXPECT_EQ(ShownKeys(), Lines{"QARPrtModifyHolePanel.Warningsd1.Message"});
  EXPECT_EQ(Child<QARVidCtlBaseCombo>("ComboHoleThreadDepth")->GetSelectedIndex(), 0);
  EXPECT_EQ(hole->GetThreadBottomType(), 0);
  user.Cancel();
}

// The positioning sketch edited from the widget: the selectors' 3D indicators are hidden while the
// sketcher runs and shown again once the edition ends, back in the panel's state.
TEST_F(HoleWidgetStandardTest, TheSelectorIndicatorsGiveWayWhileThePositioningSketchIsEdited) {
  Create(true);
  const char* selectors[] = {"SelectorHoleLimitType", "SelectorHoleDirection", "SelectorHoleThreadLimit"};
  user.Click("SketchPositionBtn");
  QARDialogState* edit = Definition()->GetCurrentState();
  ASSERT_EQ(std::string(edit->GetName()), "EditState");
  // The sketcher has the panel's place meanwhile.
  EXPECT_EQ(Child<QARKstVidSelector>(selectors[0]), nullptr);
  for (const char* selector : selectors)
    EXPECT_EQ(dynamic_cast<QARKstVidSelector*>(Definition()->GetWidget()->RetrieveSypNamedObject(selector))
                  ->GetIndicatorVisibility(),
              0);
  QAREditAgent* agent = nullptr;
  for (QARDialogAgent* candidate : edit->GetDialogAgents())
    if (!agent) agent = dynamic_cast<QAREditAgent*>(candidate);
  ASSERT_NE(agent, nullptr);
  EXPECT_EQ(agent->GetEditedObject(), QARIPrtHole_var(Hole())->GetPositioningSketch().get());
  ASSERT_TRUE(agent->EndEdition());
  EXPECT_EQ(std::string(Definition()->GetCurrentState()->GetName()), "ModifState");
  for (const char* selector : selectors) EXPECT_EQ(Child<QARKstVidSelector>(selector)->GetIndicatorVisibility(), 1);
  user.OK();
  EXPECT_TRUE(ShownKeys().empty());
}

// The mechanical-interface factory another application installed: told the hole's kind at the
// start, after each type and thread change, and asked to commit on OK only.
std::vector<std::string>& factoryCalls() {
  static std::vector<std::string> calls;
  return calls;
}

class RecordingMIFactory : public QARI3DMMIFrmFactoryServices {
 public:
  QARVidWidget* GetFrame(QARVidWidget*, QARBaseUnknown*, const QARUnicodeString& context) override {
    factoryCalls().push_back("frame " + context.str());
    return nullptr;
  }
  QARDlgFrame* GetDialogFrame(QARDialog* parent, QARBaseUnknown*, const QARUnicodeString& context) override {
    factoryCalls().push_back("page " + std::string(parent ? parent->GetName() : "none") + " " + context.str());
    return parent ? new QARDlgFrame(parent, "FrmMI") : nullptr;
  }
  HRESULT SetMIType(const QARUnicodeString& kind) override {
    factoryCalls().push_back(kind.str());
    return S_OK;
  }
  HRESULT Finish() override {
    factoryCalls().push_back("finish");
    return S_OK;
  }
};

TEST_F(HoleWidgetStandardTest, TheMechanicalInterfaceFactoryFollowsTheHoleAndCommitsOnOKOnly) {
  for (const bool widget : {true, false})
    for (const bool ok : {true, false}) {
      SCOPED_TRACE(std::string(widget ? "widget " : "classic ") + (ok ? "OK" : "Cancel"));
      TearDown();
      SetUp();
      factoryCalls().clear();
      QARInstallService("QARI3DMMIFrmFactoryServices", []() -> QARBaseUnknown* { return new RecordingMIFactory; });
      Create(widget);
      if (widget) {
        user.Click("CBHoleBtn");
        user.Check("HoleThreadBtn", true);
      } else {
        user.Select("ComboTyp", "Counterbored");
        user.Check("ChkTh", true);
        // The factory's frame fills the page on its four sides.
        auto* page = dynamic_cast<QARDlgWindow*>(PanelControl("PageMI"));
        ASSERT_NE(page, nullptr);
        QARDialog* frame = page->FindDialog("FrmMI");
        const QARDlgWindow::Tabulation start{{frame, QARDlgTopOrLeft}}, end{{frame, QARDlgRightOrBottom}};
        EXPECT_EQ(page->GetHorizontalTab(0), start);
        EXPECT_EQ(page->GetVerticalTab(1), end);
      }
      if (ok)
        user.OK();
      else
        user.Cancel();
      std::vector<std::string> expected = {widget ? "frame Hole" : "page PageMI Hole", "Hole", "Counterbored",
                                           "CounterboredThread"};
      if (ok) expected.emplace_back("finish");
      EXPECT_EQ(factoryCalls(), expected);
    }
}

}  // namespace

// The standard's description is typed in its parameter frame: a listed one sizes the hole and
// stays shown when the hole is edited again; one the standard does not list changes nothing and the
// frame shows the hole's description again.
TEST_F(HoleWidgetStandardTest, ATypedDescriptionSizesTheHoleFromItsStandard) {
  struct Step {
    const char* typed;
    const char* shown;
    double diameter, depth;
    bool offered;  // a description the standard does not list is refused by the editor
  };
  Create(true);
  user.Select("ComboSimpleHoleGeomStd", "ISO_Simple");
  const Step steps[] = {{"D8", "D8", 8, 16, true}, {"D12", "D8", 8, 16, false}, {"D6", "D6", 6, 12, true}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.typed);
    if (step.offered)
      user.Type("ParmHoleGeomDesc", step.typed);
    else
      EXPECT_THROW(user.Type("ParmHoleGeomDesc", step.typed), ScriptFailure);
    EXPECT_EQ(Child<QARKstVidParameterFrame>("ParmHoleGeomDesc")->GetText().str(), step.shown);
    EXPECT_EQ(QARIPrtHoleManagement_var(Hole())->GetDescription().str(), step.shown);
    EXPECT_DOUBLE_EQ(Hole()->GetDiameter(), step.diameter);
    EXPECT_DOUBLE_EQ(QARIPrtHoleManagement_var(Hole())->GetMainDepth(), step.depth);
  }
  user.OK();
  const Lines journal = Journal();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "hole1.put_Description \"D8\""), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "hole1.put_Description \"D12\""), 0);
  EXPECT_TRUE(ShownKeys().empty());
  ASSERT_NE(user.Edit("Hole.1"), nullptr);
  EXPECT_EQ(Child<QARKstVidParameterFrame>("ParmHoleGeomDesc")->GetText().str(), "D6");
  // Giving the standard up no longer follows its description.
  QARIQvoParm* description = Child<QARKstVidParameterFrame>("ParmHoleGeomDesc")->GetParameter();
  user.Select("ComboSimpleHoleGeomStd", "No Standard");
  const int raised = Count("QARPrtVidHoleDescriptionParameterModification");
  description->ValuateText(QARUnicodeString("D8"));
  EXPECT_EQ(Count("QARPrtVidHoleDescriptionParameterModification"), raised);
  user.Cancel();
}

// What a standard fixing the thread also fixes decides the thread rows: a thread designated by its
// row key shows its description instead of its diameter, a depth of the standard's hides how the
// thread is limited.
TEST_F(HoleWidgetStandardTest, AStandardFixingTheThreadShowsTheRowsItLeavesFree) {
  struct Case {
    const char* standard;
    bool described, depthFixed;
  };
  const Case cases[] = {{"Shop_Sized", false, false}, {"Shop_Designated", true, false}, {"Shop_Deep", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.standard);
    QARHoleStandardTable table{c.standard, 0, "mm", {{"T10", 10, 18, 0, 0}}, true, false, "Metric_Thick_Pitch"};
    table.fixesThreadDescription = c.described;
    table.fixesThreadDepth = c.depthFixed;
    QARRegisterHoleStandard(table);
    Create(true);
    user.Select("ComboSimpleHoleGeomStd", c.standard);
    EXPECT_EQ(Visible("ParmHoleThreadDesc"), c.described ? 1 : 0);
    EXPECT_EQ(Visible("ParmHoleThreadDiameter"), c.described ? 0 : 1);
    EXPECT_EQ(Visible("ComboHoleThreadDepth"), c.depthFixed ? 0 : 1);
    EXPECT_EQ(Visible("SelectorHoleThreadLimit"), 0);
    EXPECT_EQ(Visible("ParmHoleThreadDepth"), 1);
    EXPECT_EQ(Visible("ParmHolePitch"), 1);
    user.Cancel();
  }
}

// The journal of a hole sized by a typed description, replayed as a macro on a fresh copy of the
// part, makes the same hole: the typed text is played on the description parameter.
TEST_F(HoleWidgetStandardTest, AJournalWithATypedDescriptionReplaysToTheSameHole) {
  Create(true);
  user.Select("ComboSimpleHoleGeomStd", "ISO_Simple");
  user.Type("ParmHoleGeomDesc", "D8");
  user.OK();
  const Lines journal = Journal();
  ASSERT_NE(std::find_if(journal.begin(), journal.end(),
                         [](const std::string& line) { return line.find("put_Value \"D8\"") != std::string::npos; }),
            journal.end());
  ExpectJournalReplaysToThePartMade();
}

// The thread description shows the row of the thread's standard whoever writes it: a standard
// chosen in the widget, the standard given up, and the journal's row replayed on another hole.
TEST_F(HoleWidgetStandardTest, TheThreadDescriptionFollowsTheRowOfTheThreadStandard) {
  struct Step {
    const char* line;
    const char* row;
  };
  Create(true);
  user.Check("HoleThreadBtn", true);
  auto* frame = Child<QARKstVidParameterFrame>("ParmHoleThreadDesc");
  ASSERT_NE(frame, nullptr);
  QARIQvoParm_var description = QARIPrtThreadStandard_var(Hole())->GetThreadDescriptionParm();
  ASSERT_TRUE(description);
  EXPECT_EQ(frame->GetParameter(), description.get());
  for (const Step& step :
       {Step{"Metric Thick Pitch", "M10"}, Step{"No Standard", ""}, Step{"Metric Thick Pitch", "M10"}}) {
    SCOPED_TRACE(step.line);
    user.Select("ComboHoleThreadStd", step.line);
    EXPECT_EQ(HoleSpec()->GetString("ThreadRow").str(), step.row);
    EXPECT_EQ(description->GetTextValue().str(), step.row);
    EXPECT_EQ(frame->GetText().str(), step.row);
    EXPECT_EQ(Visible("ParmHoleThreadDesc"), *step.row ? 1 : 0);
  }
  user.OK();
  const QARMacroScript script = QARMacroScript::Capture(sample.part, 1);
  QARResetSession();
  sample = QARBuildSamplePart();
  QARFrmEditor::OpenEditor(sample.part);
  ASSERT_EQ(script.Replay(sample.part), "");
  QARIPrtThreadStandard_var replayed(sample.part->FindByName("Hole.1"));
  ASSERT_TRUE(replayed);
  EXPECT_EQ(replayed->GetThreadRow().str(), "M10");
  EXPECT_EQ(replayed->GetThreadDescriptionParm()->GetTextValue().str(), "M10");
}

namespace {

// A hole opened under a standard has its description accepted already: a refused description is
// still the first refusal (OK waits, the hole keeps what was typed) until a new one is accepted,
// and coming back to the hole's own description makes the hole valid again.
TEST_F(HoleWidgetStandardTest, AHoleOpenedUnderAStandardHasItsDescriptionAcceptedAlready) {
  struct Step {
    const char* typed;
    bool refused, ok;
    const char* kept;
  };
  // C16's hole is wider than the countersunk diameter (15) that the hole gives for itself.
  QARRegisterHoleStandard(
      {"Shop_CD", PrtHoleCounterdrilled, "mm", {{"C10", 10, 20, 20, 5}, {"C16", 16, 20, 0, 0}}, false, false, ""});
  Create(true);
  user.Click("CDHoleBtn");
  user.Select("ComboCDHoleGeomStd", "Shop_CD");
  const QARIPrtHoleManagement_var hole(Hole());
  user.OK();
  QARIPrtCDSHoleManagement_var(hole)->SetMode(1);
  ASSERT_EQ(hole->GetDescription().str(), "C10");
  ASSERT_NE(user.Edit("Hole.1"), nullptr);
  QARPrtModifyHoleCom* edit = nullptr;
  for (QARCommand* command = QARCommandSelector::Get().GetInnermostCommand(); command && !edit;
       command = command->GetFather())
    edit = dynamic_cast<QARPrtModifyHoleCom*>(command);
  ASSERT_NE(edit, nullptr);
  const Step steps[] = {{"C16", true, false, "C16"}, {"C10", false, true, "C10"}, {"C16", true, false, "C16"}};
  auto shown = [](const char* key) {
    const Lines keys = ShownKeys();
    return std::count(keys.begin(), keys.end(), std::string(key));
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.typed);
    const auto first = shown("PrtHoleInp31");
    user.Type("ParmHoleGeomDesc", step.typed);
    EXPECT_EQ(shown("PrtHoleInp31") - first, step.refused ? 1 : 0);
    EXPECT_EQ(shown("PrtHoleInp34"), 0);
    EXPECT_EQ(edit->GiveMyVidPanel()->GetButtonEnableFlag(QARVidButtonOK), step.ok);
    EXPECT_EQ(hole->GetDescription().str(), step.kept);
  }
  user.Cancel();
}

}  // namespace

namespace {

// A hole created while new holes follow a thread standard offers that standard's rows and takes
// the pitch of the row it starts from (the thin M10's pitch differs from the hole's own 1.5); a
// hole created without one offers no rows and keeps its values.
TEST_F(HoleWidgetStandardTest, ANewHoleUnderAThreadStandardOffersItsRowsAndTakesItsRowsValues) {
  struct Case {
    const char* standard;
    const char* row;
    double pitch;
    size_t rows;
  };
  const Case cases[] = {{kQARNoThreadStandard, "", 1.5, 0},
                        {"Metric_Thin_Pitch", "M10x1.25", 1.25, 9},
                        {"Metric_Thick_Pitch", "M10", 1.5, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.standard);
    TearDown();
    SetUp();
    QARSetNewHoleThreadStandard(c.standard);
    Create(true);
    const QARIPrtThreadStandard_var thread(Hole());
    EXPECT_EQ(HoleSpec()->GetString("ThreadStandard").str(), c.standard);
    EXPECT_EQ(thread->GetThreadRow().str(), c.row);
    EXPECT_DOUBLE_EQ(Hole()->GetThreadPitchParm()->GetRealValue(), c.pitch);
    const std::vector<std::string> rows = thread->GetAllowedRows();
    ASSERT_EQ(rows.size(), c.rows);
    if (c.rows) {
      EXPECT_EQ(rows[5], c.row);
    }
    user.Cancel();
  }
}

}  // namespace

namespace {

// A hole created while new holes follow a geometric standard of its type opens under it: the
// standard's line selected, the description as wide as the hole offered with the standard's others
// and its values taken (journalled, so that a replay makes the same hole); a standard that fixes
// the thread threads the hole under the thread standard, whose rows its description offers; a
// standard of another type leaves the hole free.
TEST_F(HoleWidgetStandardTest, ANewHoleUnderAGeometricStandardOfItsTypeTakesItsDescriptionsValues) {
  struct Case {
    const char* standard;
    const char* followed;
    const char* description;
    double diameter, depth;
    bool threaded;
  };
  const Case cases[] = {{"Shop_Simple", "Shop_Simple", "S12", 12, 24, false},
                        {"Shop_Threaded", "Shop_Threaded", "T10", 10, 18, true},
                        {"ISO_Counterbored", "", "", 10, 10, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.standard);
    TearDown();
    SetUp();
    QARRegisterHoleStandard({"Shop_Simple", 0, "mm", {{"S7", 7, 14, 0, 0}, {"S12", 12, 24, 0, 0}}, false, false, ""});
    RegisterThreadedStandard();
    QARSetNewHoleGeometricStandard(c.standard);
    Create(true);
    const QARIPrtHoleManagement_var management(Hole());
    EXPECT_EQ(Standard(), c.followed);
    EXPECT_EQ(management->GetDescription().str(), c.description);
    EXPECT_DOUBLE_EQ(Hole()->GetDiameter(), c.diameter);
    EXPECT_DOUBLE_EQ(Depth(), c.depth);
    EXPECT_EQ(Hole()->IsThreaded(), c.threaded ? 1 : 0);
    EXPECT_EQ(Child<QARVidCtlBaseCombo>("ComboSimpleHoleGeomStd")->GetSelectedText().str(),
              *c.followed ? c.followed : "No Standard");
    const auto* description = Child<QARKstVidParameterFrame>("ParmHoleGeomDesc");
    EXPECT_EQ(description->GetText().str(), c.description);
    EXPECT_EQ(description->GetOfferedTexts(), QARGetListOfDescriptionForStandard(c.followed));
    if (*c.followed) {
      EXPECT_EQ(Visible("ParmHoleGeomDesc"), 1);
    }
    EXPECT_EQ(Child<QARKstVidParameterFrame>("ParmHoleThreadDesc")->GetOfferedTexts().size(), c.threaded ? 9u : 0u);
    if (c.threaded) {
      EXPECT_EQ(HoleSpec()->GetString("ThreadStandard").str(), "Metric_Thick_Pitch");
      EXPECT_EQ(Child<QARVidCtlButton>("HoleThreadBtn")->GetCheckState(), 1);
      EXPECT_EQ(Enabled("HoleThreadBtn"), 0);
    }
    const Lines journal = Journal();
    EXPECT_EQ(
        std::count(journal.begin(), journal.end(), std::string("hole1.put_Description \"") + c.description + "\""),
        *c.followed ? 1 : 0);
    const QARINewHole_var hole(Hole());
    user.OK();
    EXPECT_DOUBLE_EQ(hole->GetDiameter(), c.diameter);
  }
}

}  // namespace

namespace {

// The thread description offers the rows of the thread's standard, from each standard chosen to
// none: a row it offers is the one the thread follows, with its diameter and pitch, journalled so
// that a replay threads alike; a row it does not offer is refused and the thread keeps its own.
TEST_F(HoleWidgetStandardTest, TheThreadDescriptionOffersAndTakesOnlyTheRowsOfTheThreadsStandard) {
  struct Step {
    const char* standard;  // the line chosen, null: a row typed
    const char* typed;
    bool offered;
    size_t rows;  // rows offered after the step
    const char* row;
    double diameter, pitch;
  };
  Create(true);
  user.Check("HoleThreadBtn", true);
  const Step steps[] = {{"Metric Thin Pitch", nullptr, true, 9, "M10x1.25", 10, 1.25},
                        {"Metric Thick Pitch", nullptr, true, 9, "M10", 10, 1.5},
                        {nullptr, "M12", true, 9, "M12", 12, 1.75},
                        {nullptr, "M12x1.5", false, 9, "M12", 12, 1.75},
                        {nullptr, "M99", false, 9, "M12", 12, 1.75},
                        {"No Standard", nullptr, true, 0, "", 12, 1.75}};
  const QARIPrtThreadStandard_var thread(Hole());
  for (const Step& step : steps) {
    SCOPED_TRACE(step.standard ? step.standard : step.typed);
    if (step.standard)
      user.Select("ComboHoleThreadStd", step.standard);
    else if (step.offered)
      user.Type("ParmHoleThreadDesc", step.typed);
    else
      EXPECT_THROW(user.Type("ParmHoleThreadDesc", step.typed), ScriptFailure);
    const auto* description = Child<QARKstVidParameterFrame>("ParmHoleThreadDesc");
    EXPECT_EQ(description->GetOfferedTexts().size(), step.rows);
    EXPECT_EQ(description->GetText().str(), step.row);
    EXPECT_EQ(thread->GetThreadRow().str(), step.row);
    EXPECT_DOUBLE_EQ(Hole()->GetThreadDiameter(), step.diameter);
    EXPECT_DOUBLE_EQ(Hole()->GetThreadPitchParm()->GetRealValue(), step.pitch);
  }
  user.Select("ComboHoleThreadStd", "Metric Thick Pitch");
  user.Type("ParmHoleThreadDesc", "M16");
  const QARINewHole_var hole(Hole());
  user.OK();
  EXPECT_DOUBLE_EQ(hole->GetThreadDiameter(), 16.0);
  ExpectJournalReplaysToThePartMade();
}

}  // namespace

namespace {

// A thread standard chosen for a thread wider than every row it lists: the user is told, with the
// thread's diameter, and the thread follows the nearest row, taking its values; a thread a row
// fits is told nothing.
TEST_F(HoleWidgetStandardTest, AThreadWiderThanEveryRowFollowsTheNearestAndTheUserIsTold) {
  struct Case {
    const char* diameter;
    bool told;
    const char* row;
    double threadDiameter;
  };
  for (const Case& c : {Case{"30", true, "M20", 20}, Case{"11", false, "M12", 12}}) {
    SCOPED_TRACE(c.diameter);
    TearDown();
    SetUp();
    Create(true);
    user.Check("HoleThreadBtn", true);
    user.Type("ParmHoleThreadDiameter", c.diameter);
    user.Select("ComboHoleThreadStd", "Metric Thick Pitch");
    EXPECT_EQ(ShownKeys(), c.told ? Lines{"QARPrtModifyHolePanel.Warning2.Message"} : Lines{});
    EXPECT_EQ(QARIPrtThreadStandard_var(Hole())->GetThreadRow().str(), c.row);
    EXPECT_DOUBLE_EQ(Hole()->GetThreadDiameter(), c.threadDiameter);
    if (c.told) {
      const auto windows = QARGetRecords(QARRecordKind::WindowShown);
      EXPECT_NE(windows.back().text.find(std::string(c.diameter) + "mm"), std::string::npos) << windows.back().text;
    }
    user.Cancel();
  }
}

}  // namespace

namespace {

// An edited threaded hole that shows its thread by its texture: switching the thread off, or
// changing the type, takes the texture away with the shape it lay on; Cancel brings it back.
TEST_F(HoleWidgetStandardTest, TheThreadsTextureGoesWithTheThreadOrTheTypeAndComesBackOnCancel) {
  struct Case {
    const char* gesture;
    bool typeChange;
  };
  for (const Case& c : {Case{"thread off", false}, Case{"counterbored", true}}) {
    SCOPED_TRACE(c.gesture);
    TearDown();
    SetUp();
    Create(true);
    user.Check("HoleThreadBtn", true);
    const QARINewHole_var hole(Hole());
    user.OK();
    ASSERT_TRUE(SUCCEEDED(QARPrtThreadTapVisu::ComputeThreadTapTextureEffect(hole.get())));
    ASSERT_NE(user.Edit("Hole.1"), nullptr);
    if (c.typeChange)
      user.Click("CBHoleBtn");
    else
      user.Check("HoleThreadBtn", false);
    EXPECT_EQ(QARPrtThreadTapVisu::HasThreadTapTextureEffect(hole.get()), 0);
    user.Cancel();
    EXPECT_EQ(QARPrtThreadTapVisu::HasThreadTapTextureEffect(hole.get()), 1);
  }
}

}  // namespace
