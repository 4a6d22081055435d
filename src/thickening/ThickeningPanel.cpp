/*
 * Keeps the controls for faces with their own thickness in step with the feature, which stays the
 * source of every list and value shown. Faces and parameters come from OtherFaces and
 * FaceAndThicknesses, go into the table, the face field and the editors, and are then subscribed
 * so that edits come back through the change handlers. The layout is told by which field exists,
 * otherFaces_ or otherFace_. Whenever the current row changes, callbacks_ is emptied first, then
 * the editors are bound, then ManageParmCallbacks subscribes again.
 */
#include "thickening/ThickeningPanel.h"

#include <initializer_list>

#include "framework/panels/ControlCallbackTable.h"
#include "framework/panels/ResourceText.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/dlgmultilist.h"
#include "qar/features/draft.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"

namespace {

constexpr QARDlgStyle kPanelStyle = 0x40100;

}  // namespace

ThickeningPanel::ThickeningPanel(const QARString& name, int moreFlag) : QARPrtDialog(name, kPanelStyle, moreFlag, 0) {
  SetDefaultButton(QARDlgWndBtnOK);
}

bool ThickeningPanel::IsRecordLevelGranted(const char* record, int highest, int level) {
  // Outside record mode the record is neither touched nor asked; inside it, the highest level is
  // set before the question.
  if (!QARPrtRecordServices::IsInRecordMode()) return true;
  QARPrtRecordServices::SetRecordLevel(record, highest);
  return QARPrtRecordServices::IsLevelGranted(record, level);
}

QARQvoParamFrame* ThickeningPanel::EditorOf(QARDlgFrame* parent, const char* name, const QARIQvoParm_var& parameter) {
  return new QARQvoParamFrame(parent, name, parameter, kValueEditorStyle, "");
}

QARUnicodeString ThickeningPanel::Text(const char* key, const char* otherwise) const {
  return ResourceTextOr(*this, key, otherwise);
}

OtherThicknessList::TextOf ThickeningPanel::Texts() const {
  return [this](const char* key, const char* otherwise) { return Text(key, otherwise); };
}

QARDlgFrame* ThickeningPanel::NewDeviationFrame(QARDlgFrame* main) const {
  QARDlgFrame* parent = listLayout_ ? main : deviationParent_;
  return parent ? new QARDlgFrame(parent, "DeviationFrame", 0) : nullptr;
}

void ThickeningPanel::BuildSmoothing(QARDlgFrame* frame, bool constantThickness) {
  smoothing_.Build(frame, Texts(), MaximumDeviation(), constantThickness);
}

void ThickeningPanel::SetOtherFacesSelectedLine(int row) {
  if (table_) table_->SelectOnly(row);
}

void ThickeningPanel::GetSelectedOtherFaceRows(QARRawCollint& rows) const {
  // Emptied before the table is tested, so a panel without a table answers no rows instead of the
  // caller's old ones.
  rows.RemoveAll();
  if (table_)
    for (int row : table_->SelectedRows()) rows.Append(row);
}

int ThickeningPanel::GetResetIgnoredFacesState() const { return reset_ && reset_->GetState() == QARDlgCheck ? 1 : 0; }

// ---------------------------------------------------------------------------------------------
// The fields
// ---------------------------------------------------------------------------------------------
void ThickeningPanel::FillFacesField(QARZVNUISelectorMulti* field, const QARListValQARISpecObject_var& faces) {
  field->RemoveAllFeatures();
  for (int i = 1; i <= faces.Size(); ++i) field->AddFeature(faces[i], "");
  // Lists count from 1, so the size is also the index of the last face; the size test keeps an
  // empty list from being read at 0.
  if (prt_ui_modification && faces.Size() > 0) Manage3DLabel(faces[faces.Size()], field);
  field->SetSelect();
  UpdateDim();
}

void ThickeningPanel::BuildOlderOtherFacesField(const QARUnicodeString& title) {
  QARDlgFrame* main = GetMainFrame();
  new QARDlgLabel(main, "_LabObjectMultiThickFace", kLabelStyle);
  otherFaces_ = new QARZVNUISelectorMulti(main, "ObjectMultiThickFrame", kFieldStyle);
  otherFaces_->SetContextualItem("QARZVNRemoveMenu", "");
  otherFaces_->SetTitle(title);
}

void ThickeningPanel::BuildOtherFaceField(QARDlgFrame* frame, QARDlgStyle style) {
  new QARDlgLabel(frame, "LabObjectMultiThickFace", kLabelStyle);
  otherFace_ = new QARZVNUISelector(frame, "ObjectMultiThickFrame", style);
  otherFace_->SetContextualItem("QARZVNRemoveMenu", "");
}

void ThickeningPanel::BuildRowButtons(QARDlgFrame* frame) {
  removeFace_ = new QARDlgPushButton(frame, "RemoveFaceBtn");
  replaceFace_ = new QARDlgPushButton(frame, "ReplaceFaceBtn");
}

void ThickeningPanel::SubscribeOtherFaces(QARNotificationMethod listClosed) {
  using P = ThickeningPanel;
  if (otherFaces_)
    AddControlCallbacks(*this,
                        {{otherFaces_, QARZVNUISelector::GetActivateNotification(), &P::OnOtherFacesFieldSelected},
                         {otherFaces_->GetZVNSelectorList(), QARDlgSelectorList::GetListSelectNotification(),
                          &P::OnOtherFacesFieldSelected},
                         {otherFaces_, QARZVNUIRemoveNotification::ClassName(), &P::OnRemoveOtherFace},
                         {otherFaces_, QARZVNUIReplaceNotification::ClassName(), &P::OnReplaceOtherFace},
                         {otherFaces_, QARZVNUIPushCloseButtonNotification::ClassName(), listClosed}});
  // The list layout needs table_ as well as otherFace_ by now, because the table's list is
  // dereferenced below.
  if (!otherFace_) return;
  const char* push = QARDlgPushButton::GetPushBActivateNotification();
  AddControlCallbacks(*this,
                      {{otherFace_, QARZVNUISelector::GetActivateNotification(), &P::OnOtherFacesFieldSelected},
                       {removeFace_, push, &P::OnRemoveOtherFace},
                       {replaceFace_, push, &P::OnReplaceOtherFace},
                       {table_->List(), QARDlgMultiList::GetListSelectNotification(), &P::OnOtherFacesFieldSelected}});
}

// ---------------------------------------------------------------------------------------------
// The table and the current row
// ---------------------------------------------------------------------------------------------
int ThickeningPanel::RefillTable() {
  // Needs table_. The caller still has to bind the editors to the new current row and subscribe
  // again, as UpdateOtherFaces does in the thickness panel.
  const QARListValQARISpecObject_var faces = OtherFaces();
  table_->Fill(faces);
  RewriteThicknessColumns(1, 0);
  // The count is also the number of the last row; with no faces it is 0, which the tests for a row
  // below 1 take as no current row.
  currentRow_ = faces.Size();
  callbacks_.RemoveAll();
  return currentRow_;
}

int ThickeningPanel::RefillOtherFaces() {
  if (otherFaces_) {
    FillFacesField(otherFaces_, OtherFaces());
    return -1;
  }
  return otherFace_ ? RefillTable() : -1;
}

void ThickeningPanel::RewriteThicknessColumns(int mode, int row) {
  if (!table_ || !feature_) return;
  const int count = OtherFaces().Size();
  // With 5 faces, mode 1 runs from 1 to 5, while mode 2 with row 3 writes row 3 and leaves at the
  // break. A row of 0, -1 or 6 fails the loop condition, so nothing is written.
  for (int r = mode == 1 ? 1 : row; r >= 1 && r <= count; ++r) {
    QARISpecObject_var face;
    table_->RewriteThicknesses(r, FaceAndThicknesses(r, face));
    if (mode != 1) break;
  }
  UpdateDim();
}

void ThickeningPanel::ShowRow(int row, bool dropChangedLabel) {
  QARISpecObject_var face;
  const std::vector<QARIQvoParm_var> thicknesses = FaceAndThicknesses(row, face);
  // Compared before SetFeature, which replaces the element the field shows.
  if (dropChangedLabel && face.get() != otherFace_->GetShownElement()) otherFace_->Remove3DLabel();
  otherFace_->SetFeature(face.get(), "");
  BindOtherEditors(thicknesses);
}

void ThickeningPanel::BindOtherEditors(const std::vector<QARIQvoParm_var>& thicknesses) {
  // Stops at the shorter of the two lists, so an editor without a matching thickness keeps its
  // parameter.
  for (size_t i = 0; i < otherEditors_.size() && i < thicknesses.size(); ++i)
    if (otherEditors_[i]) otherEditors_[i]->SetParameter(thicknesses[i], kEditorBinding);
}

void ThickeningPanel::ShowOtherFacesAfterWithdrawal() {
  if (feature_ && otherFaces_) {
    UpdateOtherFaces();
    return;
  }
  if (!feature_ || !otherFace_) return;
  if (OtherFaces().Size() > 0) {
    UpdateOtherFaces();
    return;
  }
  table_->Fill(QARListValQARISpecObject_var());
  // Emptied here because ManageParmCallbacks(true) returns at once while a subscription is left.
  callbacks_.RemoveAll();
  otherFace_->SetFeature(nullptr, "");
  // Has to come before the subscription below, which takes the parameters the editors hold at that
  // moment.
  StandInTemporaryThicknesses();
  ManageParmCallbacks(true);
  currentRow_ = -1;
  SetRowButtonsSensitivity(false);
  UpdateDim();
}

void ThickeningPanel::ManageParmCallbacks(bool subscribe) {
  if (!subscribe) {
    callbacks_.RemoveAll();
    return;
  }
  // A second call without clearing changes nothing, so no parameter is subscribed twice, but
  // editors bound since the first call are not picked up either.
  if (!feature_ || !callbacks_.IsEmpty()) return;
  QARISpecObject_var none;
  for (const QARIQvoParm_var& parameter : FaceAndThicknesses(0, none))
    callbacks_.Add(parameter, [this] { OnThicknessParmChanged(); });
  callbacks_.Add(MaximumDeviation(), [this] { OnThicknessParmChanged(); });
  for (QARQvoParamFrame* editor : otherEditors_)
    if (editor) callbacks_.Add(editor->GetParameter(), [this] { OnOtherThicknessParmChanged(); });
}

void ThickeningPanel::OnOtherFacesFieldSelected(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtReference2Notification());
  if (table_) OnOtherFaceRowSelected();
  ActivateOtherFacesField();
}

void ThickeningPanel::OnOtherFaceRowSelected() {
  const std::vector<int> rows = table_->SelectedRows();
  // Choosing several rows, or none, leaves the current row, the face field and the editors as they
  // were.
  if (!feature_ || rows.size() != 1) return;
  currentRow_ = rows.front();
  callbacks_.RemoveAll();
  ShowRow(currentRow_, rowChoiceDropsLabel_);
  ManageParmCallbacks(true);
  _Send(new QARPrtSelectElementNotification());
}
