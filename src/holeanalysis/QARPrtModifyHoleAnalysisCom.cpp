// The hole analysis command: its panel of either generation, the records the host's services give,
// the filters and the highlight of the selected rows.
#include "holeanalysis/QARPrtModifyHoleAnalysisCom.h"

#include <cmath>

#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/vid/CommandWidgetDialog.h"
#include "holeanalysis/QARPrtHoleAnalysisPanelDlg.h"
#include "holeanalysis/QARPrtHoleAnalysisPanelVid.h"
#include "notifications/QARPrtHoleAnalysisListSelectionNotif.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/analysis.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/widgets.h"

// Finds the holes of a part, filters them and highlights those picked in the list. The constructor
// chooses the panel, and everything after it talks to that panel through one interface. Apply and
// Preview take the same path: RunAnalysis fills records_ if it is empty, then ApplyFilters works
// on a copy and passes both lists to the panel. Picks come back as a notification to
// OnListSelection. The panel receives only pointers to the records, which this command owns and
// deletes.
QAR_PRT_IMPLEMENT_CLASS(QARPrtModifyHoleAnalysisCom, QARPrtAnalysisCmd, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr QARDlgStyle kPanelStyle = 0x4000000;
constexpr unsigned long kShown = 2;
constexpr unsigned long kHidden = 4;

// The collection stores untyped pointers, so each read is cast back here. Positions start at 1.
QARPrtHoleAnalysisRecord* RecordAt(const QARRawCollPV& records, int position) {
  return static_cast<QARPrtHoleAnalysisRecord*>(records[position]);
}

}  // namespace

QARPrtModifyHoleAnalysisCom::QARPrtModifyHoleAnalysisCom(int createFlag)
    : QARPrtAnalysisCmd("ModifyHoleAnalysis", createFlag) {
  if (IsVidDisplayRequired()) {
    auto* vid = MakeCommandWidgetDialog<QARPrtHoleAnalysisPanelVid>(this);
    panel_ = QARIPrtHoleAnalysisPanel_var(vid);
  }
  // This covers two cases: no widget display is required, or the widget dialog gave no panel
  // interface.
  if (!panel_) {
    auto* dialog = new QARPrtHoleAnalysisPanelDlg("HoleAnalysis", kPanelStyle, this);
    dialog->SetFather(this);
    dialog->SetFatherCommand(this);
    dialog->Initialize();
    panel_ = QARIPrtHoleAnalysisPanel_var(dialog);
  }
  SetRepeatMode(0);
  if (panel_ && !RefuseOutOfDatePart()) panel_->SetVisibility(kShown);
}

QARPrtModifyHoleAnalysisCom::~QARPrtModifyHoleAnalysisCom() {
  // RemoveAll would only empty the list, so the records are deleted one by one first, through
  // their real type.
  for (int i = 1; i <= records_.Size(); ++i) delete RecordAt(records_, i);
  records_.RemoveAll();
  if (panel_) {
    panel_->SetVisibility(kHidden);
    // The panel is asked for a delayed destruction instead of being deleted here; the reference to
    // it is dropped afterwards.
    if (QARCommand* panel = panel_->GetPanel()) panel->RequestDelayedDestruction();
  }
  panel_ = nullptr;
}

const char* QARPrtModifyHoleAnalysisCom::GetResourceFilename(int level) const {
  return AnalysisResourceFilename("QARPrtModifyHoleAnalysisCom", level);
}

QARDlgDialog* QARPrtModifyHoleAnalysisCom::GiveMyPanel() { return PanelAs<QARDlgDialog>(panel_); }

QARVidFraDialog* QARPrtModifyHoleAnalysisCom::GiveMyVidPanel() { return PanelAs<QARVidFraDialog>(panel_); }

void QARPrtModifyHoleAnalysisCom::BuildGraph() {
  GetInitialPanelState("ModifyState");
  AddAnalyseNotificationCB(nullptr, QARPrtHoleAnalysisListSelectionNotif::ClassName(),
                           &QARPrtModifyHoleAnalysisCom::OnListSelection, nullptr);
}

bool QARPrtModifyHoleAnalysisCom::ApplyAction(void* data) {
  RunAnalysis();
  // Filtering also runs when no hole was found, so the panel is still refreshed, with empty lists.
  ApplyFilters();
  return QARPrtPanelCmd::ApplyAction(data);
}

bool QARPrtModifyHoleAnalysisCom::PreviewAction(void* data) { return ApplyAction(data); }

// The services run while they have found no hole.
void QARPrtModifyHoleAnalysisCom::RunAnalysis() {
  QARIPrtPart_var part = GetPart();
  // Records already found are reused, so a further Apply only filters again. The early returns
  // below leave records_ empty, and the next Apply then tries once more.
  if (records_.Size() > 0 || !part) return;
  QARBaseUnknown_var made =
      QARBaseUnknown_var::Adopt(QARClassDictionary::Get().CreateByName("QAREPrtHoleAnalysisServices"));
  const QARIPrtHoleAnalysisServices_var services(made);
  if (!services) return;
  QARBaseUnknown_var context;
  if (FAILED(services->CreateAnalysisContext(QARBaseUnknown_var(part), context))) return;
  QARListValQARISpecObject_var features;
  QARListValQARBaseUnknown_var holders;
  QARListValQARUnicodeString names;
  int holes = 0, featureHoles = 0, otherHoles = 0;
  // Only records_ is kept; the other lists and the three numbers are needed for the call alone.
  services->ComputeHoleRecords(context, records_, features, holders, names, holes, featureHoles, otherHoles);
}

void QARPrtModifyHoleAnalysisCom::ApplyFilters() {
  if (!panel_) return;
  // The copy shares the record pointers. A filtered hole is set to null in it rather than removed,
  // so its positions still match those of records_, and records_ itself stays complete for the
  // counts and for the next filtering.
  QARRawCollPV shown = records_;
  QARRawCollint types;
  QARListValQARIQvoParm_var diameter, depth;
  panel_->GetAllFiltersStatus(types, diameter, depth);
  // The position in the list is the type number, and 0 there means left out. With the flags 1, 0,
  // 1, 1, 1, the records of type 2 are cleared. A record whose type has no position in the list,
  // such as type 0, is not touched by these flags.
  for (int type = 1; type <= types.Size(); ++type) {
    if (types[type] != 0) continue;
    for (int i = 1; i <= shown.Size(); ++i)
      if (shown[i] && RecordAt(shown, i)->_Type == type) shown.Set(i, nullptr);
  }
  const bool byDiameter = IsRangeActive(diameter);
  const bool byDepth = IsRangeActive(depth);
  for (int i = 1; i <= shown.Size(); ++i) {
    QARPrtHoleAnalysisRecord* record = RecordAt(shown, i);
    if (!record) continue;
    // An active range also removes records that lack the measured value, since IsInRange gives
    // false for a null parameter. An inactive range is not tested at all.
    if ((byDiameter && !IsInRange(record->_Diameter, diameter)) || (byDepth && !IsInRange(record->_Depth, depth)))
      shown.Set(i, nullptr);
  }
  panel_->SetAnalysisTable(shown, records_);
}

bool QARPrtModifyHoleAnalysisCom::PartTolerance(double& tolerance) {
  QARIPrtPart_var part = GetPart();
  const QARIPrtContainer_var container(part);
  // On failure the tolerance of the caller is left unchanged, so the result has to be checked
  // before it is used.
  if (!part || !container || !container->GetGeoFactory()) return false;
  QARToleranceServices services;
  services.SetContext(part.get());
  tolerance = services.GetTolerance();
  return true;
}

bool QARPrtModifyHoleAnalysisCom::IsRangeActive(const QARListValQARIQvoParm_var& range) {
  if (range.Size() != 2 || !range[1] || !range[2]) return false;
  double tolerance = 0.0;
  if (!PartTolerance(tolerance)) return false;
  // Two bounds within the tolerance count as not set. With a tolerance of 0.001, a range of 0 to 0
  // filters nothing, while 0 to 10 does.
  return !(tolerance >= range[1]->GetRealValue() && tolerance >= range[2]->GetRealValue());
}

bool QARPrtModifyHoleAnalysisCom::IsInRange(const QARIQvoParm_var& value, const QARListValQARIQvoParm_var& range) {
  if (range.Size() != 2 || !range[1] || !range[2] || !value) return false;
  double tolerance = 0.0;
  if (!PartTolerance(tolerance)) return false;
  const double v = value->GetRealValue();
  const double minimum = range[1]->GetRealValue();
  const double maximum = range[2]->GetRealValue();
  // The tolerance widens the range at both ends. With a tolerance of 0.001 and a range of 5 to 10,
  // a value of 4.9995 passes because it misses the minimum by 0.0005, while 4.99 misses it by 0.01
  // and fails.
  const bool aboveMinimum = std::fabs(v - minimum) <= tolerance || v >= minimum;
  const bool belowMaximum = std::fabs(maximum - v) <= tolerance || maximum >= v;
  return aboveMinimum && belowMaximum;
}

void QARPrtModifyHoleAnalysisCom::OnListSelection(QARCommand*, QARNotification* notification, void*) {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  // The old highlight is cleared before the notification is looked at, so a pick without records
  // ends with nothing highlighted.
  if (editor && editor->GetHSO()) editor->GetHSO()->Empty();
  auto* selection = dynamic_cast<QARPrtHoleAnalysisListSelectionNotif*>(notification);
  if (!selection) return;
  for (int i = 1; i <= selection->_SelectedRows.Size(); ++i) {
    auto* record = static_cast<QARPrtHoleAnalysisRecord*>(selection->_SelectedRows[i]);
    if (!record) continue;
    // The feature is preferred; a hole without one is highlighted through its reference, and a
    // record with neither is skipped.
    QARBaseUnknown* object =
        record->_Feature ? static_cast<QARBaseUnknown*>(record->_Feature.get()) : record->_Reference.get();
    if (object) Highlight(object);
  }
}

// A host error while one record is highlighted leaves that record out.
void QARPrtModifyHoleAnalysisCom::Highlight(QARBaseUnknown* object) {
  QARError* error = QARXHContext::Catch([&] {
    QARPathElement* path = GivePathElementFrom(object);
    if (!path) return;
    // When a body is found for the object, it is added as a child at the end of the path;
    // otherwise the path is used as it is.
    if (const QARBaseUnknown_var body = QARGmoUtilitiesServices::GetFirstCldBody(object))
      path->AddChildElement(body.get());
    if (QARHSO* highlighted = GetHSO()) {
      highlighted->AddElement(path, 0);
      highlighted->EndAddElements();
      MarkHighlighted();
    }
    path->Release();
  });
  // Catch hands over the error it caught, and it is released here without a message, so the loop
  // in OnListSelection goes on to the next record.
  if (error) error->Release();
}
