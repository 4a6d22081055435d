// The face-face fillet panel: its controls by context and switch, what it shows of the fillet, the
// field the user makes current, and the conic option against the hold curve, spine and kept edges.
#include "fillet/panels/QARPrtCreateFaceFilletPanel.h"

#include "fillet/base/QARPrtModifyBaseFilletCommand.h"
#include "fillet/panels/ResetMembers.h"
#include "framework/panels/ClassicPanelStyles.h"
#include "framework/panels/ControlSensitivity.h"
#include "framework/panels/SelectorContextItems.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/features/fillet.h"
#include "qar/paramframe.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"

// Builds the dialog of a face-face fillet and keeps its controls in step with the fillet and with
// each other. SetFillet must come before Build, which makes the controls, lays them out,
// subscribes the fields and then shows the fillet's state. Activating a field clears the selection
// of other fields, makes that field current and notifies the command; edits of the keep-edge list
// go straight to the parent definition command. The conic option, the hold curve, the spine and
// the kept edges restrict one another, so their sensitivities are worked out together from the
// fillet.
QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateFaceFilletPanel, QARPrtCreateFilletPanel, TypeOfClass_Implementation, "QARNull")

namespace {

// Checked before a parent command is given keep-edge edits, and passed along when the face list's
// edits are subscribed.
constexpr const char* kFaceCommand = "QARPrtModifyFaceFilletCommand";

constexpr QARDlgStyle kPanelStyle = 0x4040000;

constexpr const char* kWireframe = "QARZVNWireframeCategory";
constexpr const char* kOperations = "QARZVNOperationsCategory";

// What the hold-curve and spine fields both offer first: the curves that may be made on the fly.
void OfferCurveCommands(QARZVNUISelector* field) {
  field->SetContextualItem("QARZVNLineMenu", kWireframe);
  for (const char* command : {"QARZVNAssembleMenu", "QARZVNBoundaryMenu", "QARZVNExtractMenu", "QARZVNTesselateMenu"})
    field->SetContextualItem(command, kOperations);
}

}  // namespace

QARPrtCreateFaceFilletPanel::QARPrtCreateFaceFilletPanel(const QARString& name, const QARString& context)
    : QARPrtCreateFilletPanel(name, kPanelStyle, HasMoreFor(context), context == "Functional" ? 1 : 0) {
  mainFrame_ = GetMainFrame();
  SetTitle(Text("PanelFaceFilletTitle", "Face-Face Fillet Definition"));
  SetContext(ContextCodeOf(context));
  SetDefaultButton(QARDlgWndBtnOK);
}

QARPrtCreateFaceFilletPanel::~QARPrtCreateFaceFilletPanel() {
  ResetMembers(mainFrame_, radiusLabel_, radiusEditor_, optionsFrame_, optionsSeparator_, secondSeparator_,
               optionsTitle_, spacer_, nearPointLabel_, nearPoint_, holdFrame_, holdLabel_, hold_, spineLabel_, spine_,
               keepFrame_, keepLabel_, keepList_);
}

QARString QARPrtCreateFaceFilletPanel::GetResourceFilename(int index) const {
  // Index 0 is this panel's own catalog and higher ones go to the base, shifted by one: 2 here is
  // the base's 1.
  if (index <= 0) return "QARPrtCreateFaceFilletPanel";
  return QARPrtCreateFilletPanel::GetResourceFilename(index - 1);
}

void QARPrtCreateFaceFilletPanel::Build() {
  QARIPrtFaceFillet_var prt(fillet_);
  // Without a fillet no controls are made. The members stay null, which is why the setters further
  // down test them.
  if (!fillet_) {
    ReadMorePreference();
    return;
  }
  // The order matters: the rows are laid out from the controls made here, and BuildMoreFrames
  // stacks the hold-curve frame that is also made here.
  BuildMainControls(prt.get());
  LayOutMainRows();
  BuildMoreFrames();
  // The field pointers are read at this point, so the fields of the "More" part must already have
  // been built.
  if (prt_ui_modification)
    QARPrtCreateFilletPanel::Name3DLabels("QARPrtCreateFaceFilletPanel",
                                          {{facesList_, "FrmRoot.FrmMain.ObjectLabel.Title"},
                                           {hold_, "FrmMore.VarFrame.HoldCurveLabel.Title"},
                                           {spine_, "FrmMore.VarFrame.SpineLabel.Title"},
                                           {limitingList_, "PanelLimitingFillet"},
                                           {keepList_, "FrmMore.KeepEdgeFrame.KeepEdgeObjectLabel.Title"}});
  // The optional fields are subscribed only if they exist, so this follows the building of both
  // parts.
  SubscribeFields();
  ShowFilletState(prt.get());
  LockVolumeTrimAndBoundaries();
  SetVisibility(QARDlgShow);
  ReadMorePreference();
}

void QARPrtCreateFaceFilletPanel::BuildMainControls(QARIPrtFaceFillet* prt) {
  // The editor works directly on the fillet's radius parameter and is left out when there is none.
  // The label is made either way.
  if (QARIQvoParm_var radius = prt ? prt->GetRadiusParameter() : nullptr)
    radiusEditor_ = new QARQvoParamFrame(mainFrame_, "", radius, kValueEditorStyle, "");
  radiusLabel_ = new QARDlgLabel(mainFrame_, "QvoLabel");

  facesList_ = new QARZVNUISelectorMulti(mainFrame_, "ObjectFrame");
  facesList_->SetTitle(Text("FacesToFillet", "Faces to fillet"));
  facesList_->SetContextualItem("QARZVNRemoveMenu", "");
  // With the switch off both the field and its label stay null, and the near-point row disappears
  // from the layout.
  if (prt_face_fillet_near_point) {
    nearPoint_ = new QARZVNUISelector(mainFrame_, "NearPointFrame");
    // Each call takes one category, so the commands are offered in three steps that keep the
    // menu's order: wireframe, operations, then wireframe again.
    OfferCommands(nearPoint_, {"QARZVNEndpointMenu"}, kWireframe);
    OfferCommands(nearPoint_, {"QARZVNExtractMenu", "QARZVNTesselateMenu"}, kOperations);
    OfferCommands(nearPoint_,
                  {"QARZVNExtremumMenu", "QARZVNIntersectMenu", "QARZVNMidpointMenu", "QARZVNPointMenu",
                   "QARZVNProjectMenu", "QARZVNSRSPointMenu"},
                  kWireframe);
    OfferCommands(nearPoint_, {"QARZVNRemoveMenu"});
    nearPointLabel_ = new QARDlgLabel(mainFrame_, "NearPointLabel");
  }
  objectLabel_ = new QARDlgLabel(mainFrame_, "ObjectLabel");

  conicCheck_ = new QARDlgCheckButton(mainFrame_, "Conic");
  if (QARIQvoParm_var conic = prt ? prt->GetConicParameter() : nullptr)
    conicEditor_ = new QARQvoParamFrame(mainFrame_, "ConicParm", conic, kValueEditorStyle, "");
  // The check box and the editor both start from the fillet's conic flag, so the parameter can be
  // edited only while the option is on.
  const bool conicOn = prt && prt->GetConic() != 0;
  conicCheck_->SetState(conicOn ? QARDlgCheck : QARDlgUncheck, 0);
  SetControlSensitive(conicEditor_, conicOn);

  optionsFrame_ = new QARDlgFrame(mainFrame_, "OptionsFrame");
  optionsSeparator_ = new QARDlgSeparator(mainFrame_, "OptionsSeparator");
  secondSeparator_ = new QARDlgSeparator(optionsFrame_, "OptionsSeparator2");
  optionsTitle_ = new QARDlgLabel(optionsFrame_, "LabOptionsSeparator");
  optionsFrame_->SetHorizontalAttachment(0, QARDlgTopOrLeft, {secondSeparator_, optionsTitle_});

  // The hold curve and the spine live in the "More" part. In a panel without one, hold_ and spine_
  // stay null.
  if (moreFrame_) {
    holdFrame_ = new QARDlgFrame(moreFrame_, "VarFrame");
    holdLabel_ = new QARDlgLabel(holdFrame_, "HoldCurveLabel");
    hold_ = new QARZVNUISelector(holdFrame_, "_HoldSelectFrameFrame");
    OfferCurveCommands(hold_);
    OfferCommands(hold_, {"QARZVNIntersectMenu", "QARZVNProjectMenu"}, kWireframe);
    OfferCommands(hold_, {"QARZVNRemoveMenu"});
    spineLabel_ = new QARDlgLabel(holdFrame_, "SpineLabel");
    spine_ = new QARZVNUISelector(holdFrame_, "_CurveselectFrame");
    OfferCurveCommands(spine_);
    AddReferenceAxisItems(spine_);
    OfferCommands(spine_, {"QARZVNRemoveMenu"});
    holdFrame_->SetHorizontalAttachment(0, QARDlgTopOrLeft, {holdLabel_, hold_});
    holdFrame_->SetHorizontalAttachment(1, QARDlgTopOrLeft, {spineLabel_, spine_});
  }

  if (HasReferenceControls()) BuildReferenceControls(mainFrame_);
  // Made only in the part context with several limiting elements allowed; it ends the conic row.
  if (IsInPartContext() && f_multi_parting) spacer_ = new QARDlgLabel(mainFrame_, "           ");
}

void QARPrtCreateFaceFilletPanel::LayOutMainRows() {
  // One row per control, label first; a row whose first control is absent is left out.
  int nextRow = 0;
  auto row = [&](std::initializer_list<QARDialog*> controls) {
    // The row number advances only for a row that is attached, so no gaps appear: without
    // reference and boundary controls, the radius takes row 0 and the faces row 1.
    if (*controls.begin()) mainFrame_->SetHorizontalAttachment(nextRow++, QARDlgTopOrLeft, controls);
  };
  row({referenceLabel_, referenceSelector_});
  row({boundaryLabel_, boundaryCombo_});
  row({radiusLabel_, radiusEditor_});
  row({objectLabel_, facesList_});
  row({optionsFrame_, optionsSeparator_});
  row({conicCheck_, conicEditor_, spacer_});
  row({trimCheck_});
  row({nearPointLabel_, nearPoint_});
  ShowRelimitationAndTrim();
}

void QARPrtCreateFaceFilletPanel::BuildMoreFrames() {
  // Without this part limitingList_ and keepList_ stay null, and the methods that use them do
  // nothing to them.
  if (!moreFrame_) return;
  limitingFrame_ = new QARDlgFrame(moreFrame_, "PartingFrame");
  limitingList_ = new QARZVNUISelectorMulti(limitingFrame_, "PartingObjectFrame");
  AddContextualItems(limitingList_, kPlaneAndBrowserItems, kWireframe);
  OfferCommands(limitingList_, {"QARZVNExtrapolMenu", "QARZVNAssembleMenu"}, kOperations);
  OfferCommands(limitingList_, {"QARZVNRemoveMenu"});
  limitingList_->SetTitle(QARMsgCatalog::BuildMessage("QARPrtCreateFaceFilletPanel", "PanelMultiLimitingFillet"));
  // The switch changes the label alone. The field accepts several elements in both cases.
  limitingLabel_ = f_multi_parting ? new QARDlgLabel(limitingFrame_, "PanelMultiLimitingFillet")
                                   : new QARDlgLabel(limitingFrame_, "PanelLimitingFillet");
  limitingLabel_->SetTitle(f_multi_parting ? Text("PanelMultiLimitingFillet", "Limiting element(s):")
                                           : Text("PanelLimitingFillet", "Limiting element:"));
  limitingFrame_->SetHorizontalAttachment(0, QARDlgTopOrLeft, {limitingLabel_, limitingList_});
  // Subscribed here, next to its list, and not with the other fields in SubscribeFields.
  AddAnalyseNotificationCB(limitingList_, QARZVNUISelector::GetActivateNotification(),
                           &QARPrtCreateFaceFilletPanel::OnLimitingField, nullptr);

  keepFrame_ = new QARDlgFrame(moreFrame_, "KeepEdgeFrame");
  keepLabel_ = new QARDlgLabel(keepFrame_, "KeepEdgeObjectLabel");
  keepList_ = new QARZVNUISelectorMulti(keepFrame_, "KeepEdgeFrameMulti");
  OfferCommands(keepList_, {"QARZVNRemoveMenu"});
  keepList_->SetTitle(Text("PanelKeepEdgeFillet", "Keep edges"));
  keepFrame_->SetHorizontalAttachment(0, QARDlgTopOrLeft, {keepLabel_, keepList_});
  // From top to bottom: kept edges, limiting elements, then hold curve and spine. The last frame
  // was already made by BuildMainControls.
  moreFrame_->SetVerticalAttachment(0, QARDlgTopOrLeft, {keepFrame_, limitingFrame_, holdFrame_});
}

void QARPrtCreateFaceFilletPanel::SubscribeFields() {
  // Fills the face list from the fillet; the name passed is not used.
  SetFaceToFilletField("");
  AddAnalyseNotificationCB(facesList_, QARZVNUISelector::GetActivateNotification(),
                           &QARPrtCreateFaceFilletPanel::OnObjectField, nullptr);
  AddAnalyseNotificationCB(conicCheck_, QARDlgCheckButton::GetChkBModifyNotification(),
                           &QARPrtCreateFaceFilletPanel::OnConicCheck, nullptr);
  if (hold_)
    AddAnalyseNotificationCB(hold_, QARZVNUISelector::GetActivateNotification(),
                             &QARPrtCreateFaceFilletPanel::OnHoldCurveField, nullptr);
  if (spine_)
    AddAnalyseNotificationCB(spine_, QARZVNUISelector::GetActivateNotification(),
                             &QARPrtCreateFaceFilletPanel::OnSpineField, nullptr);
  if (keepList_)
    AddAnalyseNotificationCB(keepList_, QARZVNUISelector::GetActivateNotification(),
                             &QARPrtCreateFaceFilletPanel::OnKeepEdgeField, nullptr);
  if (nearPoint_)
    AddAnalyseNotificationCB(nearPoint_, QARZVNUISelector::GetActivateNotification(),
                             &QARPrtCreateFaceFilletPanel::OnNearPointField, nullptr);
  SubscribeFaceListEdits(kFaceCommand, true);
  // The remaining subscriptions are all on the keep-edge list, which exists only with the "More"
  // part.
  if (!keepList_) return;
  AddAnalyseNotificationCB(keepList_, QARZVNUIRemoveNotification::ClassName(),
                           &QARPrtCreateFaceFilletPanel::OnKeepEdgesRemoved, nullptr);
  AddAnalyseNotificationCB(keepList_, QARZVNUIReplaceNotification::ClassName(),
                           &QARPrtCreateFaceFilletPanel::OnKeepEdgeReplaced, nullptr);
  AddAnalyseNotificationCB(keepList_, QARZVNUIPushCloseButtonNotification::ClassName(),
                           &QARPrtCreateFaceFilletPanel::OnKeepEdgeListClosed, nullptr);
}

QARPrtModifyBaseFilletCommand* QARPrtCreateFaceFilletPanel::FaceFather() const {
  QARPrtModifyBaseFilletCommand* father = FatherDefinition();
  // A parent of another class gives null, and the keep-edge handlers below then do nothing.
  return father && father->IsAKindOf(kFaceCommand) ? father : nullptr;
}

void QARPrtCreateFaceFilletPanel::OnKeepEdgesRemoved(QARCommand*, QARNotification* notification, void*) {
  if (QARPrtModifyBaseFilletCommand* father = FaceFather()) father->RemoveKeepElts(RemovedBy(notification));
}

void QARPrtCreateFaceFilletPanel::OnKeepEdgeReplaced(QARCommand*, QARNotification*, void*) {
  QARPrtModifyBaseFilletCommand* father = FaceFather();
  // Both the parent command and an edge selected in the list are needed; if either is missing the
  // replacement is dropped.
  if (QARISpecObject_var edge = OnlySelected(keepList_); father && edge) father->ReplaceKeepElt(edge);
}

void QARPrtCreateFaceFilletPanel::OnKeepEdgeListClosed(QARCommand*, QARNotification*, void*) {
  if (QARPrtModifyBaseFilletCommand* father = FaceFather()) father->CloseSelectorKeepElt();
}

void QARPrtCreateFaceFilletPanel::ShowFilletState(QARIPrtFaceFillet* prt) {
  RefreshLimitingList();
  // The "More" part is opened when it holds something the fillet already uses, here and for the
  // cases below, so that it is not overlooked.
  if (limitingList_ && limitingList_->GetFeatureCount() > 0) SetMoreVisibility(QARDlgShow);
  const bool keepsEdges = prt && prt->GetKeepEdges().Size() > 0;
  SetKeepEdgeList();
  if (keepsEdges) SetMoreVisibility(QARDlgShow);
  EnableKeepEdges(keepsEdges);
  const QARISpecObject_var spine = prt ? prt->GetSpine() : nullptr;
  const QARISpecObject_var holdCurve = prt ? prt->GetHoldCurve() : nullptr;
  SetSpineField(spine);
  SetHoldCurveField(holdCurve);
  // With both a spine and a hold curve the radius follows from them and is no longer typed in;
  // either one alone leaves it editable.
  const bool heldRadius = spine && holdCurve;
  if (heldRadius) SetMoreVisibility(QARDlgShow);
  SetRadiusSensitivity(heldRadius ? QARDlgDisable : QARDlgEnable);
  // This has to follow SetHoldCurveField, which enables the keep-edge controls for a null curve
  // too. The final state depends on the spine and the curve together: with a spine alone the
  // controls end up disabled.
  EnableKeepEdges(heldRadius);
  if (nearPoint_ && prt) SetNearPointField(prt->GetNearPoint());
}

void QARPrtCreateFaceFilletPanel::EnableKeepEdges(bool on) {
  SetControlSensitive(keepFrame_, on);
  SetControlSensitive(keepList_, on);
}

void QARPrtCreateFaceFilletPanel::Focus(QARZVNUISelector* field, std::initializer_list<QARZVNUISelector*> cleared) {
  // The other fields lose their selection first, so that just one field appears active once this
  // one is current.
  for (QARZVNUISelector* other : cleared) ClearSelection(other);
  MakeCurrent(field);
}

void QARPrtCreateFaceFilletPanel::SendRadiusNotification() { _Send(new QARPrtRadNotification()); }

void QARPrtCreateFaceFilletPanel::OnObjectField(QARCommand*, QARNotification*, void*) {
  // The command is told before the focus moves, as with the limiting and reference fields. The
  // keep-edge, hold-curve, spine and near-point fields move the focus first.
  _Send(new QARPrtObjectNotification());
  Focus(facesList_, {limitingList_, hold_, spine_, keepList_, nearPoint_});
}

void QARPrtCreateFaceFilletPanel::OnKeepEdgeField(QARCommand*, QARNotification*, void*) {
  Focus(keepList_, {spine_, limitingList_, hold_, facesList_, referenceSelector_, nearPoint_});
  _Send(new QARPrtPosNotification());
}

void QARPrtCreateFaceFilletPanel::OnHoldCurveField(QARCommand*, QARNotification*, void*) {
  Focus(hold_, {spine_, limitingList_, facesList_, referenceSelector_, keepList_, nearPoint_});
  _Send(new QARPrtFilletHoldCurveNotification());
}

void QARPrtCreateFaceFilletPanel::OnSpineField(QARCommand*, QARNotification*, void*) {
  Focus(spine_, {limitingList_, hold_, facesList_, referenceSelector_, keepList_, nearPoint_});
  _Send(new QARPrtFilletSpineNotification());
}

void QARPrtCreateFaceFilletPanel::OnNearPointField(QARCommand*, QARNotification*, void*) {
  Focus(nearPoint_, {spine_, limitingList_, facesList_, referenceSelector_, keepList_, hold_});
  _Send(new QARPrtFaceFilletNearPointNotification());
}

void QARPrtCreateFaceFilletPanel::OnLimitingField(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtLimitingElementNotification());
  Focus(limitingList_, {spine_, hold_, facesList_, keepList_, nearPoint_});
}

// The reference field takes the focus in every context that shows it.
void QARPrtCreateFaceFilletPanel::OnReferenceField(QARCommand*, QARNotification*, void*) {
  // The panel has this field only in some contexts; without it neither the notification nor the
  // change of focus takes place.
  if (!referenceSelector_) return;
  _Send(new QARPrtReference1Notification());
  // Only the face list is cleared here, whereas the fields of the "More" part keep their
  // selection.
  Focus(referenceSelector_, {facesList_});
}

void QARPrtCreateFaceFilletPanel::SetFaceToFilletField(const QARString&) {
  if (QARIFaceFillet_var faces = QARIFaceFillet_var(fillet_)) ShowFaces(faces->GetFirstFace(), faces->GetSecondFace());
}

void QARPrtCreateFaceFilletPanel::SetFillet(const QARISpecObject_var& fillet) {
  // An object that is not a face-face fillet is stored as null, and Build then makes no controls
  // for it.
  fillet_ = QARIFaceFillet_var(fillet) ? fillet : nullptr;
}

void QARPrtCreateFaceFilletPanel::SetKeepEdgeList() {
  QARIPrtFaceFillet_var prt(fillet_);
  if (!keepList_) return;
  // The list is emptied before the fillet is tested, so a panel without a fillet shows no edges
  // instead of old ones.
  keepList_->RemoveAllFeatures();
  if (!prt) return;
  const QARListValQARISpecObject_var edges = prt->GetKeepEdges();
  // These lists count from 1, so Size() itself is a valid index.
  for (int i = 1; i <= edges.Size(); ++i) keepList_->AddFeature(edges[i], "");
}

void QARPrtCreateFaceFilletPanel::ClearKeepEdgeList() {
  if (keepList_) keepList_->RemoveAllFeatures();
}

void QARPrtCreateFaceFilletPanel::RemoveElementFromKeepEdgeList(const QARISpecObject_var& element) {
  if (keepList_) keepList_->RemoveFeature(element);
}

void QARPrtCreateFaceFilletPanel::ClearKeepEdgeSelection() { ClearSelection(keepList_); }

void QARPrtCreateFaceFilletPanel::ResetSpineField() {
  if (spine_) spine_->SetShownElement(nullptr);
}

void QARPrtCreateFaceFilletPanel::ResetHoldCurveField() {
  if (hold_) hold_->SetShownElement(nullptr);
  // Without a hold curve the keep-edge field is disabled and emptied as well. This changes what
  // the panel shows, not the edges held by the fillet.
  if (!keepFrame_ || !keepList_) return;
  EnableKeepEdges(false);
  ClearKeepEdgeList();
}

void QARPrtCreateFaceFilletPanel::SetTrimMode(int mode) {
  // Mode 0 trims and checks the box, and mode 1 unchecks it. Any other value leaves the box as it
  // is.
  if (trimCheck_ && (mode == 0 || mode == 1)) trimCheck_->SetState(mode == 0 ? QARDlgCheck : QARDlgUncheck, 0);
}

void QARPrtCreateFaceFilletPanel::SetBoundaryRelimitation(int mode) { SelectBoundaryLine(mode); }

void QARPrtCreateFaceFilletPanel::SetBoundaryComboSensitivity(unsigned sensitivity) {
  if (boundaryCombo_) boundaryCombo_->SetSensitivity(static_cast<int>(sensitivity));
}

void QARPrtCreateFaceFilletPanel::SetRadiusSensitivity(unsigned sensitivity) {
  // The editor may be absent, so the parameter's own access is set separately below.
  if (radiusEditor_) radiusEditor_->SetSensitivity(static_cast<int>(sensitivity));
  QARIPrtFaceFillet_var prt(fillet_);
  // The parameter itself becomes read-only along with the editor. Any sensitivity other than
  // QARDlgDisable makes it editable again.
  if (QARIQvoParm_var radius = prt ? prt->GetRadiusParameter() : nullptr)
    radius->SetUserAccessMode(sensitivity == QARDlgDisable ? QARParmAccessReadOnly : QARParmAccessEditable);
}

// The activation methods make one field current without clearing the others, as Focus would; the
// clearing methods below are there for that.
void QARPrtCreateFaceFilletPanel::ActivateSpineField() { MakeCurrent(spine_); }
void QARPrtCreateFaceFilletPanel::ActivateHoldCurveField() { MakeCurrent(hold_); }
void QARPrtCreateFaceFilletPanel::ActivateNearPointField() { MakeCurrent(nearPoint_); }
void QARPrtCreateFaceFilletPanel::ActivateObjectField() { MakeCurrent(facesList_); }
void QARPrtCreateFaceFilletPanel::ActivateReferenceField() { MakeCurrent(referenceSelector_); }
void QARPrtCreateFaceFilletPanel::ActivateLimitingField() { MakeCurrent(limitingList_); }
void QARPrtCreateFaceFilletPanel::ClearNearPointSelection() { ClearSelection(nearPoint_); }
void QARPrtCreateFaceFilletPanel::ClearReferenceSelection() { ClearSelection(referenceSelector_); }
void QARPrtCreateFaceFilletPanel::ClearLimitingSelection() { ClearSelection(limitingList_); }
void QARPrtCreateFaceFilletPanel::ClearHoldCurveSelection() { ClearSelection(hold_); }
void QARPrtCreateFaceFilletPanel::ClearSpineSelection() { ClearSelection(spine_); }
void QARPrtCreateFaceFilletPanel::ClearObjectSelection() { ClearSelection(facesList_); }

void QARPrtCreateFaceFilletPanel::SetSpineField(const QARISpecObject_var& spine) {
  // A null spine empties the field, just as ResetSpineField does.
  if (spine_) spine_->SetShownElement(spine.get());
}

void QARPrtCreateFaceFilletPanel::SetHoldCurveField(const QARISpecObject_var& curve) {
  if (hold_) hold_->SetShownElement(curve.get());
  // The controls are enabled whatever the curve is, so a caller that wants them off must say so
  // after this call, as ShowFilletState does.
  if (keepFrame_ && keepList_) EnableKeepEdges(true);
}

void QARPrtCreateFaceFilletPanel::SetNearPointField(const QARISpecObject_var& point) {
  if (nearPoint_) nearPoint_->SetShownElement(point.get());
}

void QARPrtCreateFaceFilletPanel::ResetNearPointField() {
  if (nearPoint_) nearPoint_->SetShownElement(nullptr);
}

void QARPrtCreateFaceFilletPanel::OnBoundaryCombo(QARCommand*, QARNotification*, void*) { SendBoundaryChoice(); }
int QARPrtCreateFaceFilletPanel::GetCurrentBoundaryRelimitation() { return SelectedBoundaryMode(); }
void QARPrtCreateFaceFilletPanel::SetSupportElement(const QARISpecObject_var& support) { ShowSupport(support); }
void QARPrtCreateFaceFilletPanel::OnTrimCheck(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtTrimNotification());
}
int QARPrtCreateFaceFilletPanel::GetCurrentTrimMode() { return TrimModeShown(); }

void QARPrtCreateFaceFilletPanel::RemoveLimitingElement(const QARISpecObject_var& element, int) {
  // The integer argument has no effect; the element alone decides what is removed.
  RemoveLimiting(element);
}

void QARPrtCreateFaceFilletPanel::AddLimitingElement(const QARISpecObject_var& element) { AddLimiting(element); }

void QARPrtCreateFaceFilletPanel::RemoveFaceToFilletField(int which) {
  QARIFaceFillet_var faces(fillet_);
  // Only 1 (first face) and 2 (second face) are accepted. The fillet is not changed: with 1, the
  // list is shown again with the second face alone.
  if (!faces || (which != 1 && which != 2)) return;
  if (which == 1)
    ShowFaces(nullptr, faces->GetSecondFace());
  else
    ShowFaces(faces->GetFirstFace(), nullptr);
}

// A check box that was not made counts as off.
bool QARPrtCreateFaceFilletPanel::GetConicMode() { return conicCheck_ && conicCheck_->GetState() == QARDlgCheck; }

void QARPrtCreateFaceFilletPanel::RefreshConicalMode() {
  QARIPrtFaceFillet_var prt(fillet_);
  // Any kept edge, hold curve or spine rules the conic option out. The box is then disabled and
  // the other controls are left alone.
  const bool excluded = prt && (prt->GetKeepEdges().Size() > 0 || prt->GetHoldCurve() || prt->GetSpine());
  if (excluded) {
    SetControlSensitive(conicCheck_, false);
    return;
  }
  // Read from the fillet and not from the check box, so the fillet must be up to date before this
  // method is called. A missing fillet counts as 0.
  const int conic = prt ? prt->GetConic() : 0;
  if (conic == 1) {
    SetControlSensitive(conicCheck_, true);
    // The exclusion works the other way too: while the conic option is on, kept edges, hold curve
    // and spine cannot be given.
    EnableKeepEdges(false);
    SetControlSensitive(hold_, false);
    SetControlSensitive(spine_, false);
    // One of these fields may have been current and is now disabled, so the selections are cleared
    // and the faces field takes over. The notification lets the command follow.
    for (QARZVNUISelector* field : std::initializer_list<QARZVNUISelector*>{hold_, spine_, keepList_, limitingList_})
      ClearSelection(field);
    ActivateObjectField();
    _Send(new QARPrtObjectNotification());
  } else if (conic == 0) {
    // Hold curve and spine become available again, but the keep-edge controls do not: they are
    // enabled when a hold curve is set.
    SetControlSensitive(conicCheck_, true);
    SetControlSensitive(hold_, true);
    SetControlSensitive(spine_, true);
  }
}

void QARPrtCreateFaceFilletPanel::OnConicCheck(QARCommand*, QARNotification*, void*) {
  const bool on = GetConicMode();
  // The fillet is updated first because RefreshConicalMode reads the mode back from it. In the
  // other order the controls would follow the previous state.
  if (QARIPrtFaceFillet_var prt = QARIPrtFaceFillet_var(fillet_)) prt->SetConic(on ? 1 : 0);
  SetControlSensitive(conicEditor_, on);
  RefreshConicalMode();
  ManagePREVIEWSensitivity(1);
  // Sent last, when the fillet and the controls already agree on the new mode.
  _Send(new QARPrtConicNotification());
}
