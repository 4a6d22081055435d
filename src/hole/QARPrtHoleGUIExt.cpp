// The hole's type page editors.
#include "hole/QARPrtHoleGUIExt.h"

#include <vector>

#include "framework/panels/ClassicPanelStyles.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/dialog.h"
#include "qar/paramframe.h"

// Builds the rows of a hole's type-specific values in a frame lent by the panel, and shows or
// hides them by mode. Widgets are kept by name in one map, which every helper uses to find, lay
// out or skip them. SetModeTexts has to come before BuildParameterFrame, since the mode combo
// copies its lines when it is made. RefreshModeRows must be run again after the hole's mode
// changes, and ClearParameterFrame ends the cycle.
QAR_PRT_IMPLEMENT_CLASS(QARPrtHoleGUIExt, QARIHoleGUI, TypeOfClass_DataExtension, "Hole")

namespace {

constexpr QARDlgStyle kComboStyle = 0x200000;

}  // namespace

HRESULT QARPrtHoleGUIExt::BuildParameterFrame(QARDlgFrame* frame) {
  // The old rows must leave through the old frame, so clearing comes before frame_ is replaced. A
  // null frame therefore also clears the rows before the call fails; the same frame keeps its
  // widgets.
  if (frame != frame_) ClearParameterFrame();
  QARINewHole_var hole(GetImpl());
  if (!frame || !hole) return E_FAIL;
  frame_ = frame;
  if (QARITaperedHole_var tapered{hole}) {
    Row("LabAngle", "Angle", tapered->GetAngle());
    AttachRow(0, {"LabAngle", "Angle"});
  }
  if (QARICounterBoredHole_var bored{hole}) {
    Row("LabDiam", "Diameter", bored->GetDiameter());
    Row("LabDepth", "Depth", bored->GetDepth());
    MakeKVDButton(bored->GetDiameter());
    AttachRow(0, {"LabDiam", "Diameter", "EditKVD"});
    AttachRow(1, {"LabDepth", "Depth"});
  }
  if (QARICounterSunkHole_var sunk{hole}) {
    Row("LabDepth", "Depth", sunk->GetDepth());
    Row("LabAngle", "Angle", sunk->GetAngle());
    Row("LabCSDiam", "Diameter", sunk->GetDiameter());
    // No rows are attached here: which values are given depends on the mode, so RefreshModeRows
    // lays out the whole countersunk page.
    MakeModeCombo("LabMode", 3);
    RefreshModeRows();
  }
  if (QARICounterDrilledHole_var drilled{hole}) {
    MakeModeCombo("LabCDMode", 2);
    Row("LabDiam", "Diameter", drilled->GetDiameter());
    Row("LabDepth", "Depth", drilled->GetDepth());
    Row("LabAngle", "Angle", drilled->GetAngle());
    QARIPrtCDSHoleManagement_var cds(hole);
    // Without the management interface the parameter is null, and Row then makes the label but no
    // editor.
    Row("LabCDSDiam", "CDSDiam", cds ? cds->GetSunkDiameter() : QARIQvoParm_var());
    MakeKVDButton(drilled->GetDiameter());
    AttachRow(0, {"LabCDMode", "ComboMode"});
    AttachRow(1, {"LabDiam", "Diameter", "EditKVD"});
    AttachRow(2, {"LabDepth", "Depth"});
    AttachRow(3, {"LabAngle", "Angle"});
    AttachRow(4, {"LabCDSDiam", "CDSDiam"});
    // The layout of this type is fixed; the mode only shows or hides the last row.
    RefreshModeRows();
  }
  return S_OK;
}

HRESULT QARPrtHoleGUIExt::ClearParameterFrame() {
  // The frame outlives its rows: the next type's rows start from an empty layout.
  for (auto& [name, widget] : widgets_) {
    // Destruction is delayed, so each widget is taken out of the layout first; otherwise it would
    // still hold its place while the next rows are built.
    frame_->RemoveAlongHorizontalTab(widget);
    frame_->RemoveAlongVerticalTab(widget);
    widget->RequestDelayedDestruction();
  }
  widgets_.clear();
  frame_ = nullptr;
  // These two also point to widgets from the map that are now due for destruction.
  modeCombo_ = nullptr;
  kvdButton_ = nullptr;
  return S_OK;
}

// A widget the toolkit could not make is left out of the frame and its layout.
template <class Control>
Control* QARPrtHoleGUIExt::Keep(const char* name, Control* widget) {
  if (!widget) return nullptr;
  widget->SetVisibility(QARDlgShow);
  widgets_[name] = widget;
  return widget;
}

void QARPrtHoleGUIExt::Row(const char* label, const char* editor, const QARIQvoParm_var& parameter) {
  Label(label);
  // An editor that already exists is kept and is not bound to the parameter given now.
  if (!parameter || widgets_.count(editor)) return;
  Keep(editor, new QARQvoParamFrame(frame_, editor, parameter, kValueEditorStyle, QARUnicodeString()));
}

QARDialog* QARPrtHoleGUIExt::Label(const char* name) {
  if (QARDialog* label = Widget(name)) return label;
  return Keep(name, new QARDlgLabel(frame_, name));
}

void QARPrtHoleGUIExt::MakeModeCombo(const char* label, int lines) {
  Label(label);
  if (modeCombo_) return;
  modeCombo_ = Keep("ComboMode", new QARDlgCombo(frame_, "ComboMode", kComboStyle));
  if (!modeCombo_) return;
  // The line index is the mode number, which is why RefreshModeRows can select the mode directly.
  for (int i = 0; i < lines; ++i) modeCombo_->SetLine(modeTexts_[i]);
  modeCombo_->SetSelect(0, 0);
}

// The button shows whether the diameter already carries an annotation.
void QARPrtHoleGUIExt::MakeKVDButton(const QARIQvoParm_var& diameter) {
  if (!kvdButton_) kvdButton_ = Keep("EditKVD", new QARDlgPushButton(frame_, "EditKVD"));
  if (!kvdButton_) return;
  QARIPrtHole_var modeler(GetImpl());
  QARBaseUnknown_var annotation;
  // Only the success of the lookup counts; the annotation itself is not used. The icon is set on
  // each call, even when the button already exists.
  const bool used = modeler && diameter && SUCCEEDED(modeler->GetParameterAnnotation(diameter.get(), annotation));
  kvdButton_->SetIconName(used ? "I_WLXDiameterSupportUsed" : "I_WLXDiameterSupport");
}

void QARPrtHoleGUIExt::Show(const char* name, bool shown) {
  if (QARDialog* widget = Widget(name)) widget->SetVisibility(shown ? QARDlgShow : QARDlgHide);
}

QARDialog* QARPrtHoleGUIExt::Widget(const char* name) const {
  const auto found = widgets_.find(name);
  return found == widgets_.end() ? nullptr : found->second;
}

// Each row is a horizontal tabulation of its own; the columns are three vertical ones, so that the
// labels, the editors and the row ends line up from row to row.
void QARPrtHoleGUIExt::AttachRow(int row, std::initializer_list<const char*> names) {
  std::vector<QARDialog*> widgets;
  // Names without a widget are skipped, so the columns go by what exists: if an editor is missing,
  // the next widget takes its place.
  for (const char* name : names)
    if (QARDialog* widget = Widget(name)) widgets.push_back(widget);
  if (widgets.empty()) return;
  for (QARDialog* widget : widgets) frame_->SetHorizontalAttachment(row, QARDlgCenter, {widget});
  frame_->SetVerticalAttachment(0, QARDlgTopOrLeft, {widgets.front()});
  if (widgets.size() > 1) frame_->SetVerticalAttachment(1, QARDlgRelative, {widgets[1]});
  // With three widgets the last is the button. With two, the editor is both second and last, so it
  // is attached to columns 1 and 2 and reaches the row's end.
  frame_->SetVerticalAttachment(2, QARDlgRightOrBottom, {widgets.back()});
}

void QARPrtHoleGUIExt::Detach(std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (QARDialog* widget = Widget(name)) {
      frame_->RemoveAlongHorizontalTab(widget);
      frame_->RemoveAlongVerticalTab(widget);
    }
}

// Countersunk: two of depth, angle and diameter are given, by mode; counterdrilled: the countersunk
// diameter is given in mode 1 only.
HRESULT QARPrtHoleGUIExt::RefreshModeRows() {
  if (!frame_) return S_OK;
  if (QARICounterSunkHole_var sunk{GetImpl()}) {
    const int mode = sunk->GetMode();
    // An unknown mode leaves the rows as they are.
    if (mode < 0 || mode > 2) return S_OK;
    // Each mode leaves out one value: 0 gives depth and angle, 1 depth and diameter, 2 angle and
    // diameter.
    const bool depth = mode != 2, angle = mode != 1, diameter = mode != 0;
    // Rows move between modes: the angle is in row 2 for mode 0 but in row 1 for mode 2, so old
    // attachments must go before new ones are made.
    Detach({"LabMode", "ComboMode", "LabDepth", "Depth", "LabAngle", "Angle", "LabCSDiam", "Diameter"});
    for (const char* name : {"LabMode", "ComboMode"}) Show(name, true);
    for (const char* name : {"LabDepth", "Depth"}) Show(name, depth);
    for (const char* name : {"LabAngle", "Angle"}) Show(name, angle);
    for (const char* name : {"LabCSDiam", "Diameter"}) Show(name, diameter);
    // The mode row first, then the two values the mode gives, in the order depth, angle, diameter.
    AttachRow(0, {"LabMode", "ComboMode"});
    // Only shown values take a row number, so no gap is left: in mode 2 the angle gets row 1 and
    // the diameter row 2.
    int row = 1;
    if (depth) AttachRow(row++, {"LabDepth", "Depth"});
    if (angle) AttachRow(row++, {"LabAngle", "Angle"});
    if (diameter) AttachRow(row, {"LabCSDiam", "Diameter"});
    if (modeCombo_) modeCombo_->SetSelect(mode, 0);
  }
  // Both interfaces are required, so the management interface alone does not make a hole
  // counterdrilled here.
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
  // Only stored: a combo that already exists keeps its lines until it is cleared and built again.
  modeTexts_[0] = first;
  modeTexts_[1] = second;
  modeTexts_[2] = third;
  return S_OK;
}
