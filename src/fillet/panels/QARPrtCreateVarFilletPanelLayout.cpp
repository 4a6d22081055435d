// The edge fillet panel's controls: what it builds by mode, context and switch (the radius, conic
// and variation fields of its main frame, the more frame's fields, the blends and the options),
// how the frames are laid out, and the radius editor made again for another parameter.
#include <initializer_list>

#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "framework/panels/ClassicPanelStyles.h"
#include "framework/panels/ControlSensitivity.h"
#include "framework/panels/SelectorContextItems.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/paramframe.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"

namespace {

// Offered both for the variation points and for the limiting elements, so a change here alters
// both menus. As a namespace-scope list, it keeps its strings' array alive for the whole run.
const std::initializer_list<const char*> kPointCommands = {
    "QARZVNEndpointMenu", "QARZVNExtractMenu", "QARZVNTesselateMenu", "QARZVNExtremumMenu", "QARZVNIntersectMenu",
    "QARZVNMidpointMenu", "QARZVNPointMenu",   "QARZVNProjectMenu",   "QARZVNSRSPointMenu"};

}  // namespace

// The order matters: the Build functions create the controls, Lay places those that exist, and the
// Show and Refresh calls then fill them from the fillet. The panel is made visible last, once its
// contents are in place.
void QARPrtCreateVarFilletPanel::Build() {
  SetTitle(Text("PanelEdgeFilletTitle", "Edge Fillet Definition"));
  BuildMain();
  BuildMore();
  BuildOptions();
  if (HasReferenceControls()) BuildReferenceControls(mainFrame_, prt_NewSheetRelimitation != 0);
  // The sharp-edge box needs the variable mode, a part or shape context and a More part. Elsewhere
  // the pointers stay null, and OnSharpEdgeCheck returns at once.
  if (IsVariable() && (IsInPartContext() || IsInShapeContext()) && moreFrame_) {
    sharpEdgeFrame_ = new QARDlgFrame(moreFrame_, "ChkSharpEdgeRemoveFrame");
    sharpEdgeCheck_ = new QARDlgCheckButton(sharpEdgeFrame_, "SharpEdgeRemove");
  }
  if (TarvelTracks && moreFrame_) {
    tracksFrame_ = new QARDlgFrame(moreFrame_, "ChkSTracksActivationFrame");
    tracksCheck_ = new QARDlgCheckButton(tracksFrame_, "TracksCreation");
  }
  spacer_ = new QARDlgLabel(mainFrame_, "");
  // Every control of the main and More frames must be created before this call, because Lay reads
  // the member pointers once and leaves out a row whose first control is null.
  Lay();

  ShowPropagation();
  ShowRelimitationAndTrim();
  SetFaceToFilletField("");
  if (prt_ui_modification) Name3DLabels();
  Subscribe();
  RefreshLimitingList();
  ShowFilletElements();
  ReadMorePreference();
  SetVisibility(QARDlgShow);
}

void QARPrtCreateVarFilletPanel::BuildMain() {
  QARIEdgeFillet_var edge(fillet_);
  // Without this frame there are no chord and radius radios and the editor sits directly in the
  // main frame. Lay and ModifyRadiusParameter make the same choice, so the three must change
  // together.
  if (!force_old_frame_radius) radiusFrame_ = new QARDlgFrame(mainFrame_, "RadiusFrame");
  QARDlgFrame* radiusParent = radiusFrame_ ? radiusFrame_ : mainFrame_;
  // In the variable mode a parameter set earlier is kept, and the fillet's own radius is taken
  // only when none was set. The constant mode reads it from the fillet each time. Without a fillet
  // the parameter is null and no editor is made.
  if (!IsVariable() || !radiusParm_) radiusParm_ = edge ? edge->GetRadiusParameter() : nullptr;
  if (radiusParm_)
    radiusEditor_ = new QARQvoParamFrame(radiusParent, "RadiusEditor", radiusParm_, kValueEditorStyle, "");
  if (radiusFrame_) {
    chordRadio_ = new QARDlgRadioButton(radiusFrame_, "pChordButton");
    chordRadio_->SetIconName("I_Fillet_Chord");
    radiusRadio_ = new QARDlgRadioButton(radiusFrame_, "pRadButton");
    radiusRadio_->SetIconName("I_Fillet_Radius");
    // The editor stands left of the radios; ModifyRadiusParameter relies on this order when it
    // inserts a new editor before the chord radio.
    radiusFrame_->SetHorizontalAttachment(0, QARDlgTopOrLeft, {radiusEditor_, chordRadio_, radiusRadio_});
  }
  radiusLabel_ = new QARDlgLabel(mainFrame_, "Chord");
  // SetRadiusLabel takes its type by reference, so the value needs a named variable rather than a
  // literal.
  int radiusType = 1;
  SetRadiusLabel(radiusType);
  // A check button that already exists is kept, so that the panel does not get a second one.
  if (!conicCheck_) conicCheck_ = new QARDlgCheckButton(mainFrame_, "Conic");
  QARIPrtEdgeFillet_var prt(fillet_);
  const bool conic = prt && prt->GetConicMode() != 0;
  if (QARIQvoParm_var conicParm = prt ? prt->GetConicParameter() : nullptr)
    conicEditor_ = new QARQvoParamFrame(mainFrame_, "ConicParm", conicParm, kValueEditorStyle, "");
  conicCheck_->SetState(conic ? QARDlgCheck : QARDlgUncheck, 0);
  // The conic editor can be used only while the fillet is conic, the same rule OnConicCheck
  // applies when the user changes the box.
  SetControlSensitive(conicEditor_, conic);

  objectLabel_ = new QARDlgLabel(mainFrame_, "ObjectLabel");
  objectLabel_->SetTitle(Text("PanelEdgeFilletObject", "Object(s) to Fillet:"));
  objectsList_ = new QARZVNUISelectorMulti(mainFrame_, "ObjectFrameMulti");
  objectsList_->SetContextualItem("QARZVNRemoveMenu", "");
  objectsList_->SetTitle(IsVariable() ? Text("PanelMultiEdgeFilletEdges", "Fillet edges")
                                      : Text("PanelMultiEdgeFilletObjects", "Fillet objects"));
  propagationCombo_ = new QARDlgCombo(mainFrame_, "PropagationCombo");
  trimRibbonCheck_ = new QARDlgCheckButton(mainFrame_, "RelimitationMode");
  // The edit-values button needs both the variable mode and its switch. Otherwise it stays null
  // and the radius row ends with the editor.
  if (IsVariable() && prt_edit_variable_fillet) {
    editValuesButton_ = new QARDlgPushButton(mainFrame_, "EditValuesPanel");
    editValuesButton_->SetIconName("I_VariableFilletEditValuesEnabled.bmp");
  }
  // The functional contexts have no selected features field. Its label stays null with it, so Lay
  // drops the row and SubscribeListPanels skips its callbacks.
  if (!IsInFunctionalContext()) {
    selectedFeatures_ = new QARZVNUISelectorMulti(mainFrame_, "SelectedFeaturesFrame");
    selectedFeatures_->SetContextualItem("QARZVNRemoveMenu", "");
    selectedFeatures_->SetTitle(Text("PanelEdgeFilletSelectedFeaturesMulti", "Selected features"));
    selectedFeaturesLabel_ = new QARDlgLabel(mainFrame_, "SelectedFeaturesLabel");
    selectedFeaturesLabel_->SetTitle(Text("PanelEdgeFilletSelectedFeatures", "Selected features:"));
  }
  propagationLabel_ = new QARDlgLabel(mainFrame_, "PropagationLabel");
  // Everything below belongs to the variable mode. In the constant mode the point list, the
  // variation combo and the G1 check stay null, which is how Lay knows to omit their rows.
  if (!IsVariable()) return;
  pointList_ = new QARZVNUISelectorMulti(mainFrame_, "PointFrame");
  OfferCommands(pointList_, kPointCommands, "QARZVNWireframeCategory");
  pointList_->SetContextualItem("QARZVNPlaneMenu", "QARZVNOperationsCategory");
  pointList_->SetContextualItem("QARZVNRemoveMenu", "");
  pointList_->SetTitle(Text("PointElements", "Point Elements"));
  pointLabel_ = new QARDlgLabel(mainFrame_, "PointLabel");
  variationCombo_ = new QARDlgCombo(mainFrame_, "VariationCombo");
  // The order of these two calls sets the lines' positions in the combo, Cubic before Linear;
  // swapping them changes which law each position stands for.
  variationCombo_->SetLine(Text("PanelVarFilletCubic", "Cubic"));
  variationCombo_->SetLine(Text("PanelVarFilletLinear", "Linear"));
  variationLabel_ = new QARDlgLabel(mainFrame_, "VariationLabel");
  if (prt_G1_Fillet) g1Check_ = new QARDlgCheckButton(mainFrame_, "G1_Button");
}

// Without a More part none of its fields is built and their pointers stay null, so code that
// reaches for them must allow for that.
void QARPrtCreateVarFilletPanel::BuildMore() {
  if (!moreFrame_) return;
  keepFrame_ = new QARDlgFrame(moreFrame_, "KeepEdgeFrame");
  // The parting element exists only in the part contexts. OnVariationTypeRadio tests the pointer
  // for this reason before it looks at the selection.
  if (IsInPartContext()) {
    partingFrame_ = new QARDlgFrame(moreFrame_, "PartingElementFrame");
    parting_ = new QARZVNUISelector(partingFrame_, "PartingObjectElementFrame");
    AddContextualItems(parting_, kPlaneItems, "");
    OfferCommands(parting_, {"QARZVNAssembleMenu", "QARZVNExtrapolMenu", "QARZVNRemoveMenu"});
    partingLabel_ = new QARDlgLabel(partingFrame_, "PanelPartingFillets");
    partingLabel_->SetTitle(Text("PanelPartingFillets", "Parting Element"));
    partingFrame_->SetHorizontalAttachment(0, QARDlgTopOrLeft, {partingLabel_, parting_});
  }
  // The limiting elements are built in both modes and in every context that has a More part,
  // whereas the parting element above and the spine below are conditional.
  limitingFrame_ = new QARDlgFrame(moreFrame_, "PartingFrame");
  limitingList_ = new QARZVNUISelectorMulti(limitingFrame_, "PartingObjectFrame");
  OfferCommands(limitingList_, kPointCommands, "QARZVNWireframeCategory");
  AddContextualItems(limitingList_, kPlaneItems, "");
  OfferCommands(limitingList_, {"QARZVNRefPlaneBrowserMenu", "QARZVNExtrapolMenu", "QARZVNAssembleMenu"});
  limitingList_->SetContextualItem("QARZVNSweepMenu", "QARZVNSurfacesCategory");
  limitingList_->SetContextualItem("QARZVNRemoveMenu", "");
  limitingList_->SetTitle(Text("LimitingElements", "Limiting Elements"));
  limitingLabel_ = new QARDlgLabel(limitingFrame_, "PanelMultiLimitingFillet");
  limitingLabel_->SetTitle(Text("PanelMultiLimitingFillet", "Limiting Element(s):"));
  limitingFrame_->SetHorizontalAttachment(0, QARDlgTopOrLeft, {limitingLabel_, limitingList_});

  BuildBlends();
  keepLabel_ = new QARDlgLabel(keepFrame_, "RelimitObjectLabel");
  keepList_ = new QARZVNUISelectorMulti(keepFrame_, "RelimitObjectFrameMulti");
  keepList_->SetContextualItem("QARZVNRemoveMenu", "");
  keepList_->SetTitle(Text("PanelKeepEdgeFillet", "Keep edges"));
  keepFrame_->SetHorizontalAttachment(0, QARDlgTopOrLeft, {keepLabel_, keepList_});

  // The spine and its circle check are for the variable mode only; the constant mode ends here and
  // sends no object notification from this method.
  if (!IsVariable()) return;
  spineFrame_ = new QARDlgFrame(moreFrame_, "SpineFrame");
  circleCheck_ = new QARDlgCheckButton(spineFrame_, "CircleFillet");
  spine_ = new QARZVNUISelector(spineFrame_, "SpineObjectFrame");
  OfferCommands(spine_, {"QARZVNLineMenu", "QARZVNAssembleMenu", "QARZVNBoundaryMenu", "QARZVNExtractMenu",
                         "QARZVNTesselateMenu"});
  AddContextualItems(spine_, kReferenceAxisItems, "");
  OfferCommands(spine_, {"QARZVNRemoveMenu"});
  spineLabel_ = new QARDlgLabel(spineFrame_, "SpineObjectLabel");
  spineFrame_->SetHorizontalAttachment(0, QARDlgTopOrLeft, {circleCheck_});
  spineFrame_->SetHorizontalAttachment(1, QARDlgTopOrLeft, {spineLabel_, spine_});
  QARIEdgeFillet_var edge(fillet_);
  // The check shows what the fillet already holds, and the spine field is filled only for a circle
  // fillet that has a spine. Opening the panel on an ordinary fillet leaves the field empty.
  const bool circle = edge && edge->GetCircle() != 0;
  circleCheck_->SetState(circle ? QARDlgCheck : QARDlgUncheck, 0);
  if (circle)
    if (QARISpecObject_var spine = edge->GetSpine()) SetSpine(spine);
  // Sent whether or not the fillet is a circle fillet, since it stands outside the test above.
  _Send(new QARPrtObjectNotification());
}

void QARPrtCreateVarFilletPanel::BuildBlends() {
  constexpr int kBlendListKind = 3;
  blendFrame_ = new QARDlgFrame(moreFrame_, "BlendFrame");
  // This button exists only under prt_create_by_vertex, the same switch that lets OnEditBlend take
  // the whole list when no line is selected.
  if (prt_create_by_vertex) blendEditButton_ = new QARDlgPushButton(blendFrame_, "...");
  blendList_ = new QARZVNUISelectorList(blendFrame_, "BlendObjectFrame", kBlendListKind);
  blendList_->GetEditor()->SetVisibleTextWidth(3);
  blendList_->GetEditor()->SetVisibleTextHeight(2);
  // Exactly one of the two is created: a plain label with the corner interface, where the menu
  // creates blends, or a button without it. The row below starts with whichever exists.
  if (prt_blend_corner_ui)
    blendLabel_ = new QARDlgLabel(blendFrame_, "ObjectLabel");
  else
    blendVertexButton_ = new QARDlgPushButton(blendFrame_, "BlendVertex");
  QARIPrtEdgeFillet_var prt(fillet_);
  setbackParm_ = prt ? prt->GetSetbackParameter() : nullptr;
  if (prt_RelativeSetback) setbackTypeCheck_ = new QARDlgCheckButton(blendFrame_, "SetbackTypeButton");
  // The setback editor needs a parameter to show; a fillet that gives none leaves the row with its
  // label and, if switched on, the type check.
  if (setbackParm_) setbackEditor_ = new QARQvoParamFrame(blendFrame_, "", setbackParm_, kValueEditorStyle, "");
  setbackLabel_ = new QARDlgLabel(blendFrame_, "SetbackValueLabel");
  // The two alternatives have different pointer types, so one is cast to the common dialog type
  // for the conditional expression to compile.
  blendFrame_->SetHorizontalAttachment(
      0, QARDlgTopOrLeft,
      {blendLabel_ ? static_cast<QARDialog*>(blendLabel_) : blendVertexButton_, blendList_, blendEditButton_});
  blendFrame_->SetHorizontalAttachment(1, QARDlgTopOrLeft, {setbackLabel_, setbackEditor_, setbackTypeCheck_});
  // The rest serves the corner interface's menu. The menu's other actions (edit, remove, create by
  // vertex) are subscribed in SubscribeListPanels under the same switch, so a new menu action
  // needs its callback in one of the two places.
  if (!prt_blend_corner_ui) return;
  UpdateBlendList();
  AddAnalyseNotificationCB(nullptr, QARPrtCreateBlendByEdgeNotification::ClassName(),
                           &QARPrtCreateVarFilletPanel::OnCreateBlendByEdges, nullptr);
  AddAnalyseNotificationCB(nullptr, QARPrtReframeOnBlendNotification::ClassName(),
                           &QARPrtCreateVarFilletPanel::OnReframeOnBlend, nullptr);
}

void QARPrtCreateVarFilletPanel::BuildOptions() {
  // The title row has two separators: one inside the frame, left of the title, and one in the main
  // frame that Lay sets to the right of the frame. The variation title below is made the same way.
  optionsFrame_ = new QARDlgFrame(mainFrame_, "OptionsFrame");
  optionsSeparator_ = new QARDlgSeparator(mainFrame_, "OptionsSeparator");
  optionsSeparator2_ = new QARDlgSeparator(optionsFrame_, "OptionsSeparator2");
  optionsTitle_ = new QARDlgLabel(optionsFrame_, "LabOptionsSeparator");
  optionsFrame_->SetHorizontalAttachment(0, QARDlgTopOrLeft, {optionsSeparator2_, optionsTitle_});
  // The constant mode has no variation title and no radios. Callbacks that read constantRadio_ or
  // piecesRadio_ then get null, which IsChecked reads as not checked.
  if (!IsVariable()) return;
  variationFrame_ = new QARDlgFrame(mainFrame_, "VariationFrame");
  variationSeparator_ = new QARDlgSeparator(mainFrame_, "VariationSeparator");
  variationSeparator2_ = new QARDlgSeparator(variationFrame_, "VariationSeparator2");
  variationTitle_ = new QARDlgLabel(variationFrame_, "LabVariationSeparator");
  variationFrame_->SetHorizontalAttachment(0, QARDlgTopOrLeft, {variationSeparator2_, variationTitle_});
  buttonFrame_ = new QARDlgFrame(mainFrame_, "ButtonFrame");
  constantRadio_ = new QARDlgRadioButton(buttonFrame_, "pConstButton");
  variableRadio_ = new QARDlgRadioButton(buttonFrame_, "pVarButton");
  // When the switch is off this pointer is null, and OnVariationTypeRadio can then only report
  // type 1.
  if (prt_Constant_By_Pieces) piecesRadio_ = new QARDlgRadioButton(buttonFrame_, "pPiecesButton");
  piecesLabel_ = new QARDlgLabel(buttonFrame_, "LabPiecesButton");
  variableLabel_ = new QARDlgLabel(buttonFrame_, "LabVarButton");
  constantLabel_ = new QARDlgLabel(buttonFrame_, "LabConstButton");
  buttonFrame_->SetHorizontalAttachment(
      0, QARDlgTopOrLeft, {constantRadio_, constantLabel_, variableRadio_, variableLabel_, piecesRadio_, piecesLabel_});
}

void QARPrtCreateVarFilletPanel::Lay() {
  // One row per group, first control first; a row whose first control is absent is left out.
  int nextRow = 0;
  auto row = [&](std::initializer_list<QARDialog*> controls) {
    // The row number advances only when a row is placed, so omitted rows leave no gap. Only the
    // first control is tested: an absent later one, such as the edit-values button, is passed on
    // as null. A row must name at least one control, since the first is read unconditionally.
    if (*controls.begin()) mainFrame_->SetHorizontalAttachment(nextRow++, QARDlgTopOrLeft, controls);
  };
  // In the constant mode this row and the next are omitted, so the radius takes row 0, the objects
  // row 1 and, in a functional context without selected features, the propagation row 2. In the
  // variable mode the radios take row 0 and the radius row 2.
  row({buttonFrame_});
  row({variationFrame_, variationSeparator_});
  // The radius frame already holds the editor, so the row takes the frame when there is one and
  // the bare editor otherwise.
  row({radiusLabel_, radiusFrame_ ? static_cast<QARDialog*>(radiusFrame_) : radiusEditor_, editValuesButton_});
  row({objectLabel_, objectsList_});
  row({selectedFeaturesLabel_, selectedFeatures_});
  row({propagationLabel_, propagationCombo_, trimRibbonCheck_});
  row({pointLabel_, pointList_});
  row({variationLabel_, variationCombo_, g1Check_});
  row({conicCheck_, conicEditor_});
  row({optionsFrame_, optionsSeparator_});
  row({referenceLabel_, referenceSelector_});
  row({boundaryLabel_, boundaryCombo_});
  row({trimCheck_});
  row({spacer_});
  // The More frames are stacked in one column in the order listed. Their order of creation does
  // not matter, since Lay runs after all of them are built.
  if (moreFrame_)
    moreFrame_->SetVerticalAttachment(
        0, QARDlgTopOrLeft,
        {keepFrame_, partingFrame_, limitingFrame_, blendFrame_, spineFrame_, sharpEdgeFrame_, tracksFrame_});
}

// A null parameter changes nothing: the editor and the parameter it shows stay as they are.
// Otherwise radiusParm_ is replaced first, because the new editor is built from it.
void QARPrtCreateVarFilletPanel::ModifyRadiusParameter(const QARIQvoParm_var& parm) {
  if (!parm) return;
  radiusParm_ = parm;
  // The parent must be the one BuildMain used, since the old editor is taken out of that frame's
  // row and the new one goes into it.
  QARDlgFrame* parent = radiusFrame_ ? radiusFrame_ : mainFrame_;
  // The editor of the parameter shown before goes, shown or not, so that one editor is left.
  if (radiusEditor_) {
    radiusEditor_->SetVisibility(QARDlgHide);
    parent->RemoveAlongHorizontalTab(radiusEditor_);
    radiusEditor_->RequestDelayedDestruction();
  }
  radiusEditor_ = new QARQvoParamFrame(parent, "RadiusEditor", radiusParm_, kValueEditorStyle, "");
  if (!radiusEditor_) return;
  // The new editor takes the old one's place: left of the chord radio inside the radius frame, or
  // right after the radius label when the editor sits directly in the main frame. Appending it
  // instead would move it behind the radios or the edit-values button.
  if (radiusFrame_)
    radiusFrame_->InsertAlongHorizontalTab(radiusEditor_, chordRadio_, QARDlgInsertBefore);
  else
    mainFrame_->InsertAlongHorizontalTab(radiusEditor_, radiusLabel_, QARDlgInsertAfter);
  radiusEditor_->SetVisibility(QARDlgShow);
}
