// The pattern analysis as the user plays it, with the classic panel and with the widget panel: the
// patterns of each kind listed and counted by type and nature, the filters of either group, the
// selection of a picked row, and the part left as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "patternanalysis/QARPrtCreatePatternAnalysisCom.h"
#include "patternanalysis/QARPrtModifyPatternAnalysisCom.h"
#include "patternanalysis/QARPrtPatternAnalysisPanelVid.h"
#include "patternanalysis/QARPrtPatternAnalysisPanelVidWidget.h"
#include "qar/dialog.h"
#include "qar/dlgmultilist.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/analysis.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/kstselectors.h"
#include "qar/ksttable.h"
#include "qar/notification.h"
#include "qar/records.h"
#include "qar/selection.h"
#include "qar/vidcontrols.h"
#include "qar/vidstyles.h"
#include "qar/widgets.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSamplePart.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARShownPanels.h"

namespace {

using Lines = std::vector<std::string>;

void SetAllUpToDate(QARSpecObject* object) {
  for (const QARHandle<QARSpecObject>& child : object->GetChildren()) SetAllUpToDate(child.get());
  QARSceneBuilder::SetUpToDate(object);
}

// The sample part with a rectangular pattern of its pad (3 x 2), a circular one of its shaft and a
// user pattern of its pad at four corners; the circular pattern works on a shape (a surface).
class PatternAnalysisPanelsTest : public QARSessionTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    sample = QARBuildSamplePart();
    QARFrmEditor::OpenEditor(sample.part);
    QARSpecObject* line = QARSceneBuilder::AddLine("Line.X", sample.body, {0, 0, 0}, {10, 0, 0});
    QARSpecObject* plane = QARSceneBuilder::AddPlane("Plane.1", sample.body, QARMathPlane());
    const QARIPrtPatternFactory_var factory(sample.part);
    Named(factory->CreateRectPattern(QARISpecObject_var(sample.pad), QARISpecObject_var(line),
                                     QARISpecObject_var(plane), 3, 2, 120.0, 60.0),
          "RectPattern.1");
    QARSpecObject* circular = Named(factory->CreateCircPattern(QARISpecObject_var(sample.shaft)), "CircPattern.1");
    circular->SetAttribute("ContextCode", 1);
    QARAddSampleUserPattern(sample);
    SetAllUpToDate(sample.part);
    user = std::make_unique<QARScriptedUser>(sample.part);
  }
  void TearDown() override {
    QARSetVidDisplayRequired(false);
    user.reset();
    QARSessionTest::TearDown();
  }
  static QARSpecObject* Named(const QARISpecObject_var& made, const char* name) {
    QARSpecObject* pattern = QARSpecObject::From(made.get());
    pattern->SetName(name);
    return pattern;
  }

  virtual bool Widget() const { return GetParam(); }
  void Start() {
    QARSetVidDisplayRequired(Widget());
    launcher = dynamic_cast<QARPrtCreatePatternAnalysisCom*>(user->Start("QARPrtCreatePatternAnalysisCom"));
    ASSERT_TRUE(launcher && launcher->GetAnalysisCommand());
  }
  QARPrtModifyPatternAnalysisCom* Analysis() const { return launcher->GetAnalysisCommand(); }
  QARPrtPatternAnalysisPanelVidWidget* WidgetOf() const {
    auto* panel = dynamic_cast<QARPrtPatternAnalysisPanelVid*>(Analysis()->GiveMyVidPanel());
    return panel ? dynamic_cast<QARPrtPatternAnalysisPanelVidWidget*>(panel->GiveMyVidPanelWidget()) : nullptr;
  }
  QARDlgMultiList* ClassicList() const {
    QARDlgDialog* panel = Analysis()->GiveMyPanel();
    return panel ? dynamic_cast<QARDlgMultiList*>(panel->FindDialog("TblContainerList")) : nullptr;
  }
  QARKstVidGenericTable* Table() const {
    return dynamic_cast<QARKstVidGenericTable*>(WidgetOf()->RetrieveSypNamedObject("ResultsTbl"));
  }
  // Each row as "pattern | type | nature | instances | objects".
  Lines Rows() const {
    Lines rows;
    if (!Widget()) {
      QARDlgMultiList* list = ClassicList();
      for (int line = 0; list && line < list->GetLineCount(); ++line) {
        std::string row;
        for (int column = 0; column < 5; ++column)
          row += (column ? " | " : "") + list->GetColumnItem(column, line).str();
        rows.push_back(row);
      }
      return rows;
    }
    QARKstVidGenericTable* table = Table();
    for (int row = 1; table && row <= table->GetNumberOfRows(); ++row) {
      auto* title = dynamic_cast<QARKstVidSelector*>(table->GetItemAtRowWithProperty(row, "TitleSelectorColmn"));
      QARSpecObject* pattern = title ? QARSpecObject::From(title->GetFeatureInSelector()) : nullptr;
      std::string text = pattern ? pattern->GetDisplayName().str() : "(none)";
      for (const char* column : {"TypeLblColmn", "NatureLblColmn", "InstancesLblColmn"}) {
        auto* label = dynamic_cast<QARVidGPLabel*>(table->GetItemAtRowWithProperty(row, column));
        text += " | " + (label ? label->GetText().str() : "(none)");
      }
      auto* objects =
          dynamic_cast<QARKstVidMultiSelector*>(table->GetItemAtRowWithProperty(row, "ObjectTypeSelectorColmn"));
      const QARListValQARBaseUnknown_var list = objects ? objects->GetObjectList() : QARListValQARBaseUnknown_var();
      QARSpecObject* first = list.Size() > 0 ? QARSpecObject::From(list[1].get()) : nullptr;
      text += " | " + (first ? first->GetDisplayName().str() : objects ? objects->GetText().str() : "(none)");
      rows.push_back(text);
    }
    return rows;
  }
  std::string Label(const char* name) const {
    if (!Widget()) {
      QARDialog* label = Analysis()->GiveMyPanel()->FindDialog(name);
      return label ? label->GetTitle().str() : "(none)";
    }
    auto* label = dynamic_cast<QARVidGPLabel*>(WidgetOf()->RetrieveSypNamedObject(name));
    return label ? label->GetText().str() : "(none)";
  }
  const char* Total() const { return Widget() ? "PatternsNosLbl" : "NumPatternLbl"; }
  Lines Counts() const {
    Lines counts;
    for (const char* name : {"NumRectLbl", "NumCircLbl", "NumUserLbl", "NumSolidLbl", "NumVolumeLbl", "NumSurfaceLbl"})
      counts.push_back(Label(name));
    return counts;
  }

  QARSamplePart sample{};
  std::unique_ptr<QARScriptedUser> user;
  QARPrtCreatePatternAnalysisCom* launcher = nullptr;
};

// The widget panel alone, with a style of the test's own.
class PatternAnalysisPanelsWidgetStyleTest : public PatternAnalysisPanelsTest {
 protected:
  bool Widget() const override { return true; }
};

const std::string kRectRow = "RectPattern.1 | Rectangular | Solid | 6 | Pad.1";

TEST_P(PatternAnalysisPanelsTest, AnalyzeListsEachKindOfPatternAndCountsThemByTypeAndNature) {
  Start();
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(Label(Total()), "0 Pattern(s)");
  user->Apply();
  const Lines rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], kRectRow);
  // The circular pattern's 4 instances and the user pattern's 5 positions are the host's defaults.
  EXPECT_EQ(rows[1], "CircPattern.1 | Circular | Surface | 4 | Shaft.1");
  EXPECT_EQ(rows[2], "UserPattern.1 | User | Solid | 5 | Pad.1");
  EXPECT_EQ(Label(Total()), "3 Pattern(s)");
  EXPECT_EQ(Counts(), (Lines{"1", "1", "1", "2", "0", "1"}));
}

struct FilterCase {
  const char* name;
  std::vector<const char*> cleared;
  std::vector<std::string> kept;  // the patterns listed
};

const FilterCase kFilterCases[] = {
    {"CircularLeftOut", {"CircPattTypeFilterChkBx"}, {"RectPattern.1", "UserPattern.1"}},
    {"SolidLeftOutHidesSolidsWhateverTheirType", {"SolidNatureFilterChkBx"}, {"CircPattern.1"}},
    {"EveryTypeLeftOut", {"RectPattTypeFilterChkBx", "CircPattTypeFilterChkBx", "UserPattTypeFilterChkBx"}, {}},
    {"SurfaceAndUserLeftOut", {"SurfaceNatureFilterChkBx", "UserPattTypeFilterChkBx"}, {"RectPattern.1"}},
};

TEST_P(PatternAnalysisPanelsTest, AFilterLeftOutHidesItsRowsAtTheNextAnalyzeAndKeepsTheCounts) {
  for (const FilterCase& filter : kFilterCases) {
    SCOPED_TRACE(filter.name);
    Start();
    user->Apply();
    for (const char* box : filter.cleared) user->Check(box, false);
    // A filter changed alone changes nothing until the next Analyze.
    EXPECT_EQ(Rows().size(), 3u);
    user->Apply();
    Lines kept;
    for (const std::string& row : Rows()) kept.push_back(row.substr(0, row.find(' ')));
    EXPECT_EQ(kept, filter.kept);
    EXPECT_EQ(Counts(), (Lines{"1", "1", "1", "2", "0", "1"}));
    user->Cancel();
  }
}

TEST_P(PatternAnalysisPanelsTest, AFilterBoxChangedTellsTheCommandOnce) {
  Start();
  const size_t before = QARGetRecords(QARRecordKind::NotificationSent).size();
  user->Check("UserPattTypeFilterChkBx", false);
  size_t changes = 0;
  const std::vector<QARRecord> received = QARGetRecords(QARRecordKind::NotificationSent);
  for (size_t i = before; i < received.size(); ++i)
    if (received[i].name == "QARPrtPattAnalysFilterChgNotif") ++changes;
  EXPECT_EQ(changes, 1u);
}

TEST_P(PatternAnalysisPanelsTest, AnalyzeTwiceReplacesTheRecordsAndTheEndLeavesThePartAsItWas) {
  const std::string before = QARModelFingerprint(sample.part);
  Start();
  user->Apply();
  user->Apply();
  EXPECT_EQ(QARPrtPatternAnalysisRecord::GetLiveCount(), 3);
  EXPECT_EQ(Analysis()->GetRecordCount(), 3);
  if (Widget())
    user->Cancel();
  else
    user->OK();
  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(launcher));
  EXPECT_EQ(QARModelFingerprint(sample.part), before);
  QARProcessDelayedDestructions();
  EXPECT_EQ(QARPrtPatternAnalysisRecord::GetLiveCount(), 0);
}

TEST_P(PatternAnalysisPanelsTest, APartNotUpToDateIsToldAndEndsTheAnalysisWithoutAPanel) {
  sample.pad->NotifyModified();
  QARSetVidDisplayRequired(Widget());
  user->Start("QARPrtCreatePatternAnalysisCom");
  EXPECT_EQ(QARShownCatalogKeys(), Lines{"PrtInt7"});
  EXPECT_TRUE(QARCommandSelector::Get().GetRunningCommands().empty());
}

TEST_P(PatternAnalysisPanelsTest, WithoutTheServicesTheCountsAreZeroAndTheTableEmpty) {
  QARPrtPatternAnalysisControl::RefuseComponent(true);
  Start();
  user->Apply();
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(Counts(), (Lines{"0", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(Label(Total()), "0 Pattern(s)");
}

// Each count label has a name of its own: all six are found and each shows its own count.
TEST_P(PatternAnalysisPanelsTest, TheSixCountsAreEachFoundByTheirOwnName) {
  Start();
  Analysis()->GetAnalysisPanel()->SetPatternCount(1, 2, 3, 4, 5, 6);
  EXPECT_EQ(Counts(), (Lines{"1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(Label(Total()), "6 Pattern(s)");
}

// A table fed a list with a null entry skips it and keeps the others in order; unknown codes show
// the unknown texts.
TEST_P(PatternAnalysisPanelsTest, ATableSkipsNullRecordsAndShowsUnknownCodesAsUnknown) {
  Start();
  QARPrtPatternAnalysisRecord odd, plain;
  odd._Pattern = QARISpecObject_var(sample.pad);
  odd._Type = 0;
  odd._Nature = 7;
  odd._Instances = 2;
  odd._ObjectKind = 0;
  plain._Pattern = QARISpecObject_var(sample.shaft);
  plain._Type = 2;
  plain._Nature = 2;
  plain._Instances = 5;
  plain._ObjectKind = 2;
  QARRawCollPV records;
  records.Append(&odd);
  records.Append(nullptr);
  records.Append(&plain);
  Analysis()->GetAnalysisPanel()->SetAnalysisTable(records);
  EXPECT_EQ(Rows(), (Lines{"Pad.1 | Unknown |  | 2 | Current solid", "Shaft.1 | Circular | Volume | 5 | List"}));
  QARRawCollPV none;
  Analysis()->GetAnalysisPanel()->SetAnalysisTable(none);
}

TEST_P(PatternAnalysisPanelsTest, APickedRowSelectsItsPatternAndTheSelectionGoesWithTheAnalysis) {
  Start();
  user->Apply();
  user->Select(Widget() ? "ResultsTbl" : "TblContainerList", "0");
  if (!Widget()) {
    QARCSO* selection = QARFrmEditor::GetCurrentEditor()->GetCSO();
    ASSERT_EQ(selection->GetSize(), 1);
    auto* path = dynamic_cast<QARPathElement*>(selection->GetElement(1));
    ASSERT_TRUE(path);
    EXPECT_EQ(path->GetLeafElement(), static_cast<QARBaseUnknown*>(sample.part->FindByName("RectPattern.1")));
  }
  user->Cancel();
  EXPECT_EQ(QARFrmEditor::GetCurrentEditor()->GetCSO()->GetSize(), 0);
  EXPECT_EQ(QARFrmEditor::GetCurrentEditor()->GetHSO()->GetSize(), 0);
}

// A widget whose style lacks the nature boxes gives no nature status: the command reads only the
// statuses it was given and filters by type alone.
TEST_F(PatternAnalysisPanelsWidgetStyleTest, AWidgetWithoutNatureBoxesFiltersByTypeAlone) {
  QARVidSetSessionStyle("QARPrtPatternAnalysisPanelVidWidget.sypstyle", R"(
[Default]
PatternsNosLbl           = QARVidGPLabel
RectPattTypeFilterChkBx  = QARVidCtlCheckBox
CircPattTypeFilterChkBx  = QARVidCtlCheckBox
UserPattTypeFilterChkBx  = QARVidCtlCheckBox
ResultsTbl               = QARKstVidGenericTable
)");
  Start();
  user->Check("RectPattTypeFilterChkBx", false);
  user->Apply();
  Lines kept;
  for (const std::string& row : Rows()) kept.push_back(row.substr(0, row.find(' ')));
  EXPECT_EQ(kept, (Lines{"CircPattern.1", "UserPattern.1"}));
  QARRawCollint types, natures;
  Analysis()->GetAnalysisPanel()->GetAllFiltersStatus(types, natures);
  EXPECT_EQ(types.Size(), 3);
  EXPECT_EQ(natures.Size(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothPanels, PatternAnalysisPanelsTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Widget" : "Classic"; });

}  // namespace
