// The classic thread and tap analysis panel base: its two layouts, its titles, its getters and
// setters and the diameter editor that follows its box.
#include "threadanalysis/QARPrtThreadAnalysisGeneralPanel.h"

#include <string>

#include "framework/panels/ResourceText.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/dialog.h"
#include "qar/features/hole.h"
#include "qar/settings.h"
#include "threadanalysis/ThreadAnalysisDiameterText.h"
#include "threadanalysis/ThreadAnalysisPreview.h"

// Builds the controls of the panel in one of two layouts and then reaches nearly all of them by
// name through FindDialog. The control names are therefore the link between the layout builders,
// the getters and setters, and the callbacks, and must agree in all three. Initialize runs the
// layout first and the callback registration second. A control that a layout or a switch leaves
// out reads as unchecked and ignores writes, so callers need not know which layout is up. The
// progress bar is the one control kept by pointer, and newLayout_ remembers which builder ran.
QAR_PRT_IMPLEMENT_CLASS(QARPrtThreadAnalysisGeneralPanel, QARPrtDialog, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr QARDlgStyle kNewFrameStyle = 0xc0000;
constexpr QARDlgStyle kSeparatorStyle = 0x40000;
constexpr QARDlgStyle kProgressStyle = 0x80000;
constexpr QARDlgStyle kEditorStyle = 0x400000;

QARDlgFrame* NewFrame(QARDlgFrame* parent, const char* name, QARDlgStyle style, int row) {
  auto* frame = new QARDlgFrame(parent, name, style);
  frame->SetGridConstraints(row, 0, 1, 1, 0);
  return frame;
}

}  // namespace

QARPrtThreadAnalysisGeneralPanel::QARPrtThreadAnalysisGeneralPanel(const QARString& name, QARDlgStyle style,
                                                                   int withMore)
    : QARPrtDialog(name, style, withMore, 0) {
  // No control is built here: the constructor sets only members, the title and the buttons, and
  // Initialize does the rest.
  InitializeDataMembers();
  auto text = [this](const char* key, const char* fallback) { return ResourceTextOr(*this, key, fallback); };
  SetTitle(text("ThreadAnalysisTitle", "Thread/Tap Analysis"));
  if (ThreadAnalysisOffersPreview()) {
    SetPREVIEWTitle(text("PREVIEWTitle", "Apply"));
    // Cancel starts disabled; QARPrtThreadAnalysisPanel enables it through SetCancelSensitive once
    // the permanent geometry or the symbolic view is chosen.
    SetCANCELSensitivity(QARDlgDisable);
  } else {
    SetOKTitle(text("OKTitle", "Apply"));
    SetCANCELTitle(text("CANCELTitle", "Close"));
  }
}

QARPrtThreadAnalysisGeneralPanel::~QARPrtThreadAnalysisGeneralPanel() {
  // The derived panel's destructor has already come through this method by then. That does no
  // harm, since the ids it removed are 0 and are skipped here.
  QARPrtThreadAnalysisGeneralPanel::UnsetNotificationCB();
  InitializeDataMembers();
}

// Nothing is deleted: the progress bar pointer is only dropped. newLayout_ is not touched, as the
// layout builders set it.
void QARPrtThreadAnalysisGeneralPanel::InitializeDataMembers() {
  progress_ = nullptr;
  symbolicCallback_ = geometryCallback_ = 0;
  filterChanged_ = 0;
}

// Each class answers for index 0 and passes the rest up, one lower. From
// QARPrtThreadAnalysisPanel, index 1 arrives here as 0 and gives this class's name, and index 2
// arrives as 1 and goes to QARPrtDialog as 0.
QARString QARPrtThreadAnalysisGeneralPanel::GetResourceFilename(int index) const {
  return index <= 0 ? QARString("QARPrtThreadAnalysisGeneralPanel") : QARPrtDialog::GetResourceFilename(index - 1);
}

// The order matters: SetNotificationCB looks the boxes up by name and skips those it doesn't find,
// so run before the layout it would register nothing. Both calls are virtual and reach the derived
// panel's versions.
void QARPrtThreadAnalysisGeneralPanel::Initialize() {
  BuildLayout();
  SetNotificationCB();
}

// Returns the control so that a call can be chained on it. ChkVisuGeo, for instance, takes its
// text from "ChkVisuGeo.Title", but ChkFilterDiam from "ChkFilterDiam".
template <class Control>
Control* QARPrtThreadAnalysisGeneralPanel::Titled(Control* control, bool byName) {
  return TitledFromResources(*this, control, byName ? "" : ".Title");
}

void QARPrtThreadAnalysisGeneralPanel::BuildStatusFrame(QARDlgFrame* status) {
  Titled(new QARDlgLabel(status, "LabThreadAnRatio"))->SetGridConstraints(0, 0, 1, 1, 0);
  Titled(new QARDlgLabel(status, "LabFinRatio"))->SetGridConstraints(0, 1, 1, 1, 0);
  // Kept in a member because RefreshProgressBar and the derived panel use it directly instead of
  // searching by name.
  progress_ = new QARDlgProgressBar(status, "ProgressBar", kProgressStyle);
  progress_->SetGridConstraints(1, 0, 1, 2, 0);
}

void QARPrtThreadAnalysisGeneralPanel::BuildGeometryFrame(QARDlgFrame* geometry) {
  // The counter closes the gap of the optional box: with prt_thread_analysis_geom the four boxes
  // take rows 0 to 3, without it the three that remain take rows 0 to 2.
  int row = 0;
  QARDlgCheckButton* show = Titled(new QARDlgCheckButton(geometry, "ChkVisuGeo"));
  show->SetGridConstraints(row++, 0, 1, 1, 0);
  show->SetState(QARDlgCheck, 0);
  if (prt_thread_analysis_geom)
    Titled(new QARDlgCheckButton(geometry, "ChkPermanentGeo"))->SetGridConstraints(row++, 0, 1, 1, 0);
  QARDlgCheckButton* values = Titled(new QARDlgCheckButton(geometry, "ChkVisuVal"));
  values->SetGridConstraints(row++, 0, 1, 1, 0);
  values->SetState(QARDlgCheck, 0);
  QARDlgCheckButton* symbolic = Titled(new QARDlgCheckButton(geometry, "ChkSymbVisuThread"));
  symbolic->SetGridConstraints(row, 0, 1, 1, 0);
  // GetShowSymbolicEnableFlag reads this sensitivity back, so disabling the box also tells the
  // callbacks that the symbolic view is not available.
  if (!QARPrtThreadTapVisu::RetrieveThreadTapVisuOption()) symbolic->SetSensitivity(QARDlgDisable);
}

void QARPrtThreadAnalysisGeneralPanel::BuildLayout() {
  QARDlgFrame* main = GetMainFrame();
  QARDlgFrame* more = GetMoreFrame();
  // Without a main frame nothing is built and newLayout_ keeps its value.
  if (!main) return;
  newLayout_ = false;
  QARDlgFrame* counts = NewFrame(main, "FrmFirstAn", 0, 1);
  QARDlgFrame* geometry = NewFrame(main, "FrmGeomAn", 0, 0);
  QARDlgFrame* status = NewFrame(main, "FrmStatus", 0, 2);
  // The filters go to row 0 of the More frame; if there is none they go to row 3 of the main
  // frame, under the status at row 2.
  QARDlgFrame* filters = NewFrame(more ? more : main, "FrmFilterThreadTap", 0, more ? 0 : 3);
  Titled(new QARDlgLabel(counts, "LabNbThread"))->SetGridConstraints(0, 0, 1, 1, 0);
  Titled(new QARDlgLabel(counts, "LabNbTap"))->SetGridConstraints(1, 0, 1, 1, 0);
  BuildCountValues(counts);
  BuildFramesAndVisibilityChecks(status, geometry, filters);
  Titled(new QARDlgCheckButton(filters, "ChkFilterDiam"), true)->SetGridConstraints(3, 0, 1, 1, 0);
  auto* editor = new QARDlgEditor(filters, "EditorDiam", kEditorStyle);
  editor->SetGridConstraints(4, 1, 1, 1, 0);
  // The editor and its label stay disabled until ChkFilterDiam is ticked or
  // SetFilterDiameterStatus is given a nonzero status.
  editor->SetSensitivity(QARDlgDisable);
  QARDlgLabel* label = Titled(new QARDlgLabel(filters, "LabEditorDiam"), true);
  label->SetGridConstraints(4, 0, 1, 1, 0);
  label->SetSensitivity(QARDlgDisable);
}

// Each label has to exist before its setter is called, because SetCount finds it by name and would
// otherwise do nothing. The values sit in column 1, taps on row 1 and threads on row 0.
void QARPrtThreadAnalysisGeneralPanel::BuildCountValues(QARDlgFrame* counts) {
  (new QARDlgLabel(counts, "LabValTap"))->SetGridConstraints(1, 1, 1, 1, 0);
  SetNbTap(0);
  (new QARDlgLabel(counts, "LabValThread"))->SetGridConstraints(0, 1, 1, 1, 0);
  SetNbThread(0);
}

void QARPrtThreadAnalysisGeneralPanel::BuildFramesAndVisibilityChecks(QARDlgFrame* status, QARDlgFrame* geometry,
                                                                      QARDlgFrame* checks) {
  BuildStatusFrame(status);
  BuildGeometryFrame(geometry);
  // The callers pass different frames as checks: the older layout its filter frame, the newer one
  // its counts frame. Both boxes start ticked, so both kinds are kept at first.
  for (const auto& [name, row] : {std::pair{"ChkVisuThread", 0}, std::pair{"ChkVisuTap", 1}}) {
    QARDlgCheckButton* box = Titled(new QARDlgCheckButton(checks, name));
    box->SetGridConstraints(row, 0, 1, 1, 0);
    box->SetState(QARDlgCheck, 0);
  }
}

void QARPrtThreadAnalysisGeneralPanel::NewBuildLayout() {
  QARDlgFrame* main = GetMainFrame();
  if (!main) return;
  newLayout_ = true;
  // Frames take the odd rows 1 to 7 and the separators the even rows between them.
  QARDlgFrame* geometry = NewFrame(main, "FrmGeomAn", kNewFrameStyle, 1);
  (new QARDlgSeparator(main, "Separator_1", kSeparatorStyle))->SetGridConstraints(2, 0, 1, 1, 0);
  QARDlgFrame* counts = NewFrame(main, "FrmFirstAn", kNewFrameStyle, 3);
  (new QARDlgSeparator(main, "Separator_2", kSeparatorStyle))->SetGridConstraints(4, 0, 1, 1, 0);
  QARDlgFrame* filters = NewFrame(main, "FrmFilterThreadTap", kNewFrameStyle, 5);
  (new QARDlgSeparator(main, "Separator_3", kSeparatorStyle))->SetGridConstraints(6, 0, 1, 1, 0);
  QARDlgFrame* status = NewFrame(main, "FrmStatus", kNewFrameStyle, 7);
  BuildCountValues(counts);
  if (prt_trtp_algo) {
    for (const auto& [name, row] : {std::pair{"LabValUselessTap", 3}, std::pair{"LabValUselessThread", 2}}) {
      auto* label = new QARDlgLabel(counts, name);
      label->SetGridConstraints(row, 1, 1, 1, 0);
      // Created disabled, like the two boxes further down; QARPrtThreadAnalysisPanel::BuildLayout
      // enables all four under the same switch.
      label->SetSensitivity(QARDlgDisable);
    }
    SetNbUselessTap(0);
    SetNbUselessThread(0);
  }
  // The visibility boxes land in column 0 of the counts frame, on the rows of the thread and tap
  // values, so they stand in for the caption labels of the older layout.
  BuildFramesAndVisibilityChecks(status, geometry, counts);
  Titled(new QARDlgCheckButton(filters, "ChkFilterDiam"), true)->SetGridConstraints(0, 0, 1, 1, 0);
  if (prt_trtp_algo) {
    for (const auto& [name, row] : {std::pair{"ChkFilterUselessTap", 3}, std::pair{"ChkFilterUselessThread", 2}}) {
      QARDlgCheckButton* box = Titled(new QARDlgCheckButton(counts, name), true);
      box->SetGridConstraints(row, 0, 1, 1, 0);
      box->SetState(QARDlgCheck, 0);
      box->SetSensitivity(QARDlgDisable);
    }
  }
  auto* editor = new QARDlgEditor(filters, "EditorDiam", kEditorStyle);
  editor->SetGridConstraints(0, 1, 1, 1, 0);
  // No LabEditorDiam is made in this layout, which is why ModifyFilterDiameterCheck consults
  // newLayout_ before it asks for the label.
  editor->SetSensitivity(QARDlgDisable);
}

void QARPrtThreadAnalysisGeneralPanel::SetNotificationCB() {
  using P = QARPrtThreadAnalysisGeneralPanel;
  const char* modify = QARDlgCheckButton::GetChkBModifyNotification();
  if (QARDlgCheckButton* diameter = Box("ChkFilterDiam"))
    AddAnalyseNotificationCB(diameter, modify, &P::ModifyFilterDiameterCheck, nullptr);
  // A nonzero id means the callback is already registered, so a second call doesn't add it again.
  // The handlers are virtual, so the derived panel's overrides are the ones that run.
  if (QARDlgCheckButton* symbolic = Box("ChkSymbVisuThread"); symbolic && !symbolicCallback_)
    symbolicCallback_ = AddAnalyseNotificationCB(symbolic, modify, &P::OnModifyChkSymbVisuThread, nullptr);
  if (QARDlgCheckButton* geometry = Box("ChkVisuGeo"); geometry && !geometryCallback_)
    geometryCallback_ = AddAnalyseNotificationCB(geometry, modify, &P::OnModifyVisuGeo, nullptr);
}

void QARPrtThreadAnalysisGeneralPanel::UnsetNotificationCB() {
  // Setting each id back to 0 makes a repeated call harmless and lets SetNotificationCB register
  // the callback anew.
  for (QARCallbackId* id : {&symbolicCallback_, &geometryCallback_}) {
    if (*id) RemoveAnalyseNotificationCB(*id);
    *id = 0;
  }
}

// Null when no control has this name or when it is not a check button; callers must test the
// result.
QARDlgCheckButton* QARPrtThreadAnalysisGeneralPanel::Box(const char* name) const {
  return dynamic_cast<QARDlgCheckButton*>(FindDialog(name));
}

// A missing box counts as unchecked: ChkPermanentGeo gives 0 when prt_thread_analysis_geom is off
// and the box was never built.
int QARPrtThreadAnalysisGeneralPanel::IsChecked(const char* box) const {
  const QARDlgCheckButton* found = Box(box);
  return found && found->GetState() == QARDlgCheck ? 1 : 0;
}

void QARPrtThreadAnalysisGeneralPanel::SetChecked(const char* box, int status) {
  if (QARDlgCheckButton* found = Box(box)) found->SetState(status ? QARDlgCheck : QARDlgUncheck, 0);
}

void QARPrtThreadAnalysisGeneralPanel::SetSensitive(const char* control, bool sensitive) {
  if (QARDialog* found = FindDialog(control)) found->SetSensitivity(sensitive ? QARDlgEnable : QARDlgDisable);
}

bool QARPrtThreadAnalysisGeneralPanel::GetShowSymbolicEnableFlag() {
  const QARDlgCheckButton* box = Box("ChkSymbVisuThread");
  return box && box->GetSensitivity() != QARDlgDisable;
}

bool QARPrtThreadAnalysisGeneralPanel::ReadFilterDiameterValue(double& value) {
  const auto* editor = dynamic_cast<QARDlgEditor*>(FindDialog("EditorDiam"));
  return editor && ReadDiameterText(editor->GetText().str(), value);
}

// Does from code what the callback does for a click, but leaves the text of the editor alone. In
// the newer layout the label is missing and SetSensitive passes over it.
void QARPrtThreadAnalysisGeneralPanel::SetFilterDiameterStatus(int& status) {
  SetChecked("ChkFilterDiam", status);
  SetSensitive("EditorDiam", status != 0);
  SetSensitive("LabEditorDiam", status != 0);
}

void QARPrtThreadAnalysisGeneralPanel::SetFilterDiameterValue(const double& value) {
  auto* editor = dynamic_cast<QARDlgEditor*>(FindDialog("EditorDiam"));
  if (editor) editor->SetText(DiameterText(value));
}

void QARPrtThreadAnalysisGeneralPanel::SetCount(const char* label, int count) {
  QARDialog* found = FindDialog(label);
  if (!found) return;
  // The useless counts take the colon in any case. With a count of 12 the title is a colon, five
  // spaces and 12, or else six spaces and 12, so the number starts after six characters either
  // way.
  const bool colon = prt_thanalysis_new_ui || std::string(label).find("Useless") != std::string::npos;
  found->SetTitle(QARUnicodeString(((colon ? ":     " : "      ") + std::to_string(count)).c_str()));
}

void QARPrtThreadAnalysisGeneralPanel::RefreshProgressBar(int& position) {
  if (progress_) progress_->SetPos(position);
}

void QARPrtThreadAnalysisGeneralPanel::ModifyFilterDiameterCheck(QARCommand*, QARNotification*, void*) {
  QARDlgCheckButton* box = Box("ChkFilterDiam");
  auto* editor = dynamic_cast<QARDlgEditor*>(FindDialog("EditorDiam"));
  QARDialog* label = FindDialog("LabEditorDiam");
  // The label is required only in the older layout. This test is what allows it to be used without
  // another check below.
  if (!box || !editor || (!newLayout_ && !label)) return;
  const bool on = box->GetState() == QARDlgCheck;
  editor->SetSensitivity(on ? QARDlgEnable : QARDlgDisable);
  // Ticking the box empties the editor in the newer layout; the older one keeps the text and
  // switches the label along with the editor.
  if (!newLayout_)
    label->SetSensitivity(on ? QARDlgEnable : QARDlgDisable);
  else if (on)
    editor->SetText(QARUnicodeString());
}
