// The thickness definition command's faces: the picks in both fields with their acceptance, adding
// a face to its list, withdrawing a listed one or refusing it from the other list, replacement,
// withdrawing lists, the faces selected before the command, applying one face's thickness to
// several faces and the journal of each change.
#include "framework/commands/OneElementList.h"
#include "framework/commands/PickFeaturization.h"
#include "qar/agents.h"
#include "qar/automation.h"
#include "qar/brep.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "thickening/OptionJournal.h"
#include "thickening/PickedFaceInList.h"
#include "thickening/PickedProducer.h"
#include "thickness/QARPrtCreateThickPanel.h"
#include "thickness/QARPrtModifyThickCom.h"
#include "thickness/QARPrtThicknessPanelVidNewWidget.h"

// Null while the thickness has no input shape, which AddFace takes as the sign that a volume
// thickness still needs its support.
QARISpecObject_var QARPrtModifyThickCom::SupportOf() const { return InputShapeOf(feature_.get()); }

// ---------------------------------------------------------------------------------------------
// Journal
// ---------------------------------------------------------------------------------------------
// An other-thickness face is journaled with its thickness, so that a replayed macro gives it the
// thickness the user gave it.
void QARPrtModifyThickCom::Journal(const char* method, const QARISpecObject_var& face, const double* thickness) {
  // A null thickness is passed on as it is: adding or withdrawing a face gives none, while
  // SetThicknessOfFace points to the value.
  JournalElementEntry(feature_.get(), OrvekThickness::ClassName(), OrvekThickness_var(feature_.get()).get(), method,
                      face, thickness, 1);
}

void QARPrtModifyThickCom::JournalVolumeSupport(const QARISpecObject_var& support) {
  JournalElementEntry(feature_.get(), OrvekThickness::ClassName(), OrvekThickness_var(feature_.get()).get(),
                      "SetVolumeSupport", support, nullptr, 0);
}

// ---------------------------------------------------------------------------------------------
// Picks
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyThickCom::AddDefaultFaceAction(void*) { return AddFace(1, defaultFaceAgent_, defaultFaceToReplace_); }

bool QARPrtModifyThickCom::AddOtherThicknessFaceAction(void*) {
  // The newer widget keeps the mark for replacement itself, so it is fetched into the command's
  // field before AddFace reads it.
  if (newerWidget_) newerWidget_->GetOtherFeatureToReplace(otherFaceToReplace_);
  return AddFace(2, otherFaceAgent_, otherFaceToReplace_);
}

bool QARPrtModifyThickCom::Accepts(QARPathElement* path) {
  const QARIThick_var thick(feature_.get());
  if (!thick) return false;
  const QARISpecObject_var feature = GiveMyFeature();
  const bool inTool = feature && QARIZVNTool_var(feature->GetFather().get());
  // The two answers have opposite conventions: on a tool an HRESULT, where success may be 0, and
  // on a body a number, where 0 refuses. Each needs its own test.
  return inTool ? SUCCEEDED(thick->AcceptsOnTool(path)) : thick->AcceptsOnBody(path) != 0;
}

// Handles one pick in either field: first the face marked for replacement, then the volume
// support, the acceptance and the lists. toReplace refers to the command's own field, so clearing
// it here clears the mark.
bool QARPrtModifyThickCom::AddFace(int kind, QARPathElementAgent* agent, QARISpecObject_var& toReplace) {
  if (toReplace) {
    QARListValQARISpecObject_var replaced = OneElementList(toReplace);
    // Copied to the list first, then cleared, so that one mark serves one pick and the next pick
    // simply adds a face.
    toReplace = nullptr;
    RemoveFaces(kind, replaced, 0);
  }
  QARHandle<QARPathElement> path(agent->GetValue());
  // Without a thickness or a picked path the agent is armed again and the pick ends here.
  if (!QARIThick_var(feature_.get()) || !path) {
    agent->InitializeAcquisition();
    return true;
  }
  // For a volume thickness that has no support yet, the volume the picked face comes from provides
  // it. The support is shown and journaled before the face is added, so its journal line comes
  // ahead of the face's.
  if (IsInVolumeContext() && !SupportOf()) {
    QARIBRepAccess_var access = PickedAccess(path.get());
    if (FeatureIsVolume(PickedProducer(path.get()).get())) {
      if (const QARISpecObject_var support = UpdateResultIn(GiveMyFeature(), access)) {
        ShowSupportInPanels(support);
        JournalVolumeSupport(support);
      }
    }
  }
  try {
    // The refused element leaves the highlighted set before the error is thrown; the catch below
    // reports it, so the throw does not leave this method.
    if (!Accepts(path.get())) {
      if (QARHSO* hso = GetHSO()) hso->RemoveElement(path.get());
      (new QARPrtFilletInputError(0x20007, "PrtFilletInp7", "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
    }
    ManageFaceSelection(kind, path.get(), false);
  } catch (QARError* error) {
    ManageError(error);
  }
  // Reached after a refusal as well as after a success, so that the field goes on taking picks.
  agent->InitializeAcquisition();
  return true;
}

// ---------------------------------------------------------------------------------------------
// Adding, toggling and refusing a face
// ---------------------------------------------------------------------------------------------
void QARPrtModifyThickCom::ManageFaceSelection(int kind, QARPathElement* path, bool fromPreselection) {
  const QARIThick_var thick(feature_.get());
  // A pick that carries no QARIRSur is no face for the lists and changes neither of them.
  if (!thick || !path || !path->FindElement(QARIRSur::ClassId())) {
    ResetVolumeSupportIfEmpty();
    return;
  }
  try {
    const QARListValQARISpecObject_var toThicken = thick->GetFacesToThicken();
    const QARListValQARISpecObject_var others = thick->GetOtherThicknessFaces();
    int k1 = 0;
    int k2 = 0;
    // Faces selected beforehand are not looked up, so both indexes stay 0 and the face goes to
    // AddPickedFace; there the feature refuses a duplicate instead of the face being withdrawn.
    // The colours are then left to TakePreselectionAction.
    if (!fromPreselection) {
      k1 = FindPickedFaceInList(this, path, toThicken, SupportOf());
      k2 = FindPickedFaceInList(this, path, others, SupportOf());
      ColorThicknessFaces(0);
    }
    if (k1 == 0 && k2 == 0) {
      AddPickedFace(kind, path, thick, others);
    } else {
      // The first list has precedence. With k1 0 and k2 3 the face is the third other-thickness
      // face and listKind is 2: a pick of kind 2 withdraws it, a pick of kind 1 is refused.
      WithdrawPickedFace(kind, path, k1 == 0 ? others[k2] : toThicken[k1], k1 == 0 ? 2 : 1);
    }
    UpdateOKSensitivity();
    if (!fromPreselection) ColorThicknessFaces(1);
  } catch (QARError* error) {
    ManageError(error);
  }
  // After the catch, so that it also runs when the pick was refused; it does nothing while a face
  // is listed.
  ResetVolumeSupportIfEmpty();
  if (widget_ && !fromPreselection) RefreshVidPanel();
}

// A face not in either list joins the list of its kind.
void QARPrtModifyThickCom::AddPickedFace(int kind, QARPathElement* path, const QARIThick_var& thick,
                                         const QARListValQARISpecObject_var& others) {
  // A face a thickness made cannot be thickened again: it is refused with its message.
  if (QARIThick_var(PickedProducer(path).get())) {
    (new QARPrtThicknessInputError(0x20003, "PrtThicknessInp3", "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
  }
  // The pick is turned into a feature face on the thickness's input; when that gives nothing,
  // neither branch below runs.
  const QARISpecObject_var face = FeaturizePickOnInput(GiveMyFeature(), path);
  // The feature refuses a face it already lists (one selected twice before the command): nothing
  // was added, so no row, no dimension and no journal line, or the macro would not replay.
  if (face && kind == 1) {
    if (FAILED(thick->AddFaceToThicken(face))) return;
    if (panel_) panel_->UpdateDefaultFaces("Face");
    ShowThicknessParameter(2, QARIQvoParm_var());
    Journal("AddFaceToThicken", face);
  } else if (face) {
    // Read before the face is added, so that the last listed face is still the previous one.
    double value = NewOtherFaceThickness(thick, others);
    if (FAILED(thick->AddFaceWithDifferentThickness(face, value))) return;
    if (widget_) {
      QARISpecObject_var last;
      QARIQvoParm_var parameter;
      // The face just added is taken as the last row, and its parameter is read back so that the
      // widget's table shows the one the thickness holds.
      thick->GetFaceAndThicknessParameter(thick->GetOtherThicknessFacesCount(), last, parameter);
      widget_->AddOtherFaceInMultiTable(last, parameter);
    }
    if (panel_) panel_->UpdateOtherFaces();
    ShowThicknessParameter(3, QARIQvoParm_var());
    Journal("AddFaceWithDifferentThickness", face);
    // The value needs an entry of its own after the one that adds the face, as a replay can set
    // the thickness of a listed face.
    Journal("SetThicknessOfFace", face, &value);
  }
}

// The thickness a new other-thickness face starts with: the editors' current value, or else that
// of the last such face, or else the default thickness.
double QARPrtModifyThickCom::NewOtherFaceThickness(const QARIThick_var& thick,
                                                   const QARListValQARISpecObject_var& others) {
  // The starting value stays when nothing below replaces it: with level2_ false, when the list is
  // empty or its last parameter cannot be read; with level2_ true, when there is neither panel nor
  // widget.
  double value = thick->GetDefaultThickness();
  if (!level2_) {
    QARISpecObject_var last;
    QARIQvoParm_var parameter;
    if (others.Size() > 0 && SUCCEEDED(thick->GetFaceAndThicknessParameter(others.Size(), last, parameter)) &&
        parameter)
      value = parameter->GetRealValue();
  } else {
    if (panel_) value = panel_->GetOtherFaceCurrentThickness();
    // Asked after the panel, so the widget's value would win if both were present.
    if (widget_) value = widget_->GetOtherFaceCurrentThickness();
  }
  return value;
}

// A face picked again leaves the list it is in (listKind); picked for the other list, it is refused.
void QARPrtModifyThickCom::WithdrawPickedFace(int kind, QARPathElement* path, const QARISpecObject_var& face,
                                              int listKind) {
  // Refused when the list and the field differ: listed in 2 and picked in 1, or listed in 1 and
  // picked in 2.
  if (listKind == 2 ? kind == 1 : kind == 2) {
    // ManageFaceSelection took the colours off and the throw skips its own recolouring, so they
    // are put back here first.
    ColorThicknessFaces(1);
    (new QARPrtFilletInputError(0x20012, "PrtFilletInp12", "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
  }
  if (QARHSO* hso = GetHSO()) hso->RemoveElement(path);
  QARListValQARISpecObject_var faces = OneElementList(face);
  // The 1 tells RemoveFaces to leave the colours alone, since ManageFaceSelection takes them off
  // before this call and puts them back after it.
  if (listKind == 2)
    RemoveFacesWithDifferentThickness(faces, 1);
  else
    WithdrawFacesToThicken(faces, 1);
}

// ---------------------------------------------------------------------------------------------
// Removing faces
// ---------------------------------------------------------------------------------------------
void QARPrtModifyThickCom::WithdrawFacesToThicken(QARListValQARISpecObject_var faces, int colouredAlready) {
  RemoveFaces(1, faces, colouredAlready);
}

void QARPrtModifyThickCom::RemoveFacesWithDifferentThickness(QARListValQARISpecObject_var faces, int colouredAlready) {
  RemoveFaces(2, faces, colouredAlready);
}

// Both lists are emptied through here, whether by a second pick, a replacement or a clear. For
// each face the thickness is changed first, and the panels, the dimension shown and the journal
// follow once that has succeeded.
void QARPrtModifyThickCom::RemoveFaces(int kind, QARListValQARISpecObject_var faces, int colouredAlready) {
  const QARIThick_var thick(feature_.get());
  if (!thick) return;
  // Taken off while the faces are still listed; after the loop ColorThicknessFaces no longer finds
  // the removed ones.
  if (colouredAlready == 0) ColorThicknessFaces(0);
  for (int i = 1; i <= faces.Size(); ++i) {
    // A null entry is skipped and the remaining faces are still handled.
    if (!faces[i]) continue;
    // A face no longer listed (one marked for replacement, then removed by its button before the
    // next pick) is not removed a second time: a second journal line would not replay.
    if (kind == 1) {
      if (FAILED(thick->WithdrawFaceToThicken(faces[i]))) continue;
      if (panel_) panel_->RemoveDefaultFaceInList(faces[i]);
      ShowThicknessParameter(2, QARIQvoParm_var());
      Journal("WithdrawFaceToThicken", faces[i]);
    } else {
      // Ahead of the removal, as the dimension is found through the row that the removal takes
      // away.
      RemoveFaceDimension(faces[i]);
      if (FAILED(thick->RemoveFaceWithDifferentThickness(faces[i]))) continue;
      if (widget_) widget_->RemoveOtherFaceInMultiTable(faces[i]);
      if (panel_) panel_->RemoveOtherFaceInMultiTable(faces[i], faces[i]->GetDisplayName());
      // Shows the dimension of the face now last in the list, or none when the list has become
      // empty.
      ShowThicknessParameter(3, QARIQvoParm_var());
      Journal("RemoveFaceWithDifferentThickness", faces[i]);
    }
  }
  if (colouredAlready == 0) ColorThicknessFaces(1);
  // Once after the loop, when the counts are final: removing the last face changes the OK button
  // and, for a volume thickness, drops the support.
  UpdateOKSensitivity();
  ResetVolumeSupportIfEmpty();
  if (widget_) {
    RefreshVidPanel();
    // After the refresh, so that the focus goes to the last line of the table as it now stands.
    if (kind == 2) widget_->SetOtherFaceFocusInLastLineTable();
  }
}

bool QARPrtModifyThickCom::ClearDefaultFacesAction(void*) {
  if (const QARIThick_var thick{feature_.get()}) {
    const QARListValQARISpecObject_var faces = thick->GetFacesToThicken();
    // An empty list is left alone, which saves taking the colours off and putting them back for
    // nothing.
    if (faces.Size() > 0) WithdrawFacesToThicken(faces, 0);
  }
  UpdateDim();
  clearDefaultAgent_->InitializeAcquisition();
  return true;
}

bool QARPrtModifyThickCom::ClearOtherThicknessFacesAction(void*) {
  // An empty list is passed on too: the loop in RemoveFaces then does nothing, and the colours and
  // panels are merely refreshed.
  if (const QARIThick_var thick{feature_.get()}) RemoveFacesWithDifferentThickness(thick->GetOtherThicknessFaces(), 0);
  UpdateDim();
  clearOtherAgent_->InitializeAcquisition();
  return true;
}

void QARPrtModifyThickCom::SetDefaultFeatureToReplace(const QARBaseUnknown_var& face) {
  defaultFaceToReplace_ = QARISpecObject_var(face.get());
}
void QARPrtModifyThickCom::SetOtherFeatureToReplace(const QARBaseUnknown_var& face) {
  otherFaceToReplace_ = QARISpecObject_var(face.get());
}
void QARPrtModifyThickCom::ResetDefaultFeatureToReplace() { defaultFaceToReplace_ = nullptr; }
void QARPrtModifyThickCom::ResetOtherFeatureToReplace() { otherFaceToReplace_ = nullptr; }

// Faces selected before the command are added as new faces when they would be taken as picks.
bool QARPrtModifyThickCom::TakePreselectionAction(void*) {
  QARCSO* cso = GetCSO();
  if (!feature_ || !GetEditor() || !cso) return true;
  // The colours go off and on once around the whole loop, and the widget is refreshed once after
  // it; ManageFaceSelection leaves both to this method when its last argument is true.
  ColorThicknessFaces(0);
  for (int i = 1; i <= cso->GetSize(); ++i) {
    auto* path = dynamic_cast<QARPathElement*>(cso->GetElement(i));
    if (!path || !path->FindElement(QARIRSur::ClassId())) continue;
    // A face that is not accepted is dropped without a message and the loop goes on, unlike a pick
    // in AddFace, which reports its refusal.
    if (!Accepts(path)) {
      if (QARHSO* hso = GetHSO()) hso->RemoveElement(path);
      continue;
    }
    // Newer mode puts these faces in the other-thickness list, older mode in the list thickened by
    // the default thickness.
    ManageFaceSelection(IsNewerMode() ? 2 : 1, path, true);
  }
  ColorThicknessFaces(1);
  if (widget_) RefreshVidPanel();
  // Emptied after the loop, which reads the selection by index up to its size.
  cso->Empty(1);
  return true;
}

void QARPrtModifyThickCom::ResetVolumeSupportIfEmpty() {
  const QARIThick_var thick(feature_.get());
  // Counts both lists together, so one face left in either keeps the support. Outside the volume
  // context nothing is touched.
  if (!IsInVolumeContext() || !thick || thick->GetFacesToThickenCount() + thick->GetOtherThicknessFacesCount() > 0)
    return;
  // The support came from the first face picked; with no face left it is cleared, so that the next
  // pick may bring another volume.
  if (QARIShapeFeatureBodyPro_var body{feature_.get()}) body->SetBodyReference(QARISpecObject_var());
  ShowSupportInPanels(QARISpecObject_var());
}

void QARPrtModifyThickCom::UpdateOKSensitivity() {
  const QARIThick_var thick(feature_.get());
  const int n1 = thick ? thick->GetFacesToThickenCount() : 0;
  const int n2 = thick ? thick->GetOtherThicknessFacesCount() : 0;
  // One face to thicken is enough in both modes, while other-thickness faces alone count in newer
  // mode: with n1 0 and n2 1, newer mode passes 8 and older mode 16.
  SetOKSensitivity(n1 != 0 || (IsNewerMode() && n2 >= 1) ? 8 : 16);
}

// ---------------------------------------------------------------------------------------------
// One face's thickness on several faces
// ---------------------------------------------------------------------------------------------
void QARPrtModifyThickCom::ApplyParmToFaces(const QARListValQARISpecObject_var& targets, QARRawCollint& rows,
                                            QARBaseUnknown_var& source, int sourceRow) {
  QARIQvoParm_var parameter;
  GetParmOfTargetFeature(source, sourceRow, parameter);
  QARBaseUnknown_var container(feature_ ? QARISpecObject_var(feature_.get())->GetFather().get() : nullptr);
  QARListValQARBaseUnknown_var targetList;
  for (int i = 1; i <= targets.Size(); ++i) targetList.Append(QARBaseUnknown_var(targets[i].get()));
  // The interface is asked of the command itself; the tie class declared in the header binds it to
  // this command.
  const QARIApplyQvoParmToMultiple_var apply(static_cast<QARBaseUnknown*>(this));
  if (!apply) return;
  // Each step runs if the one before succeeded, and the algorithm starts after the last. Empty
  // rows skip the index list, which leaves the targets without a choice of rows.
  if (SUCCEEDED(apply->SetSourceFeature(source, parameter)) && SUCCEEDED(apply->SetFeatureContainer(container)) &&
      SUCCEEDED(apply->SetTargetFeatureList(targetList)) &&
      (rows.Size() == 0 || SUCCEEDED(apply->SetTargetFeatureIndexList(rows))))
    apply->ExecuteApplyToMultipleAlgorithm();
  // Done whether or not the algorithm ran, so that the source and targets of this call do not
  // remain for the next one.
  apply->ResetApplyToMultipleData();
}

HRESULT QARPrtModifyThickCom::GetParmOfTargetFeature(const QARBaseUnknown_var&, int index, QARIQvoParm_var& parameter) {
  const QARIThick_var thick(feature_.get());
  // Rows start at 1 here. Row 0, the default thickness, is refused, so the source has to be an
  // other-thickness face.
  if (!thick || index < 1 || index > thick->GetOtherThicknessFacesCount()) return E_FAIL;
  QARISpecObject_var face;
  QARIQvoParm_var found;
  if (FAILED(thick->GetFaceAndThicknessParameter(index, face, found)) || !found) return E_FAIL;
  // Written on success alone; after E_FAIL the caller's parameter is what it was before.
  parameter = found;
  return S_OK;
}

HRESULT QARPrtModifyThickCom::ModifyParmOfTargetFeature(const QARBaseUnknown_var& target, int, const QARIQvoParm_var&,
                                                        double value) {
  const QARIThick_var thick(feature_.get());
  // The face itself tells which thickness to change, so the row index and the parameter given are
  // not used.
  const QARISpecObject_var face(target.get());
  if (!thick || !face) return E_FAIL;
  return SUCCEEDED(thick->SetThicknessOfFace(face, value)) ? S_OK : E_FAIL;
}
