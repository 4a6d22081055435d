// The chamfer widget: its children, the initialisation of every frame, the refresh of the frames
// from the chamfer and the values the command reads back.
#include "chamfer/QARPrtCreateChamferPanelVidWidget.h"

#include <initializer_list>

#include "fillet/vid/CatalogTexts.h"
#include "framework/commands/QARPrtPanelCmd.h"
#include "framework/vid/CatalogLabels.h"
#include "framework/vid/QARPrtVidCommandStackRelay.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "framework/vid/QARPrtVidSelectorMenus.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/features/algoconfig.h"
#include "qar/guimenus.h"

// Carries a chamfer's data between the feature and the controls of its panel. TemplateDataUpdated
// finds the controls, InitializeWidget titles, fills and binds them, and UpdateVidWidget copies
// the chamfer's state into them; the Get methods go the other way and hand the choices to the
// caller. The context and the feature have to be set before InitializeWidget, which reads both to
// decide what to show, which modes to offer and which parameters to bind. A combo's line index
// stands for a number of the feature, so the order in which lines are added matters in both
// directions.
QAR_PRT_VID_IMPLEMENT_MASTER_WIDGET(QARPrtCreateChamferPanelVidWidget)

namespace {

// Titles, helps and combo lines below are keys of this one catalogue, so a key added in the code
// needs an entry there.
constexpr const char* kCatalog = "QARPrtCreateChamferPanelVidWidget";
constexpr CatalogTexts Message{kCatalog};
constexpr int kNoSelectionOpacity = 255;
constexpr int kIndicatorOnList = 1;
// The levels of "ModifChamfer" from which the chordal and height modes, then the hold-curve
// modes, are offered.
constexpr int kChordalModesLevel = 101;
constexpr int kHoldCurveModesLevel = 110;

// The index a combo later reports follows from the order of these calls, counted from 0.
void AddLine(QARVidCtlSimpleCombo* combo, const char* key) { combo->SetLine(Message(key), nullptr, -1, 0, ""); }

// The combo's lines and the chamfer's modes exchange the first two.
int LineOfMode(int mode) { return mode == 0 ? 1 : mode == 1 ? 0 : mode; }

// The lists count from 1, hence the loop bounds. Nothing is filtered out, so positions in the
// result match those in the source list.
QARListValQARBaseUnknown_var Unknowns(const QARListValQARISpecObject_var& objects) {
  QARListValQARBaseUnknown_var unknowns;
  for (int i = 1; i <= objects.Size(); ++i) unknowns.Append(QARBaseUnknown_var(objects[i].get()));
  return unknowns;
}

// Does nothing when the combo is missing or already on the line, so a refresh that changes nothing
// makes no selection call.
void SelectIfOther(QARVidCtlSimpleCombo* combo, int line) {
  if (combo && combo->GetSelectedIndex() != line) combo->SetSelectedIndex(line);
}

}  // namespace

QARPrtCreateChamferPanelVidWidget::QARPrtCreateChamferPanelVidWidget(QARCommand* dialog, const QARString& name)
    : QARKstMasterPanelVidWidget(dialog, name) {
  // Init has to come first in both constructors: it nulls the handles and control pointers, so a
  // value set before it would be lost.
  Init();
  SetCustomStyle("QARPrtCreateChamferPanelVidWidget.sypstyle", "Default", "");
  AddAnalyseCB();
}

QARPrtCreateChamferPanelVidWidget::QARPrtCreateChamferPanelVidWidget() {
  Init();
  SetTemplateName("Default");
  AddAnalyseCB();
}

QARPrtCreateChamferPanelVidWidget::~QARPrtCreateChamferPanelVidWidget() {
  chamfer_ = nullptr;
  // Only lets go of the pointers; no control is deleted here.
  Init();
}

// Sets the state in which both constructors start and the destructor ends: no chamfer, no father,
// context 0 and no controls. It resets the control pointers without freeing what they point to, so
// calling it on a live panel would cut the widget off from its controls until TemplateDataUpdated
// finds them again.
void QARPrtCreateChamferPanelVidWidget::Init() {
  chamfer_ = nullptr;
  father_ = nullptr;
  context_ = 0;
  setbackParameter_ = nullptr;
  grid_ = nullptr;
  objects_ = holdCurves_ = corners_ = nullptr;
  objectsLabel_ = modeLabel_ = lengthLabel_ = length1Label_ = angleLabel_ = length2Label_ = chordalLabel_ =
      heightLabel_ = holdCurveLabel_ = propagationLabel_ = cornersLabel_ = setbackLabel_ = supportLabel_ =
          extremitiesLabel_ = nullptr;
  modeCombo_ = propagationCombo_ = extremities_ = nullptr;
  length1_ = angle_ = length2_ = chordal_ = height_ = setback_ = nullptr;
  cornerCap_ = reverse_ = trimSupport_ = nullptr;
  symmetric_ = reverseAll_ = parentsOnly_ = nullptr;
  support_ = nullptr;
}

void QARPrtCreateChamferPanelVidWidget::AddAnalyseCB() {
  using Self = QARPrtCreateChamferPanelVidWidget;
  // The three notifications share one callback, which passes them on without telling them apart.
  // Another notification to be relayed the same way only needs its class name in this list.
  for (const char* name : {QARPrtEditBlendNotification::ClassName(), QARKstClearAllBlendNotificationCtx::ClassName(),
                           QARPrtCreateBlendByEdgeNotification::ClassName()})
    AddAnalyseNotificationCB(nullptr, name, &Self::ResendNotifStackCommand, nullptr);
}

// Sender and data are not used; the notification itself goes to the relay together with father_,
// which is null after Init until a father is set.
void QARPrtCreateChamferPanelVidWidget::ResendNotifStackCommand(QARCommand*, QARNotification* notification, void*) {
  QARPrtVidCommandStackRelay::Resend(this, father_, notification);
}

void QARPrtCreateChamferPanelVidWidget::SetFeature(const QARISpecObject_var& feature) {
  // A null feature is ignored and the earlier chamfer stays, so this cannot serve to clear it.
  // Only the handle changes here; the controls follow at the next UpdateVidWidget.
  if (feature) chamfer_ = QARIChamfer_var(feature);
}

void QARPrtCreateChamferPanelVidWidget::TemplateDataUpdated() {
  using Self = QARPrtCreateChamferPanelVidWidget;
  // The controls are looked up by the names they bear in the template, so a name changed there
  // must change here too. The methods below test a control's pointer before they call it, which
  // lets a template do without that control.
  const Self& self = *this;
  grid_ = QARPrtVidNamedChild<QARVidLayGrid>(self, "MainChamferGridSyp");
  objects_ = QARPrtVidNamedChild<QARKstVidMultiSelector>(self, "Obj2ChamfMultiSelSyp");
  objectsLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "ObjToChamferLabelSyp");
  modeCombo_ = QARPrtVidNamedChild<QARVidCtlSimpleCombo>(self, "ModelComboSyp");
  modeLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "ModelLabelSyp");
  lengthLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "LengthLabelSyp");
  length1Label_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "Length1LabelSyp");
  length1_ = QARPrtVidNamedChild<QARVidCtl>(self, "Length1SpinnerSyp");
  angle_ = QARPrtVidNamedChild<QARVidCtl>(self, "AngleSpinnerSyp");
  angleLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "AngleLabelSyp");
  length2_ = QARPrtVidNamedChild<QARVidCtl>(self, "Length2SpinnerSyp");
  length2Label_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "Length2LabelSyp");
  chordal_ = QARPrtVidNamedChild<QARVidCtl>(self, "ChordLenSpinnerSyp");
  chordalLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "ChordLenLabelSyp");
  height_ = QARPrtVidNamedChild<QARVidCtl>(self, "HeigthSpinnerSyp");
  heightLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "HeightLabelSyp");
  holdCurves_ = QARPrtVidNamedChild<QARKstVidMultiSelector>(self, "HoldCurveMultiSelSyp");
  holdCurveLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "HoldCurveLabelSyp");
  propagationCombo_ = QARPrtVidNamedChild<QARVidCtlSimpleCombo>(self, "PropagationComboSyp");
  propagationLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "PropagationLabelSyp");
  setback_ = QARPrtVidNamedChild<QARVidCtl>(self, "SetBackDistSpinnerSyp");
  cornerCap_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(self, "CornercapBtnSyp");
  symmetric_ = QARPrtVidNamedChild<QARVidCtlButton>(self, "SymmetricExtentBtnSyp");
  corners_ = QARPrtVidNamedChild<QARKstVidMultiSelector>(self, "ChamferCornMultiSelSyp");
  reverse_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(self, "ReverseChkBoxSyp");
  reverseAll_ = QARPrtVidNamedChild<QARVidCtlButton>(self, "ReverseAllBtnSyp");
  cornersLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "ChamferCornLabelSyp");
  setbackLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "SetBackDistLabelSyp");
  supportLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "SupportLabelSyp");
  extremitiesLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(self, "ExtremetiesLabelSyp");
  parentsOnly_ = QARPrtVidNamedChild<QARVidCtlButton>(self, "DisplayOnlyParentsBtnSyp");
  support_ = QARPrtVidNamedChild<QARKstVidSelector>(self, "SupportSelectorSyp");
  trimSupport_ = QARPrtVidNamedChild<QARVidCtlCheckBox>(self, "TrimSupportBtnSyp");
  extremities_ = QARPrtVidNamedChild<QARVidCtlSimpleCombo>(self, "ExtremetiesComboSyp");
  // Shown only where they apply: the support in the shape and volume contexts, the parents in the
  // functional one, and the reverse control that fits the chamfer's arrows.
  for (QARVidWidget* control : std::initializer_list<QARVidWidget*>{support_, parentsOnly_, reverse_, reverseAll_})
    if (control) control->SetVisibleFlag(0);
}

// ---------------------------------------------------------------------------------------------
// Frames
// ---------------------------------------------------------------------------------------------
void QARPrtCreateChamferPanelVidWidget::InitializeWidget() {
  // The frames are prepared before anything is copied from the chamfer. The setback step can end
  // the sequence with an error; the value editors, the propagation lines, the event handlers and
  // the first refresh come after it and are then not reached.
  InitializeReverseFrame();
  InitializeObjectsFrame();
  InitializeHoldCurveFrame();
  InitializeExtremitiesFrame();
  InitializeModeFrame();
  InitializeOptionChecks();
  InitializeSupportFrame();
  InitializeCornerFrame();
  InitializeSetbackEditor();
  InitializeValueEditors();
  // 0 gives the tangency and minimal lines only. A later call with 2 refills the combo with
  // intersection added.
  SetPropagationCombo(0);
  InitializeParentsAndSymmetricFrames();
  AddEventHandlers();
  // Has to be last: a combo line can be selected only once it has been added, and the combos are
  // filled by the steps above.
  UpdateVidWidget(UpdateAll);
}

// Titles both reverse controls but makes neither visible, since which one applies depends on the
// chamfer's arrows.
void QARPrtCreateChamferPanelVidWidget::InitializeReverseFrame() {
  if (reverse_) {
    reverse_->SetLabel(Message("ReverseChkBoxLabel"));
    reverse_->SetTooltipLongHelp(Message("ReverseChkBoxLongHelp"));
  }
  if (reverseAll_) {
    reverseAll_->SetLabel(Message("ReverseAllBtnLabel"));
    reverseAll_->SetTooltipLongHelp(Message("ReverseAllBtnLongHelp"));
  }
}

void QARPrtCreateChamferPanelVidWidget::InitializeObjectsFrame() {
  // The label is titled before the selector is tested, so it has its text even where the selector
  // is absent. The hold-curve, extremities, mode and corner frames proceed in the same way.
  InitializeLabelWithNLS(objectsLabel_, "ObjToChamferLabel", kCatalog);
  if (!objects_) return;
  objects_->SetTooltipLongHelp(Message("Obj2ChamfMultiSelLongHelp"));
  objects_->SetFlagLabel(Message("ObjectToChamfer"));
  objects_->SetColumnTitleOfSingleList(Message("ObjectsToChamferTitle"));
  objects_->SetFatherWidget(this);
  // Called once the column title and the father widget are set, an order the hold-curve and corner
  // lists keep too.
  objects_->InitializeAllTitlesOfColumnsInMultiTable();
  objects_->SetMultiSelectorIndicatorLocation(kIndicatorOnList);
}

// Sets no indicator location for this list, whereas the objects list has it set explicitly and the
// corner list is made without an indicator.
void QARPrtCreateChamferPanelVidWidget::InitializeHoldCurveFrame() {
  InitializeLabelWithNLS(holdCurveLabel_, "HoldCurveLabel", kCatalog);
  if (!holdCurves_) return;
  holdCurves_->SetFlagLabel(Message("HoldCurve"));
  holdCurves_->SetColumnTitleOfSingleList(Message("HoldCurveTitle"));
  holdCurves_->SetFatherWidget(this);
  holdCurves_->InitializeAllTitlesOfColumnsInMultiTable();
}

void QARPrtCreateChamferPanelVidWidget::InitializeExtremitiesFrame() {
  InitializeLabelWithNLS(extremitiesLabel_, "ExtremetiesLabel", kCatalog);
  if (!extremities_) return;
  extremities_->SetTooltipLongHelp(Message("ExtremetiesComboLongHelp"));
  // The line index is the extremities value itself: smooth 0, straight 1, maximum 2, minimum 3.
  // UpdateVidWidget and GetCurrentExtremities use it untranslated, so reordering these keys would
  // change what a choice means.
  for (const char* key : {"SmoothLabel", "StraightLabel", "MaximumLabel", "MinimumLabel"}) AddLine(extremities_, key);
}

void QARPrtCreateChamferPanelVidWidget::InitializeModeFrame() {
  InitializeLabelWithNLS(modeLabel_, "ModelLabel", kCatalog);
  if (!modeCombo_) return;
  modeCombo_->SetTooltipLongHelp(Message("ModelComboLongHelp"));
  // This line has index 0 but stands for mode 1, and the next has index 1 but stands for mode 0.
  // LineOfMode makes the exchange in both directions.
  AddLine(modeCombo_, "LengthAngleLabel");
  AddLine(modeCombo_, "Length1Length2Label");
  // The further modes depend on the modification level recorded for this chamfer: level 100 leaves
  // two lines, 105 gives four and 110 gives six. Without a configuration only the first two lines
  // are offered. The chamfer must therefore be set before this runs.
  auto configuration =
      QARHandle<QARMfAlgoConfig>::Adopt(QARMfAlgoConfigServices::GetConfiguration(QARISpecObject_var(chamfer_).get()));
  if (!configuration) return;
  const int level = configuration->GetModificationLevel(QARModifChamfer);
  if (level < kChordalModesLevel) return;
  // From here on the line index equals the mode: this is line and mode 2, and the last hold-curve
  // line is 5. LineOfMode exchanges only 0 and 1, so a line inserted before these would shift
  // their modes.
  AddLine(modeCombo_, "ChordalLengthAngleLabel");
  AddLine(modeCombo_, "HeightAngleLabel");
  if (level < kHoldCurveModesLevel) return;
  AddLine(modeCombo_, "HoldCurveAngleLabel");
  AddLine(modeCombo_, "HoldCurveLengthLabel");
}

void QARPrtCreateChamferPanelVidWidget::InitializeOptionChecks() {
  if (trimSupport_) {
    trimSupport_->SetLabel(Message("TrimSupportBtnLabel"));
    trimSupport_->SetTooltipLongHelp(Message("TrimSupportBtnLongHelp"));
    trimSupport_->SetTooltipShortHelp(Message("TrimSupportBtnShortHelp"));
  }
  if (cornerCap_) {
    cornerCap_->SetLabel(Message("CornercapBtnLabel"));
    cornerCap_->SetTooltipLongHelp(Message("CornercapBtnLongHelp"));
    cornerCap_->SetTooltipShortHelp(Message("CornercapBtnShortHelp"));
  }
}

void QARPrtCreateChamferPanelVidWidget::InitializeSupportFrame() {
  // The selector was hidden by TemplateDataUpdated and is shown again only in the shape and volume
  // contexts. The label below is titled whatever the context.
  if (support_ && (context_ == QARPrtPanelCmd::ShapeContext || context_ == QARPrtPanelCmd::VolumeContext)) {
    support_->SetVisibleFlag(1);
    support_->SetSelectorWithoutIndicator();
  }
  InitializeLabelWithNLS(supportLabel_, "SupportLabel", kCatalog);
}

void QARPrtCreateChamferPanelVidWidget::InitializeCornerFrame() {
  InitializeLabelWithNLS(cornersLabel_, "Key_BlendCorner", kCatalog);
  InitializeLabelWithNLS(setbackLabel_, "Key_CurrentSetBack", kCatalog);
  if (!corners_) return;
  corners_->SetFatherWidget(this);
  corners_->SetColumnTitleOfSingleList(Message("Key_BlendTitle"));
  corners_->InitializeAllTitlesOfColumnsInMultiTable();
  corners_->SetMultiSelectorWithoutIndicator();
  corners_->SetNoSelectionText(Message("Key_NoMandatorySelector"), kNoSelectionOpacity, 0, 0);
}

// A chamfer without its part-design view cannot show its setbacks: the host's null-handle error
// ends the initialisation here and reaches the command.
void QARPrtCreateChamferPanelVidWidget::InitializeSetbackEditor() {
  const QARIPrtChamfer_var prt(chamfer_);
  // Kept in the member as well as bound to the editor, because GetSetbackValue reads the value
  // through this handle.
  setbackParameter_ = prt->GetSetbackParameter();
  // The editor is asked for without a label of its own; setbackLabel_, titled in
  // InitializeCornerFrame, names it.
  InitializeVidFrameParameter(this, setbackParameter_.get(), setback_, "SetbackDistance", QARQvo::QARQvoNoLabel);
  if (setback_) setback_->SetTooltipLongHelp(Message("SetBackDistSpinnerLongHelp"));
}

void QARPrtCreateChamferPanelVidWidget::InitializeValueEditors() {
  TitleLabelsFromCatalog({{length1Label_, "Length1Label"},
                          {lengthLabel_, "LengthLabel"},
                          {chordalLabel_, "ChordLenLabel"},
                          {heightLabel_, "HeightLabel"},
                          {angleLabel_, "AngleLabel"},
                          {length2Label_, "Length2Label"}},
                         kCatalog);
  // One row for each value: the frame, the chamfer's parameter, the editor's name and the help
  // key. The parameter handles are held by the table while the loops below run, and are null
  // without a chamfer.
  const struct {
    QARVidCtl* frame;
    QARIQvoParm_var parameter;
    const char* editor;
    const char* help;
  } editors[] = {{length1_, chamfer_ ? chamfer_->GetLength1Parameter() : nullptr, "Length", "Length1SpinnerLongHelp"},
                 {angle_, chamfer_ ? chamfer_->GetAngleParameter() : nullptr, "Angle", "AngleSpinnerLongHelp"},
                 {length2_, chamfer_ ? chamfer_->GetLength2Parameter() : nullptr, "Length2", "Length2SpinnerLongHelp"},
                 {chordal_, chamfer_ ? chamfer_->GetChordalLengthParameter() : nullptr, "ChrodalLength",
                  "ChordLenSpinnerLongHelp"},
                 {height_, chamfer_ ? chamfer_->GetHeightParameter() : nullptr, "Height", "HeigthSpinnerLongHelp"}};
  // Binding needs the chamfer's parameters and is skipped without one; the helps below depend only
  // on the frames and are set either way.
  if (chamfer_)
    for (const auto& editor : editors)
      InitializeVidFrameParameter(this, editor.parameter.get(), editor.frame, editor.editor, QARQvo::QARQvoNoLabel);
  for (const auto& editor : editors)
    if (editor.frame) editor.frame->SetTooltipLongHelp(Message(editor.help));
}

void QARPrtCreateChamferPanelVidWidget::InitializeParentsAndSymmetricFrames() {
  // Shown in the functional context alone; in the others the button keeps the hidden state given
  // by TemplateDataUpdated and gets no label.
  if (parentsOnly_ && context_ == QARPrtPanelCmd::FunctionalContext) {
    parentsOnly_->SetLabel(Message("DisplayOnlyParentsBtnLabel"));
    parentsOnly_->SetVisibleFlag(1);
  }
  if (symmetric_) {
    symmetric_->SetTooltipShortHelp(Message("SymmetricExtentBtnShortHelp"));
    symmetric_->SetTooltipLongHelp(Message("SymmetricExtentBtnLongHelp"));
  }
}

void QARPrtCreateChamferPanelVidWidget::SetPropagationCombo(int lines) {
  if (!propagationCombo_) return;
  // The combo can be filled more than once, so the old lines go first; otherwise a second call
  // would append duplicates and the indexes would no longer match the propagation values.
  propagationCombo_->RemoveAllLines();
  InitializeLabelWithNLS(propagationLabel_, "PropagationLabel", kCatalog);
  propagationCombo_->SetTooltipLongHelp(Message("PropagationComboLongHelp"));
  AddLine(propagationCombo_, "TangencyLabel");
  AddLine(propagationCombo_, "MinimalLabel");
  // Only the value 2 adds the third line; 0 and 1 give the same two. Its index, 2, is the value
  // GetCurrentPropagation reports for it.
  if (lines == 2) AddLine(propagationCombo_, "IntersectionLabel");
}

// ---------------------------------------------------------------------------------------------
// Refresh
// ---------------------------------------------------------------------------------------------
void QARPrtCreateChamferPanelVidWidget::UpdateVidWidget(int option) {
  // The rest of the method and the refresh methods it calls use chamfer_ without testing it again.
  if (!chamfer_) return;
  // True when the option is UpdateAll or one of those listed. With UpdateObjects, for example, the
  // support (in the shape and volume contexts), the objects list and the propagation are
  // refreshed, and the other controls are left as they are.
  auto asks = [option](std::initializer_list<int> options) {
    if (option == UpdateAll) return true;
    for (int wanted : options)
      if (wanted == option) return true;
    return false;
  };
  if (asks({UpdateSupport, UpdateObjects}) &&
      (context_ == QARPrtPanelCmd::ShapeContext || context_ == QARPrtPanelCmd::VolumeContext))
    RefreshSupport();
  if (asks({UpdateTrimSupport}) && trimSupport_) {
    const int mode = chamfer_->GetTrimSupport();
    // The box is inverted against the number: mode 0 is checked and 1 unchecked, as
    // GetCurrentTrimSupportMode reads it back. Another value leaves the box as it was.
    if (mode == 0 || mode == 1) trimSupport_->SetCheckState(mode == 0 ? QARVidChecked : QARVidUnchecked);
  }
  if (asks({UpdateExtremities})) SelectIfOther(extremities_, chamfer_->GetExtremities());
  if (asks({UpdateObjects})) RefreshList(objects_, chamfer_->GetElementsToChamfer());
  if (asks({UpdateCornerCap}) && cornerCap_)
    cornerCap_->SetCheckState(chamfer_->GetCornerCap() ? QARVidChecked : QARVidUnchecked);
  if (asks({UpdateMode})) SelectIfOther(modeCombo_, LineOfMode(chamfer_->GetMode()));
  if (asks({UpdateSymmetricExtent}) && symmetric_)
    symmetric_->SetCheckState(chamfer_->GetSymmetricExtent() ? QARVidChecked : QARVidUnchecked);
  if (asks({UpdateHoldCurves})) RefreshList(holdCurves_, chamfer_->GetHoldCurves());
  if (asks({UpdateCorners})) {
    UpdateVidCornerCtxMenu();
    UpdateVidVisuActiveCornerParm();
  }
  if (asks({UpdateReferenceFace}) && reverse_) {
    const int face = chamfer_->GetOrientation();
    // Orientation 1 is shown checked and 0 unchecked; another value leaves the box unchanged.
    if (face == 0 || face == 1) reverse_->SetCheckState(face == 1 ? QARVidChecked : QARVidUnchecked);
  }
  // Done for every option, so the selection is also restored by whichever refresh follows a refill
  // of the combo.
  SelectIfOther(propagationCombo_, chamfer_->GetPropagation());
}

void QARPrtCreateChamferPanelVidWidget::RefreshSupport() {
  if (!support_) return;
  const QARISpecObject_var element = chamfer_->GetSupport();
  // The element is passed on even when the chamfer has no support, so the selector is told of a
  // removal too; the menu is then empty.
  support_->AddElement(element.get());
  support_->SetContextualMenu(element ? QARPrtVidSelectorMenus::SelectedElementMenu() : QARGuiContextualMenuData());
}

void QARPrtCreateChamferPanelVidWidget::RefreshList(QARKstVidMultiSelector* selector,
                                                    const QARListValQARISpecObject_var& objects) {
  if (!selector) return;
  // The list's visibility is read before its content is replaced and set again at the end, so that
  // a refresh while the user has the list open leaves it open.
  const int open = selector->GetPopUpListVisibility();
  selector->SetObjectList(Unknowns(objects));
  const QARGuiContextualMenuData remove("", "QARZVNRemoveMenu");
  // The menu follows the number of objects: one gets the element's own items and the remove item,
  // several get the remove item alone, and none gets an empty menu.
  if (objects.Size() == 1)
    selector->SetContextualMenu(QARPrtVidSelectorMenus::SelectedElementMenu() | remove);
  else
    selector->SetContextualMenu(objects.Size() > 1 ? remove : QARGuiContextualMenuData());
  selector->SetPopUpListVisibility(open);
}

// ---------------------------------------------------------------------------------------------
// Values
// ---------------------------------------------------------------------------------------------
void QARPrtCreateChamferPanelVidWidget::GetCurrentMode(int& mode) const {
  mode = modeCombo_ ? LineOfMode(modeCombo_->GetSelectedIndex()) : 1;
}

void QARPrtCreateChamferPanelVidWidget::GetCurrentExtremities(int& extremities) const {
  // Without the combo the result is 0, the value of the smooth line.
  extremities = extremities_ ? extremities_->GetSelectedIndex() : 0;
}

void QARPrtCreateChamferPanelVidWidget::GetCurrentPropagation(int& propagation) const {
  if (!propagationCombo_) return;
  const int line = propagationCombo_->GetSelectedIndex();
  // An index outside the three possible lines, such as a negative one when nothing is selected, is
  // reported as 0, tangency. Without the combo the caller's value stays, so it should be
  // initialised before the call.
  propagation = line >= 0 && line <= 2 ? line : 0;
}

void QARPrtCreateChamferPanelVidWidget::GetCurrentReferenceFace(int& face) const {
  // A missing box counts as face 1, the same as a checked one.
  if (!reverse_) {
    face = 1;
    return;
  }
  const int state = reverse_->GetCheckState();
  // A state that is neither checked nor unchecked leaves the caller's value as it was.
  if (state == QARVidUnchecked || state == QARVidChecked) face = state == QARVidChecked ? 1 : 0;
}

void QARPrtCreateChamferPanelVidWidget::GetCurrentTrimSupportMode(int& mode) const {
  // Only an unchecked box gives 1; a checked or missing one gives 0. This matches the inverted
  // display in UpdateVidWidget.
  mode = trimSupport_ && trimSupport_->GetCheckState() == QARVidUnchecked ? 1 : 0;
}

void QARPrtCreateChamferPanelVidWidget::GetCornerCapStatus(unsigned char& status) const {
  // Hands on the check state itself, not a translated flag. Without the box the caller's value is
  // untouched, and GetSymmetricalExtentStatus behaves alike.
  if (cornerCap_) status = static_cast<unsigned char>(cornerCap_->GetCheckState());
}

void QARPrtCreateChamferPanelVidWidget::GetSymmetricalExtentStatus(unsigned char& status) const {
  if (symmetric_) status = static_cast<unsigned char>(symmetric_->GetCheckState());
}

void QARPrtCreateChamferPanelVidWidget::GetLength2Value(double& value) const {
  // Read from the chamfer, not from the editor; without a chamfer the caller's value stays.
  if (chamfer_) value = chamfer_->GetSecondValue();
}

// Like the three getters after it, this only asks the selector which element is meant and changes
// neither the list nor the chamfer. The caller's handle is overwritten whenever the selector
// exists, and kept otherwise.
void QARPrtCreateChamferPanelVidWidget::GetObjToChamfToRemove(QARISpecObject_var& element) const {
  if (objects_) element = QARISpecObject_var(objects_->GetFeatureToRemove());
}

void QARPrtCreateChamferPanelVidWidget::GetObjToChamfToReplace(QARISpecObject_var& element) const {
  if (objects_) element = QARISpecObject_var(objects_->GetFeatureToReplace());
}

void QARPrtCreateChamferPanelVidWidget::GetHoldCurveToRemove(QARISpecObject_var& curve) const {
  if (holdCurves_) curve = QARISpecObject_var(holdCurves_->GetFeatureToRemove());
}

void QARPrtCreateChamferPanelVidWidget::GetHoldCurveToReplace(QARISpecObject_var& curve) const {
  if (holdCurves_) curve = QARISpecObject_var(holdCurves_->GetFeatureToReplace());
}

void QARPrtCreateChamferPanelVidWidget::GetChamfCornToRemove(QARListValQARISpecObject_var& corners) const {
  if (!corners_) return;
  QARListValQARBaseUnknown_var deleted;
  QARListValQARUnicodeString names;
  corners_->GetListOfDeletedObjectInMultiTable(deleted, names);
  // The caller's list is emptied first, so it ends with just the deleted corners and not with
  // earlier content added to them. The names come with the same call but are not used.
  corners = QARListValQARISpecObject_var();
  for (int i = 1; i <= deleted.Size(); ++i) corners.Append(QARISpecObject_var(deleted[i].get()));
}

QARListValQARISpecObject_var QARPrtCreateChamferPanelVidWidget::GetVidListOfChamferCorner() const {
  QARListValQARISpecObject_var shown;
  if (!corners_) return shown;
  // Taken from what the selector shows, not from the chamfer, in the order shown. The objects were
  // stored as base unknowns and are converted back one by one.
  const QARListValQARBaseUnknown_var objects = corners_->GetObjectList();
  for (int i = 1; i <= objects.Size(); ++i) shown.Append(QARISpecObject_var(objects[i].get()));
  return shown;
}

QARIQvoParm_var QARPrtCreateChamferPanelVidWidget::GetVidCurrentValueSetBackParm() const {
  // Asks the editor for the parameter it holds now, while GetSetbackValue goes through
  // setbackParameter_.
  return QARIQvoParm_var(GetQvoParameterInVidFrameParameter(setback_));
}

double QARPrtCreateChamferPanelVidWidget::GetSetbackValue() const {
  // Gives 0.0 while no parameter is held, as after Init, so a 0.0 alone does not tell a zero
  // setback from a missing one.
  return setbackParameter_ ? setbackParameter_->GetRealValue() : 0.0;
}
