// The hole widget's rows below the types: main values, bottom, limit, direction, thread, the
// geometric standards' combos and the mechanical-interface and deformation sections.
#include <string>
#include <vector>

#include "framework/vid/QARPrtVidExpanderPreference.h"
#include "framework/vid/QARPrtVidSelectorMenus.h"
#include "hole/HoleMechanicalInterface.h"
#include "hole/HolePanelVidWidgetCatalog.h"
#include "hole/HoleStandards.h"
#include "hole/QARPrtHolePanelVidWidget.h"
#include "qar/catalogs.h"
#include "qar/features/prism.h"
#include "qar/services.h"
#include "qar/standards.h"
#include "threading/ReadOnlyParameter.h"

namespace {

using Widget = QARPrtHolePanelVidWidget;

QARUnicodeString message(const char* key) { return QARMsgCatalog::BuildMessage(kHolePanelVidWidgetCatalog, key); }

void fillLines(QARVidCtlBaseCombo* combo, const std::vector<QARUnicodeString>& lines) {
  if (!combo) return;
  combo->RemoveAllLines();
  for (const QARUnicodeString& line : lines) combo->SetLine(line);
}

std::vector<QARUnicodeString> messages(std::initializer_list<const char*> keys) {
  std::vector<QARUnicodeString> lines;
  for (const char* key : keys) lines.push_back(message(key));
  return lines;
}

// An up-to-surface limit stops at a plane as well as at a surface the user extracts, tessellates or
// assembles from the field's menu.
QARGuiContextualMenuData surfaceLimitMenu() {
  QARGuiContextualMenuData menu = QARPrtVidSelectorMenus::PlaneMenu();
  for (const char* item : {"QARZVNExtractMenu", "QARZVNTesselateMenu", "QARZVNAssembleMenu"})
    menu = menu | QARGuiContextualMenuData("QARZVNOperationsCategory", item);
  return menu;
}

const char* bottomPicture(int line) {
  return line == 0   ? "Kst_Hole_Bottom_Flat_Ref.png"
         : line == 2 ? "Kst_Hole_Bottom_Trimmed_Ref.png"
                     : "Kst_Hole_Bottom_V_Ref.png";
}

// The limit combo's picture of line under the context code.
const char* limitPicture(int line, int context) {
  static constexpr const char* part[] = {"Kst_Hole_Blind_Ref.png", "Kst_Hole_UpToNext_Ref.png",
                                         "Kst_Hole_UpToLast_Ref.png", "Kst_Hole_UpToPlane_Ref.png",
                                         "Kst_Hole_UpToSurface_Ref.png"};
  static constexpr const char* functional[] = {"Kst_Hole_Blind_Ref.png", "Kst_Hole_UpToPlane_Ref.png",
                                               "Kst_Hole_UpToSurface_Ref.png"};
  if (context == 5) return line >= 0 && line < 3 ? functional[line] : functional[0];
  return line >= 0 && line < 5 ? part[line] : part[0];
}

}  // namespace

int QARPrtHolePanelVidWidget::LimitKind() const {
  QARINewHole_var hole = Hole();
  QARIHoleLimit_var limit(hole ? hole->GetLimit() : QARISpecObject_var());
  return limit ? limit->GetLimitType() : 0;
}

// The context of the hole: 5 when it belongs to a functional hole, else 0.
int QARPrtHolePanelVidWidget::ContextCode() const {
  QARINewHole_var hole = Hole();
  QARISpecObject_var spec(hole.get());
  return spec && QARIPrtFunctionalHole_var(spec->GetFather()) ? 5 : 0;
}

// ---------------------------------------------------------------------------------------------
// Main specifications
// ---------------------------------------------------------------------------------------------
void QARPrtHolePanelVidWidget::InitializeHoleMainSpecifications() {
  QARINewHole_var hole = Hole();
  QARIPrtHoleManagement_var management(hole);
  QARIPrtHole_var modeler(hole);
  if (!hole || !management || !modeler) return;
  InitializeToleranceButton(1, hole->GetDiameterParm());
  if (!modeler->GetPositioningSketch() && At(SketchPositionBtn)) At(SketchPositionBtn)->SetEnableFlag(0);
  Label(LabelHoleMainDiameter, "LabelMainDiameter");
  Label(LabelHoleMainDepth, "LabelMainDepth");
  SetEnableDisableLabel(Get<QARVidGPLabel>(LabelHoleMainDiameter),
                        IsReadOnlyParameter(hole->GetDiameterParm()) ? 0 : 1);
  SetEnableDisableLabel(Get<QARVidGPLabel>(LabelHoleMainDepth),
                        IsReadOnlyParameter(management->GetMainDepthParm()) ? 0 : 1);
  InitializeVidFrameParameter(this, hole->GetDiameterParm().get(), Get<QARVidCtl>(ParmHoleMainDiameter),
                              "MainDiamEditor", QARQvo::QARQvoNoLabel);
  InitializeVidFrameParameter(this, management->GetMainDepthParm().get(), Get<QARVidCtl>(ParmHoleMainDepth),
                              "MainDepthEditor", QARQvo::QARQvoNoLabel);
  if (At(SketchPositionBtn)) At(SketchPositionBtn)->SetTooltipShortHelp(message("SketchPositionBtnHelp"));
  Label(LabelHolePosition, "LabelSketchPosition");
}

// ---------------------------------------------------------------------------------------------
// Bottom
// ---------------------------------------------------------------------------------------------
void QARPrtHolePanelVidWidget::RefreshHoleBottomCombo(int count) {
  if (!Hole()) return;
  std::vector<QARUnicodeString> lines = messages({"Flat_BottomType", "V_BottomType", "Trimmed_BottomType"});
  lines.resize(count);
  fillLines(Get<QARVidCtlBaseCombo>(ComboHoleBottomType), lines);
}

void QARPrtHolePanelVidWidget::InitializeHoleBottomType() {
  QARINewHole_var hole = Hole();
  if (!hole || !At(ComboHoleBottomType) || !At(LabelHoleBottomType)) return;
  const int kind = LimitKind();
  Label(LabelHoleBottomType, "ComboHoleBottomLabel");
  Label(LabelHoleBottomAngle, "ParmHoleBottomLabel");
  RefreshHoleBottomCombo(kind == PrtLimitDimension ? 2 : 3);
  const int bottom = hole->GetBottomType();
  SelectLine(ComboHoleBottomType, bottom >= 0 && bottom <= 2 ? bottom : 0);
  ManageWidgetToolTipImage(At(ComboHoleBottomType), bottomPicture(bottom));
  if (kind == 1 || kind == 2 || kind == 5) Show({ComboHoleBottomType, LabelHoleBottomType}, false);
  int angleFixed = 0;
  IsBottomAngleIncludedInHoleStandard(QARISpecObject_var(hole.get()).get(), angleFixed);
  if (angleFixed) {
    Enable(ComboHoleBottomType, false);
    Enable(LabelHoleBottomType, false);
  }
  QARIHoleLimit_var limit(hole->GetLimit());
  QARIQvoParm_var angle = limit ? limit->GetBottomAngle() : QARIQvoParm_var();
  InitializeVidFrameParameter(this, angle.get(), Get<QARVidCtl>(ParmHoleBottomAngle), "HoleBottomAngleEditor",
                              QARQvo::QARQvoNoLabel);
  if (IsReadOnlyParameter(angle)) SetEnableDisableLabel(Get<QARVidGPLabel>(LabelHoleBottomAngle), 0);
  Show({LabelHoleBottomAngle, ParmHoleBottomAngle}, bottom != 0 && bottom != 2);
}

void QARPrtHolePanelVidWidget::OnHoleBottomTypeComboClick(QARBaseUnknown*, QARSYPEventArgs*) {
  QARINewHole_var hole = Hole();
  if (!hole || !At(ParmHoleBottomAngle) || !At(LabelHoleBottomAngle)) return;
  const int line = Selected(ComboHoleBottomType);
  if (line == hole->GetBottomType()) return;
  if (line == 0 || line == 2) Show({LabelHoleBottomAngle, ParmHoleBottomAngle}, false);
  if (line == 1) Show({LabelHoleBottomAngle, ParmHoleBottomAngle}, true);
  DispatchNew(bottomChange_ ? QARPrtVidHoleBottomTypeModification() : QARPrtVidHoleBottomTypeModificationOutUI());
  if (At(LabelHoleBottomAngle)->GetVisibleFlag()) {
    QARIHoleLimit_var limit(hole->GetLimit());
    SetEnableDisableLabel(Get<QARVidGPLabel>(LabelHoleBottomAngle),
                          limit && IsReadOnlyParameter(limit->GetBottomAngle()) ? 0 : 1);
  }
  ManageWidgetToolTipImage(At(ComboHoleBottomType), bottomPicture(line));
  RefreshHelpingPicture(0);
}

// The host's combo raises nothing when code selects a line: the bottom row's handler is run here, so
// that the command hears of a bottom the limit change imposed.
void QARPrtHolePanelVidWidget::SelectBottomFromLimit(int line) {
  bottomChange_ = 0;
  if (SelectLine(ComboHoleBottomType, line)) OnHoleBottomTypeComboClick(nullptr, nullptr);
  bottomChange_ = 1;
}

// ---------------------------------------------------------------------------------------------
// Limit
// ---------------------------------------------------------------------------------------------
void QARPrtHolePanelVidWidget::InitializeHoleLimitType() {
  QARINewHole_var hole = Hole();
  auto* selector = Get<QARKstVidSelector>(SelectorHoleLimitType);
  if (!hole || !At(ComboHoleLimitType) || !At(LabelHoleLimitType) || !selector) return;
  const int kind = LimitKind();
  const int context = ContextCode();
  Label(LabelHoleLimitType, "ComboHoleLimitLabel");
  Label(LabelHoleLimitTypeSelect, "LabelHoleLimitSel");
  Label(LabelHoleLimitOffset, "LabelHoleLimitOffset");
  fillLines(Get<QARVidCtlBaseCombo>(ComboHoleLimitType),
            context == 5 ? messages({"Blind_LimitType", "UpToPlane_LimitType", "UpToSurface_LimitType"})
                         : messages({"Blind_LimitType", "UpToNext_LimitType", "UpToLast_LimitType",
                                     "UpToPlane_LimitType", "UpToSurface_LimitType"}));
  int line = 0;
  if (kind == 1 || kind == 5) line = 1;
  if (kind == 2) line = 2;
  if (kind == PrtLimitUpToPlane) line = UpToPlaneLine();
  if (kind == PrtLimitUpToSurface) line = UpToSurfaceLine();
  lastLimitIndex_ = line;
  SelectLine(ComboHoleLimitType, line);
  ManageWidgetToolTipImage(At(ComboHoleLimitType), limitPicture(line, context));
  selector->SetFatherWidget(this);
  selector->SetFlagLabel(message("LabelOffsetIndicator"));
  selector->SetTooltipShortHelp(message("SelectorHoleLimitHelp"));
  if (kind == PrtLimitUpToPlane) selector->SetContextualMenu(QARPrtVidSelectorMenus::PlaneMenu());
  if (kind == PrtLimitUpToSurface) selector->SetContextualMenu(surfaceLimitMenu());
  QARIHoleLimit_var limit(hole->GetLimit());
  selector->AddElement(limit ? limit->GetLimitingElement().get() : nullptr);
  QARIPrtLimit_var offsetLimit(hole->GetLimit());
  InitializeVidFrameParameter(this, offsetLimit ? offsetLimit->GetOffset().get() : nullptr,
                              Get<QARVidCtl>(ParmHoleLimitOffset), "HoleOffsetLimitEditor", QARQvo::QARQvoNoLabel);
  ManageDisplayLimitHoleOptions(line);
  ManageLimitLockOfStandard();
}

void QARPrtHolePanelVidWidget::ManageDisplayLimitHoleOptions(int line) {
  const bool element = line == UpToPlaneLine() || line == UpToSurfaceLine();
  Show({LabelHoleLimitOffset, ParmHoleLimitOffset}, line != 0);
  Show({LabelHoleLimitTypeSelect, SelectorHoleLimitType}, element);
}

void QARPrtHolePanelVidWidget::OnHoleLimitComboClick(QARBaseUnknown*, QARSYPEventArgs*) {
  QARINewHole_var hole = Hole();
  auto* selector = Get<QARKstVidSelector>(SelectorHoleLimitType);
  if (!hole || !At(ComboHoleBottomType) || !At(LabelHoleBottomType) || !At(LabelHoleBottomAngle) ||
      !At(ParmHoleBottomAngle) || !selector)
    return;
  const int context = ContextCode();
  const int previous = LimitKind();
  const int line = Selected(ComboHoleLimitType);
  RefreshHelpingPicture(0);
  if (line == lastLimitIndex_) {
    if (previous == 1 || previous == 2 || previous == 5) Show({LabelHoleLimitTypeSelect, SelectorHoleLimitType}, false);
    return;
  }
  ManageWidgetToolTipImage(At(ComboHoleLimitType), limitPicture(line, context));
  const int bottom = Selected(ComboHoleBottomType);
  const bool wasElement = lastLimitIndex_ == UpToPlaneLine() || lastLimitIndex_ == UpToSurfaceLine();
  if (context == 0 && (line == 1 || line == 2)) {
    RefreshHoleBottomCombo(3);
    SelectBottomFromLimit(2);
    Show({ComboHoleBottomType, LabelHoleBottomType}, false);
    if (bottom == 1 || bottom == 2) Show({LabelHoleBottomAngle, ParmHoleBottomAngle}, false);
    Show({LabelHoleLimitTypeSelect, SelectorHoleLimitType}, false);
  } else if (line == 0 || line == UpToPlaneLine() || line == UpToSurfaceLine()) {
    Show({ComboHoleBottomType, LabelHoleBottomType}, true);
    const bool blind = line == 0;
    const int newBottom = blind ? (bottom == 2 ? 1 : bottom) : (wasElement ? bottom : 2);
    RefreshHoleBottomCombo(blind ? 2 : 3);
    SelectBottomFromLimit(newBottom);
    if (newBottom == 1) Show({LabelHoleBottomAngle, ParmHoleBottomAngle}, true);
    if (!blind) Show({LabelHoleLimitTypeSelect, SelectorHoleLimitType}, true);
  }
  if (previous == PrtLimitUpToPlane || previous == PrtLimitUpToSurface) selector->RemoveElement();
  selector->SetContextualMenu(QARGuiContextualMenuData());
  if (line == UpToPlaneLine()) selector->SetContextualMenu(QARPrtVidSelectorMenus::PlaneMenu());
  if (line == UpToSurfaceLine()) selector->SetContextualMenu(surfaceLimitMenu());
  DispatchNew(QARPrtVidHoleLimitTypeModification());
  lastLimitIndex_ = line;
  ManageDisplayLimitHoleOptions(line);
}

// ---------------------------------------------------------------------------------------------
// Direction
// ---------------------------------------------------------------------------------------------
void QARPrtHolePanelVidWidget::InitializeHoleDirection() {
  QARINewHole_var hole = Hole();
  auto* selector = Get<QARKstVidSelector>(SelectorHoleDirection);
  if (!hole || !selector || !At(HoleReverseDirectionBtn)) return;
  Label(LabelHoleDirectionSelect, "SelectorHoleDirectionLabel");
  selector->SetFatherWidget(this);
  selector->SetFlagLabel(message("LabelDirectionIndicator"));
  SetDirectionSelector(hole->GetDirectionElement());
  At(HoleReverseDirectionBtn)->SetTooltipShortHelp(message("HoleReverseDirBtnHelp"));
  selector->SetTooltipShortHelp(message("SelectorHoleDirectionHelp"));
}

// ---------------------------------------------------------------------------------------------
// Thread
// ---------------------------------------------------------------------------------------------
void QARPrtHolePanelVidWidget::InitializeHoleThread() {
  QARINewHole_var hole = Hole();
  QARIPrtThreadStandard_var thread(hole);
  auto* selector = Get<QARKstVidSelector>(SelectorHoleThreadLimit);
  if (!hole || !thread || !QARIPrtHole_var(hole) || !QARIPrtHoleManagement_var(hole) || !selector) return;
  for (Child child : {ParmHoleThreadDiameter, LabelHoleThreadDiameter, ParmHoleThreadDepth, LabelHoleThreadDepth,
                      ComboHoleThreadDepth, LabelHoleThreadLimit, ParmHolePitch, LabelHolePitch, LabelHoleThreadStd,
                      ComboHoleThreadStd, ComboHoleThreadSide})
    if (!At(child)) return;
  Label(LabelHoleThreadDiameter, "ThreadDiameterLabel");
  Label(LabelHoleThreadDepth, "ThreadDepthLabel");
  Label(LabelHolePitch, "ThreadPitchLabel");
  Label(LabelHoleThreadStd, "ThreadStdLabel");
  Label(LabelHoleThreadDesc, "ThreadStdDescLabel");
  Label(LabelHoleThreadLimit, "ThreadLimit");
  Label(LabelComboHoleThreadDepth, "ThreadMode");
  Label(LabelComboHoleThreadSide, "ThreadSide");
  InitializeVidFrameParameter(this, hole->GetThreadDiameterParm().get(), Get<QARVidCtl>(ParmHoleThreadDiameter),
                              "HoleThreadDiameterEditor", QARQvo::QARQvoNoLabel);
  InitializeVidFrameParameter(this, hole->GetThreadDepthParm().get(), Get<QARVidCtl>(ParmHoleThreadDepth),
                              "HoleThreadDepthEditor", QARQvo::QARQvoNoLabel);
  InitializeVidFrameParameter(this, hole->GetThreadPitchParm().get(), Get<QARVidCtl>(ParmHolePitch),
                              "HoleThreadPitchEditor", QARQvo::QARQvoNoLabel);
  if (!thread->GetThreadDescriptionParm()) thread->CreateThreadDescriptionParm();
  InitializeVidFrameParameter(this, thread->GetThreadDescriptionParm().get(), Get<QARVidCtl>(ParmHoleThreadDesc),
                              "HoleThreadDescEditor", QARQvo::QARQvoNoLabel);
  ManageThreadParameterLabel();
  std::vector<QARUnicodeString> standards;
  for (const std::string& name : QARGetThreadStandardNames())
    standards.push_back(ShownThreadStandardName(name, kHolePanelVidWidgetCatalog));
  standards.push_back(message("No_Standard"));
  fillLines(Get<QARVidCtlBaseCombo>(ComboHoleThreadStd), standards);
  SelectThreadStandardOfHole();
  const int side = hole->GetThreadSide();
  fillLines(Get<QARVidCtlBaseCombo>(ComboHoleThreadSide), messages({"Right_SideThread", "Left_SideThread"}));
  SelectLine(ComboHoleThreadSide, side);
  At(ComboHoleThreadSide)->SetTooltipShortHelp(message(side == 1 ? "Left_SideToolTip" : "Right_SideToolTip"));
  fillLines(Get<QARVidCtlBaseCombo>(ComboHoleThreadDepth),
            messages({"Dimension_thread", "Support_thread", "UpTo_thread"}));
  SelectLine(ComboHoleThreadDepth, hole->GetThreadBottomType());
  selector->SetFatherWidget(this);
  selector->SetFlagLabel(message("LabelThreadLimitIndicator"));
  selector->SetContextualMenu(QARPrtVidSelectorMenus::PlaneMenu());
  selector->AddElement(hole->GetThreadBottomElement().get());
  if (auto* separator = Get<QARKstVidSeparator>(ThreadHoleSeparator)) separator->SetText(message("SeparatorThreadKey"));
  if (auto* button = Get<QARVidCtlButton>(HoleThreadBtn))
    button->SetCheckState(hole->IsThreaded() == 1 ? QARVidChecked : QARVidUnchecked);
  // The style shows every row: those of an unthreaded hole wait for the thread button.
  ManageThreadParametersDisplay(hole->IsThreaded() == 1);
  QARIPrtHoleManagement_var management(hole);
  if (!management->GetGeometricStandard().IsNull()) RefreshThreadFrameVidAfterChangeOfGemetricStandard();
}

// The line of the thread standard the hole follows; the no-standard line for none, or for a
// standard the session does not offer.
void QARPrtHolePanelVidWidget::SelectThreadStandardOfHole() {
  QARINewHole_var hole = Hole();
  auto* combo = Get<QARVidCtlBaseCombo>(ComboHoleThreadStd);
  if (!hole || !combo) return;
  const std::string standard = QARSpecObject::From(hole.get())->GetString("ThreadStandard").ConvertToChar();
  const std::vector<std::string> names = QARGetThreadStandardNames();
  int line = static_cast<int>(names.size());
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == standard) line = static_cast<int>(i);
  SelectLine(ComboHoleThreadStd, line);
}

void QARPrtHolePanelVidWidget::RefreshThreadVidFrame() {
  QARINewHole_var hole = Hole();
  if (!hole || !QARIPrtHole_var(hole)) return;
  ManageThreadParameterLabel();
  SelectThreadStandardOfHole();
  SetBottomThreadSelector(hole->GetThreadBottomElement());
  if (hole->IsThreaded() != 1) return;
  const bool standard = HasThreadStandard(hole.get());
  Show({LabelHoleThreadDesc, ParmHoleThreadDesc}, standard);
  Show({LabelHoleThreadDiameter, ParmHoleThreadDiameter}, !standard);
}

void QARPrtHolePanelVidWidget::ManageThreadParameterLabel() {
  QARINewHole_var hole = Hole();
  QARIPrtThreadStandard_var thread(hole);
  if (!hole || !thread) return;
  Enable(LabelHoleThreadDiameter, !IsReadOnlyParameter(hole->GetThreadDiameterParm()));
  Enable(LabelHoleThreadDepth, !IsReadOnlyParameter(hole->GetThreadDepthParm()));
  Enable(LabelHolePitch, !IsReadOnlyParameter(hole->GetThreadPitchParm()));
  Enable(LabelHoleThreadDesc, !IsReadOnlyParameter(thread->GetThreadDescriptionParm()));
}

void QARPrtHolePanelVidWidget::ManageThreadParametersDisplay(bool visible) {
  QARINewHole_var hole = Hole();
  if (!hole) return;
  const bool standard = HasThreadStandard(hole.get());
  const int bottom = hole->GetThreadBottomType();
  const int line = Selected(ComboHoleThreadDepth);
  Show({LabelHoleThreadDiameter, ParmHoleThreadDiameter}, visible && !standard);
  if (!visible || bottom == 0 || bottom == 1) Show({LabelHoleThreadDepth, ParmHoleThreadDepth}, visible);
  if (visible && bottom == 2) Show({LabelHoleThreadDepth, ParmHoleThreadDepth}, false);
  Show({LabelHolePitch, ParmHolePitch, LabelHoleThreadStd, ComboHoleThreadStd}, visible);
  Show({ParmHoleThreadDesc, LabelHoleThreadDesc}, visible && standard);
  Show({ComboHoleThreadDepth, LabelComboHoleThreadDepth}, visible);
  if (!visible || line == 0 || line == 1) Show({SelectorHoleThreadLimit, LabelHoleThreadLimit}, false);
  if (visible && line == 2) Show({SelectorHoleThreadLimit, LabelHoleThreadLimit}, true);
  Show({LabelComboHoleThreadSide, ComboHoleThreadSide}, visible);
}

void QARPrtHolePanelVidWidget::OnHoleThreadButtonClick(QARBaseUnknown*, QARSYPEventArgs*) {
  auto* button = Get<QARVidCtlButton>(HoleThreadBtn);
  if (!Hole() || !button || !At(ComboHoleThreadDepth)) return;
  const bool on = button->GetCheckState() == QARVidChecked;
  // The thread's own standard is free while no geometric standard sizes the hole.
  QARIPrtHoleManagement_var management(Hole());
  if (management && At(ComboHoleThreadStd) && At(LabelHoleThreadStd)) {
    const bool free = management->GetGeometricStandard().IsNull();
    if (At(ComboHoleThreadStd)->GetEnableFlag() != (free ? 1 : 0)) {
      Enable(ComboHoleThreadStd, free);
      Enable(LabelHoleThreadStd, free);
    }
  }
  DispatchNew(on ? QARPrtVidAddThreadHoleModification() : QARPrtVidRemoveThreadHoleModification());
  ManageThreadParametersDisplay(on);
  if (on) ManageThreadParameterLabel();
  if (!on) SelectLine(ComboHoleThreadDepth, 0);
  SetMIFactoryType();
  RefreshHelpingPicture(0);
}

void QARPrtHolePanelVidWidget::OnHoleThreadSideComboClick(QARBaseUnknown*, QARSYPEventArgs*) {
  QARINewHole_var hole = Hole();
  if (!hole) return;
  const int line = Selected(ComboHoleThreadSide);
  if (line == hole->GetThreadSide()) return;
  if (line == 0) DispatchNew(QARPrtHoleThreadSideRightModification());
  if (line == 1) DispatchNew(QARPrtHoleThreadSideLeftModification());
}

void QARPrtHolePanelVidWidget::OnHoleThreadBottomComboClick(QARBaseUnknown*, QARSYPEventArgs*) {
  QARINewHole_var hole = Hole();
  if (!hole) return;
  const int line = Selected(ComboHoleThreadDepth);
  if (line == hole->GetThreadBottomType()) return;
  if (line == 0 || line == 1) {
    Show({LabelHoleThreadLimit, SelectorHoleThreadLimit}, false);
    if (hole->IsThreaded() == 0 || hole->IsThreaded() == 1)
      Show({LabelHoleThreadDepth, ParmHoleThreadDepth}, hole->IsThreaded() == 1);
  } else if (line == 2) {
    Show({LabelHoleThreadLimit, SelectorHoleThreadLimit}, true);
    Show({LabelHoleThreadDepth, ParmHoleThreadDepth}, false);
  }
  DispatchNew(QARPrtHoleThreadBottomTypeModification());
  RefreshHelpingPicture(0);
}

// A choice that changes nothing raises nothing; the two metric standards are shown by their texts.
void QARPrtHolePanelVidWidget::OnHoleThreadStandardComboClick(QARBaseUnknown*, QARSYPEventArgs*) {
  QARINewHole_var hole = Hole();
  if (!hole || !QARIPrtHole_var(hole)) return;
  QARUnicodeString chosen;
  GetThreadSelectedStandardNameInCombo(chosen);
  const bool none = chosen == message("No_Standard");
  if (!HasThreadStandard(hole.get())) {
    if (none) return;
    DispatchNew(QARPrtHoleCreateOrChangeThreadStandard());
  } else if (none) {
    DispatchNew(QARPrtHoleRemoveThreadStandard());
  } else if (!(QARSpecObject::From(hole.get())->GetString("ThreadStandard") ==
               ThreadStandardNameOf(chosen, kHolePanelVidWidgetCatalog))) {
    DispatchNew(QARPrtHoleCreateOrChangeThreadStandard());
  }
  if (At(ComboHoleThreadStd)) At(ComboHoleThreadStd)->SetTooltipShortHelp(chosen);
}

// ---------------------------------------------------------------------------------------------
// Mechanical interface and deformation
// ---------------------------------------------------------------------------------------------
void QARPrtHolePanelVidWidget::InitializeHoleMechanicalInterface() {
  auto* expander = Get<QARVidCtlExpander>(HoleMIExpander);
  QARINewHole_var hole = Hole();
  if (!expander || !hole) return;
  if (!HasMechanicalInterface(hole.get(), ContextCode())) {
    Show(HoleMIExpander, false);
    return;
  }
  QARMIUIServiceFactory::GetMIFrmFactoryServices(miFactory_);
  if (QARI3DMMIFrmFactoryServices_var factory{miFactory_}) {
    if (QARVidWidget* frame = factory->GetFrame(expander, hole.get(), QARUnicodeString("Hole")))
      expander->SetContent(frame);
    SetMIFactoryType();
  }
  int value = 0;
  unsigned char found = 1;
  ReadPanelPreference(QARPrtVidExpanderPreference::Repository(), "Hole_MechInterface", value, found);
  if (value == 1) expander->SetExpandedFlag(1);
}

void QARPrtHolePanelVidWidget::SetMIFactoryType() {
  QARINewHole_var hole = Hole();
  if (!At(HoleMIExpander) || !HasMechanicalInterface(hole.get(), ContextCode())) return;
  const QARUnicodeString kind = MechanicalInterfaceKind(hole.get());
  if (QARI3DMMIFrmFactoryServices_var factory{miFactory_}; factory && kind.GetLengthInChar() > 0)
    factory->SetMIType(kind);
}

void QARPrtHolePanelVidWidget::InitializeHoleDeformation() {
  auto* expander = Get<QARVidCtlExpander>(HoleDeformationExpander);
  if (!expander || !feature_ || !QARSpecObject::From(feature_.get())->IsAKindOf("QARSm_Hole3D")) return;
  Show(HoleDeformationExpander, true);
  int value = 0;
  unsigned char found = 1;
  ReadPanelPreference(QARPrtVidExpanderPreference::Repository(), "Hole_Deformation", value, found);
  if (value == 1) expander->SetExpandedFlag(1);
}
