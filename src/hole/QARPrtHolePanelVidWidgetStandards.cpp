// The hole widget's geometric standards: one combo per hole type, the rows a standard locks, and
// the refreshes the command calls once it applied, changed or removed a standard.
#include <string>
#include <vector>

#include "hole/HolePanelVidWidgetCatalog.h"
#include "hole/HoleStandards.h"
#include "hole/QARPrtHolePanelVidWidget.h"
#include "qar/catalogs.h"
#include "qar/standards.h"
#include "threading/ReadOnlyParameter.h"

namespace {

using Widget = QARPrtHolePanelVidWidget;
// From this data level on, a hole keeps a standard the session no longer lists only when the part
// stores its table.
constexpr int kStoredStandardLevel = 110;

constexpr Widget::Child kStandardCombos[] = {Widget::ComboSimpleHoleGeomStd, Widget::ComboTaperedHoleGeomStd,
                                             Widget::ComboCBHoleGeomStd, Widget::ComboCSHoleGeomStd,
                                             Widget::ComboCDHoleGeomStd};

QARUnicodeString noStandard() { return QARMsgCatalog::BuildMessage(kHolePanelVidWidgetCatalog, "No_Standard"); }

bool isType(int type) { return type >= 0 && type <= 4; }

QARISpecObject* specOf(QARINewHole* hole) { return QARISpecObject_var(hole).get(); }

}  // namespace

void QARPrtHolePanelVidWidget::Enable(Child control, bool enabled) {
  QARVidWidget* widget = At(control);
  if (!widget) return;
  if (auto* label = dynamic_cast<QARVidGPLabel*>(widget)) {
    SetEnableDisableLabel(label, enabled ? 1 : 0);
    return;
  }
  if (widget->GetEnableFlag() != (enabled ? 1 : 0)) widget->SetEnableFlag(enabled ? 1 : 0);
}

// ---------------------------------------------------------------------------------------------
// Filling and initialisation
// ---------------------------------------------------------------------------------------------
void QARPrtHolePanelVidWidget::InitializeAllGeomStandardCombo() {
  for (Child combo : kStandardCombos)
    if (!At(combo)) return;
  for (int type = 0; type < 5; ++type) {
    auto* combo = Get<QARVidCtlBaseCombo>(kStandardCombos[type]);
    combo->RemoveAllLines();
    combo->SetLine(noStandard(), nullptr, -1, 0, QARUnicodeString());
    QARListValQARUnicodeString names;
    for (const std::string& name : QARGetNamesOfHoleStandard(type)) names.Append(QARUnicodeString(name.c_str()));
    if (names.Size() > 0) combo->AddItems(names);
  }
}

void QARPrtHolePanelVidWidget::InitializeHoleGeometricalStandard() {
  QARINewHole_var hole = Hole();
  QARIPrtHoleManagement_var management(hole);
  if (!hole || !management || !At(LabelHoleGeomStd) || !At(LabelHoleGeomDesc) || !At(ParmHoleGeomDesc)) return;
  Label(LabelHoleGeomStd, "LabelGeomStandard");
  Label(LabelHoleGeomDesc, "LabelGeomDesc");
  InitializeAllGeomStandardCombo();
  const int type = hole->GetType();
  if (!isType(type) || !At(kStandardCombos[type])) return;
  Show(kStandardCombos[type], true);
  SelectLine(kStandardCombos[type], 0);
  const QARUnicodeString standard = management->GetGeometricStandard();
  // Made before the standard's line is selected, so that a hole under a standard is followed at once.
  if (!management->GetDescriptionParm()) management->CreateDescriptionParm();
  if (!standard.IsNull()) SelectStandardOfHole(type, standard);
  InitializeVidFrameParameter(this, management->GetDescriptionParm().get(), Get<QARVidCtl>(ParmHoleGeomDesc),
                              "GeomDescriptionEditor", QARQvo::QARQvoNoLabel);
  if (standard.IsNull()) return;
  ManageStandardGeomDescDisplay(true);
  Enable(LabelHoleMainDiameter, false);
  if (IsReadOnlyParameter(management->GetMainDepthParm())) Enable(LabelHoleMainDepth, false);
  int threadFixed = 0;
  IsThreadStandardIncludedInHoleStandard(specOf(hole.get()), threadFixed);
  if (auto* button = Get<QARVidCtlButton>(HoleThreadBtn); button && threadFixed) {
    button->SetCheckState(QARVidChecked);
    button->SetEnableFlag(0);
  }
}

// The line of the standard the hole follows, added after the offered ones when the part stores its
// table or the hole predates stored tables.
void QARPrtHolePanelVidWidget::SelectStandardOfHole(int type, const QARUnicodeString& standard) {
  QARINewHole_var hole = Hole();
  auto* combo = Get<QARVidCtlBaseCombo>(kStandardCombos[type]);
  const std::vector<std::string> names = QARGetNamesOfHoleStandard(type);
  const int count = static_cast<int>(names.size());
  int line = 0;
  for (int i = 0; i < count && !line; ++i)
    if (names[static_cast<size_t>(i)] == standard.ConvertToChar()) line = i + 1;
  if (!line) {
    bool stored = false;
    IsStandardAlreadyStoredInData(specOf(hole.get()), standard, stored);
    QARIPrtVersionManagement_var version(hole);
    const int level = version ? static_cast<int16_t>(version->GetLevel()) : 0;
    if (stored || level < kStoredStandardLevel) {
      combo->SetLine(standard, nullptr, count + 1, 0, QARUnicodeString());
      line = count + 1;
    }
  }
  SelectLine(kStandardCombos[type], line);
  combo->SetTooltipShortHelp(standard);
  ManageCallBackOnDescriptionParameter(1);
}

void QARPrtHolePanelVidWidget::ManageStandardGeomDescDisplay(bool visible) {
  Show({LabelHoleGeomDesc, ParmHoleGeomDesc}, visible);
}

void QARPrtHolePanelVidWidget::ManageCallBackOnDescriptionParameter(int subscribe) {
  if (!subscribe) {
    if (followedDescription_ && descriptionCallback_)
      if (QARIParmEvents_var events{followedDescription_})
        events->GetDispatcher()->RemoveCallback(descriptionCallback_);
    followedDescription_ = QARIQvoParm_var();
    descriptionCallback_ = 0;
    return;
  }
  QARIPrtHoleManagement_var management(Hole());
  QARIQvoParm_var parameter = management ? management->GetDescriptionParm() : QARIQvoParm_var();
  QARIParmEvents_var events(parameter);
  if (!events || descriptionCallback_) return;
  followedDescription_ = parameter;
  descriptionCallback_ =
      events->GetDispatcher()->AddCallback([this](QARNotification* change) { UpdateDescriptionParmVID(change); });
}

void QARPrtHolePanelVidWidget::UpdateDescriptionParmVID(QARNotification*) {
  DispatchNew(QARPrtVidHoleDescriptionParameterModification());
}

// ---------------------------------------------------------------------------------------------
// What the command reads and sets
// ---------------------------------------------------------------------------------------------
void QARPrtHolePanelVidWidget::GetGeometricSelectedStandardNameInCombo(const int& type, QARUnicodeString& name) const {
  name = QARUnicodeString();
  if (!isType(type)) return;
  if (auto* combo = Get<QARVidCtlBaseCombo>(kStandardCombos[type])) name = combo->GetSelectedText();
}

void QARPrtHolePanelVidWidget::GetGeometricStandardComboIndex(const int& type, int& index) const {
  index = isType(type) ? Selected(kStandardCombos[type]) : 0;
}

void QARPrtHolePanelVidWidget::SetGeometricStandardComboIndex(const int& type, const int& index) {
  if (isType(type)) SelectLine(kStandardCombos[type], index);
}

void QARPrtHolePanelVidWidget::ResetGeometricStandardComboVid(const int& type) {
  if (isType(type)) SelectLine(kStandardCombos[type], 0);
}

// ---------------------------------------------------------------------------------------------
// The user's choice of a line
// ---------------------------------------------------------------------------------------------
void QARPrtHolePanelVidWidget::OnSelectGeometricalStandardCombo(const int& type) {
  QARIPrtHoleManagement_var management(Hole());
  if (!management) return;
  QARUnicodeString chosen;
  GetGeometricSelectedStandardNameInCombo(type, chosen);
  const bool none = chosen == noStandard();
  const QARUnicodeString followed = management->GetGeometricStandard();
  if (followed.IsNull()) {
    if (none) return;
    ManageCallBackOnDescriptionParameter(1);
    DispatchNew(QARPrtHoleCreateOrChangeGeometricStandard());
  } else if (none) {
    ManageCallBackOnDescriptionParameter(0);
    DispatchNew(QARPrtHoleRemoveGeometricStandard());
  } else if (!(chosen == followed)) {
    ManageCallBackOnDescriptionParameter(1);
    DispatchNew(QARPrtHoleCreateOrChangeGeometricStandard());
  }
  if (isType(type) && At(kStandardCombos[type])) At(kStandardCombos[type])->SetTooltipShortHelp(chosen);
}

void QARPrtHolePanelVidWidget::ManageStandardLockOfTypeOption(Child standardCombo, Child combo, Child label) {
  if (!At(combo)) return;
  const bool free = Selected(standardCombo) == 0;
  Enable(label, free);
  Enable(combo, free);
}

void QARPrtHolePanelVidWidget::OnSimpleHoleGeomStdComboClick(QARBaseUnknown*, QARSYPEventArgs*) {
  OnSelectGeometricalStandardCombo(0);
  ManageHoleGeomStandard(0);
}
void QARPrtHolePanelVidWidget::OnTaperedHoleGeomStdComboClick(QARBaseUnknown*, QARSYPEventArgs*) {
  ManageStandardLockOfTypeOption(ComboTaperedHoleGeomStd, ComboHoleTaperedAnchorPoint, LabelComboTaperedAnchorPoint);
  OnSelectGeometricalStandardCombo(1);
  ManageHoleGeomStandard(1);
}
void QARPrtHolePanelVidWidget::OnCBHoleGeomStdComboClick(QARBaseUnknown*, QARSYPEventArgs*) {
  OnSelectGeometricalStandardCombo(2);
  ManageHoleGeomStandard(2);
}
void QARPrtHolePanelVidWidget::OnCSHoleGeomStdComboClick(QARBaseUnknown*, QARSYPEventArgs*) {
  ManageStandardLockOfTypeOption(ComboCSHoleGeomStd, ComboHoleCSMode, LabelComboCSMode);
  OnSelectGeometricalStandardCombo(3);
  ManageHoleGeomStandard(3);
}
void QARPrtHolePanelVidWidget::OnCDHoleGeomStdComboClick(QARBaseUnknown*, QARSYPEventArgs*) {
  OnSelectGeometricalStandardCombo(4);
  ManageHoleGeomStandard(4);
}

void QARPrtHolePanelVidWidget::ManageLimitLockOfStandard() {
  QARINewHole_var hole = Hole();
  QARIPrtHoleManagement_var management(hole);
  if (!management || management->GetGeometricStandard().IsNull() || !At(ComboHoleLimitType)) return;
  const bool fixed = IsMainDepthIncludedInHoleStandard(specOf(hole.get())) == 1;
  if (fixed) SelectLine(ComboHoleLimitType, 0);
  Enable(ComboHoleLimitType, !fixed);
  Enable(LabelHoleLimitType, !fixed);
}

void QARPrtHolePanelVidWidget::ManageHoleGeomStandard(int type) {
  QARINewHole_var hole = Hole();
  for (Child child :
       {ParmHoleGeomDesc, LabelHoleGeomDesc, ComboHoleLimitType, ComboHoleThreadStd, LabelHoleThreadStd, HoleThreadBtn,
        ParmHoleThreadDiameter, LabelHoleThreadDiameter, ParmHoleThreadDesc, LabelHoleThreadDesc})
    if (!At(child)) return;
  if (!hole) return;
  if (isType(type) && Selected(kStandardCombos[type]) >= 1) {
    ManageStandardGeomDescDisplay(true);
    ManageLimitLockOfStandard();
    Show({LabelHoleThreadStd, ComboHoleThreadStd}, false);
    return;
  }
  ManageStandardGeomDescDisplay(false);
  Enable(ComboHoleLimitType, true);
  Enable(LabelHoleLimitType, true);
  auto* button = Get<QARVidCtlButton>(HoleThreadBtn);
  Enable(HoleThreadBtn, true);
  const int threaded = hole->IsThreaded();
  if (threaded == 0) {
    if (button->GetCheckState() == QARVidChecked) button->SetCheckState(QARVidUnchecked);
    Show({LabelHoleThreadDiameter, ParmHoleThreadDiameter, LabelHoleThreadStd, ComboHoleThreadStd, LabelHoleThreadDesc,
          ParmHoleThreadDesc},
         false);
  } else if (threaded == 1) {
    if (button->GetCheckState() != QARVidChecked) button->SetCheckState(QARVidChecked);
    const bool standard = HasThreadStandard(hole.get());
    Show({LabelHoleThreadDesc, ParmHoleThreadDesc}, standard);
    Show({LabelHoleThreadDiameter, ParmHoleThreadDiameter}, !standard);
    Show({LabelHoleThreadStd, ComboHoleThreadStd}, true);
  }
}

// ---------------------------------------------------------------------------------------------
// The refreshes after the command's change
// ---------------------------------------------------------------------------------------------
void QARPrtHolePanelVidWidget::ManageToleranceButtonsOfStandard(int type, bool hide) {
  if (appStyle_) return;
  const bool ofType[3] = {true, type == 2, type == 4};  // counterbored, counterdrilled
  bool changed = false;
  for (int diameter = 0; diameter < 3; ++diameter)
    if (ofType[diameter]) changed = SetToleranceButtonVisibility(diameter, hide ? 0 : 1, 0) || changed;
  if (!changed) return;
  if (!hide) return ApplyToleranceButtons(type);
  RefreshSpecGrid(type, 1);
}

void QARPrtHolePanelVidWidget::RefreshVidAfterChangeOfGemetricStandard() {
  QARINewHole_var hole = Hole();
  if (!hole) return;
  const int type = hole->GetType();
  ManageHoleParameterLabel(type);
  ManageToleranceButtonsOfStandard(type, true);
  RefreshBottomTypeVidAfterChangeOfGemetricStandard();
  RefreshThreadFrameVidAfterChangeOfGemetricStandard();
}

void QARPrtHolePanelVidWidget::RefreshVidAfterRemovalGemetricStandard(const int& type) {
  QARINewHole_var hole = Hole();
  if (!hole) return;
  ManageHoleParameterLabel(type);
  for (Child child : {ComboHoleLimitType, LabelHoleLimitType, ComboHoleBottomType, LabelHoleBottomType})
    Enable(child, true);
  ManageStandardGeomDescDisplay(false);
  if (auto* button = Get<QARVidCtlButton>(HoleThreadBtn)) {
    Enable(HoleThreadBtn, true);
    if (button->GetCheckState() == QARVidChecked) {
      button->SetCheckState(QARVidUnchecked);
      ManageThreadParametersDisplay(false);
    }
  }
  Enable(ComboHoleThreadSide, true);
  Enable(LabelComboHoleThreadSide, true);
  ManageToleranceButtonsOfStandard(type, false);
  if (type == 3) {
    QARICounterSunkHole_var sunk(hole);
    SelectLine(ComboHoleCSMode, sunk ? sunk->GetMode() : 0);
  }
  if (type == 4) {
    QARIPrtCDSHoleManagement_var drill(hole);
    SelectLine(ComboHoleCDMode, drill ? drill->GetMode() : 0);
  }
}

void QARPrtHolePanelVidWidget::RefreshBottomTypeVidAfterChangeOfGemetricStandard() {
  QARINewHole_var hole = Hole();
  if (!hole) return;
  int fixed = 0;
  IsBottomAngleIncludedInHoleStandard(specOf(hole.get()), fixed);
  if (fixed != 0 && fixed != 1) return;
  const int bottom = hole->GetBottomType();
  Enable(ComboHoleBottomType, fixed == 0);
  SelectLine(ComboHoleBottomType, bottom);
  Enable(LabelHoleBottomType, fixed == 0);
  Enable(LabelHoleBottomAngle, fixed == 0);
  if (bottom == 1) Show({LabelHoleBottomAngle, ParmHoleBottomAngle}, true);
  if (bottom == 0 || bottom == 2) Show({LabelHoleBottomAngle, ParmHoleBottomAngle}, false);
}

void QARPrtHolePanelVidWidget::RefreshThreadFrameVidAfterChangeOfGemetricStandard() {
  QARINewHole_var hole = Hole();
  if (!hole) return;
  int fixed = 0;
  IsThreadStandardIncludedInHoleStandard(specOf(hole.get()), fixed);
  if (auto* button = Get<QARVidCtlButton>(HoleThreadBtn)) {
    if (fixed == 0 || fixed == 1) Enable(HoleThreadBtn, fixed == 0);
    if (fixed == 0 && button->GetCheckState() == QARVidChecked) button->SetCheckState(QARVidUnchecked);
    if (fixed == 1 && button->GetCheckState() != QARVidChecked) button->SetCheckState(QARVidChecked);
  }
  QARISpecObject_var feature(hole.get());
  RefreshThreadFromStandard(feature);
  if (fixed == 0) ManageThreadParametersDisplay(false);
  if (fixed == 1) {
    Show({LabelHoleThreadStd, ComboHoleThreadStd}, false);
    int described = 0;
    IsThreadDescriptionIncludedInHoleStandard(specOf(hole.get()), described);
    Show({LabelHoleThreadDesc, ParmHoleThreadDesc}, described == 1);
    Show({LabelHoleThreadDiameter, ParmHoleThreadDiameter}, described != 1);
    Show({LabelHoleThreadDepth, ParmHoleThreadDepth, LabelHolePitch, ParmHolePitch}, true);
    int depthFixed = 0;
    IsThreadDepthIncludedInHoleStandard(specOf(hole.get()), depthFixed);
    if (depthFixed == 1) {
      Show({LabelComboHoleThreadDepth, ComboHoleThreadDepth, LabelHoleThreadLimit, SelectorHoleThreadLimit}, false);
      SelectLine(ComboHoleThreadDepth, 0);
    } else {
      Show({LabelComboHoleThreadDepth, ComboHoleThreadDepth}, true);
      const bool upTo = hole->GetThreadBottomType() == 2;
      Show({LabelHoleThreadLimit, SelectorHoleThreadLimit}, upTo);
      Show({LabelHoleThreadDepth, ParmHoleThreadDepth}, !upTo);
    }
    if (At(ComboHoleThreadSide)) {
      Enable(ComboHoleThreadSide, false);
      Enable(LabelComboHoleThreadSide, false);
    }
  }
  ManageThreadParameterLabel();
}
