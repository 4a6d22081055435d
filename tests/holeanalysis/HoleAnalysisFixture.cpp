// The scene of the hole analysis tests and what they read in either panel.
#include "HoleAnalysisFixture.h"

#include "holeanalysis/QARPrtHoleAnalysisPanelVid.h"
#include "holeanalysis/QARPrtHoleAnalysisPanelVidWidget.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/dlgmultilist.h"
#include "qar/features/hole.h"
#include "qar/features/part.h"
#include "qar/kstselectors.h"
#include "qar/ksttable.h"
#include "qar/records.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "testkit/QARShownPanels.h"

namespace {

// Counts() reads this array and kWidgetCounts with the same index, so both must keep the order
// simple, tapered, counterbored, countersunk, counterdrilled. The tests compare the counts by
// position.
const char* const kClassicCounts[] = {"SimpleHolesLbl", "TaperedHolesLbl", "CounterBoredHolesLbl",
                                      "CounterSunkHolesLbl", "CounterDrilledHolesLbl"};
const char* const kWidgetCounts[] = {"SimpleHoles", "TaperedHoles", "CounterBoredHoles", "CounterSunkHoles",
                                     "CounterDrilledHoles"};

}  // namespace

void HoleAnalysisTest::SetUp() {
  QARBoxPartUserTest::SetUp();
  MakeHoles();
}

// The holes stand at x = 10, 25, 40, 55 and 70. Even the two widest main diameters stay apart: the
// 12 mm hole ends at 55 + 6 = 61 and the 14 mm hole begins at 70 - 7 = 63.
void HoleAnalysisTest::MakeHoles() {
  const int types[] = {PrtHoleSimple, PrtHoleTapered, PrtHoleCounterbored, PrtHoleCountersunk, PrtHoleCounterdrilled};
  QARIPrtPart_var tree(box.part);
  const QARISpecObject_var current = tree->GetCurrentFeature();
  for (int i = 0; i < 5; ++i) {
    const std::string name = "Hole." + std::to_string(i + 1);
    // Each new hole becomes the current feature so that the next one goes in after it. With the
    // pad left current, every hole would land directly behind the pad and the order would come out
    // reversed.
    tree->SetCurrentFeature(
        QARISpecObject_var(MakeHole(name.c_str(), 10.0 + 15.0 * i, types[i], 6.0 + 2.0 * i, 5.0 + 5.0 * i)));
  }
  tree->SetCurrentFeature(current);
}

// The top face is turned into a feature first, because the factory takes its support as a
// specification object and not as a cell. The centre always lies at y = 25, z = 20.
QARSpecObject* HoleAnalysisTest::MakeHole(const char* name, double x, int modelerType, double diameter, double depth) {
  QARCell* top = box.box->FindCell("Top");
  const QARISpecObject_var support = QARIFeaturize_var(QARBRepDecode(box.pad, top, box.box).get())->Featurize();
  QARSpecObject* hole = QARSpecObject::From(
      QARIPrtHoleFactory_var(box.part)->CreateHole(QARMathPoint(x, 25, 20), support, QARISpecObject_var(), 1).get());
  hole->SetName(name);
  QARINewHole_var(hole)->SetType(modelerType);
  QARINewHole_var(hole)->SetDiameter(diameter);
  QARIPrtHoleManagement_var(hole)->SetMainDepth(depth);
  // The update comes after the last change of type, diameter and depth. The analysis refuses to
  // open on a part that is not up to date, so a hole left without it would stop Start().
  hole->Update();
  return hole;
}

// The panel generation is set before the command starts, since the command opens its panel while
// starting. A failed assertion here leaves only Start(), not the test that called it; most readers
// below therefore accept a null analysis.
void HoleAnalysisTest::Start() {
  QARSetVidDisplayRequired(Widget());
  launcher = dynamic_cast<QARPrtCreateHoleAnalysisCom*>(user->Start("QARPrtCreateHoleAnalysisCom"));
  ASSERT_TRUE(launcher);
  ASSERT_TRUE(Analysis());
}

QARPrtModifyHoleAnalysisCom* HoleAnalysisTest::Analysis() const {
  return launcher ? launcher->GetAnalysisCommand() : nullptr;
}

namespace {

// Null at any step, be it no analysis, no panel or no such control, gives null, which Holes() and
// Types() read as an empty list.
QARDlgMultiList* ClassicList(QARPrtModifyHoleAnalysisCom* analysis) {
  QARDlgDialog* panel = analysis ? analysis->GiveMyPanel() : nullptr;
  return panel ? dynamic_cast<QARDlgMultiList*>(panel->FindDialog("TblContainerList")) : nullptr;
}

QARPrtHoleAnalysisPanelVidWidget* WidgetOf(QARPrtModifyHoleAnalysisCom* analysis) {
  auto* panel = analysis ? dynamic_cast<QARPrtHoleAnalysisPanelVid*>(analysis->GiveMyVidPanel()) : nullptr;
  return panel ? panel->GetAnalysisWidget() : nullptr;
}

QARKstVidGenericTable* WidgetTable(QARPrtModifyHoleAnalysisCom* analysis) {
  QARPrtHoleAnalysisPanelVidWidget* widget = WidgetOf(analysis);
  return widget ? dynamic_cast<QARKstVidGenericTable*>(widget->RetrieveSypNamedObject("ResultsTbl")) : nullptr;
}

// "(none)" keeps a label that is not there apart from one whose text is empty.
std::string WidgetLabel(QARPrtModifyHoleAnalysisCom* analysis, const char* name) {
  QARPrtHoleAnalysisPanelVidWidget* widget = WidgetOf(analysis);
  auto* label = widget ? dynamic_cast<QARVidGPLabel*>(widget->RetrieveSypNamedObject(name)) : nullptr;
  return label ? label->GetText().str() : "(none)";
}

std::string ClassicLabel(QARPrtModifyHoleAnalysisCom* analysis, const char* name) {
  QARDlgDialog* panel = analysis ? analysis->GiveMyPanel() : nullptr;
  QARDialog* label = panel ? panel->FindDialog(name) : nullptr;
  return label ? label->GetTitle().str() : "(none)";
}

}  // namespace

// List lines count from 0 and table rows from 1. The classic list has the hole's name as text in
// column 1. The widget row holds a selector: its feature gives the name, and without a feature the
// selector's own text does, as for a hole known only by its holder.
HoleAnalysisTest::Lines HoleAnalysisTest::Holes() const {
  Lines holes;
  if (!Widget()) {
    QARDlgMultiList* list = ClassicList(Analysis());
    for (int line = 0; list && line < list->GetLineCount(); ++line) holes.push_back(list->GetColumnItem(1, line).str());
    return holes;
  }
  QARKstVidGenericTable* table = WidgetTable(Analysis());
  for (int row = 1; table && row <= table->GetNumberOfRows(); ++row) {
    auto* selector = dynamic_cast<QARKstVidSelector*>(table->GetItemAtRowWithProperty(row, "TitleSelectorColmn"));
    QARSpecObject* hole = selector ? QARSpecObject::From(selector->GetFeatureInSelector()) : nullptr;
    holes.push_back(hole ? hole->GetDisplayName().str() : selector ? selector->GetText().str() : "(none)");
  }
  return holes;
}

// The type text is column 0 of the classic list, but on the widget it is the caption of a button
// in the row. An empty caption stays "", as for a record of no type.
HoleAnalysisTest::Lines HoleAnalysisTest::Types() const {
  Lines types;
  if (!Widget()) {
    QARDlgMultiList* list = ClassicList(Analysis());
    for (int line = 0; list && line < list->GetLineCount(); ++line) types.push_back(list->GetColumnItem(0, line).str());
    return types;
  }
  QARKstVidGenericTable* table = WidgetTable(Analysis());
  for (int row = 1; table && row <= table->GetNumberOfRows(); ++row) {
    auto* caption = dynamic_cast<QARVidGPLabel*>(table->GetLabelOfButtonAtRow(row, "TypeLblColmn"));
    types.push_back(caption ? caption->GetText().str() : "(none)");
  }
  return types;
}

std::string HoleAnalysisTest::Total() const {
  return Widget() ? WidgetLabel(Analysis(), "TotalHolesFoundLbl") : ClassicLabel(Analysis(), "TotalHolesFoundLbl");
}

HoleAnalysisTest::Lines HoleAnalysisTest::Counts() const {
  Lines counts;
  for (int i = 0; i < 5; ++i)
    counts.push_back(Widget() ? WidgetLabel(Analysis(), kWidgetCounts[i])
                              : ClassicLabel(Analysis(), kClassicCounts[i]));
  return counts;
}

// The values come from the panel's filter state, not from the texts in its editors, so one path
// serves both generations. The minimum comes first, then the maximum. Unlike the other readers
// this one needs a running analysis, as it uses Analysis() unchecked.
std::vector<double> HoleAnalysisTest::Range(bool diameter) const {
  QARRawCollint types;
  QARListValQARIQvoParm_var diameters, depths;
  Analysis()->GetAnalysisPanel()->GetAllFiltersStatus(types, diameters, depths);
  std::vector<double> values;
  const QARListValQARIQvoParm_var& range = diameter ? diameters : depths;
  for (int i = 1; i <= range.Size(); ++i) values.push_back(range[i]->GetRealValue());
  return values;
}

HoleAnalysisTest::Lines HoleAnalysisTest::ShownKeys() { return QARShownCatalogKeys(); }
