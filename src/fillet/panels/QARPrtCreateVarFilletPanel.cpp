// The edge fillet panel: the notifications of its controls, the propagation lines of each list type
// and the values they stand for, and the fields the user makes current.
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"

#include <string>
#include <utility>
#include <vector>

#include "fillet/base/QARPrtModifyEdgeFilletCommand.h"
#include "fillet/panels/PropagationComboLines.h"
#include "fillet/services/BlendCornerServices.h"
#include "framework/panels/ClassicPanelStyles.h"
#include "framework/panels/ControlSensitivity.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/shape.h"
#include "qar/paramframe.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"

// Carries user actions from an edge fillet panel to its command and writes the fillet's state back
// into the controls. Subscribe ties controls to the On... callbacks, which update the panel where
// needed and then pass a notification to _Send, while getters such as GetCurrentPropagation and
// GetTrimRibbon report what the controls show. The other direction starts from fillet_, which
// SetFillet must set first: ShowPropagation, SetPointList, UpdatePanel and their like query it for
// its edge fillet interfaces and do little or nothing when it is null. Controls may be absent, so
// methods test the pointer before they use one directly.
QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateVarFilletPanel, QARPrtCreateFilletPanel, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr int kHidden = 4;

QARString PlainContext(const QARString& context) {
  // Strips the CHORDAL ending from the four known contexts, so "PARTCHORDAL" gives "PART".
  // Whatever else comes in, a null string included, is returned as it is, which lets the
  // constructor still test the original for null.
  for (const char* plain : {"PART", "SHAPE", "Volume", "Functional"})
    if (context == QARString(plain) + "CHORDAL") return plain;
  return context;
}

void Show(QARDialog* control, bool shown) {
  if (control) control->SetVisibility(shown ? QARDlgShow : kHidden);
}

// The text of each propagation line, in the order of PropagationLine.
struct LineText {
  // Key and otherwise are handed together to Text(), which gives the line shown in the combo.
  const char* key;
  const char* otherwise;
};
// UpdateComboCurrentPropagation indexes this table with the integer value of a PropagationLine, so
// an enumerator added or moved there needs the same change here. Entries 5 and 6 share a key and
// differ only in their second text.
constexpr LineText kPropagationTexts[] = {{"PanelVarFilletTangency", "Tangency"},
                                          {"PanelVarFilletMinimal", "Minimal"},
                                          {"PanelVarFilletKSTIntersection", "Intersection"},
                                          {"PanelVarFilletFreeEdges", "Free edges"},
                                          {"PanelVarFilletAgainstFeatures", "Against selected features"},
                                          {"PanelVarFilletPartAgainstCurrent", "Against current result"},
                                          {"PanelVarFilletPartAgainstCurrent", "Against current"},
                                          {"PanelVarFilletAgainstCore", "Against core"},
                                          {"PanelVarFilletAgainstCavity", "Against cavity"},
                                          {"PanelVarFilletGeneratedEdges", "Generated edges"}};

}  // namespace

// The CHORDAL ending is dropped before the context is used, so a chordal context gets the same
// More part and the same context code as its plain form. The last base argument is 1 for
// "Functional" alone.
QARPrtCreateVarFilletPanel::QARPrtCreateVarFilletPanel(const QARString& name, const QARString& context, int mode)
    : QARPrtCreateFilletPanel(name, kDefinitionPanelStyle, HasMoreFor(PlainContext(context)),
                              PlainContext(context) == "Functional" ? 1 : 0),
      mode_(mode) {
  mainFrame_ = GetMainFrame();
  // A null context leaves the base's context as its constructor set it.
  if (!context.IsNull()) SetContext(ContextCodeOf(PlainContext(context)));
  SetDefaultButton(QARDlgWndBtnOK);
}

QARPrtCreateVarFilletPanel::~QARPrtCreateVarFilletPanel() = default;

// Puts this panel's own resource file in front of the base's: index 0 gives this one, and index 1
// asks the base for its index 0, so the base's numbering is shifted by one.
QARString QARPrtCreateVarFilletPanel::GetResourceFilename(int index) const {
  if (index <= 0) return "QARPrtCreateVarFilletPanel";
  return QARPrtCreateFilletPanel::GetResourceFilename(index - 1);
}

// Registers the callbacks once the controls exist; a control that is still null at this point gets
// none. Callbacks such as OnCircleFilletCheck, OnVariationCombo and OnConstantRadio use their
// control without a test and rely on this.
void QARPrtCreateVarFilletPanel::Subscribe() {
  using Panel = QARPrtCreateVarFilletPanel;
  const char* activate = QARZVNUISelector::GetActivateNotification();
  const char* modified = QARDlgCheckButton::GetChkBModifyNotification();
  const char* radio = QARDlgRadioButton::GetRadBModifyNotification();
  const char* chosen = QARDlgCombo::GetComboSelectNotification();
  auto on = [this](QARDialog* control, const char* event,
                   void (Panel::*callback)(QARCommand*, QARNotification*, void*)) {
    // Skipping null controls lets one list of subscriptions serve panels that were built with
    // different sets of controls.
    if (control) AddAnalyseNotificationCB(control, event, callback, nullptr);
  };
  on(objectsList_, activate, &Panel::OnObjectField);
  on(propagationCombo_, chosen, &Panel::OnPropagationCombo);
  on(trimRibbonCheck_, modified, &Panel::OnTrimRibbonCheck);
  on(variationCombo_, chosen, &Panel::OnVariationCombo);
  on(keepList_, activate, &Panel::OnKeepEdgeField);
  on(spine_, activate, &Panel::OnSpineField);
  on(circleCheck_, modified, &Panel::OnCircleFilletCheck);
  on(pointList_, activate, &Panel::OnPointField);
  on(tracksCheck_, modified, &Panel::OnTracksCheck);
  on(g1Check_, modified, &Panel::OnG1Check);
  on(limitingList_, activate, &Panel::OnLimitingField);
  on(radiusRadio_, radio, &Panel::OnFilletTypeRadio);
  on(chordRadio_, radio, &Panel::OnFilletTypeRadio);
  on(constantRadio_, radio, &Panel::OnConstantRadio);
  on(blendVertexButton_, QARDlgPushButton::GetPushBActivateNotification(), &Panel::OnCreateBlendByEdges);
  // The list is tested here because its editor is fetched before on() could check anything.
  // Choosing a line and activating the field both lead to OnBlendList.
  if (blendList_) {
    on(blendList_->GetEditor(), QARDlgSelectorList::GetListSelectNotification(), &Panel::OnBlendList);
    on(blendList_, activate, &Panel::OnBlendList);
  }
  on(setbackTypeCheck_, modified, &Panel::OnSetbackTypeCheck);
  on(parting_, activate, &Panel::OnPartingField);
  on(selectedFeatures_, activate, &Panel::OnSelectedFeaturesField);
  on(editValuesButton_, QARDlgPushButton::GetPushBActivateNotification(), &Panel::OnEditValues);
  SubscribeListPanels();
}

// Brings the combo and the trim check box in line with the fillet's propagation. It works from the
// fillet, not from the combo, so it suits a fillet that has just been set or changed.
void QARPrtCreateVarFilletPanel::ShowPropagation() {
  QARIEdgeFillet_var edge(fillet_);
  if (!edge) return;
  int propagation = edge->GetPropagation();
  SetComboCurrentPropagation(propagation);
  if (!trimRibbonCheck_) return;
  // Propagations 1 and 2 show the box checked whatever GetTrimRibbon says; for the others the
  // fillet's own flag decides. With propagation 1 the box is also greyed, so the user can't change
  // it.
  const bool trimmed = propagation == 1 || propagation == 2 || edge->GetTrimRibbon() == 1;
  trimRibbonCheck_->SetState(trimmed ? QARDlgCheck : QARDlgUncheck, 0);
  SetControlSensitive(trimRibbonCheck_, propagation != 1);
}

// Hands the base each field with the key of its label. Only the key of the object list depends on
// the kind of fillet, so IsVariable() has to be right by the time this is called.
void QARPrtCreateVarFilletPanel::Name3DLabels() {
  QARPrtCreateFilletPanel::Name3DLabels("QARPrtCreateVarFilletPanel",
                                        {{objectsList_, IsVariable() ? "PanelVarFilletEdge" : "PanelEdgeFilletObject"},
                                         {keepList_, "PanelKeepEdgeFillet"},
                                         {selectedFeatures_, "PanelEdgeFilletSelectedFeatures"},
                                         {limitingList_, "PanelMultiLimitingFillet"},
                                         {parting_, "PanelPartingFillets"}});
}

void QARPrtCreateVarFilletPanel::ShowFilletElements() {
  QARIEdgeFillet_var edge(fillet_);
  if (variationCombo_ && edge) variationCombo_->SetSelect(edge->GetVariationLaw() == 1 ? 1 : 0, 0);
  QARIPrtEdgeFillet_var prt(fillet_);
  // The parting field is written only when the fillet has an element, so a fillet without one
  // leaves what the field already shows.
  if (QARISpecObject_var element = prt ? prt->GetPartingElement() : nullptr; element && parting_)
    SetPartingField(element);
  LockVolumeTrimAndBoundaries();
}

void QARPrtCreateVarFilletPanel::ShowSelectedFeatures(bool shown) {
  Show(selectedFeatures_, shown);
  Show(selectedFeaturesLabel_, shown);
}

// Makes one field current after clearing the selection of the others, so that a single field
// appears to receive the next pick. The caller must list every field to clear, so a new selector
// field has to be added to these lists by hand. Passing false for clearBlends keeps the blend
// selection, and with it the command's making of a blend from a vertex.
void QARPrtCreateVarFilletPanel::Focus(QARZVNUISelector* field, std::initializer_list<QARZVNUISelector*> cleared,
                                       bool clearBlends) {
  if (clearBlends) ClearBlendSelection();
  for (QARZVNUISelector* other : cleared) ClearSelection(other);
  MakeCurrent(field);
}

void QARPrtCreateVarFilletPanel::OnObjectField(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtObjectNotification());
  Focus(objectsList_, {keepList_, spine_, selectedFeatures_, pointList_, referenceSelector_, limitingList_, parting_});
}

void QARPrtCreateVarFilletPanel::OnLimitingField(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtLimitingElementNotification());
  Focus(limitingList_, {keepList_, objectsList_, referenceSelector_, spine_, selectedFeatures_, parting_, pointList_});
  // The highlight comes last, after Focus has cleared the other fields and made this one current.
  HighlightLimitingElements();
}

// The reference field alone becomes current, in every mode and every context that shows it.
void QARPrtCreateVarFilletPanel::OnReferenceField(QARCommand*, QARNotification*, void*) {
  if (!referenceSelector_) return;
  _Send(new QARPrtReference1Notification());
  Focus(referenceSelector_, {keepList_, spine_, limitingList_, selectedFeatures_, parting_, pointList_, objectsList_});
}

void QARPrtCreateVarFilletPanel::OnKeepEdgeField(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtPosNotification());
  Focus(keepList_, {objectsList_, pointList_, limitingList_, referenceSelector_, spine_, selectedFeatures_, parting_});
}

void QARPrtCreateVarFilletPanel::OnPointField(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtSelectElementNotification());
  Focus(pointList_, {keepList_, objectsList_, spine_, limitingList_, parting_, referenceSelector_, selectedFeatures_});
  HighlightPoints();
}

void QARPrtCreateVarFilletPanel::OnSpineField(QARCommand*, QARNotification*, void*) {
  Focus(spine_, {keepList_, objectsList_, referenceSelector_, pointList_, limitingList_, parting_, selectedFeatures_});
  _Send(new QARPrtFilletSpineNotification());
}

// Switches the fillet between circle and ordinary mode, and moves the focus to the field the new
// mode needs: the spine when checked, the objects when unchecked. Both ways keep the blend
// selection.
void QARPrtCreateVarFilletPanel::OnCircleFilletCheck(QARCommand*, QARNotification*, void*) {
  QARIEdgeFillet_var edge(fillet_);
  if (circleCheck_->GetState() == QARDlgCheck) {
    Focus(spine_, {keepList_, objectsList_, referenceSelector_, pointList_, limitingList_}, false);
    // The fillet is changed before the notification is sent, so whoever handles it can already
    // read the new mode from the fillet.
    if (edge) edge->SetCircle(1);
    _Send(new QARPrtFilletTypeNotification());
    return;
  }
  // This empties only the panel's field. The fillet's own spine is removed in the last step, after
  // both notifications have been sent.
  UnsetSpine();
  Focus(objectsList_, {spine_, keepList_, referenceSelector_, limitingList_, pointList_}, false);
  if (edge) edge->SetCircle(0);
  _Send(new QARPrtFilletTypeNotification());
  _Send(new QARPrtObjectNotification());
  if (edge) edge->SetSpine(nullptr);
}

void QARPrtCreateVarFilletPanel::OnPartingField(QARCommand*, QARNotification*, void*) {
  Focus(parting_, {keepList_, objectsList_, referenceSelector_, spine_, selectedFeatures_, limitingList_});
  _Send(new QARPrtPartingNotification());
}

void QARPrtCreateVarFilletPanel::OnSelectedFeaturesField(QARCommand*, QARNotification*, void*) {
  Focus(selectedFeatures_, {objectsList_, pointList_, limitingList_, parting_, referenceSelector_, spine_, keepList_});
  _Send(new QARPrtSelAgainstFeaturesPanelNotification());
}

void QARPrtCreateVarFilletPanel::OnEditValues(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtEditValuesNotification());
}

void QARPrtCreateVarFilletPanel::OnVariationCombo(QARCommand*, QARNotification*, void*) {
  const int line = variationCombo_->GetSelect();
  // A combo without a selected line, or with another line selected, sends nothing. The
  // notification carries no value; GetCurrentVariationMode tells which line is chosen.
  if (line == 0 || line == 1) _Send(new QARPrtModeStandardNotification());
}

void QARPrtCreateVarFilletPanel::OnTrimRibbonCheck(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtTrimRibbonNotification());
}

void QARPrtCreateVarFilletPanel::OnTracksCheck(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtTracksNotification());
}

void QARPrtCreateVarFilletPanel::OnG1Check(QARCommand*, QARNotification*, void*) { _Send(new QARPrtG1Notification()); }

// Serves both the radius and the chord radio. It reads the state of the radius radio instead of
// looking at the sender, so the label comes out the same whichever of the two called.
void QARPrtCreateVarFilletPanel::OnFilletTypeRadio(QARCommand*, QARNotification*, void*) {
  int type = 1;
  GetChordalRadiusType(type);
  SetRadiusLabel(type);
  _Send(new QARPrtChangeFilletTypeNotification());
}

void QARPrtCreateVarFilletPanel::OnConstantRadio(QARCommand*, QARNotification*, void*) {
  // The callback answers a change of state, so the test keeps the unchecking of this radio from
  // sending anything. The 0 is the constant type, as in GetButtonVariationType.
  if (constantRadio_->GetState() == QARDlgCheck) _Send(new QARPrtChangeFilletVariationNotification(0));
}

void QARPrtCreateVarFilletPanel::OnPropagationCombo(QARCommand*, QARNotification*, void*) {
  // The selected features field is hidden for every new choice; SetComboCurrentPropagation shows
  // it again when it is given propagation 7.
  ShowSelectedFeatures(false);
  const int line = propagationCombo_->GetSelect();
  if (line == 1) {
    if (trimRibbonCheck_) trimRibbonCheck_->SetState(QARDlgUncheck);
    SetControlSensitive(trimRibbonCheck_, false);
    _Send(new QARPrtMinimalPropagNotification());
    return;
  }
  SetControlSensitive(trimRibbonCheck_, true);
  if (line == 0)
    _Send(new QARPrtTangencyPropagNotification());
  else if (line >= 2 && line <= 6)
    _Send(new QARPrtFilletSelectedFeaturesNotification());
  else
    _Send(new QARPrtInterTanPropagNotification());
}

int QARPrtCreateVarFilletPanel::GetCurrentPropagation() {
  if (!propagationCombo_) return 0;
  const bool internal = f_internal_edges != 0;
  const bool partLike = IsInPartContext() || IsInFunctionalContext();
  switch (propagationCombo_->GetSelect()) {
    case 1:
      return 1;
    case 2:
      return partLike ? 4 : (internal ? 3 : 8);
    case 3:
      return internal ? 3 : 7;
    case 4:
      return internal ? 7 : 5;
    case 5:
      return internal ? 5 : 6;
    case 6:
      return 6;
    default:
      return 0;
  }
}

void QARPrtCreateVarFilletPanel::SetComboCurrentPropagation(int& propagation) {
  ShowSelectedFeatures(false);
  // Undoes the locking done for propagation 9. Like the hiding above, it runs before the range
  // test, so it takes effect even for a value outside 0 to 9 or without a combo.
  if (objectsList_) objectsList_->SetBagSensitivity(QARDlgEnable);
  if (!propagationCombo_ || propagation < 0 || propagation > 9) return;
  const bool internal = f_internal_edges != 0;
  int line = 0;
  switch (propagation) {
    case 1:
      line = 1;
      break;
    case 2:
      if (trimRibbonCheck_) trimRibbonCheck_->SetState(QARDlgCheck, 0);
      break;
    case 3:
      line = 3;
      break;
    case 4:
    case 8:
      line = 2;
      break;
    case 5:
      line = internal ? 5 : 4;
      break;
    case 6:
      line = internal ? 6 : 5;
      break;
    case 7:
      line = internal ? 4 : 3;
      // Propagation 7 is the one value that needs the list of selected features, which was hidden
      // at the top.
      ShowSelectedFeatures(true);
      break;
    case 9:
      // The fillet follows its objects by itself: the user lists none.
      if (objectsList_) objectsList_->SetBagSensitivity(QARDlgDisable);
      break;
    default:
      break;
  }
  propagationCombo_->SetSelect(line, 0);
}

// Replaces the combo's lines when the list type changes and then selects the line for the fillet's
// propagation. A type for which PropagationLinesOf offers nothing leaves the combo untouched.
void QARPrtCreateVarFilletPanel::UpdateComboCurrentPropagation(int listType) {
  if (!propagationCombo_) return;
  const auto offered = PropagationLinesOf(listType, IsInShapeContext() || IsInVolumeContext());
  if (!offered) return;
  std::vector<QARUnicodeString> lines;
  for (const PropagationLine line : *offered) {
    const LineText& text = kPropagationTexts[static_cast<int>(line)];
    lines.push_back(Text(text.key, text.otherwise));
  }
  // Done before the lines are compared, so the combo is greyed for these two types even when its
  // lines stay as they are.
  if (listType == 7 || listType == 8) SetControlSensitive(propagationCombo_, false);
  // The lines are kept, with their selection, only when they are the very lines of the new type:
  // two types with as many lines may still name them differently.
  bool same = propagationCombo_->GetLineCount() == static_cast<int>(lines.size());
  // Compares line by line and stops at the first difference. When the counts already differ, the
  // loop doesn't run at all.
  for (int i = 0; same && i < propagationCombo_->GetLineCount(); ++i) {
    QARUnicodeString shown;
    propagationCombo_->GetLine(shown, i);
    same = shown == lines[static_cast<size_t>(i)];
  }
  if (same) return;
  QARIEdgeFillet_var edge(fillet_);
  // The fillet's propagation may have no line among those of the new type, so the value to select
  // is worked out from both. Without an edge fillet, 0 is used.
  int value = PropagationSelectedFor(listType, edge ? edge->GetPropagation() : 0);
  propagationCombo_->ClearLine();
  propagationCombo_->SetLine(lines.data(), static_cast<int>(lines.size()));
  // The selection comes after the new lines are in place, because it is an index into them.
  SetComboCurrentPropagation(value);
  propagationCombo_->SetVisibleTextHeight(static_cast<int>(lines.size()));
}

// Gives 0.0 for a fillet that isn't variable or when no radius parameter has been set, so a caller
// can't tell these cases from a true zero.
double QARPrtCreateVarFilletPanel::GetCurrentValue() {
  return IsVariable() && radiusParm_ ? radiusParm_->GetRealValue() : 0.0;
}

void QARPrtCreateVarFilletPanel::SetRadiusParameter(const QARIQvoParm_var& parm) {
  // A null parameter is ignored and the earlier one stays, so this can't be used to clear it.
  if (parm) radiusParm_ = parm;
}

void QARPrtCreateVarFilletPanel::SetCurrentValueParm(const QARIQvoParm_var& parm) {
  if (parm) currentValueParm_ = parm;
}

QARIQvoParm_var QARPrtCreateVarFilletPanel::GetCurrentValueParm() { return radiusParm_; }
QARIQvoParm_var QARPrtCreateVarFilletPanel::GetRadiusParameter() { return radiusParm_; }

void QARPrtCreateVarFilletPanel::RemoveElementFromObjectList(const QARISpecObject_var& element) {
  if (objectsList_) objectsList_->RemoveFeature(element);
}

// Refills the object list from the fillet; the string argument is not used. It acts only for
// propagations 0 and 1 and leaves the list as it is for the others.
void QARPrtCreateVarFilletPanel::SetFaceToFilletField(const QARString&) {
  QARIEdgeFillet_var edge(fillet_);
  QARIPrtEdgeFillet_var prt(fillet_);
  if (!edge || !prt || !objectsList_) return;
  const int propagation = edge->GetPropagation();
  if (propagation != 0 && propagation != 1) return;
  const QARListValQARISpecObject_var objects = prt->GetObjects();
  objectsList_->RemoveAllFeatures();
  // These lists count from 1, so Size() is the index of the last element. The test for a non-empty
  // list in the next step keeps index 0 from being read; the 3D label goes to the last object.
  for (int i = 1; i <= objects.Size(); ++i) objectsList_->AddFeature(objects[i], "");
  if (prt_ui_modification && objects.Size() > 0) Manage3DLabel(objects[objects.Size()], objectsList_);
}

// Keeps the feature only if it is an edge fillet and stores null otherwise. Passing another kind
// of feature thus drops the earlier fillet too, and later updates find nothing to show.
void QARPrtCreateVarFilletPanel::SetFillet(const QARISpecObject_var& fillet) {
  fillet_ = QARIEdgeFillet_var(fillet) ? fillet : nullptr;
}

void QARPrtCreateVarFilletPanel::SendRadiusNotification() { _Send(new QARPrtRadNotification()); }

void QARPrtCreateVarFilletPanel::SetTangencyPropagation() {
  SetControlSensitive(trimRibbonCheck_, true);
  _Send(new QARPrtTangencyPropagNotification());
}

// Rebuilds the list of variation points from the fillet. The list is emptied before the tests, so
// without an edge fillet, or with variation type 2, it ends up empty and shows no old points.
void QARPrtCreateVarFilletPanel::SetPointList() {
  if (!pointList_) return;
  pointList_->RemoveAllFeatures();
  QARIEdgeFillet_var edge(fillet_);
  QARIPrtEdgeFillet_var prt(fillet_);
  if (!edge || (prt && prt->GetVariationType() == 2)) return;
  const QARListValQARISpecObject_var points = edge->GetVariationPoints();
  for (int i = 1; i <= points.Size(); ++i) pointList_->AddFeature(points[i], "");
}

// Refills the selected features from the fillet before the base does its own update. The button
// that edits the values is refreshed only under its switch and for an edge fillet.
void QARPrtCreateVarFilletPanel::UpdatePanel() {
  QARIPrtEdgeFillet_var prt(fillet_);
  if (selectedFeatures_ && prt) {
    selectedFeatures_->RemoveAllFeatures();
    const QARListValQARISpecObject_var features = prt->GetIntersectedFeatures();
    for (int i = 1; i <= features.Size(); ++i) selectedFeatures_->AddFeature(features[i], "");
  }
  if (prt_edit_variable_fillet && QARIEdgeFillet_var(fillet_)) SetEditValuesSensitivity();
  QARPrtCreateFilletPanel::UpdatePanel();
}

int QARPrtCreateVarFilletPanel::GetCurrentVariationMode() {
  return variationCombo_ && variationCombo_->GetSelect() == 1 ? 1 : 0;
}

bool QARPrtCreateVarFilletPanel::GetTrimRibbon() {
  return trimRibbonCheck_ && trimRibbonCheck_->GetState() == QARDlgCheck;
}

void QARPrtCreateVarFilletPanel::OnBoundaryCombo(QARCommand*, QARNotification*, void*) { SendBoundaryChoice(); }
int QARPrtCreateVarFilletPanel::GetCurrentBoundaryRelimitation() { return SelectedBoundaryMode(); }
void QARPrtCreateVarFilletPanel::ActivateReferenceField() { MakeCurrent(referenceSelector_); }
void QARPrtCreateVarFilletPanel::ClearReferenceSelection() { ClearSelection(referenceSelector_); }
void QARPrtCreateVarFilletPanel::SetSupportElement(const QARISpecObject_var& support) {
  // The support is shown first, then the icons are chosen again to match the fillet's current
  // result.
  ShowSupport(support);
  RefreshVariationButtons();
}

// The variation radios' texts, and their icons by what the fillet makes: a surface, a volume or a
// solid.
void QARPrtCreateVarFilletPanel::RefreshVariationButtons() {
  if (!QARIEdgeFillet_var(fillet_)) return;
  // The texts are set before the radios are tested, so labels are still updated when the variable
  // or constant radio is missing.
  if (variableLabel_) variableLabel_->SetTitle(Text("PanelVarFilletVarButton", "Variable"));
  if (constantLabel_) constantLabel_->SetTitle(Text("PanelConstFilletConstButton", "Constant"));
  if (piecesLabel_) piecesLabel_->SetTitle(Text("PanelPiecesFilletVarButton", "Multi values constant"));
  if (!variableRadio_ || !constantRadio_) return;
  QARIMf3DBehavior_var behavior(fillet_);
  QARIMf3DBehavior2_var volume(fillet_);
  std::pair<const char*, const char*> icons = {"I_FilletVariable", "I_FilletEdge"};
  // The shape test comes first and wins over the volume test; when neither holds, the solid icons
  // stay. Both calls return a status in which S_OK is zero, so they must be compared with it and
  // not used as a condition by themselves.
  if (behavior && behavior->IsAShape() == S_OK)
    icons = {"I_FilletVarCub", "I_Fillet"};
  else if (volume && volume->IsAVolume() == S_OK)
    icons = {"I_FilletVariableVolume", "I_FilletEdgeVolume"};
  variableRadio_->SetIconName(icons.first);
  constantRadio_->SetIconName(icons.second);
  // The pieces radio takes the same icon as the constant one.
  if (piecesRadio_) piecesRadio_->SetIconName(icons.second);
}
void QARPrtCreateVarFilletPanel::OnTrimCheck(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtTrimNotification());
}
int QARPrtCreateVarFilletPanel::GetCurrentTrimMode() { return TrimModeShown(); }
void QARPrtCreateVarFilletPanel::ClearLimitingSelection() { ClearSelection(limitingList_); }
// Without an element, index is the 1-based line to take off the list.
void QARPrtCreateVarFilletPanel::RemoveLimitingElement(const QARISpecObject_var& element, int index) {
  if (!limitingList_) return;
  QARIFillet_var limited(fillet_);
  // Counted before anything is removed, since the removal may change the fillet's list. A count of
  // 1 means the last element is the one being taken off, and the list's selection is then cleared
  // at the end.
  const int held = limited ? limited->GetLimitingElements().Size() : 0;
  if (element)
    RemoveLimiting(element);
  else if (index != 0)
    RemoveLimiting(limitingList_->GetFeature(index));
  if (prt_ui_modification) RefreshLimitingList();
  if (held == 1) limitingList_->ClearSelect();
}
void QARPrtCreateVarFilletPanel::AddLimitingElement(const QARISpecObject_var& element) { AddLimiting(element); }
void QARPrtCreateVarFilletPanel::ActivateLimitingField() { MakeCurrent(limitingList_); }

// The Activate... and Clear... methods here act on one field and send no notification themselves.
// Unlike Focus, activating a field does not clear the others, so the caller has to do that.
void QARPrtCreateVarFilletPanel::ActivateEdgeField() { MakeCurrent(objectsList_); }
void QARPrtCreateVarFilletPanel::ClearEdgeSelection() { ClearSelection(objectsList_); }
void QARPrtCreateVarFilletPanel::ActivateKeepEdgeField() { MakeCurrent(keepList_); }
void QARPrtCreateVarFilletPanel::ClearKeepEdgeSelection() { ClearSelection(keepList_); }
void QARPrtCreateVarFilletPanel::ActivatePointField() { MakeCurrent(pointList_); }
void QARPrtCreateVarFilletPanel::ClearPointSelection() { ClearSelection(pointList_); }
void QARPrtCreateVarFilletPanel::ActivateSpineField() { MakeCurrent(spine_); }
void QARPrtCreateVarFilletPanel::ClearSpineFieldSelection() { ClearSelection(spine_); }

void QARPrtCreateVarFilletPanel::ClearObjectList() {
  if (objectsList_) objectsList_->RemoveAllFeatures();
}

void QARPrtCreateVarFilletPanel::ClearKeepEdgeList() {
  if (keepList_) keepList_->RemoveAllFeatures();
}

void QARPrtCreateVarFilletPanel::SetPartingField(const QARISpecObject_var& element) {
  if (parting_) parting_->SetShownElement(element.get());
}

// Shows the spine and makes its field current as well, so a call made only to refresh the display
// also moves the focus. UnsetSpine empties the field without moving it.
void QARPrtCreateVarFilletPanel::SetSpine(const QARISpecObject_var& spine) {
  if (!spine_) return;
  spine_->SetShownElement(spine.get());
  MakeCurrent(spine_);
}

void QARPrtCreateVarFilletPanel::UnsetSpine() {
  if (spine_) spine_->SetShownElement(nullptr);
}

void QARPrtCreateVarFilletPanel::SetRadiusLabel(int& type) {
  if (radiusLabel_) radiusLabel_->SetTitle(type == 1 ? Text("QvoLabel", "Radius:") : Text("ChordLabel", "Chord:"));
}

// Gives the answer in two forms: type is 1 for radius and 0 for chord, while the return value is
// the raw state of the radius radio. Without that radio they differ: type is 1 and the return
// value 0.
int QARPrtCreateVarFilletPanel::GetChordalRadiusType(int& type) {
  const bool radius = !radiusRadio_ || radiusRadio_->GetState() == QARDlgCheck;
  type = radius ? 1 : 0;
  return radiusRadio_ ? radiusRadio_->GetState() : 0;
}

// Needs both radios and does nothing if either is missing. The notify argument is 0, as elsewhere
// in this code when the panel itself sets a state.
void QARPrtCreateVarFilletPanel::SetChordalRadiusType(int& type) {
  if (!radiusRadio_ || !chordRadio_) return;
  (type != 0 ? radiusRadio_ : chordRadio_)->SetState(QARDlgCheck, 0);
}

// Type 1 checks the variable radio and type 2 the pieces radio. Any other type, and type 2 on a
// panel without a pieces radio, checks the constant one.
void QARPrtCreateVarFilletPanel::SetButtonVariationType(int& type) {
  if (!constantRadio_ || !variableRadio_) return;
  QARDlgRadioButton* checked = constantRadio_;
  if (type == 2 && piecesRadio_) checked = piecesRadio_;
  if (type == 1) checked = variableRadio_;
  checked->SetState(QARDlgCheck, 0);
}

// The pieces radio is looked at first, because the last step can only tell variable from constant.
// When the radios are missing, type keeps its value, so the caller should set it beforehand.
void QARPrtCreateVarFilletPanel::GetButtonVariationType(int& type) {
  if (piecesRadio_ && piecesRadio_->GetState() == QARDlgCheck) {
    type = 2;
    return;
  }
  if (constantRadio_ && variableRadio_) type = variableRadio_->GetState() == QARDlgCheck ? 1 : 0;
}

void QARPrtCreateVarFilletPanel::SetTracksState(int state, int notify) {
  if (tracksCheck_) tracksCheck_->SetState(state, notify);
}

void QARPrtCreateVarFilletPanel::SetG1State(int state, int notify) {
  if (g1Check_) g1Check_->SetState(state, notify);
}

void QARPrtCreateVarFilletPanel::SetSharpEdgeRemovalState(int state, int notify) {
  if (sharpEdgeCheck_) sharpEdgeCheck_->SetState(state, notify);
}

// These three getters always write their result, and a missing check box reads as off.
void QARPrtCreateVarFilletPanel::GetTracks(bool& on) { on = tracksCheck_ && tracksCheck_->GetState() == QARDlgCheck; }
void QARPrtCreateVarFilletPanel::GetG1Ribbon(bool& on) { on = g1Check_ && g1Check_->GetState() == QARDlgCheck; }
void QARPrtCreateVarFilletPanel::GetSharpEdgeRemoval(bool& on) {
  on = sharpEdgeCheck_ && sharpEdgeCheck_->GetState() == QARDlgCheck;
}

void QARPrtCreateVarFilletPanel::SetTrimRibbonSensitivity(unsigned sensitivity) {
  if (trimRibbonCheck_) trimRibbonCheck_->SetSensitivity(static_cast<int>(sensitivity));
}

void QARPrtCreateVarFilletPanel::SetFilletTypeSensitivity(unsigned sensitivity) {
  if (circleCheck_) circleCheck_->SetSensitivity(static_cast<int>(sensitivity));
}

void QARPrtCreateVarFilletPanel::SetSharpEdgeRemovalSensitivity(unsigned sensitivity) {
  if (sharpEdgeCheck_) sharpEdgeCheck_->SetSensitivity(static_cast<int>(sensitivity));
}

unsigned QARPrtCreateVarFilletPanel::GetSharpEdgeRemovalSensitivity() {
  // A panel without the check box reports it as enabled.
  return sharpEdgeCheck_ ? static_cast<unsigned>(sharpEdgeCheck_->GetSensitivity())
                         : static_cast<unsigned>(QARDlgEnable);
}

void QARPrtCreateVarFilletPanel::SetKeepEdgeSensitivity(unsigned sensitivity) {
  if (keepFrame_) keepFrame_->SetSensitivity(static_cast<int>(sensitivity));
  if (keepList_) keepList_->SetSensitivity(static_cast<int>(sensitivity));
}

void QARPrtCreateVarFilletPanel::SetPropagComboSensitivity(bool& on) { SetControlSensitive(propagationCombo_, on); }

void QARPrtCreateVarFilletPanel::SetSelectedFeaturesFrameVisibility(int visibility) {
  if (selectedFeatures_) selectedFeatures_->SetVisibility(visibility);
  if (selectedFeaturesLabel_) selectedFeaturesLabel_->SetVisibility(visibility);
}

// Sets which controls the user can reach, from the bits of mask and the fillet's propagation. It
// first puts the controls into a starting state and then applies rules that override one another,
// so their order matters. With mask 0x804 the chord radio is enabled by the first rule, as 0x804
// has no bit of 0x5b8, and greyed again by the 0x800 rule at the end.
void QARPrtCreateVarFilletPanel::UpdatePanelDisplay(int& mask) {
  // Tells whether at least one of the given bits is set. The mask is captured by copy and is not
  // changed for the caller.
  auto any = [mask](int bits) { return (mask & bits) != 0; };
  // The circle box, the spine and its label are handled as one group: if one is missing, the other
  // two are left alone.
  const bool circleControls = circleCheck_ && spine_ && spineLabel_;
  if (circleControls)
    for (QARDialog* control : std::initializer_list<QARDialog*>{circleCheck_, spine_, spineLabel_})
      SetControlSensitive(control, false);
  for (QARDialog* control : std::initializer_list<QARDialog*>{
           limitingList_, blendList_, blendLabel_, setbackLabel_, setbackEditor_, blendVertexButton_, keepFrame_,
           keepList_, partingFrame_, parting_, radiusRadio_, piecesRadio_, variableRadio_, constantRadio_})
    SetControlSensitive(control, true);
  for (QARDialog* control : std::initializer_list<QARDialog*>{variationCombo_, variationLabel_, pointLabel_, pointList_,
                                                              chordRadio_, conicCheck_, sharpEdgeFrame_})
    SetControlSensitive(control, false);
  // The starting state depends on the switch; the 0x4 rule further down can still enable the box
  // without it.
  SetControlSensitive(sharpEdgeCheck_, force_old_var_edges != 0);

  if (!any(0x5b8)) SetControlSensitive(chordRadio_, true);
  if (!any(0x390)) SetControlSensitive(conicCheck_, true);
  if (any(0x62)) SetKeepEdgeSensitivity(QARDlgDisable);
  // Points and variation law are opened only when none of these bits is set. Mask 0x8, for
  // example, is part of 0xa108, so the four controls stay greyed.
  if (!any(0xa108))
    for (QARDialog* control :
         std::initializer_list<QARDialog*>{variationCombo_, variationLabel_, pointLabel_, pointList_})
      SetControlSensitive(control, true);
  if (any(0x4) && !any(0x214a)) {
    SetControlSensitive(sharpEdgeFrame_, true);
    SetControlSensitive(sharpEdgeCheck_, true);
  }
  if (any(0x4) && !any(0xa01a) && circleControls) {
    SetControlSensitive(circleCheck_, true);
    // The spine can be reached only while the circle box is checked, so the box is enabled first
    // and its state then decides for the field and the label.
    const bool circle = circleCheck_->GetState() == QARDlgCheck;
    SetControlSensitive(spine_, circle);
    SetControlSensitive(spineLabel_, circle);
  }
  // With mask 0x8 the variable and pieces radios are greyed and the constant one stays available.
  // With mask 0x80 it is the other way round: constant and pieces are greyed and variable stays.
  if (any(0x108) || any(0x10000)) SetControlSensitive(variableRadio_, false);
  if (any(0x108)) SetControlSensitive(piecesRadio_, false);
  if (any(0xa0)) {
    SetControlSensitive(constantRadio_, false);
    SetControlSensitive(piecesRadio_, false);
  }
  if (any(0xe6)) {
    SetControlSensitive(partingFrame_, false);
    SetControlSensitive(parting_, false);
  }
  QARIEdgeFillet_var edge(fillet_);
  // Blends are closed by bit 0x2 or by a propagation of 2 or more, whatever the other bits say.
  // This is the one rule here that reads the fillet besides the last call.
  if (any(0x2) || (edge && edge->GetPropagation() >= 2))
    for (QARDialog* control :
         std::initializer_list<QARDialog*>{blendList_, blendLabel_, blendVertexButton_, setbackLabel_, setbackEditor_})
      SetControlSensitive(control, false);
  if (any(0x800)) {
    if (any(0x108)) {
      SetControlSensitive(variableRadio_, false);
      SetControlSensitive(piecesRadio_, false);
    }
    if (any(0x4)) SetControlSensitive(constantRadio_, false);
    // Greys one of the two type radios: the radius for bit 0x2, the chord otherwise.
    SetControlSensitive(any(0x2) ? radiusRadio_ : chordRadio_, false);
  }
  SetEditValuesSensitivity();
}

// The button is available only when the fillet has at least one variation point to edit; without
// an edge fillet it is greyed.
void QARPrtCreateVarFilletPanel::SetEditValuesSensitivity() {
  QARIEdgeFillet_var edge(fillet_);
  SetControlSensitive(editValuesButton_, edge && edge->GetVariationPoints().Size() > 0);
}

// Takes a new setback parameter and connects the editor to it. An object that isn't such a
// parameter is ignored, and the earlier parameter stays in use.
void QARPrtCreateVarFilletPanel::ModifySetbackParm(const QARBaseUnknown_var& parm) {
  QARIQvoParm_var setback(parm);
  if (!setback) return;
  constexpr int kEditorOption = 10000;
  setbackParm_ = setback;
  if (setbackEditor_) setbackEditor_->SetParameter(setback, kEditorOption);
  if (setbackLabel_) setbackLabel_->SetTitle(Text("PanelVarFilletSetbackValue", "Setback value"));
}

double QARPrtCreateVarFilletPanel::GetSetbackValue() { return setbackParm_ ? setbackParm_->GetRealValue() : 0.0; }

// Writes 1 to relative when the box is checked and 0 otherwise, and returns the raw state of the
// box. Without the box the answers are 0 and QARDlgUncheck.
int QARPrtCreateVarFilletPanel::GetSetbackMode(int& relative) {
  relative = setbackTypeCheck_ && setbackTypeCheck_->GetState() == QARDlgCheck ? 1 : 0;
  return setbackTypeCheck_ ? setbackTypeCheck_->GetState() : QARDlgUncheck;
}

void QARPrtCreateVarFilletPanel::SetSetbackMode(int& relative) {
  if (setbackTypeCheck_) setbackTypeCheck_->SetState(relative != 0 ? QARDlgCheck : QARDlgUncheck, 0);
}

// Empties the list and fills it again from the fillet, so edges it no longer keeps disappear.
// Without the fillet the old lines stay.
void QARPrtCreateVarFilletPanel::SetKeepEdgeList() {
  QARIPrtEdgeFillet_var prt(fillet_);
  if (!keepList_ || !prt) return;
  keepList_->RemoveAllFeatures();
  const QARListValQARISpecObject_var kept = prt->GetKeepEdges();
  for (int i = 1; i <= kept.Size(); ++i) keepList_->AddFeature(kept[i], "");
}

void QARPrtCreateVarFilletPanel::RemoveElementFromKeepEdgeList(const QARISpecObject_var& element) {
  if (keepList_) keepList_->RemoveFeature(element);
}

// Adds one blend to the list without emptying it. UnsetBlend takes no blend and removes all of
// them, so refilling means calling that first.
void QARPrtCreateVarFilletPanel::SetBlend(const QARISpecObject_var& blend) {
  if (blendList_) blendList_->AddElement(blend.get(), "", "");
}

void QARPrtCreateVarFilletPanel::UnsetBlend() {
  if (blendList_) blendList_->RemoveAll();
}

// Under the vertex switch a cleared blend selection also ends the father's making of a blend from
// a vertex.
void QARPrtCreateVarFilletPanel::ClearBlendSelection() {
  ResetBlendSelection();
  if (!prt_create_by_vertex) return;
  // The father may be null, in which case only the panel's selection is cleared.
  if (QARPrtModifyEdgeFilletCommand* father = EdgeFather()) father->DoNotCreateBlendFromVertex();
}

// Clears the selected line and nothing else. OnCreateBlendByEdges uses this form so that the
// father is not told to stop making a blend from a vertex.
void QARPrtCreateVarFilletPanel::ResetBlendSelection() {
  if (blendList_) blendList_->GetEditor()->ClearSelect();
}

// Under the vertex switch a blend is made from a vertex through the blend list itself; the menu
// offers that item only without the switch.
void QARPrtCreateVarFilletPanel::UpdateBlendList() {
  QARIEdgeFillet_var edge(fillet_);
  if (!blendList_ || !edge) return;
  const bool blends = edge->GetBlendCount() > 0;
  // The menu is built anew each time, because the items that work on an existing blend make sense
  // only when there is one. A fillet without blends, under the vertex switch, gets the by-edges
  // item alone; one with blends and without the switch gets all five.
  std::vector<std::string> menu;
  if (blends) menu.emplace_back("QARPrtFilletReframeBlendCtxMenu");
  menu.emplace_back("QARPrtFilletCreateByEdgesCtxMenu");
  if (!prt_create_by_vertex) menu.emplace_back("QARPrtFilletCreateByVertexCtxMenu");
  if (blends) {
    menu.emplace_back("QARPrtFilletEditBlendCtxMenu");
    menu.emplace_back("QARPrtFilletRemoveBlendCtxMenu");
  }
  blendList_->SetContextualMenu(std::move(menu));
}

// Choosing a blend opens the blend panel; it arms no blend by vertex, which only the contextual
// item of that name asks for.
void QARPrtCreateVarFilletPanel::OnBlendList(QARCommand*, QARNotification*, void*) {
  QARDlgSelectorList* lines = blendList_->GetEditor();
  // When the list has lines but none is selected, the first one is selected, so the blend panel
  // has a blend to start from. The editor counts its lines from 0.
  if (lines->GetLineCount() > 0 && lines->GetSelectCount() == 0) {
    const int first = 0;
    lines->SetSelect(&first, 1, 0);
  }
  for (QARZVNUISelector* field : std::initializer_list<QARZVNUISelector*>{
           keepList_, objectsList_, referenceSelector_, spine_, limitingList_, selectedFeatures_, parting_, pointList_})
    ClearSelection(field);
  _Send(new QARPrtBlendPanelNotification());
}

// Clears the other fields, asks for a blend, and drops the selected blend last, so no older blend
// stays selected beside the new one.
void QARPrtCreateVarFilletPanel::OnCreateBlendByEdges(QARCommand*, QARNotification*, void*) {
  for (QARZVNUISelector* field : std::initializer_list<QARZVNUISelector*>{keepList_, objectsList_, referenceSelector_,
                                                                          spine_, limitingList_, parting_, pointList_})
    ClearSelection(field);
  _Send(new QARPrtBlendNotification());
  ResetBlendSelection();
}

void QARPrtCreateVarFilletPanel::OnReframeOnBlend(QARCommand*, QARNotification*, void*) {
  if (!blendList_) return;
  int line = -1;
  // GetSelect returns how many lines it found, so a result below 1 means nothing is selected and
  // line still holds -1.
  if (blendList_->GetEditor()->GetSelect(&line, 1) < 1) return;
  QARISpecObject_var blend(blendList_->GetElement(line + 1));
  if (blend) ReframeViewerOnBlendCorner(fillet_, blend);
}

void QARPrtCreateVarFilletPanel::OnSetbackTypeCheck(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtModeChangeNotification());
}
