// The automatic draft definition command: moving between the fields, and the functional faces and
// parting element picked, removed and replaced.
#include <vector>

#include "autodraft/QARPrtAutoDraftPanel.h"
#include "autodraft/QARPrtModifyAutoDraftCommand.h"
#include "framework/commands/PickFeaturization.h"
#include "framework/commands/PickedElementPosition.h"
#include "interfaces/QARIAutoDraftAuto.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/shapedesign.h"

QARListValQARISpecObject_var QARPrtModifyAutoDraftCommand::FieldElements(int field) {
  QARListValQARISpecObject_var elements;
  if (!feature_) return elements;
  if (field == FunctionalFacesField) {
    feature_->GetFunctionalFaces(elements);
  } else if (field == PartingElementField) {
    QARISpecObject_var parting;
    feature_->GetPartingElement(parting);
    if (parting) elements.Append(parting);
  }
  return elements;
}

bool QARPrtModifyAutoDraftCommand::SwitchToFuncSurfAction(void*) { return SwitchToField(FunctionalFacesField); }
bool QARPrtModifyAutoDraftCommand::SwitchToPullDirAction(void*) { return SwitchToField(MainPullDirField); }
bool QARPrtModifyAutoDraftCommand::SwitchToPartingAction(void*) { return SwitchToField(PartingElementField); }

bool QARPrtModifyAutoDraftCommand::SwitchToField(int field) {
  elementToReplace_ = nullptr;
  QARDialogAgent* agents[] = {funcSurfAgent_, pullDirAgent_, partElemAgent_};
  agents[field]->InitializeAcquisition();
  if (panel_) panel_->UpdatePanel(field);
  RefreshWidget(field);
  return true;
}

// A pending replacement is made only once the new pick was taken: a refused pick never reaches
// this action and the marked face stays.
bool QARPrtModifyAutoDraftCommand::SelectFunctionalFaceAction(void*) {
  if (elementToReplace_) {
    const QARISpecObject_var replaced = elementToReplace_;
    RemoveFieldElement(replaced, FunctionalFacesField);
  }
  SelectFieldElement(FunctionalFacesField);
  funcSurfPick_->InitializeAcquisition();
  RefreshPanel(FunctionalFacesField);
  return true;
}

bool QARPrtModifyAutoDraftCommand::SelectPartingElementAction(void*) {
  SelectFieldElement(PartingElementField);
  partElemPick_->InitializeAcquisition();
  RefreshPanel(PartingElementField);
  return true;
}

HRESULT QARPrtModifyAutoDraftCommand::SelectFieldElement(int field) {
  if (!feature_) return 1;
  QARFeatureImportAgent* agent = field == FunctionalFacesField  ? funcSurfPick_
                                 : field == PartingElementField ? partElemPick_
                                                                : nullptr;
  QARPathElement* path = agent ? agent->GetValue() : nullptr;
  if (!path) {
    if (agent) agent->InitializeAcquisition();
    return E_FAIL;
  }
  ShowField(0, field);
  if (QARPathElement* highlighted = AddInHSO(path)) highlighted->Release();
  ManagePREVIEWSensitivity(1);
  QARBaseUnknown* leaf = agent->GetElementValue();
  int fromFace = 0;
  QARISpecObject_var picked(leaf);
  if (!picked || QARIRSur_var(leaf)) {
    picked = FeaturizePickOnInput(QARISpecObject_var(feature_), path);
    fromFace = 1;
  }
  const QARListValQARISpecObject_var elements = FieldElements(field);
  const int found = PickedElementPosition(elements, path, leaf);
  if (field == FunctionalFacesField) {
    if (found) {
      WithdrawElement(elements[found], field);
      Unhighlight(path);
    } else if (picked) {
      QARListValQARISpecObject_var added;
      added.Append(picked);
      if (SUCCEEDED(feature_->AddFunctionalFaces(added)))
        JournalElement(&QARIAutoDraftAuto::put_FunctionalFace, picked);
    }
  } else {
    if (elements.Size() > 0) WithdrawElement(elements[1], field);
    if (!found && picked && SUCCEEDED(feature_->SetPartingElement(picked, fromFace)))
      JournalElement(&QARIAutoDraftAuto::put_PartingElement, picked);
  }
  ShowField(1, field);
  agent->InitializeAcquisition();
  return S_OK;
}

// A face taken back loses its highlight: with the widget panel the whole highlight goes; with the
// classic one every highlighted path to that face, those of its earlier picks as well as this one.
void QARPrtModifyAutoDraftCommand::Unhighlight(QARPathElement* path) {
  QARHSO* highlighted = GetHSO();
  if (!highlighted) return;
  if (widget_) {
    highlighted->Empty();
    return;
  }
  auto cellOf = [](QARBaseUnknown* element) -> QARCell* {
    auto* held = dynamic_cast<QARPathElement*>(element);
    const QARIBRepAccess_var access(held ? held->GetLeafElement() : element);
    return access ? access->GetCell() : nullptr;
  };
  QARCell* face = cellOf(path);
  std::vector<QARBaseUnknown*> paths;
  for (int i = 1; i <= highlighted->GetSize(); ++i)
    if (QARBaseUnknown* element = highlighted->GetElement(i); element == path || (face && cellOf(element) == face))
      paths.push_back(element);
  for (QARBaseUnknown* element : paths) highlighted->RemoveElement(element);
}

bool QARPrtModifyAutoDraftCommand::ClearFunctionalFacesAction(void*) {
  ShowField(0, FunctionalFacesField);
  EmptySO();
  const QARListValQARISpecObject_var faces = FieldElements(FunctionalFacesField);
  for (int i = 1; i <= faces.Size(); ++i) WithdrawElement(faces[i], FunctionalFacesField);
  clearFuncSurf_->InitializeAcquisition();
  RefreshPanel(FunctionalFacesField);
  return true;
}

bool QARPrtModifyAutoDraftCommand::ClearPartingElementAction(void*) {
  ShowField(0, PartingElementField);
  const QARListValQARISpecObject_var parting = FieldElements(PartingElementField);
  if (parting.Size() > 0) WithdrawElement(parting[1], PartingElementField);
  clearPartingElement_->InitializeAcquisition();
  RefreshPanel(PartingElementField);
  return true;
}

// The answer says whether something was removed: a field that holds no such element is a failure.
// Only functional faces are removed this way; the parting element has its clear request.
HRESULT QARPrtModifyAutoDraftCommand::RemoveFieldElement(const QARISpecObject_var& element, int field) {
  elementToReplace_ = nullptr;
  if (!element || !feature_) return E_FAIL;
  ShowField(0, field);
  HRESULT result = E_FAIL;
  if (field == FunctionalFacesField) {
    EmptySO();
    result = WithdrawElement(element, field);
    RefreshPanel(field);
  }
  ShowField(1, field);
  return result;
}

void QARPrtModifyAutoDraftCommand::RefreshPanel(int field) {
  RefreshWidget(field);
  if (!panel_) return;
  panel_->UpdatePanel(field);
  panel_->UpdateMoreFrame();
}

void QARPrtModifyAutoDraftCommand::MarkElementForReplace(const QARISpecObject_var& element, int field) {
  ShowPropagatedFaces(0, field);
  elementToReplace_ = element;
}

bool QARPrtModifyAutoDraftCommand::FuncSurfFilter(QARDialogAgent* agent, void*) {
  auto* pick = dynamic_cast<QARPathElementAgent*>(agent);
  return pick && pick->GetValue() && feature_ && feature_->IsValidFunctionalFace(pick->GetElementValue()) != 0;
}

// With the switch set, a shape-design plane or a face of an axis system cannot part the draft. A
// plane reaches the agent through its face (it is no two-dimensional result): the face's owner is
// the plane.
bool QARPrtModifyAutoDraftCommand::PartingElementFilter(QARDialogAgent* agent, void*) {
  auto* pick = dynamic_cast<QARPathElementAgent*>(agent);
  QARBaseUnknown* candidate = pick ? pick->GetElementValue() : nullptr;
  if (QARIZVNPlane_var(candidate)) return false;
  const QARIRSur_var face(candidate);
  if (!face) return true;
  const QARISpecObject_var owner = face->GetFeature();
  return !QARIZVNPlane_var(owner.get()) && !QARIMf3DAxisSystem_var(owner.get());
}

// Every element the user takes out of the draft is journaled, or a macro would keep it.
HRESULT QARPrtModifyAutoDraftCommand::WithdrawElement(const QARISpecObject_var& element, int field) {
  HRESULT result = E_FAIL;
  if (field == FunctionalFacesField) result = feature_->RemoveFunctionalFace(element);
  if (field == PartingElementField) result = feature_->RemovePartingElement(element);
  if (result != S_OK) return result;
  JournalElement(field == FunctionalFacesField ? &QARIAutoDraftAuto::WithdrawFunctionalFace
                                               : &QARIAutoDraftAuto::WithdrawPartingElement,
                 element);
  return result;
}

void QARPrtModifyAutoDraftCommand::JournalElement(void (QARIAutoDraftAuto::*entry)(const QARISpecObject_var&),
                                                  const QARISpecObject_var& element) {
  if (QARIAutoDraftAuto_var journal{QARISpecObject_var(feature_)}) (journal.get()->*entry)(element);
}
