// What both thickness widgets share: their smoothing frame, support field and assemble-result
// option, and the events of their other-thickness faces.
#include "thickness/QARPrtThicknessPanelVidBaseWidget.h"

#include <string>

#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/vid/CheckButtonState.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "qar/catalogs.h"
#include "thickening/OptionJournal.h"
#include "thickening/SmoothingOptions.h"
#include "thickening/SmoothingWidgets.h"

// Connects the controls common to both widget generations with the thickness feature. The Bind
// methods find the children by name, the Initialize methods fill them from the feature, and the
// click handlers write the user's choice back with a journal entry. The rest keeps the table of
// other-thickness faces, whose rows are numbered from 1 and which PutNextFace leaves with an empty
// row at its end. The widget does not take a displaced face out of the feature itself: it records
// the face and dispatches an event for the command.
QAR_PRT_IMPLEMENT_CLASS(QARPrtThicknessPanelVidBaseWidget, QARKstMasterPanelVidWidget, TypeOfClass_Implementation,
                        "QARNull")
QAR_PRT_VID_DEFINE_EVENT(QARPrtThicknessPanelVidBaseWidget, QARPrtOtherThicknessFacesEditorClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtThicknessPanelVidBaseWidget, QARPrtOtherMultiSelectorRemoveButtonClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtThicknessPanelVidBaseWidget, QARPrtVidOtherFaceRemoveRowInMultiTable)
QAR_PRT_VID_DEFINE_EVENT(QARPrtThicknessPanelVidBaseWidget, QARKstVidOtherFacesRemoveAllRowOfMultiTable)

namespace {

constexpr const char* kThicknessPrefix = "IntParam_";

}  // namespace

QARPrtThicknessPanelVidBaseWidget::QARPrtThicknessPanelVidBaseWidget(QARCommand* dialog, const QARString& name,
                                                                     const int& context)
    : QARKstMasterPanelVidWidget(dialog, name), context_(context) {
  Clear();
  SetTemplateName("Default");
}

QARPrtThicknessPanelVidBaseWidget::QARPrtThicknessPanelVidBaseWidget() {
  SetTemplateName("Default");
  Clear();
}

QARPrtThicknessPanelVidBaseWidget::~QARPrtThicknessPanelVidBaseWidget() { Clear(); }

// Serves both constructors and the destructor. The rows go back to -1, meaning no row, because
// PutNextFace and RemoveRowOfFace act on any value from 0 up. context_ is left alone, so the
// context given to the constructor survives.
void QARPrtThicknessPanelVidBaseWidget::Clear() {
  feature_ = nullptr;
  fatherCommand_ = nullptr;
  smoothingLabel_ = maxDeviationLabel_ = supportLabel_ = assembleResultLabel_ = nullptr;
  support_ = nullptr;
  smoothing_ = nullptr;
  local_ = global_ = nullptr;
  maxDeviationEditor_ = nullptr;
  assembleResult_ = nullptr;
  maxDeviation_ = nullptr;
  otherFaceToRemove_ = otherFaceToReplace_ = nullptr;
  deletedRow_ = selectedRow_ = -1;
}

void QARPrtThicknessPanelVidBaseWidget::BindSmoothingChildren() {
  const QARVidCtl& self = *this;
  smoothingLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "SmoothingModeLabel");
  maxDeviationLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "MaxDeviationLabel");
  smoothing_ = QARPrtVidNamedChild<QARVidCtlSimpleCombo>(self, "SmoothingModeCombo");
  local_ = QARPrtVidNamedChild<QARVidCtlRadioButton>(self, "LocalRegularizationRadioBtn");
  global_ = QARPrtVidNamedChild<QARVidCtlRadioButton>(self, "GlobalRegularizationRadioBtn");
  maxDeviationEditor_ = QARPrtVidNamedChild<QARVidCtl>(self, "MaxDeviationSpinner");
}

void QARPrtThicknessPanelVidBaseWidget::BindContextChildren() {
  // In context 0 the support and assemble-result pointers stay null, which is why the methods that
  // use them test them first.
  if (context_ == 0) return;
  const QARVidCtl& self = *this;
  supportLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "SupportLabel");
  support_ = QARPrtVidNamedChild<QARKstVidSelector>(self, "SupportSelector");
  assembleResult_ = QARPrtVidNamedChild<QARVidCtlButton>(self, "AssembleResultChkBox");
}

QARUnicodeString QARPrtThicknessPanelVidBaseWidget::Message(const char* key) const {
  return QARMsgCatalog::BuildMessage(Catalog(), key);
}

void QARPrtThicknessPanelVidBaseWidget::Journal(const char* method, int value) const {
  JournalOption(feature_, OrvekThickness::ClassName(), OrvekThickness_var(feature_).get(), method, value);
}

void QARPrtThicknessPanelVidBaseWidget::InitializeMaxDeviationEditor() {
  ShowMaxDeviation(this, maxDeviationLabel_, maxDeviationEditor_, maxDeviation_, "MaxDeviationSpinner", Catalog());
}

QARIQvoParm_var QARPrtThicknessPanelVidBaseWidget::NewTemporaryThickness() {
  return QARIQvoParm_var::Adopt(QARCreateParameter("TempInParm", QARParmLength, 0.001));
}

void QARPrtThicknessPanelVidBaseWidget::InitializeRegularizationCaptions() {
  if (local_) local_->SetLabel(Message("LocalRegularization"));
  if (global_) global_->SetLabel(Message("GlobalRegularization"));
}

void QARPrtThicknessPanelVidBaseWidget::GetLocalRegularization(unsigned char& local) const {
  // Without the button the argument is left unchanged, so the caller must give it a value
  // beforehand.
  if (local_) local = IsButtonChecked(local_) ? 1 : 0;
}

void QARPrtThicknessPanelVidBaseWidget::SetLocalRegularization(const unsigned char& local) {
  // Both buttons are required because they are set as opposites; changing just one could leave
  // both checked or both unchecked.
  if (!local_ || !global_) return;
  local_->SetCheckState(local != 0 ? QARVidChecked : QARVidUnchecked);
  global_->SetCheckState(local != 0 ? QARVidUnchecked : QARVidChecked);
}

void QARPrtThicknessPanelVidBaseWidget::InitializeComboSmoothingMode() {
  const QARIThick_var thick = Thick();
  if (!thick || !smoothingLabel_ || !smoothing_) return;
  InitializeLabelWithNLS(smoothingLabel_, "SmoothingMode", Catalog());
  // Emptying the list first keeps a second call from doubling the three lines.
  smoothing_->RemoveAllLines();
  smoothing_->SetVisibleFlag(1);
  for (const char* key : {"None", "Manual", "Automatic"}) smoothing_->SetLine(Message(key), nullptr, -1, 0, "");
  const int mode = thick->GetSmoothingMode();
  // The order of the lines above is the numbering of the modes: 0 None, 1 Manual, 2 Automatic.
  // Reordering them would make OnClickSmoothingModeCombo store the wrong mode. A mode outside 0 to
  // 2 selects nothing.
  if (mode >= 0 && mode <= 2) smoothing_->SetSelectedIndex(mode);
}

// Sets the two radio buttons from the feature. With mode 0 local is checked unless the
// regularization is 2, when both buttons are shown disabled with global checked. With another mode
// local is checked only for regularization 1, so mode 1 with regularization 0 checks global. No
// thickness counts as mode 0 and regularization 0, hence local.
void QARPrtThicknessPanelVidBaseWidget::UpdateDeviationFrame() {
  const QARIThick_var thick = Thick();
  const int mode = thick ? thick->GetSmoothingMode() : 0;
  const int regularization = thick ? thick->GetRegularization() : 0;
  bool local = true;
  if (mode == 0) {
    if (regularization == 2) {
      for (QARVidCtlRadioButton* button : {local_, global_})
        if (button) {
          button->SetVisibleFlag(1);
          button->SetEnableFlag(0);
        }
      local = false;
    }
  } else {
    local = regularization == 1;
  }
  if (local_ && global_) SetLocalRegularization(local ? 1 : 0);
}

void QARPrtThicknessPanelVidBaseWidget::OnClickSmoothingModeCombo(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!smoothing_) return;
  // The mode is stored together with the regularization, taken as local when there is no local
  // button. UpdateDeviationFrame must come afterwards, because it reads both back from the
  // feature.
  if (const QARIThick_var thick = Thick())
    GiveSmoothingMode(thick, smoothing_->GetSelectedIndex(), LocalRegularization(local_).value_or(1),
                      JournalOfOptions());
  UpdateDeviationFrame();
}

void QARPrtThicknessPanelVidBaseWidget::OnClickRegularizationRadioBtn(QARBaseUnknown*, QARSYPEventArgs*) {
  const QARIThick_var thick = Thick();
  if (!local_ || !thick) return;
  GiveRegularization(thick, LocalRegularization(*local_), JournalOfOptions());
}

void QARPrtThicknessPanelVidBaseWidget::InitializeSupportSelector() {
  if (supportLabel_) {
    InitializeLabelWithNLS(supportLabel_, "SupportLabel", Catalog());
    supportLabel_->SetVisibleFlag(1);
  }
  if (support_) {
    support_->SetFatherWidget(this);
    support_->SetVisibleFlag(1);
    support_->SetFlagLabel(Message("SupportLabel"));
    // The selector only displays the support; its content comes from the command through
    // SetSupportSelectorContent.
    support_->SetEnableFlag(0);
  }
}

void QARPrtThicknessPanelVidBaseWidget::InitializeAssembleResultChkBtn(const int& value) {
  // A nonzero value checks and enables the option whatever the feature holds. With zero the
  // feature's own setting is shown, or checked when there is no thickness.
  if (value != 0) {
    if (assembleResult_) {
      assembleResult_->SetEnableFlag(1);
      assembleResult_->SetCheckState(QARVidChecked);
    }
    return;
  }
  int state = 1;
  if (const QARIThick_var thick = Thick()) state = thick->GetAssembleResult();
  if (assembleResult_) assembleResult_->SetCheckState(state != 0 ? QARVidChecked : QARVidUnchecked);
}

void QARPrtThicknessPanelVidBaseWidget::OnClickAssembleResultChkBtn(QARBaseUnknown*, QARSYPEventArgs*) {
  // Anything but a plainly unchecked box counts as 1, including a missing box.
  const int state = !assembleResult_ || assembleResult_->GetCheckState() != QARVidUnchecked ? 1 : 0;
  if (const QARIThick_var thick = Thick()) {
    thick->SetAssembleResult(state);
    // The value is read back from the feature, so the journal records what it holds after the
    // call, not what was asked for.
    Journal("put_AssembleResult", thick->GetAssembleResult());
  }
}

void QARPrtThicknessPanelVidBaseWidget::SetSupportSelectorContent(const QARISpecObject_var& support) {
  if (support_) support_->AddElement(support.get());
}

void QARPrtThicknessPanelVidBaseWidget::KeepOtherFacesSelectionState() {
  DispatchNew(QARPrtOtherThicknessFacesEditorClick());
}

// ---------------------------------------------------------------------------------------------
// The table of the faces with thicknesses of their own
// ---------------------------------------------------------------------------------------------
OtherThicknessRows QARPrtThicknessPanelVidBaseWidget::RowsOf(QARKstVidGenericTable* table) const {
  return OtherThicknessRows(table, Message("OtherThicknessFacesCol"));
}

void QARPrtThicknessPanelVidBaseWidget::FillOtherThicknessTable(QARKstVidGenericTable* table, int indexWidth,
                                                                bool focusEditors) {
  const QARIThick_var thick = Thick();
  if (!table || !thick) return;
  RowsOf(table).AddColumns(Message("AutoTitle"), indexWidth, {{Message("OtherThicknessLabel"), kThicknessColumn}});
  const int count = thick->GetOtherThicknessFacesCount();
  // Faces are read from index 1 because index 0 stands for the default thickness. The last face's
  // row is the one flagged, as i == count; with no faces only the columns are made.
  for (int i = 1; i <= count; ++i) {
    QARISpecObject_var face;
    QARIQvoParm_var thickness;
    thick->GetFaceAndThicknessParameter(i, face, thickness);
    const OtherThicknessRows rows = RowsOf(table);
    rows.AddFaceCellOf(face, i == count);
    QARVidCtl* editor = rows.AddThicknessCell(this, kThicknessColumn, thickness.get(), kThicknessPrefix, i);
    if (focusEditors) SetFocusInVidFrameParameter(editor, 1);
  }
}

void QARPrtThicknessPanelVidBaseWidget::AddTemporaryThicknessCell(QARKstVidGenericTable* table) {
  const int rows = table->GetNumberOfRows();
  // The row has no face yet, so its editor gets a temporary parameter instead of one belonging to
  // the feature.
  const QARIQvoParm_var temporary = NewTemporaryThickness();
  RowsOf(table).AddThicknessCell(this, kThicknessColumn, temporary.get(), kThicknessPrefix, rows);
}

QARVidCtl* QARPrtThicknessPanelVidBaseWidget::PutNextFace(QARKstVidGenericTable* table, const QARISpecObject_var& face,
                                                          bool& appended) {
  // A remembered selection is used up once: the focus is reset and the row forgotten, so the next
  // face does not repeat this.
  if (selectedRow_ >= 0) {
    table->ResetFocus();
    selectedRow_ = -1;
  }
  int rows = table->GetNumberOfRows();
  const OtherThicknessRows tableRows = RowsOf(table);
  // A face needs a row to go to: the empty last one, or that of the current item. An empty row is
  // added only when neither exists, and the count is then read again because it has grown.
  if (rows == 0 || (!tableRows.IsLastRowEmpty() && !table->GetCurrentItem())) {
    AddAnEmptyRowAtEndOfOtherFace();
    rows = table->GetNumberOfRows();
  }
  QARISpecObject_var displaced;
  appended = false;
  if (const int row = tableRows.RowToReplace(displaced); row > 0) {
    // The face of a filled row is displaced: the command takes it out of the feature.
    otherFaceToRemove_ = displaced;
    // The last row is the empty one, so the last filled row is rows - 1. With four rows, replacing
    // row 3 passes true and replacing row 2 passes false. The displaced face must be recorded
    // before the event below, since the command's handler asks the widget for it.
    tableRows.ShowFace(row, face, row == rows - 1);
    DispatchNew(QARPrtOtherMultiSelectorRemoveButtonClick());
    return dynamic_cast<QARVidCtl*>(table->GetItemAtRowWithProperty(row, kThicknessColumn));
  }
  tableRows.ShowFace(rows, face, true);
  // The indicator belongs to the last filled row alone. With four rows the face goes into row 4,
  // row 3 loses its indicator and an empty row 5 follows. For a first face there is no row before,
  // hence the test.
  if (QARKstVidSelector* before = tableRows.FaceCellAt(rows - 1)) before->SetIndicatorVisibility(0);
  auto* cell = dynamic_cast<QARVidCtl*>(table->GetItemAtRowWithProperty(rows, kThicknessColumn));
  AddAnEmptyRowAtEndOfOtherFace();
  appended = true;
  return cell;
}

void QARPrtThicknessPanelVidBaseWidget::RemoveRowOfFace(QARKstVidGenericTable* table, const QARISpecObject_var& face) {
  const OtherThicknessRows tableRows = RowsOf(table);
  const int rows = table->GetNumberOfRows();
  int target = -1;
  // A deletedRow_ from 0 up means the row has already left the table, so only the indicator may
  // need moving. After the last filled row, 4 of 5, is gone, rows is 4 and equals deletedRow_, and
  // row 3 becomes the last filled one.
  if (deletedRow_ >= 0) {
    if (deletedRow_ == rows) target = rows - 1;
  } else if (const int r = tableRows.RowOfFace(face); r > 0) {
    // RemoveRow counts from 0 while the rows here count from 1. The variable rows still holds the
    // count from before the removal: with 5 rows and the face in row 4, the indicator moves to row
    // 3.
    table->RemoveRow(r - 1);
    if (r == rows - 1) target = rows - 2;
  }
  // When the only face goes, the target is 0 or less and there is no row to mark.
  if (target > 0)
    if (QARKstVidSelector* cell = tableRows.FaceCellAt(target)) cell->SetIndicatorVisibility(1);
  // Reset on each call, so that the next removal looks its row up by face unless a deleted row is
  // recorded again.
  deletedRow_ = -1;
}
