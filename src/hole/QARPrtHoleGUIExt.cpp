// The hole's type page editors.
#include "hole/QARPrtHoleGUIExt.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/dialog.h"
#include "qar/paramframe.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtHoleGUIExt, QARIHoleGUI, TypeOfClass_DataExtension, "Hole")

HRESULT QARPrtHoleGUIExt::BuildParameterFrame(QARDlgFrame* frame) {
  ClearParameterFrame();
  QARINewHole_var hole(GetImpl());
  if (!frame || !hole) return E_FAIL;
  std::vector<std::pair<const char*, QARIQvoParm_var>> rows;
  if (QARITaperedHole_var tapered{hole}) rows = {{"Angle", tapered->GetAngle()}};
  if (QARICounterBoredHole_var bored{hole}) rows = {{"Diameter", bored->GetDiameter()}, {"Depth", bored->GetDepth()}};
  if (QARICounterSunkHole_var sunk{hole})
    rows = {{"Depth", sunk->GetDepth()}, {"Angle", sunk->GetAngle()}, {"Diameter", sunk->GetDiameter()}};
  if (QARICounterDrilledHole_var drilled{hole}) {
    rows = {{"Diameter", drilled->GetDiameter()}, {"Depth", drilled->GetDepth()}, {"Angle", drilled->GetAngle()}};
    if (QARIPrtCDSHoleManagement_var cds{hole}; cds && cds->GetMode() == 1)
      rows.push_back({"CDSDiam", cds->GetSunkDiameter()});
  }
  for (const auto& [name, parameter] : rows)
    if (auto* editor = new QARQvoParamFrame(frame, name, parameter, 0x3, QARUnicodeString()))
      widgets_.push_back(editor);
  return S_OK;
}

HRESULT QARPrtHoleGUIExt::ClearParameterFrame() {
  for (QARDialog* widget : widgets_) widget->RequestDelayedDestruction();
  widgets_.clear();
  return S_OK;
}
