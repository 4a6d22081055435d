// The split command's element, side and value actions: the feature's creation, the pick of the
// splitting element (a face, a surface, a plane), the side arrows, the extrapolation and limit
// types, the two options of a partition, and the refresh of the arrows after a change.
#include <string>

#include "framework/commands/FeatureJournalEntry.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/algoconfig.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/features/shape.h"
#include "qar/importquery.h"
#include "qar/orientation.h"
#include "qar/path.h"
#include "qar/profileservices.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "split/QARPrtModifySplitCom.h"
#include "split/QARPrtSplitAuto.h"
#include "split/QARPrtSplitMultiAxis.h"
#include "split/QARPrtSplitPanel.h"
#include "split/QARPrtSplitPanelVidWidget.h"
#include "split/SplitElementFaces.h"

namespace {

QARPrtSplitInputError* SplitError(int id, const char* key) {
  return new QARPrtSplitInputError(id, key, "QARPrtErrorMsg");
}

}  // namespace

// Returns 0 both when the feature has no configuration and when the recorded level is 0, so
// callers that must tell the two apart test HasConfiguration first, as ForceConfig and
// ApplyLimitRule do.
int QARPrtModifySplitCom::SplitLevel() const {
  auto configuration = QARHandle<QARMfAlgoConfig>::Adopt(
      QARMfAlgoConfigServices::GetConfiguration(QARISpecObject_var(feature_.get()).get()));
  return configuration ? static_cast<short>(configuration->GetModificationLevel(ModifSplit1)) : 0;
}

bool QARPrtModifySplitCom::HasConfiguration() const {
  auto configuration = QARHandle<QARMfAlgoConfig>::Adopt(
      QARMfAlgoConfigServices::GetConfiguration(QARISpecObject_var(feature_.get()).get()));
  return configuration != nullptr;
}

int QARPrtModifySplitCom::SplitType() const {
  int type = 0;
  if (const QARIPrtSplit_var prt{feature_}) prt->GetSplitType(type);
  return type;
}

// An attribute that was never written reads as 0, the same as one holding 0, so an option stored
// this way is off until SetIntegerAttribute writes it.
int QARPrtModifySplitCom::IntegerAttribute(const char* name) const {
  const QARISpecAttrAccess_var access(feature_);
  if (!access) return 0;
  const QARSpecAttrKey key = access->GetAttrKey(name);
  return key.IsNull() ? 0 : access->GetInteger(key);
}

// Creates the attribute on its first write, then journals the value under a name built from the
// attribute's: "ForceCreation" is journaled as "put_ForceCreation". A new option therefore needs a
// matching put_ name for its macro line.
void QARPrtModifySplitCom::SetIntegerAttribute(const char* name, int value) {
  const QARISpecAttrAccess_var access(feature_);
  if (!access) return;
  QARSpecAttrKey key = access->GetAttrKey(name);
  if (key.IsNull()) key = access->CreateAttribute(name, QARAttrKindInteger);
  access->SetInteger(key, value);
  QARPrtSplitAuto::put_Value(QARISpecObject_var(feature_.get()), (std::string("put_") + name).c_str(), value);
}

// The journal line follows a successful write, so a type the feature refuses leaves no trace in
// the macro. WriteLimitType keeps the same rule.
void QARPrtModifySplitCom::WriteSplitType(int type) {
  const QARIPrtSplit_var prt(feature_);
  if (!prt || FAILED(prt->SetSplitType(type))) return;
  QARPrtSplitAuto::put_Value(QARISpecObject_var(feature_.get()), "put_SplitType", type);
}

void QARPrtModifySplitCom::WriteLimitType(int type) {
  const QARIPrtSplit_var prt(feature_);
  if (!prt || FAILED(prt->SetLimitType(type))) return;
  QARPrtSplitAuto::put_Value(QARISpecObject_var(feature_.get()), "put_LimitType", type);
}

void QARPrtModifySplitCom::RefreshPanel() {
  if (panel_) panel_->UpdatePanel();
  if (widget_) UpdateVidPanel();
}

// Whatever goes into the highlight set here is also recorded in highlighted_, which is how
// EmptyHighlight can later take out the command's own elements and leave those put there by
// others.
void QARPrtModifySplitCom::HighlightPath(QARPathElement* path) {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  if (!editor || !editor->GetHSO() || !path) return;
  editor->GetHSO()->AddElement(path);
  highlighted_.emplace_back(path);
}

// Removes the recorded elements, last added first. The record is cleared even when there is no
// editor, so nothing is removed twice on a later call.
void QARPrtModifySplitCom::EmptyHighlight() {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  if (editor && editor->GetHSO())
    for (auto it = highlighted_.rbegin(); it != highlighted_.rend(); ++it) editor->GetHSO()->RemoveElement(it->get());
  highlighted_.clear();
}

// ---------------------------------------------------------------------------------------------
// Creation
// ---------------------------------------------------------------------------------------------
HRESULT QARPrtModifySplitCom::CreateSplit(QARISplit_var& feature) {
  const QARISpecObject_var part(GetPart());
  const QARIPrtFactory_var factory(part);
  if (!factory) return E_FAIL;
  QARISpecObject_var made;
  if (context_ == 0) made = factory->CreateSplit(QARISpecObject_var(), 0, true);
  if (context_ == 4) made = factory->CreateVolumeSplit(QARISpecObject_var(), 0, true);
  feature = QARISplit_var(made);
  if (!feature) return E_FAIL;
  QARPrtSplitAuto::AddNewSplit(made);
  return S_OK;
}

// ---------------------------------------------------------------------------------------------
// The splitting element
// ---------------------------------------------------------------------------------------------
bool QARPrtModifySplitCom::ActSelBiDim(void*) {
  if (!biDimAgent_) return false;
  const QARISplit_var feature = feature_;
  EmptyISO();
  arrows_->SetVisibility(0, 0);
  QARPathElement* path = biDimAgent_->GetValue();
  QARBaseUnknown* picked = biDimAgent_->GetElementValue();
  QARISpecObject_var element(picked);
  if (QARIRSur_var(picked) && !QARIMfBiDimResult_var(picked) && QARFeatureImportQuery(biDimAgent_, path)) {
    element = QARISpecObject_var(QARImportedElementOf(path));
  } else if (QARIRSur_var(picked) && !QARIMfBiDimResult_var(picked)) {
    // Cleared so that a face that cannot be made a feature ends as null. The null skips
    // TakeSplittingElement below, and the split keeps the splitting element it had.
    element = nullptr;
    // Making a feature from a bare face needs the split's input shape, so without a split the pick
    // is refused with a message and the agent is made ready for another.
    if (!feature) {
      HighlightPath(path);
      ManageError(SplitError(0x20007, "PrtFilletInp7"));
      biDimAgent_->InitializeAcquisition();
      UpdateManipAndVisualization(1);
      return true;
    }
    if (const QARIShapeInOutAccess_var inOut{feature}; inOut && inOut->GetInputShape()) {
      try {
        if (const QARIFeaturize_var featurize{picked}) element = featurize->Featurize();
      } catch (QARError* error) {
        // The error is dropped here because the null element it leaves is reported just below with
        // the split's own message.
        error->Flush();
      }
      if (!element) ManageError(SplitError(0x20001, "PrtSplitInp1"));
    }
  }
  if (element && !TakeSplittingElement(element, biDimAgent_, true)) return false;
  // The agent keeps its acquired value until it is initialized again, so each way out of this
  // action does it, to let the next pick come in.
  biDimAgent_->InitializeAcquisition();
  UpdateManipAndVisualization(1);
  return true;
}

// Unlike ActSelBiDim, this makes no feature from a bare face and passes false for the limit rule,
// so the limit type and its sensitivity stay as they were.
bool QARPrtModifySplitCom::ActSelSurf(void*) {
  if (!surfaceAgent_) return false;
  EmptyISO();
  arrows_->SetVisibility(0, 0);
  EmptyHighlight();
  HighlightPath(surfaceAgent_->GetValue());
  QARISpecObject_var element(surfaceAgent_->GetElementValue());
  if (!QARIMfBiDimResult_var(element) && !QARHandle<QARPlane>(element.get())) element = nullptr;
  if (!TakeSplittingElement(element, surfaceAgent_, false)) return false;
  surfaceAgent_->InitializeAcquisition();
  UpdateManipAndVisualization(1);
  return true;
}

// The element becomes the feature's splitting element, the side goes back to 0 and the change is
// journaled; false when its arrows cannot be placed (the user picks again).
bool QARPrtModifySplitCom::TakeSplittingElement(const QARISpecObject_var& element, QARPathElementAgent* agent,
                                                bool limitRule) {
  if (!SetAxisManipulator(element)) {
    agent->InitializeAcquisition();
    return false;
  }
  if (feature_) {
    feature_->SetSplittingElement(element);
    if (limitRule) ApplyLimitRule(element);
    // The feature's side and the arrows' opposite flag must agree, since ActChangeDirection later
    // copies the flag into the side. Both go back to 0 for a new element.
    feature_->SetSplitSide(0);
  }
  arrows_->SetVisibility(1, 0);
  arrows_->SetOpposite(0);
  // Comes after the feature's changes because the panels are refreshed from the feature.
  RefreshPanel();
  QARPrtSplitAuto::put_Surface(QARISpecObject_var(feature_.get()), element);
  return true;
}

// A partition cut by a single planar face cuts within its box: the limit is then box and fixed.
void QARPrtModifySplitCom::ApplyLimitRule(const QARISpecObject_var& element) {
  // The limit starts out editable and is locked again by the cases below. A feature without a
  // configuration leaves it editable.
  SetSensitivityPropagationLimit(true);
  if (!HasConfiguration()) return;
  // Below level 25 the limit is locked and its value left alone: at level 24 a planar face changes
  // nothing, while at level 25 the same face writes the box limit to the feature and shows it in
  // both panels.
  if (SplitLevel() < 25) {
    SetSensitivityPropagationLimit(false);
    return;
  }
  if (!IsSinglePlanarFace(element)) return;
  WriteLimitType(QARSplitLimitBox);
  if (panel_) panel_->SetLimitType(QARSplitLimitBox);
  int box = QARSplitLimitBox;
  if (widget_) widget_->SetLimitTypeIndex(box);
  SetSensitivityPropagationLimit(false);
}

// With no arrows or no element there is nothing to place; that counts as success and leaves the
// arrows as they were. An element that is not a plane is passed to the arrows, which configure
// themselves from it.
bool QARPrtModifySplitCom::SetAxisManipulator(const QARISpecObject_var& element) {
  if (!arrows_) return true;
  if (!element) return true;
  // A plane gives one arrow along its normal at its origin, against it when the plane is reversed.
  if (const QARHandle<QARPlane> plane{element.get()}) {
    ForceConfig(feature_);
    // A plane with normal (0, 0, 1) and orientation -1 gets an arrow along (0, 0, -1); with
    // another orientation the arrow keeps (0, 0, 1).
    const double sign = QARGetOrientation(element.get(), QARString()) == -1 ? -1.0 : 1.0;
    const QARMathVector normal = sign * QARMathVector(plane->GetMathPlane().GetNormal());
    arrows_->SetNbPoints(1);
    // A zero-length normal has no direction to take, so the X axis stands in for it.
    arrows_->SetSubDirection(1, normal.Norm() > 0.0 ? QARMathDirection(normal) : QARMathDirection(1, 0, 0));
    arrows_->SetSubPosition(1, plane->GetMathPlane().GetOrigin());
    return true;
  }
  try {
    arrows_->SetConfiguration(element, 0);
  } catch (QARError* error) {
    error->Flush();
  }
  return true;
}

// A split made before its side was kept is brought to the level that keeps it.
void QARPrtModifySplitCom::ForceConfig(const QARISplit_var& feature) {
  // A split at level 2 is raised to 3; one at level 3 or above, or without a configuration, is
  // left untouched.
  if (!feature || !HasConfiguration() || SplitLevel() >= 3) return;
  // The side is read and written back while the old level still applies, before the level
  // attribute changes below.
  feature->SetSplitSide(feature->GetSplitSide());
  if (!TQZ_SPLIT_R10) ManageError(new QARPrtInputError(0x20003, "PrtSplitInp3", "QARPrtErrorMsg"));
  const QARISpecAttrAccess_var access(feature);
  if (!access) return;
  const std::string name = QARMfAlgoConfigServices::CreationLevelAttribute(ModifSplit1);
  // The level attribute may be absent on such a split, so it is created before it is set.
  QARSpecAttrKey key = access->GetAttrKey(name.c_str());
  if (key.IsNull()) key = access->CreateAttribute(name.c_str(), QARAttrKindInteger);
  access->SetInteger(key, 3);
}

// ---------------------------------------------------------------------------------------------
// Side and values
// ---------------------------------------------------------------------------------------------
bool QARPrtModifySplitCom::ActChangeDirection(void*) {
  if (arrows_ && feature_) {
    const int side = arrows_->GetOpposite();
    feature_->SetSplitSide(side);
    QARPrtSplitAuto::put_SplitSide(QARISpecObject_var(feature_.get()), side);
  }
  axisRevAgent_->InitializeAcquisition();
  return true;
}

bool QARPrtModifySplitCom::ActModifyPropagation(void*) {
  // Done first so that the early return for a missing feature also leaves the agent ready for the
  // next change.
  extrapolationAgent_->InitializeAcquisition();
  if (!feature_) return true;
  // The starting value is 1 with the classic panel and 0 without it, and stands if the panel does
  // not fill it in. The widget is read last, so its choice wins when both panels exist.
  int type = panel_ ? 1 : 0;
  if (panel_) panel_->GetExtrapolationType(type);
  if (widget_) widget_->GetExtrapolationComboIndex(type);
  if (SUCCEEDED(feature_->SetExtrapolationType(type)))
    QARPrtSplitAuto::put_Value(QARISpecObject_var(feature_.get()), "put_ExtrapolationType", type);
  return true;
}

// Follows the same pattern as ActModifyPropagation, but the limit belongs to the QARIPrtSplit
// interface, so a feature that lacks it is left unchanged.
bool QARPrtModifySplitCom::ActModifyPropagationLimit(void*) {
  limitAgent_->InitializeAcquisition();
  const QARIPrtSplit_var prt(feature_);
  if (!prt) return true;
  int type = panel_ ? 1 : 0;
  if (panel_) panel_->GetLimitType(type);
  if (widget_) widget_->GetLimitComboIndex(type);
  WriteLimitType(type);
  return true;
}

void QARPrtModifySplitCom::SetSensitivityPropagationLimit(bool sensitive) {
  if (panel_) panel_->SetLimitSensitivity(sensitive);
  unsigned char on = sensitive ? 1 : 0;
  if (widget_) widget_->SetLimitTypeSensitivity(on);
}

// Copies the creation nodes option from whichever panel is open to the ForceCreation attribute;
// with neither panel it writes 0.
bool QARPrtModifySplitCom::ActCheckType(void*) {
  checkAgent_->InitializeAcquisition();
  int choice = 0;
  if (panel_) panel_->GetCreationActivation(choice);
  if (widget_) widget_->GetPartitionCreationButton(choice);
  SetIntegerAttribute("ForceCreation", choice);
  return true;
}

bool QARPrtModifySplitCom::ActChangeAutoMode(void*) {
  autoPartitioningAgent_->InitializeAcquisition();
  int choice = 0;
  if (panel_) choice = panel_->GetAutoPartitioningState();
  if (widget_) widget_->GetAutoPartitioningButton(choice);
  // The option is written before the refresh so that OK follows the choice just made.
  SetIntegerAttribute("AutoPartitioningMode", choice == 1 ? 1 : 0);
  RefreshPanel();
  return true;
}

bool QARPrtModifySplitCom::ExecuteUndo(void*) {
  ExecuteUndoAtEnd();
  return true;
}

// ---------------------------------------------------------------------------------------------
// The refresh after a change
// ---------------------------------------------------------------------------------------------
void QARPrtModifySplitCom::UpdateManipAndVisualization(int flag) {
  try {
    QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
    auto emptySelections = [&] {
      EmptyHighlight();
      if (editor && editor->GetCSO()) editor->GetCSO()->Empty();
    };
    if (flag != 0) emptySelections();
    bool unresolved = false;
    if (const QARISpecObject_var element = feature_ ? feature_->GetSplittingElement() : QARISpecObject_var()) {
      const QARIMfBRep_var brep(element);
      // An element whose geometry is no longer available is shown in the ISO and its reference is
      // removed from the feature, so the split is left without a splitting element and the user
      // has to pick another.
      if (brep && FAILED(brep->IsAvailable())) {
        AddUnresolvedInISO(element);
        QARISpecObject_var(feature_.get())->RemoveAttribute(QARKeySetVelmor::GetKeySplitSplitPlane());
        unresolved = true;
      } else if (arrows_) {
        SetAxisManipulator(element);
        // A nonzero side of whatever value shows as opposite 1, the form in which the arrows keep
        // it.
        arrows_->SetOpposite(feature_->GetSplitSide() != 0 ? 1 : 0);
        arrows_->SetVisibility(1, 0);
      }
      emptySelections();
    }
    if (extrapolationAgent_ && panel_ && feature_) {
      int type = 1;
      feature_->GetExtrapolationType(type);
      panel_->SetExtrapolationType(type);
    }
    // The message waits until the arrows and the extrapolation type are up to date, and comes
    // before the highlight is rebuilt without the removed element.
    if (unresolved) ManageError(SplitError(0x20001, "PrtSplitInp1"));
    // The highlight was emptied above, so it is rebuilt here from the feature's current element
    // and volumes.
    UpdateVolumeDisplay();
    RefreshPanel();
  } catch (QARError* error) {
    ManageError(error);
  }
}

// Refused unless the command is editing. Past that test the feature is kept even when the result
// is E_FAIL, which then says that its splitting element is missing, has no body interface or is
// unavailable; the last case alone shows a message.
HRESULT QARPrtModifySplitCom::SetSplit(const QARISplit_var& feature) {
  if (editing_ == 0) return E_FAIL;
  feature_ = feature;
  if (panel_) panel_->SetFeature(feature_);
  const QARISpecObject_var element = feature_ ? feature_->GetSplittingElement() : QARISpecObject_var();
  const QARIMfBRep_var brep(element);
  if (!brep) return E_FAIL;
  if (SUCCEEDED(brep->IsAvailable())) return S_OK;
  ManageError(new QARPrtInputError(0x20003, "PrtInt3", "QARPrtErrorMsg"));
  return E_FAIL;
}

// Either agent may still be null when this is called, so each is tested before it gets the path.
void QARPrtModifySplitCom::SetWorkingPath(QARPathElement* path) {
  for (QARFeatureImportAgent* agent : {biDimAgent_, surfaceAgent_})
    if (agent) agent->SetActiveObjectPath(path);
}
