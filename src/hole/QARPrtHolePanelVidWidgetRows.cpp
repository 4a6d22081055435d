// The hole widget's rows below the types: main values, bottom, limit, direction, thread, the
// geometric standards' combos and the mechanical-interface and deformation sections.
#include <string>
#include <vector>

#include "framework/vid/QARPrtVidExpanderPreference.h"
#include "framework/vid/QARPrtVidSelectorMenus.h"
#include "hole/HoleStandards.h"
#include "hole/QARPrtHolePanelVidWidget.h"
#include "qar/catalogs.h"
#include "qar/features/prism.h"
#include "qar/standards.h"

namespace {

using Widget = QARPrtHolePanelVidWidget;
const char* const kCatalog = "QARPrtHolePanelVidWidget";

QARUnicodeString message(const char* key) { return QARMsgCatalog::BuildMessage(kCatalog, key); }

bool isReadOnly(const QARIQvoParm_var& parameter) { return parameter && parameter->IsReadOnly() == QARQvo::True; }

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
  if (auto* button = Get<QARVidCtlButton>(KVDMainDiameterBtn); button && !appStyle_)
    button->SetTooltipShortHelp(message("KVDBtnHelp"));
  if (!modeler->GetPositioningSketch() && At(SketchPositionBtn)) At(SketchPositionBtn)->SetEnableFlag(0);
  Label(LabelHoleMainDiameter, "LabelHoleMainDiameter");
  Label(LabelHoleMainDepth, "LabelHoleMainDepth");
  SetEnableDisableLabel(Get<QARVidGPLabel>(LabelHoleMainDiameter), isReadOnly(hole->GetDiameterParm()) ? 0 : 1);
  SetEnableDisableLabel(Get<QARVidGPLabel>(LabelHoleMainDepth), isReadOnly(management->GetMainDepthParm()) ? 0 : 1);
  InitializeVidFrameParameter(this, hole->GetDiameterParm().get(), Get<QARVidCtl>(ParmHoleMainDiameter),
                              "HoleMainDiameterEditor", QARQvo::QARQvoNoLabel);
  InitializeVidFrameParameter(this, management->GetMainDepthParm().get(), Get<QARVidCtl>(ParmHoleMainDepth),
                              "HoleMainDepthEditor", QARQvo::QARQvoNoLabel);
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
  if (isReadOnly(angle)) SetEnableDisableLabel(Get<QARVidGPLabel>(LabelHoleBottomAngle), 0);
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
                          limit && isReadOnly(limit->GetBottomAngle()) ? 0 : 1);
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
  if (kind == PrtLimitUpToSurface) selector->SetContextualMenu(QARPrtVidSelectorMenus::SurfaceMenu());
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
  if (line == UpToSurfaceLine()) selector->SetContextualMenu(QARPrtVidSelectorMenus::SurfaceMenu());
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
  if (!hole) return;
  Label(LabelHoleThreadDiameter, "LabelHoleThreadDiameter");
  Label(LabelHoleThreadDepth, "LabelHoleThreadDepth");
  Label(LabelHolePitch, "LabelHolePitch");
  Label(LabelHoleThreadStd, "LabelHoleThreadStd");
  Label(LabelComboHoleThreadDepth, "LabelComboHoleThreadDepth");
  Label(LabelHoleThreadLimit, "LabelHoleThreadLimit");
  Label(LabelComboHoleThreadSide, "LabelComboHoleThreadSide");
  if (auto* separator = Get<QARKstVidSeparator>(ThreadHoleSeparator)) separator->SetText(message("ThreadSeparator"));
  fillLines(Get<QARVidCtlBaseCombo>(ComboHoleThreadSide), messages({"RightThreaded", "LeftThreaded"}));
  fillLines(Get<QARVidCtlBaseCombo>(ComboHoleThreadDepth),
            messages({"Dimension_ThreadLimit", "Support_ThreadLimit", "UpToPlane_ThreadLimit"}));
  std::vector<QARUnicodeString> standards;
  for (const std::string& name : QARGetThreadStandardNames()) standards.emplace_back(name.c_str());
  standards.push_back(message("No_Standard"));
  fillLines(Get<QARVidCtlBaseCombo>(ComboHoleThreadStd), standards);
  InitializeVidFrameParameter(this, hole->GetThreadDiameterParm().get(), Get<QARVidCtl>(ParmHoleThreadDiameter),
                              "HoleThreadDiameterEditor", QARQvo::QARQvoNoLabel);
  InitializeVidFrameParameter(this, hole->GetThreadDepthParm().get(), Get<QARVidCtl>(ParmHoleThreadDepth),
                              "HoleThreadDepthEditor", QARQvo::QARQvoNoLabel);
  if (auto* selector = Get<QARKstVidSelector>(SelectorHoleThreadLimit)) selector->SetFatherWidget(this);
  RefreshThreadVidFrame();
}

void QARPrtHolePanelVidWidget::RefreshThreadVidFrame() {
  QARINewHole_var hole = Hole();
  if (!hole) return;
  const bool threaded = hole->IsThreaded() != 0;
  if (auto* button = Get<QARVidCtlButton>(HoleThreadBtn))
    button->SetCheckState(threaded ? QARVidChecked : QARVidUnchecked);
  SelectLine(ComboHoleThreadSide, hole->GetThreadSide());
  SelectLine(ComboHoleThreadDepth, hole->GetThreadBottomType());
  const std::string standard = QARSpecObject::From(hole.get())->GetString("ThreadStandard").ConvertToChar();
  if (auto* combo = Get<QARVidCtlBaseCombo>(ComboHoleThreadStd)) {
    int line = combo->GetLineCount() - 1;
    for (int i = 0; i + 1 < combo->GetLineCount(); ++i)
      if (standard == combo->GetLineText(i).ConvertToChar()) line = i;
    SelectLine(ComboHoleThreadStd, line);
  }
  SetBottomThreadSelector(hole->GetThreadBottomElement());
  Show({ThreadHoleSeparator, LabelHoleThreadDiameter, ParmHoleThreadDiameter, LabelHoleThreadDepth, ParmHoleThreadDepth,
        LabelHoleThreadStd, ComboHoleThreadStd, LabelComboHoleThreadDepth, ComboHoleThreadDepth,
        LabelComboHoleThreadSide, ComboHoleThreadSide},
       threaded);
  Show({LabelHoleThreadLimit, SelectorHoleThreadLimit}, threaded && hole->GetThreadBottomType() == 2);
}

void QARPrtHolePanelVidWidget::ManageThreadParameterLabel() {
  QARINewHole_var hole = Hole();
  if (!hole) return;
  Enable(LabelHoleThreadDiameter, !isReadOnly(hole->GetThreadDiameterParm()));
  Enable(LabelHoleThreadDepth, !isReadOnly(hole->GetThreadDepthParm()));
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
  if (!Hole() || !button) return;
  DispatchNew(button->GetCheckState() == QARVidChecked ? QARPrtVidAddThreadHoleModification()
                                                       : QARPrtVidRemoveThreadHoleModification());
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
  DispatchNew(QARPrtHoleThreadBottomTypeModification());
  Show({LabelHoleThreadLimit, SelectorHoleThreadLimit}, Selected(ComboHoleThreadDepth) == 2);
  RefreshHelpingPicture(0);
}

// The last line gives the standard up.
void QARPrtHolePanelVidWidget::OnHoleThreadStandardComboClick(QARBaseUnknown*, QARSYPEventArgs*) {
  auto* combo = Get<QARVidCtlBaseCombo>(ComboHoleThreadStd);
  if (!Hole() || !combo) return;
  const bool none = combo->GetSelectedIndex() == combo->GetLineCount() - 1;
  DispatchNew(none ? QARPrtHoleRemoveThreadStandard() : QARPrtHoleCreateOrChangeThreadStandard());
}

// ---------------------------------------------------------------------------------------------
// Mechanical interface and deformation
// ---------------------------------------------------------------------------------------------
void QARPrtHolePanelVidWidget::InitializeHoleMechanicalInterface() {
  auto* expander = Get<QARVidCtlExpander>(HoleMIExpander);
  QARINewHole_var hole = Hole();
  if (!expander || !hole) return;
  if (ContextCode() != 0 || QARSpecObject::From(hole.get())->IsAKindOf("QARSm_Hole3D")) {
    Show(HoleMIExpander, false);
    return;
  }
  int value = 0;
  unsigned char found = 1;
  ReadPanelPreference(QARPrtVidExpanderPreference::Repository(), "Hole_MechInterface", value, found);
  if (value == 1) expander->SetExpandedFlag(1);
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
