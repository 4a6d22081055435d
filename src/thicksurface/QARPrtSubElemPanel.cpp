// The thick surface's sub-element panel: its controls, the list of the faces with offsets of their
// own, the parameters its editors edit, and the Remove and Replace buttons that act on the command.
#include "thicksurface/QARPrtSubElemPanel.h"

#include <cmath>
#include <string>

#include "framework/commands/OneElementList.h"
#include "framework/commands/QARPrtModifyCmd.h"
#include "framework/panels/LastingChange.h"
#include "framework/panels/ResourceText.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dlgmultilist.h"
#include "qar/errors.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/knowledge.h"
#include "qar/paramframe.h"
#include "qar/trace.h"
#include "qar/zvnselector.h"
#include "thicksurface/QARPrtModifyOffsetCom.h"
#include "thicksurface/SubElementAt.h"

namespace {

constexpr QARDlgStyle kSubElementPanelStyle = 0x11001000;
constexpr QARDlgStyle kFrameStyle = 0x80000;
// The panel journals what its editors change: a value typed for the next face is in that face's
// entry, a macro knowing nothing of the panel's own parameters.
constexpr unsigned kSubElementEditorStyle =
    QARQvo::QARQvoWithSpinner | QARQvo::QARQvoNoLabel | QARQvo::QARQvoNoJournaling;
constexpr int kEditorBinding = 10000;
constexpr int kVisibleLines = 4;

// Null when no command is current or when it is of another kind; OnRemove and OnReplace test for
// that and then do nothing.
QARPrtModifyOffsetCom* OffsetCommand() { return dynamic_cast<QARPrtModifyOffsetCom*>(QARPrtModifyCmd::GetCurrent()); }

double StoredValue(const QARIQvoParm_var& parameter, double otherwise) {
  return parameter ? parameter->GetRealValue() : otherwise;
}

// The part of the feature, whose container makes parameters.
QARISpecObject_var PartOf(const QARISpecObject_var& feature) {
  // A null feature, or one whose container is not a part container, gives a null part, which Build
  // tests before it makes a control.
  const QARIPrtContainer_var container(feature ? feature->GetFeatContainer().get() : nullptr);
  return container ? container->GetPart() : QARISpecObject_var();
}

}  // namespace

// The frame comes before Build because the controls are made inside it. When Build stops early,
// the editors, the face field and the list stay null, which is why the other methods test them
// before use.
QARPrtSubElemPanel::QARPrtSubElemPanel(QARDialog* father, const QARISpecObject_var& feature)
    : QARFrmDialog(father, "SelectorListPanel", kSubElementPanelStyle), feature_(feature) {
  frame_ = new QARDlgFrame(this, "SubElemFrame", kFrameStyle);
  QARUnicodeString title;
  if (GetResourceValueFromKey("SubElementTitle", title)) SetTitle(title);
  Build();
}

// The callbacks go first because they capture this panel. The own parameters then leave the
// feature, which would otherwise keep them as children after the panel has gone.
QARPrtSubElemPanel::~QARPrtSubElemPanel() {
  callbacks_.RemoveAll();
  SetThickness(0);
}

QARString QARPrtSubElemPanel::GetResourceFilename(int index) const {
  // Index 0 or lower names this class's own resource file. Higher ones go to the base class
  // shifted down by one, so index 1 here is index 0 there.
  return index <= 0 ? QARString("QARPrtSubElemPanel") : QARFrmDialog::GetResourceFilename(index - 1);
}

QARUnicodeString QARPrtSubElemPanel::Text(const char* key, const char* otherwise) const {
  return ResourceTextOr(*this, key, otherwise);
}

void QARPrtSubElemPanel::Build() {
  const QARIPrtOffset_var prt = PrtOffset();
  // These are the things SetThickness depends on: the part that gives the parameter factory and
  // the interface through which children are added.
  if (!feature_ || !PartOf(feature_) || !QARIDescendants_var(feature_.get())) {
    QARSysLogAbend("error in QARPrtSubElemPanel::Build: NULL_var==hFeatCont");
    return;
  }
  // Rows count from 1, so the count is also the last row: with three faces the panel starts on row
  // 3. With none it is 0, and the own parameters are created so that the editors have something to
  // edit.
  currentRow_ = prt ? prt->GetSubElementCount() : 0;
  if (currentRow_ < 1) SetThickness(1);
  QARISpecObject_var face;
  QARIQvoParm_var first = ownFirst_;
  QARIQvoParm_var second = ownSecond_;
  // Without own parameters the editors are made on the current face's pair; otherwise they start
  // on the own pair copied just above.
  if (!ownFirst_ && prt) prt->GetSubElement(currentRow_, face, first, second);
  new QARDlgLabel(frame_, "SubElemLabel");
  face_ = new QARZVNUISelector(frame_, "ObjectMultiThickFrame", kFrameStyle);
  face_->SetContextualItem("QARZVNRemoveMenu", "");
  new QARDlgLabel(frame_, "FirstOffsetLabel");
  firstEditor_ = new QARQvoParamFrame(frame_, "FirstOffsetFrame", first, kSubElementEditorStyle, "");
  new QARDlgLabel(frame_, "SecondOffsetLabel");
  secondEditor_ = new QARQvoParamFrame(frame_, "SecondOffsetFrame", second, kSubElementEditorStyle, "");
  list_ = std::make_unique<OtherThicknessList>(
      frame_, [this](const char* key, const char* otherwise) { return Text(key, otherwise); },
      std::vector<OtherThicknessList::Column>{{"No.", 2}, {"Sub-Elem", 10}, {"First offset", 6}, {"Second offset", 6}},
      kVisibleLines, kFrameStyle);
  remove_ = new QARDlgPushButton(frame_, "Remove");
  replace_ = new QARDlgPushButton(frame_, "Replace");
  using P = QARPrtSubElemPanel;
  AddAnalyseNotificationCB(list_->List(), QARDlgMultiList::GetListSelectNotification(), &P::OnListSelect, nullptr);
  // The face field shares the list's handler, so activating it binds the editors again to the one
  // selected row.
  AddAnalyseNotificationCB(face_, QARZVNUISelector::GetActivateNotification(), &P::OnListSelect, nullptr);
  AddAnalyseNotificationCB(remove_, QARDlgPushButton::GetPushBActivateNotification(), &P::OnRemove, nullptr);
  AddAnalyseNotificationCB(replace_, QARDlgPushButton::GetPushBActivateNotification(), &P::OnReplace, nullptr);
  // Without faces only the own pair needs watching. With faces, RefreshList fills the list, binds
  // the last face's pair and sets up the callbacks itself.
  if (currentRow_ < 1)
    ManageParmCallbacks(true, true);
  else
    RefreshList();
  // RefreshList ends with the field and the last row selected; both are cleared so that the panel
  // opens with neither active.
  face_->ClearSelect();
  list_->ClearSelection();
}

// ---------------------------------------------------------------------------------------------
// The parameters the editors edit
// ---------------------------------------------------------------------------------------------
void QARPrtSubElemPanel::SetThickness(int create) {
  const QARIDescendants_var children(feature_.get());
  // Existing own parameters are kept, with the values typed into them: a second call with create
  // set goes on to the return further down and changes nothing.
  if (create != 0 && feature_ && !ownFirst_) {
    const QARIQvoParmFactory_var factory(PartOf(feature_).get());
    if (!factory || !children) {
      QARSysLogAbend("error in QARPrtSubElemPanel::SetThickness: NULL_var==factL");
      return;
    }
    // The same 1 and 0 are the fallback values in GetOffsets. They add up to 1, so a fresh pair
    // does not cancel out in CheckOffsets.
    ownFirst_ = factory->CreateLength(strLength1, 1.0);
    ownSecond_ = factory->CreateLength(strLength2, 0.0);
    // A parameter that could not be created is skipped without stopping the other. One without a
    // manipulator still becomes a child of the feature, only without range and step.
    for (const auto& [parameter, lower] : {std::pair{ownFirst_, 1.0}, std::pair{ownSecond_, 0.0}}) {
      if (!parameter) continue;
      if (const QARIParmManipulator_var manipulator = factory->CreateParmManipulator()) {
        manipulator->SetRange(lower, 0, 0.0, 0);
        manipulator->SetStep(1.0);
        parameter->SetManipulator(manipulator.get());
      }
      children->AddChild(parameter.get());
    }
    return;
  }
  if (create != 0) return;
  // The panel goes once its command has ended, maybe during another command's roll-back.
  for (QARIQvoParm_var* own : {&ownFirst_, &ownSecond_}) {
    // The change holds its own copies of the two handles, so clearing the field on the next line
    // does not take the parameter away from it.
    if (*own && children) MakeLastingChange(own->get(), [children, own = *own] { children->RemoveChild(own.get()); });
    *own = nullptr;
  }
}

void QARPrtSubElemPanel::ManageParmCallbacks(bool add, bool own) {
  if (!add) {
    callbacks_.RemoveAll();
    return;
  }
  // Callbacks already in place are kept, whatever pair is asked for. To watch another pair, a
  // caller must first call with add false; otherwise the old pair stays watched.
  if (!callbacks_.IsEmpty()) return;
  QARIQvoParm_var first = ownFirst_;
  QARIQvoParm_var second = ownSecond_;
  // The current row is read here, so currentRow_ must be set before a call that wants a face's
  // pair. An incomplete own pair also ends up here, even when own is true.
  if (!own || !ownFirst_ || !ownSecond_) {
    QARISpecObject_var face;
    first = nullptr;
    second = nullptr;
    if (const QARIPrtOffset_var prt = PrtOffset()) prt->GetSubElement(currentRow_, face, first, second);
  }
  for (const QARIQvoParm_var& parameter : {first, second})
    callbacks_.Add(parameter, [this, parameter] {
      // The editors journal nothing themselves, so a face's parameter is saved in the macro here.
      // The comparison is made when the value changes, against the own parameters of that moment.
      if (parameter.get() != ownFirst_.get() && parameter.get() != ownSecond_.get())
        QARQvoParamFrame::SaveInMacro(parameter.get());
      OnOffsetParmChanged();
    });
}

void QARPrtSubElemPanel::BindEditors(const QARIQvoParm_var& first, const QARIQvoParm_var& second) {
  if (firstEditor_) firstEditor_->SetParameter(first, kEditorBinding);
  if (secondEditor_) secondEditor_->SetParameter(second, kEditorBinding);
}

// Without faces of their own the editors go back to the panel's own parameters.
void QARPrtSubElemPanel::ShowOwnParameters() {
  // The old callbacks must go first, since ManageParmCallbacks adds none while some remain.
  // SetThickness comes before BindEditors so that the own parameters exist when they are bound.
  ManageParmCallbacks(false, false);
  SetThickness(1);
  if (face_) face_->SetFeature(nullptr, "");
  BindEditors(ownFirst_, ownSecond_);
  ManageParmCallbacks(true, true);
  // No row is current now. OnOffsetParmChanged takes any value below 1 as a sign to look up the
  // last row again.
  currentRow_ = -1;
}

void QARPrtSubElemPanel::GetOffsets(double& first, double& second) const {
  first = 1.0;
  second = 0.0;
  // The values come from whatever the editors are bound to, so the same call serves the own pair
  // and a face's pair.
  if (firstEditor_) first = StoredValue(firstEditor_->GetParameter(), first);
  if (secondEditor_) second = StoredValue(secondEditor_->GetParameter(), second);
}

// ---------------------------------------------------------------------------------------------
// The list
// ---------------------------------------------------------------------------------------------
// Once a face has offsets of its own, the panel's own parameters have no use: they leave the
// feature then, whatever the number of such faces, so that the feature keeps no stray parameters.
void QARPrtSubElemPanel::RefreshList() {
  const QARIPrtOffset_var prt = PrtOffset();
  if (!list_) return;
  currentRow_ = -1;
  QARListValQARISpecObject_var* faces = prt ? prt->GetSubElementFaces() : nullptr;
  list_->Fill(faces ? *faces : QARListValQARISpecObject_var());
  // The face list belongs to the caller, so it is deleted here once the lines have been filled
  // from it.
  delete faces;
  FillOffsetColumns(1);
  if (!prt) return;
  const int count = prt->GetSubElementCount();
  currentRow_ = count;
  // The callbacks are dropped before SetThickness(0) because they may watch the own parameters
  // about to leave, and because the later call that watches the face's pair adds nothing while old
  // ones remain.
  ManageParmCallbacks(false, false);
  if (count >= 1) SetThickness(0);
  auto [face, first, second] = SubElementAt(prt, currentRow_);
  if (count >= 1) {
    ManageParmCallbacks(true, false);
    // Field and editors both move to the last face, matching the row selected at the end.
    if (face_) face_->SetFeature(face.get(), "");
    BindEditors(first, second);
  }
  if (face_) face_->SetSelect();
  SelectCurrentRowAlone();
}

void QARPrtSubElemPanel::FillOffsetColumns(int mode) {
  const QARIPrtOffset_var prt = PrtOffset();
  if (!prt || !list_) return;
  const int count = prt->GetSubElementCount();
  // Mode 1 rewrites every row, other modes the current one alone. With three faces and current row
  // 2, mode 1 writes rows 1, 2 and 3, while mode 2 writes row 2 and stops. A current row of -1 or
  // 0 writes nothing.
  for (int row = mode == 1 ? 1 : currentRow_; row >= 1 && row <= count; ++row) {
    auto [face, first, second] = SubElementAt(prt, row);
    list_->RewriteThicknesses(row, {first, second});
    if (mode != 1) break;
  }
}

void QARPrtSubElemPanel::SelectCurrentRowAlone() {
  if (list_) list_->SelectOnly(currentRow_);
}

// Empties what the panel shows and goes back to the own parameters. The faces held by the feature
// are not removed here.
void QARPrtSubElemPanel::ClearAll() {
  if (!QARIOffset_var(feature_) || !list_) return;
  list_->Fill(QARListValQARISpecObject_var());
  if (face_) face_->SetFeature(nullptr, "");
  ShowOwnParameters();
}

// The face has already left the feature: the list is filled again from it, so that the line that
// goes is the face's, whatever name another face shows. The last line is then selected as the user
// would select it, so that the command shows which face the editors now edit.
void QARPrtSubElemPanel::RemoveSubElement(const QARUnicodeString&) {
  const QARIPrtOffset_var prt = PrtOffset();
  if (!prt || !list_) return;
  // When one of three faces has gone, the count is 2: RefreshList makes row 2 current and
  // SelectLine then selects it. With no face left the own parameters come back.
  if (prt->GetSubElementCount() >= 1) {
    RefreshList();
    if (face_) SelectLine(currentRow_);
    return;
  }
  list_->Fill(QARListValQARISpecObject_var());
  ShowOwnParameters();
}

void QARPrtSubElemPanel::SelectLine(int row) {
  if (!list_) return;
  list_->ClearSelection();
  std::vector<int> line{row - 1};
  list_->List()->SetSelect(line.data(), 1, 1);
}

// Any other mode leaves both the field and the list as they are.
void QARPrtSubElemPanel::SetSelectionMode(int mode) {
  if (mode == 2) {
    if (face_) face_->SetSelect();
    SelectCurrentRowAlone();
  } else if (mode == 0 || mode == 1) {
    if (face_) face_->ClearSelect();
    if (list_) list_->ClearSelection();
  }
}

void QARPrtSubElemPanel::GetSelectedRows(QARRawCollint& rows) const {
  // The caller's collection is emptied first, so it holds no older rows and comes back empty when
  // there is no list.
  rows.RemoveAll();
  if (list_)
    for (int row : list_->SelectedRows()) rows.Append(row);
}

void QARPrtSubElemPanel::PrepareNewSubElement() {
  // A complete own pair is ready for the next face and is left alone, values included. Otherwise
  // the last row becomes current, and only a feature without faces gets the own pair back.
  if (ownFirst_ && ownSecond_) return;
  const QARIPrtOffset_var prt = PrtOffset();
  currentRow_ = prt ? prt->GetSubElementCount() : 0;
  if (currentRow_ < 1) ShowOwnParameters();
}

// Every pair of offsets that cancels out is reported.
bool QARPrtSubElemPanel::CheckOffsets() {
  const QARIPrtOffset_var prt = PrtOffset();
  if (!prt) return true;
  QARToleranceServices tolerances;
  tolerances.SetContext(feature_.get());
  const double tolerance = tolerances.GetTolerance();
  bool accepted = true;
  auto check = [&](const QARIQvoParm_var& first, const QARIQvoParm_var& second) {
    // A pair is refused when the size of its sum does not exceed the tolerance: 1 and -1 add up to
    // 0 and fail, and a sum equal to the tolerance fails too. A missing parameter is not checked.
    if (!first || !second || tolerance < std::fabs(first->GetRealValue() + second->GetRealValue())) return;
    accepted = false;
    // Without a current command no error is shown, but the pair still makes the result false.
    if (QARPrtModifyCmd* command = QARPrtModifyCmd::GetCurrent())
      command->ManageError(new QARPrtShellInputError(0x20002, "PrtShellInp2", "QARPrtErrorMsg"));
  };
  const int count = prt->GetSubElementCount();
  // The own pair counts only while no face has offsets; after that the loop checks the faces'
  // pairs instead.
  if (count == 0) check(ownFirst_, ownSecond_);
  for (int row = 1; row <= count; ++row) {
    auto [face, first, second] = SubElementAt(prt, row);
    check(first, second);
  }
  return accepted;
}

// ---------------------------------------------------------------------------------------------
// The user's actions
// ---------------------------------------------------------------------------------------------
void QARPrtSubElemPanel::OnListSelect(QARCommand*, QARNotification*, void*) {
  // Sent before the selection is looked at, so the father is told even when no row or several rows
  // are selected and the editors keep their pair.
  SendNotification(GetFather(), new QARPrtReference2Notification);
  const std::vector<int> rows = list_ ? list_->SelectedRows() : std::vector<int>();
  if (rows.size() != 1) return;
  currentRow_ = rows.front();
  QARISpecObject_var face;
  QARIQvoParm_var first;
  QARIQvoParm_var second;
  if (const QARIPrtOffset_var prt = PrtOffset()) {
    // The callbacks move from the old pair to the new one. currentRow_ is already the selected
    // row, which the second call reads to find the parameters to watch.
    ManageParmCallbacks(false, false);
    prt->GetSubElement(currentRow_, face, first, second);
    ManageParmCallbacks(true, false);
  }
  if (face_ && first && second) {
    face_->SetFeature(face.get(), "");
    BindEditors(first, second);
  }
  // Sent last, so that a receiver reading the panel finds the new row, face and editors in place.
  SendNotification(GetFather(), new QARPrtSelectElementNotification);
}

void QARPrtSubElemPanel::OnRemove(QARCommand*, QARNotification*, void*) {
  QARPrtModifyOffsetCom* command = OffsetCommand();
  if (!command || !face_ || currentRow_ < 1) return;
  // The face is taken from the field, not from the list. Only the command is asked to act; the
  // panel's lines do not change here.
  QARListValQARISpecObject_var faces = OneElementList(QARISpecObject_var(face_->GetShownElement()));
  command->RemoveSubElements(faces, 0);
}

void QARPrtSubElemPanel::OnReplace(QARCommand*, QARNotification*, void*) {
  QARPrtModifyOffsetCom* command = OffsetCommand();
  if (!command || !face_ || currentRow_ < 1) return;
  // The command only learns which face is to be replaced; the panel keeps its row and its editors.
  command->SetFaceToReplace(QARISpecObject_var(face_->GetShownElement()));
}

void QARPrtSubElemPanel::OnOffsetParmChanged() {
  // The result is not used: a pair that cancels out is reported, but the edit is not undone and
  // the steps below still run.
  CheckOffsets();
  if (face_ && face_->GetShownElement())
    SendNotification(GetFather(), new QARPrtThickSurfacePreviewBtnEnableDisableNotification(
                                      QARPrtThickSurfacePreviewBtnEnableDisableNotification::eEnable));
  if (face_ && !face_->IsSelected()) SendNotification(GetFather(), new QARPrtReference2Notification);
  const QARIPrtOffset_var prt = PrtOffset();
  // After ShowOwnParameters the row is -1, so it is looked up again. With no faces it becomes 0,
  // and FillOffsetColumns then has no line to write.
  if (currentRow_ < 1 && prt) currentRow_ = prt->GetSubElementCount();
  FillOffsetColumns(2);
  if (face_) face_->SetSelect();
  SelectCurrentRowAlone();
}
