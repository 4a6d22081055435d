// The automatic fillet classic panel: its controls, their layout, and the automatic fillet's state
// shown in them.
#include "autofillet/QARPrtAutoFilletPanel.h"

#include "autofillet/QARPrtAutoFilletMoreFrame.h"
#include "autofillet/QARPrtModifyAutoFilletCommand.h"
#include "fillet/panels/MorePartPreference.h"
#include "fillet/panels/PanelFieldLabels.h"
#include "framework/commands/DelayedDestruction.h"
#include "framework/commands/HeldReference.h"
#include "framework/panels/ClassicPanelStyles.h"
#include "framework/panels/ControlSensitivity.h"
#include "framework/panels/SelectorContextItems.h"
#include "morepartpanel/MorePartPanelLayout.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/features/part.h"
#include "qar/knowledge.h"
#include "qar/paramframe.h"
#include "qar/preferences.h"
#include "qar/settings.h"
#include "qar/zvnselector.h"

namespace {

// Builds the classic automatic fillet dialog and keeps its controls in step with the feature.
// SetAutoFillet must come first, because it holds the feature and reads the mode that decides
// which controls are made; Initialize then builds them and sets their first state. Later,
// UpdatePanel refills the selection fields from the feature, UpdateButtons sets what may be
// pressed, and UpdateMoreFrame renews the help picture. Some controls are made for one mode only,
// so the methods test them for null before use.
constexpr QARDlgStyle kSupportLabelStyle = 0x100000;
constexpr QARDlgStyle kComboStyle = 0x200000;
constexpr QARDlgStyle kSupportStyle = 0x80000;
constexpr int kFull = 3;
constexpr const char* kAutoFilletPanelCatalog = "QARPrtAutoFilletPanel";
// Initialize reads the More part's remembered visibility through this preference, and
// SaveMoreVisibility writes it back.
constexpr MorePartPreference kMorePart{"AutoFilletMore", "AutoFilletMoreVisible"};

void Hide(QARDialog* control) {
  if (control) control->SetVisibility(QARDlgHide);
}

// Reads the list from the feature on each call, so the count follows the feature and not what a
// field shows at the moment. A null feature or a state other than these four counts as 0.
int Count(QARIPrtAutoFillet* feature, int state) {
  QARListValQARISpecObject_var elements;
  if (!feature) return 0;
  if (state == AutoFilletFunctionalFaces) feature->GetFunctionalFaces(elements);
  if (state == AutoFilletSlivers) feature->GetSliversAndCracks(elements);
  if (state == AutoFilletPartingElement) feature->GetPartingElements(elements);
  if (state == AutoFilletFacesToFillet) feature->GetFacesToFillet(elements);
  return elements.Size();
}

}  // namespace

QARPrtAutoFilletPanel::QARPrtAutoFilletPanel(const QARString& name) : QARPrtDialog(name, kMorePartPanelStyle, 1, 0) {
  SetDefaultButton(QARDlgWndBtnOK);
  if (QARUnicodeString title; GetResourceValueFromKey("AutoFilletPanelTitle", title)) SetTitle(title);
}

QARPrtAutoFilletPanel::~QARPrtAutoFilletPanel() {
  // RequestDelayedDestruction releases the radii too, so Release must bear being called twice. The
  // radii were bound to the feature and are released before its reference is let go.
  radii_.Release();
  LetGoReference(feature_);
}

QARString QARPrtAutoFilletPanel::GetResourceFilename(int index) const {
  return index <= 0 ? QARString("QARPrtAutoFilletPanel") : QARPrtDialog::GetResourceFilename(index - 1);
}

// The parameters outlive the panel: their change callbacks go with it.
void QARPrtAutoFilletPanel::RequestDelayedDestruction() {
  radii_.Release();
  // What the panel added besides its plain controls, the field labels and the More picture, goes
  // before the base class starts the panel's own destruction.
  RemoveFieldLabels(facesToFillet_, partElem_, funcSurf_);
  DestroyLater(more_);
  QARPrtDialog::RequestDelayedDestruction();
}

HRESULT QARPrtAutoFilletPanel::SetAutoFillet(QARIPrtAutoFillet* autoFillet) {
  if (!HoldReference(feature_, autoFillet)) return E_FAIL;
  // The mode is read once, here; Build, LayOut and the radius icon rely on this copy. When the
  // reference cannot be held, the method leaves before this line and mode_ keeps its earlier
  // value.
  mode_ = feature_->GetContextType();
  return S_OK;
}

QARUnicodeString QARPrtAutoFilletPanel::Text(const char* key, const char* otherwise) const {
  QARUnicodeString value;
  // The fallback text is used when the catalog has no entry for the key, so a control still gets a
  // readable title.
  return GetResourceValueFromKey(key, value) ? value : QARUnicodeString(otherwise);
}

QARPrtModifyAutoFilletCommand* QARPrtAutoFilletPanel::AutoFilletCommand() const {
  // Null when the father command is of another type, so callers have to test the result.
  return dynamic_cast<QARPrtModifyAutoFilletCommand*>(GetFatherCommand());
}

bool QARPrtAutoFilletPanel::HasList(int state) const { return Count(feature_, state) > 0; }

// Without the combo the answer is 0, the same as for its first line, so UpdateButtons then asks
// for no faces to fillet.
int QARPrtAutoFilletPanel::SelectedLine() const { return selectionType_ ? selectionType_->GetSelect() : 0; }

// ---------------------------------------------------------------------------------------------
// Build
// ---------------------------------------------------------------------------------------------
void QARPrtAutoFilletPanel::Build() {
  // Without a feature no control is made, yet Initialize carries on, so the steps after Build have
  // to cope with null controls.
  if (!feature_) return;
  const bool surfacic = mode_ == 1;
  if (QARDlgFrame* moreFrame = GetMoreFrame()) {
    // The sizes match those of the widget panel's help viewer: 340 by 330 for solid, 320 by 310
    // for surfacic.
    more_ = new QARPrtAutoFilletMoreFrame(moreFrame, "AutoFilletMore", surfacic ? 320 : 340, surfacic ? 310 : 330);
    if (more_) {
      moreFrame->SetVerticalAttachment(0, QARDlgTopOrLeft, {more_});
      moreFrame->SetHorizontalAttachment(0, QARDlgTopOrLeft, {more_});
    }
  }
  frame0_ = new QARDlgFrame(GetMainFrame(), "Frame0", kMorePartPanelFrameStyle);
  const char* sectionNames[] = {"FirstFrame", "SecondFrame", "ThirdFrame", "FourthFrame"};
  for (int i = 0; i < 4; ++i) sections_[i] = new QARDlgFrame(frame0_, sectionNames[i], kMorePartPanelFrameStyle);
  radiusFrame_ = new QARDlgFrame(sections_[1], "RadiusFrame", kMorePartPanelFrameStyle);
  imageFrame_ = new QARDlgFrame(sections_[1], "ImageFrame", kMorePartPanelFrameStyle);
  imageLabel_ = new QARDlgLabel(imageFrame_, "_pLabImageFrm");
  separators_[1] = new QARDlgSeparator(sections_[1], "Separator2", kMorePartPanelSeparatorStyle);
  spacers_[1] = new QARDlgLabel(sections_[1], "_pSelectorElement1");
  // The editors are children of radiusFrame_, which therefore has to be made before this call.
  BuildEditors();
  filletRadiusLabel_ = new QARDlgLabel(radiusFrame_, "_pLabFilletRadiusFrm");
  sameRadius_ = new QARDlgCheckButton(radiusFrame_, "_pSameRadius");
  thresholdOption_ = new QARDlgCheckButton(radiusFrame_, "_pThresholdAnalysis");
  spacers_[2] = new QARDlgLabel(sections_[2], "_pSelectorElement2");
  sliversAuto_ = new QARDlgPushButton(sections_[3], "_pSliversAutoButton");
  // The support surface field and the material side button exist in surfacic mode only.
  if (surfacic) {
    suppSurfLabel_ = new QARDlgLabel(sections_[0], "_pLabSuppSurface", kSupportLabelStyle);
    suppSurf_ = new QARZVNUISelector(sections_[0], "_pSuppSurfSelector", kSupportStyle);
    materialSide_ = new QARDlgPushButton(sections_[3], "_pMaterialSideButton");
    spacers_[7] = new QARDlgLabel(sections_[3], "_pSelectorElement7");
  }
  selectionType_ = new QARDlgCombo(sections_[0], "_CmbSelectionType", kComboStyle);
  if (selectionType_) {
    selectionType_->SetTitle(Text("SelectionLabel", "Selection Type"));
  }
  selectionLabel_ = new QARDlgLabel(sections_[0], "_SelectionLabel");
  separators_[0] = new QARDlgSeparator(sections_[0], "Separator1", kMorePartPanelSeparatorStyle);
  spacers_[4] = new QARDlgLabel(radiusFrame_, "_pSelectorElement4");
  spacers_[3] = new QARDlgLabel(sections_[2], "_pSelectorElement3");
  BuildLists();
  separators_[2] = new QARDlgSeparator(sections_[2], "Separator3", kMorePartPanelSeparatorStyle);
  spacers_[0] = new QARDlgLabel(sections_[3], "_pSelectorElement");
  spacers_[6] = new QARDlgLabel(sections_[3], "_pSelectorElement6");
  spacers_[5] = new QARDlgLabel(sections_[2], "_pSelectorElement5");
  GetMainFrame()->SetVerticalAttachment(0, QARDlgTopOrLeft, {frame0_});
  GetMainFrame()->SetHorizontalAttachment(0, QARDlgTopOrLeft, {frame0_});
  // LayOut passes the control pointers as they stand now, so a control made after this call would
  // be missing from the grid.
  LayOut();
  SetControlSensitive(facesToFillet_, HasList(AutoFilletFacesToFillet));
  if (selectionType_) {
    const QARUnicodeString lines[] = {
        Text(surfacic ? "AllFaces" : "Currentsolid", surfacic ? "AllFaces" : "Currentsolid"),
        Text("Facesselection", "Facesselection")};
    selectionType_->SetLine(lines, 2, -1, 0x40);
  }
  // Initialize selects the first line after Build returns, so the callbacks are already set when
  // that selection notifies.
  SetCallbacks();
  if (prt_ui_modification) Set3DLabelTexts();
}

// The radii may not go below 0; the threshold stays within both (see QARPrtAutoFilletRadii).
void QARPrtAutoFilletPanel::BuildEditors() {
  // Binding comes first, because the editors below are made on the parameters that radii_ hands
  // out.
  radii_.Bind(feature_);
  auto editor = [this](const QARIQvoParm_var& parameter, const char* label) -> QARQvoParamFrame* {
    // A parameter the feature does not give leaves its editor null; Initialize and LayOut then
    // meet a null pointer.
    return parameter ? new QARQvoParamFrame(radiusFrame_, label, parameter, kValueEditorStyle, label) : nullptr;
  };
  roundRadiusEditor_ = editor(radii_.Get(QARPrtAutoFilletRadii::Round), "AutoFilletRoundRadius");
  filletRadiusEditor_ = editor(radii_.Get(QARPrtAutoFilletRadii::Fillet), "AutoFilletFilletRadius");
  thresholdEditor_ = editor(radii_.Get(QARPrtAutoFilletRadii::Threshold), "AutoFilletThreshold");
}

void QARPrtAutoFilletPanel::BuildLists() {
  // Makes a multiple selection field with its title; all three element lists are built through it
  // so that they share style and contextual item.
  auto list = [this](QARDialog* section, const char* name, const char* titleKey, const char* title) {
    auto* field = new QARZVNUISelectorMulti(section, name, kMorePartPanelSelectorStyle);
    if (field) {
      field->SetContextualItem("QARZVNRemoveMenu", "");
      field->SetTitle(Text(titleKey, title));
    }
    return field;
  };
  facesToFillet_ = list(sections_[0], "FacesToFilletSelectorList", "PanelMultiFacesToFillet", "Faces to fillet");
  facesToFilletLabel_ = new QARDlgLabel(sections_[0], "_pLabFacesToFillet");
  funcSurf_ = list(sections_[2], "FuncSurfaceSelectorList", "PanelMultiFuncSurf", "Func Surf");
  funcSurfLabel_ = new QARDlgLabel(sections_[2], "_pLabFuncSurface");
  slivers_ = list(sections_[3], "SliversSelectorList", "PanelMultiSlivers", "Slivers Surf");
  sliversLabel_ = new QARDlgLabel(sections_[3], "_pLabSlivers");
  separators_[3] = new QARDlgSeparator(sections_[3], "Separator4", kMorePartPanelSeparatorStyle);
  // Only the solid mode has a parting element. The controls both modes share must be made above
  // this return, or the surfacic panel would lose them.
  if (mode_ != 0) return;
  partElem_ = new QARZVNUISelector(sections_[2], "PartElementSelectorList", kMorePartPanelSelectorStyle);
  if (partElem_) {
    partElem_->SetContextualItem("QARZVNRemoveMenu", "");
    AddReferencePlaneItems(partElem_);
    AddSurfaceOperationItems(partElem_);
    partElem_->SetTitle(Text("PanelMultiPartElem", "Parting Elem"));
  }
  partElemLabel_ = new QARDlgLabel(sections_[2], "_pLabPartingElement");
}

// One row counter runs through the four sections; the surfacic mode starts with the support row.
void QARPrtAutoFilletPanel::LayOut() {
  // The shift makes room for the support row. The faces to fillet stand in row 1 for solid and row
  // 2 for surfacic, and the radius frame in row 4 or 5.
  const int r = mode_ == 1 ? 1 : 0;
  // The spacer and the material side button use fixed rows 17 and 18, since they exist in surfacic
  // mode only, where the last shifted row is 1 + 15 = 16. Rows 4 to 7 at the end of the list
  // belong to controls inside radiusFrame_, so they do not clash with the same numbers in the
  // sections.
  PlaceOnGrid({{sections_[0], 0, 0},
               {sections_[1], 1, 0},
               {sections_[2], 2, 0},
               {sections_[3], 3, 0},
               {suppSurfLabel_, 0, 0},
               {suppSurf_, 0, 1},
               {selectionLabel_, r, 0},
               {selectionType_, r, 1, 2},
               {facesToFilletLabel_, r + 1, 0},
               {facesToFillet_, r + 1, 1},
               {separators_[0], r + 2, 0, kFillCell, kFull},
               {spacers_[1], r + 3, 0, kFillCell, kFull},
               {radiusFrame_, r + 4, 0},
               {imageFrame_, r + 4, 1},
               {imageLabel_, r + 4, 1},
               {separators_[1], r + 5, 0},
               {funcSurfLabel_, r + 6, 0},
               {funcSurf_, r + 6, 1},
               {spacers_[2], r + 7, 1, kFillCell, kFull},
               {partElemLabel_, r + 8, 0},
               {partElem_, r + 8, 1},
               {spacers_[3], r + 9, 1, kFillCell, kFull},
               {separators_[2], r + 10, 0, kFillCell, kFull},
               {sliversLabel_, r + 11, 0},
               {slivers_, r + 11, 1},
               {spacers_[6], r + 12, 1, kFillCell, kFull},
               {sliversAuto_, r + 13, 1},
               {spacers_[0], r + 14, 1, kFillCell, kFull},
               {separators_[3], r + 15, 0, kFillCell, kFull},
               {spacers_[7], 17, 1, kFillCell, kFull},
               {materialSide_, 18, 1},
               {filletRadiusEditor_, 4, 1},
               {filletRadiusLabel_, 4, 0},
               {sameRadius_, 5, 0},
               {roundRadiusEditor_, 5, 1},
               {thresholdOption_, 6, 0, 126},
               {thresholdEditor_, 6, 1},
               {spacers_[4], 7, 0, kFillCell, kFull}});
  // The spacers are placed first and then hidden. The array holds one that only the surfacic mode
  // makes, and Hide skips a null entry.
  for (QARDlgLabel* spacer : spacers_) Hide(spacer);
}

void QARPrtAutoFilletPanel::Set3DLabelTexts() {
  // Each field may be null, as the parting element is in surfacic mode, so each is tested by
  // itself.
  if (funcSurf_) funcSurf_->Set3DLabelText(QARMsgCatalog::BuildMessage(kAutoFilletPanelCatalog, "NlsTextFuncSurfId"));
  if (partElem_)
    partElem_->Set3DLabelText(QARMsgCatalog::BuildMessage(
        kAutoFilletPanelCatalog, "FrmRoot.FrmMain.Frame0.ThirdFrame._pLabPartingElement.Title"));
  if (facesToFillet_)
    facesToFillet_->Set3DLabelText(QARMsgCatalog::BuildMessage(kAutoFilletPanelCatalog, "PanelMultiFacesToFillet"));
}

// ---------------------------------------------------------------------------------------------
// Initial state and what the panel shows
// ---------------------------------------------------------------------------------------------
HRESULT QARPrtAutoFilletPanel::Initialize(int okSensitive) {
  // Build comes first because every step below acts on controls it makes.
  Build();
  SetOKSensitivity(okSensitive == 1 ? QARDlgEnable : QARDlgDisable);
  SetPREVIEWSensitivity(okSensitive == 1 ? QARDlgEnable : QARDlgDisable);
  if (feature_) {
    // A value other than 0 or 1 leaves the icon and the check box as they were built.
    const int same = feature_->GetSameRadius();
    if (same == 1) {
      ShowRadiusIcon(true);
      SetControlSensitive(roundRadiusEditor_, false);
    } else if (same == 0) {
      ShowRadiusIcon(false);
      // The box is ticked when the rounds have a radius of their own, so its state is the opposite
      // of what GetSameRadius returns.
      if (sameRadius_) sameRadius_->SetState(QARDlgCheck, 1);
    }
    if (selectionType_) {
      const int line = HasList(AutoFilletFacesToFillet) ? 1 : 0;
      const int notify = okSensitive != 0 ? 1 : 0;
      firstSelectionPending_ = notify != 0 && selectionType_->GetSelect() != line;
      selectionType_->SetSelect(line, notify);
      if (line == 0) UpdateMoreFrame(0);
    }
    if (thresholdEditor_ && roundRadiusEditor_) thresholdEditor_->SetVisibility(QARDlgShow);
    // The editor is made insensitive before the option's state is set and the radius parameters
    // are updated, so that this line cannot undo what those steps set.
    SetControlSensitive(thresholdEditor_, false);
    if (feature_->GetThresholdActivation() == 1 && thresholdOption_) thresholdOption_->SetState(QARDlgCheck, 1);
    UpdateRadiusParameters();
  }
  SetControlSensitive(sliversAuto_, false);
  SetMoreVisibility(kMorePart.IsVisible(false) ? QARDlgShow : QARDlgHide);
  // The material side can be inverted only with a support surface and rounds of their own radius.
  // UpdateButtons repeats this condition, and the two must stay alike.
  SetControlSensitive(materialSide_, feature_ && feature_->GetSupportSurface() && feature_->GetSameRadius() == 0);
  return S_OK;
}

void QARPrtAutoFilletPanel::ShowRadiusIcon(bool same) {
  if (!imageLabel_) return;
  const char* icon = same ? "F_AutoFilletSameRadius" : "F_AutoFilletDifferentRadius";
  // The surfacic pictures have the same names with a suffix: the same radius gives
  // F_AutoFilletSameRadius for solid and F_AutoFilletSameRadiusPVX for surfacic.
  imageLabel_->SetIconName(QARString(icon) + (mode_ == 1 ? "PVX" : ""));
}

HRESULT QARPrtAutoFilletPanel::UpdatePanel(int state) {
  if (suppSurf_) {
    suppSurf_->SetFeature(feature_ ? feature_->GetSupportSurface().get() : nullptr, "");
    suppSurf_->ClearSelect();
  }
  const std::pair<QARZVNUISelectorMulti*, int> lists[] = {
      {facesToFillet_, AutoFilletFacesToFillet}, {funcSurf_, AutoFilletFunctionalFaces}, {slivers_, AutoFilletSlivers}};
  // Each list is emptied and filled again from the feature, so what a field shows does not depend
  // on its earlier content.
  for (const auto& [list, listState] : lists) {
    if (!list) continue;
    list->RemoveAllFeatures();
    QARListValQARISpecObject_var elements;
    if (feature_ && listState == AutoFilletFacesToFillet) feature_->GetFacesToFillet(elements);
    if (feature_ && listState == AutoFilletFunctionalFaces) feature_->GetFunctionalFaces(elements);
    if (feature_ && listState == AutoFilletSlivers) feature_->GetSliversAndCracks(elements);
    int shown = 0;
    // The host list counts from 1, and filling stops at the first null element. With three
    // elements of which the third is null, shown ends at 2, and elements[shown] below is the last
    // one added.
    for (int i = 1; i <= elements.Size() && elements[i]; ++i, ++shown) list->AddFeature(elements[i], "");
    if (prt_ui_modification && shown > 0) Manage3DLabel(elements[shown], list);
    list->ClearSelect();
  }
  if (partElem_) {
    partElem_->SetFeature(nullptr, "");
    QARListValQARISpecObject_var parting;
    if (feature_) feature_->GetPartingElements(parting);
    // This field is a single selector and not a list: every parting element is set in turn, so the
    // last call carries the last of them. The null set before clears the field when there is none.
    for (int i = 1; i <= parting.Size() && parting[i]; ++i) partElem_->SetFeature(parting[i].get(), "");
    partElem_->ClearSelect();
  }
  // The support may be changed only while none of the three lists holds an element; one functional
  // face is enough to lock the field.
  if (suppSurf_ && mode_ == 1)
    SetControlSensitive(suppSurf_, !HasList(AutoFilletFacesToFillet) && !HasList(AutoFilletFunctionalFaces) &&
                                       !HasList(AutoFilletSlivers));
  // The active field is chosen last, because the refilling above clears the selection of each
  // field it touches.
  SelectField(state);
  return S_OK;
}

void QARPrtAutoFilletPanel::SelectField(int state) {
  // The position in the array is the state number: 0 functional faces, 1 slivers, 2 parting
  // element, 3 faces to fillet, 4 support surface. The order must follow the states and match
  // ClearSelectField. A state outside 0 to 4, or one whose field this mode lacks, selects nothing.
  QARZVNUISelector* fields[] = {funcSurf_, slivers_, partElem_, facesToFillet_, suppSurf_};
  if (state >= 0 && state <= 4 && fields[state]) fields[state]->SetSelect();
}

void QARPrtAutoFilletPanel::ClearSelectField(int state) {
  QARZVNUISelector* fields[] = {funcSurf_, slivers_, partElem_, facesToFillet_, suppSurf_};
  if (state >= 0 && state <= 4 && fields[state]) fields[state]->ClearSelect();
}

// Renews the support field alone, without refilling the lists or moving the active field as
// UpdatePanel does.
void QARPrtAutoFilletPanel::UpdateSuppSurfField() {
  if (!suppSurf_) return;
  suppSurf_->SetFeature(feature_ ? feature_->GetSupportSurface().get() : nullptr, "");
  suppSurf_->ClearSelect();
}

// Returns 1 when an element in one of the lists locks the support field, and 0 when the field is
// free or the mode is not surfacic.
int QARPrtAutoFilletPanel::UpdateSuppSurfFieldStatus() {
  if (mode_ != 1) return 0;
  const bool free =
      !HasList(AutoFilletFacesToFillet) && !HasList(AutoFilletFunctionalFaces) && !HasList(AutoFilletSlivers);
  SetControlSensitive(suppSurf_, free);
  return free ? 0 : 1;
}

void QARPrtAutoFilletPanel::UpdateButtons(int force) {
  if (SelectedLine() == 1 && !HasList(AutoFilletFacesToFillet)) {
    SetOKSensitivity(QARDlgDisable);
    SetPREVIEWSensitivity(QARDlgDisable);
    // Here force decides whether the automatic slivers button is turned off as well; in the other
    // branch it is turned off regardless, until EnableAutoSliversButton turns it on again.
    if (force) SetControlSensitive(sliversAuto_, false);
  } else {
    SetOKSensitivity(QARDlgEnable);
    SetPREVIEWSensitivity(QARDlgEnable);
    SetControlSensitive(sliversAuto_, false);
  }
  SetControlSensitive(materialSide_, feature_ && feature_->GetSupportSurface() && feature_->GetSameRadius() == 0);
}

void QARPrtAutoFilletPanel::EnableAutoSliversButton() { SetControlSensitive(sliversAuto_, true); }

void QARPrtAutoFilletPanel::GetSelectionType(int& type) const {
  // Without the combo type is left untouched, so the caller has to give it a value beforehand.
  if (selectionType_) type = selectionType_->GetSelect();
}

// Asks the field and not the feature, so the answer is what the panel last showed; UpdatePanel and
// UpdateSuppSurfField bring the two together.
bool QARPrtAutoFilletPanel::HasSupportSurface() const { return suppSurf_ && suppSurf_->GetShownElement(); }

HRESULT QARPrtAutoFilletPanel::UpdateMoreFrame(int facesToFillet) {
  if (!more_ || !feature_) return S_OK;
  // The argument counts only when there is no combo; otherwise the selected line decides, and any
  // line other than 1 is taken as 0.
  const int facesSelection = selectionType_ ? (selectionType_->GetSelect() == 1 ? 1 : 0) : facesToFillet;
  more_->ShowPicture(facesSelection, feature_->GetThresholdActivation(), mode_);
  // The missing lists are gathered whatever the selection type; UpdateTextColors decides which of
  // them turn a text red. It runs after ShowPicture, as the texts it colours by name are put there
  // by that call.
  std::vector<int> missing;
  for (int state : {AutoFilletFacesToFillet, AutoFilletFunctionalFaces, AutoFilletSlivers})
    if (!HasList(state)) missing.push_back(state);
  more_->UpdateTextColors(missing, selectionType_ ? selectionType_->GetSelect() : 0);
  return S_OK;
}

void QARPrtAutoFilletPanel::SaveMoreVisibility() { kMorePart.Remember(GetMoreFrame()); }
