// The hole's type page editors.
#include "hole/QARPrtHoleGUIExt.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/dialog.h"
#include "qar/paramframe.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtHoleGUIExt, QARIHoleGUI, TypeOfClass_DataExtension, "Hole")

namespace {

constexpr unsigned kEditorStyle = 0x3;  // no label, with spinner
constexpr QARDlgStyle kComboStyle = 0x200000;

}  // namespace

HRESULT QARPrtHoleGUIExt::BuildParameterFrame(QARDlgFrame* frame) {
  if (frame != frame_) ClearParameterFrame();
  QARINewHole_var hole(GetImpl());
  if (!frame || !hole) return E_FAIL;
  frame_ = frame;
  if (QARITaperedHole_var tapered{hole}) Row("LabAngle", "Angle", tapered->GetAngle());
  if (QARICounterBoredHole_var bored{hole}) {
    Row("LabDiam", "Diameter", bored->GetDiameter());
    Row("LabDepth", "Depth", bored->GetDepth());
    MakeKVDButton(bored->GetDiameter());
  }
  if (QARICounterSunkHole_var sunk{hole}) {
    Row("LabDepth", "Depth", sunk->GetDepth());
    Row("LabAngle", "Angle", sunk->GetAngle());
    Row("LabCSDiam", "Diameter", sunk->GetDiameter());
    MakeModeCombo("LabMode", 3);
    RefreshModeRows();
  }
  if (QARICounterDrilledHole_var drilled{hole}) {
    MakeModeCombo("LabCDMode", 2);
    Row("LabDiam", "Diameter", drilled->GetDiameter());
    Row("LabDepth", "Depth", drilled->GetDepth());
    Row("LabAngle", "Angle", drilled->GetAngle());
    QARIPrtCDSHoleManagement_var cds(hole);
    Row("LabCDSDiam", "CDSDiam", cds ? cds->GetSunkDiameter() : QARIQvoParm_var());
    MakeKVDButton(drilled->GetDiameter());
    RefreshModeRows();
  }
  return S_OK;
}

HRESULT QARPrtHoleGUIExt::ClearParameterFrame() {
  for (auto& [name, widget] : widgets_) widget->RequestDelayedDestruction();
  widgets_.clear();
  frame_ = nullptr;
  modeCombo_ = nullptr;
  kvdButton_ = nullptr;
  return S_OK;
}

void QARPrtHoleGUIExt::Row(const char* label, const char* editor, const QARIQvoParm_var& parameter) {
  Label(label);
  if (!parameter || widgets_.count(editor)) return;
  widgets_[editor] = new QARQvoParamFrame(frame_, editor, parameter, kEditorStyle, QARUnicodeString());
}

QARDialog* QARPrtHoleGUIExt::Label(const char* name) {
  QARDialog*& label = widgets_[name];
  if (!label) label = new QARDlgLabel(frame_, name);
  return label;
}

void QARPrtHoleGUIExt::MakeModeCombo(const char* label, int lines) {
  Label(label);
  if (modeCombo_) return;
  modeCombo_ = new QARDlgCombo(frame_, "ComboMode", kComboStyle);
  widgets_["ComboMode"] = modeCombo_;
  for (int i = 0; i < lines; ++i) modeCombo_->SetLine(modeTexts_[i]);
  modeCombo_->SetSelect(0, 0);
}

// The button shows whether the diameter already carries an annotation.
void QARPrtHoleGUIExt::MakeKVDButton(const QARIQvoParm_var& diameter) {
  if (!kvdButton_) {
    kvdButton_ = new QARDlgPushButton(frame_, "EditKVD");
    widgets_["EditKVD"] = kvdButton_;
  }
  QARIPrtHole_var modeler(GetImpl());
  QARBaseUnknown_var annotation;
  const bool used = modeler && diameter && SUCCEEDED(modeler->GetParameterAnnotation(diameter.get(), annotation));
  kvdButton_->SetIconName(used ? "I_WLXDiameterSupportUsed" : "I_WLXDiameterSupport");
}

void QARPrtHoleGUIExt::Show(const char* name, bool shown) {
  if (auto found = widgets_.find(name); found != widgets_.end()) found->second->SetVisibility(shown ? 2 : 4);
}

// Countersunk: two of depth, angle and diameter are given, by mode; counterdrilled: the countersunk
// diameter is given in mode 1 only.
HRESULT QARPrtHoleGUIExt::RefreshModeRows() {
  if (!frame_) return S_OK;
  if (QARICounterSunkHole_var sunk{GetImpl()}) {
    const int mode = sunk->GetMode();
    if (mode < 0 || mode > 2) return S_OK;
    const bool depth = mode != 2, angle = mode != 1, diameter = mode != 0;
    for (const char* name : {"LabMode", "ComboMode"}) Show(name, true);
    for (const char* name : {"LabDepth", "Depth"}) Show(name, depth);
    for (const char* name : {"LabAngle", "Angle"}) Show(name, angle);
    for (const char* name : {"LabCSDiam", "Diameter"}) Show(name, diameter);
    if (modeCombo_) modeCombo_->SetSelect(mode, 0);
  }
  if (QARIPrtCDSHoleManagement_var cds{GetImpl()}; cds && QARICounterDrilledHole_var(GetImpl())) {
    const int mode = cds->GetMode();
    if (mode != 0 && mode != 1) return S_OK;
    for (const char* name : {"LabCDSDiam", "CDSDiam"}) Show(name, mode == 1);
    if (modeCombo_) modeCombo_->SetSelect(mode, 0);
  }
  return S_OK;
}

HRESULT QARPrtHoleGUIExt::SetModeTexts(const QARUnicodeString& first, const QARUnicodeString& second,
                                       const QARUnicodeString& third) {
  modeTexts_[0] = first;
  modeTexts_[1] = second;
  modeTexts_[2] = third;
  return S_OK;
}
