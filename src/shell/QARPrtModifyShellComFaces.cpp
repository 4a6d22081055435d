// The shell definition command's faces: the picks in both fields with their refusals, adding a
// face to its list or withdrawing a listed one, replacement, withdrawing lists, the faces selected
// before the command, the support volume and the journal of each change.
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
#include "shell/QARPrtCreateShellPanel.h"
#include "shell/QARPrtModifyShellCom.h"
#include "shell/QARPrtShellPanelVidWidget.h"
#include "thickening/OptionJournal.h"
#include "thickening/PickedFaceInList.h"
#include "thickening/PickedProducer.h"

namespace {

QARError* ShellError(int id, const char* key) { return new QARPrtShellInputError(id, key, "QARPrtErrorMsg"); }

}  // namespace

QARISpecObject_var QARPrtModifyShellCom::InputOf() const { return InputShapeOf(shell_.get()); }

bool QARPrtModifyShellCom::IsShapeDesignTool() const { return shell_ && QARIZVNTool_var(shell_->GetFather().get()); }

// ---------------------------------------------------------------------------------------------
// Journal
// ---------------------------------------------------------------------------------------------
// An other-thickness face is journaled with its two thicknesses, so that a replayed macro gives it
// the thicknesses the user gave it.
void QARPrtModifyShellCom::JournalFace(const char* method, const QARISpecObject_var& face, const double* thicknesses) {
  JournalElementEntry(shell_.get(), OrvekShell::ClassName(), OrvekShell_var(shell_).get(), method, face, thicknesses,
                      2);
}

// ---------------------------------------------------------------------------------------------
// Picks
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyShellCom::PickFaceToRemove(void*) {
  otherFaceToReplace_ = nullptr;
  return PickFace(1, faceAgent_);
}

bool QARPrtModifyShellCom::PickOtherThicknessFace(void*) {
  faceToReplace_ = nullptr;
  return PickFace(2, multiThickFaceAgent_);
}

void QARPrtModifyShellCom::RefusePick(QARPathElement* path, QARError* error, QARPathElementAgent* agent) {
  if (QARHSO* hso = GetHSO(); hso && path) hso->RemoveElement(path);
  ManageError(error);
  agent->InitializeAcquisition();
}

// A refused pick changes nothing and the command stays in the field.
bool QARPrtModifyShellCom::PickFace(int kind, QARPathElementAgent* agent) {
  if (!shell_) return true;
  QARHandle<QARPathElement> path(agent->GetValue());
  const QARIShell_var shell(shell_);
  if (IsInVolumeContext() && path && path->FindElement(QARIRSur::ClassId()) && !InputOf()) {
    if (!FeatureIsVolume(PickedProducer(path.get()).get())) {
      RefusePick(path.get(), ShellError(0x20006, "PrtShellInp6"), agent);
      return false;
    }
    QARIBRepAccess_var access = PickedAccess(path.get());
    if (QARISpecObject_var input = UpdateResultIn(shell_, access)) ShowSupport(input, 1);
  }
  if (!IsShapeDesignTool() && shell && shell->SuitsTheSolid(path.get()) == 0) {
    RefusePick(path.get(), new QARPrtFilletInputError(0x20006, "PrtFilletInp6", "QARPrtErrorMsg"), agent);
    return false;
  }
  if (IsShapeDesignTool() && shell && FAILED(shell->IsOnSupport(path.get()))) {
    const bool mayChange = SUCCEEDED(CanChangeSupportVolume());
    if (!mayChange || ManageErrorYesNo("Change Support Volume", "QARPrtModifyShellCom", "ChangeSupportVolume") != 3) {
      RefusePick(path.get(), ShellError(0x20005, "PrtShellInp5"), agent);
      return false;
    }
    // The support could not be changed: the face is refused as well.
    if (FAILED(ChangeSupportVolume(path.get()))) {
      RefusePick(path.get(), ShellError(0x20006, "PrtShellInp6"), agent);
      return false;
    }
  }
  ManageFaceSelection(kind, path.get(), false);
  if (panel_ && kind == 1)
    panel_->ClearOtherFacesSelection();
  else if (panel_)
    panel_->ClearFacesToRemoveSelection();
  agent->InitializeAcquisition();
  if (widget_) widget_->SetFocusInMainParameterEditor(1);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Adding or withdrawing a face
// ---------------------------------------------------------------------------------------------
void QARPrtModifyShellCom::ManageFaceSelection(int kind, QARPathElement* path, bool fromSelection) {
  const QARIShell_var shell(shell_);
  if (!shell || !path) return;
  try {
    const QARListValQARISpecObject_var toRemove = shell->GetFacesToRemove();
    const QARListValQARISpecObject_var others = shell->GetOtherThicknessFaces();
    int p1 = 0;
    int p2 = 0;
    if (!fromSelection) {
      p1 = FindPickedFaceInList(this, path, toRemove, InputOf());
      p2 = FindPickedFaceInList(this, path, others, InputOf());
      ColorShellFaces(0);
    }
    const bool replacing = faceToReplace_ || otherFaceToReplace_;
    if (p1 == 0 && p2 == 0) {
      AddPickedFace(kind, path, shell, others);
    } else if (replacing) {
      ManageError(new QARPrtInternalError(0x20003, "PrtInt3", "QARPrtErrorMsg"));
    } else {
      WithdrawPickedFace(path, shell, p1 > 0 ? toRemove[p1] : others[p2], p1 > 0);
    }
    if (!fromSelection) ColorShellFaces(1);
    if (FAILED(CanChangeSupportVolume()))
      ShowSupport(InputOf(), 1);
    else
      ShowSupport(QARISpecObject_var(), 1);
  } catch (QARError* error) {
    ManageError(error);
  }
  if (!fromSelection) RefreshWidgetFacesToRemove();
}

// A face not in either list: any face waiting to be replaced leaves first, then the picked one
// joins the list of its kind.
void QARPrtModifyShellCom::AddPickedFace(int kind, QARPathElement* path, const QARIShell_var& shell,
                                         const QARListValQARISpecObject_var& others) {
  if (faceToReplace_) WithdrawFaceToReplace(1);
  if (otherFaceToReplace_) WithdrawFaceToReplace(2);
  const QARISpecObject_var face = FeaturizePickOnInput(shell_, path);
  // The shell refuses a face it already lists (one selected twice before the command): nothing
  // was added, so nothing is shown and nothing is journaled, or the macro would not replay.
  if (kind == 2 && face) {
    double thicknesses[2] = {1.0, 0.0};
    NewOtherFaceThicknesses(shell, others, thicknesses);
    if (FAILED(shell->AddFaceWithDifferentThickness(face, thicknesses[0], thicknesses[1]))) return;
    if (panel_) panel_->UpdateOtherFaces();
    ShowNewOtherFaceInWidget();
    ShowThicknessParameters(3, QARIQvoParm_var());
    JournalFace("AddFaceWithDifferentThickness", face);
    JournalFace("SetThicknessesOfFace", face, thicknesses);
  } else if (face) {
    if (FAILED(shell->AddFaceToRemove(face))) return;
    if (panel_) panel_->SetFacesToRemove("");
    ShowThicknessParameters(2, QARIQvoParm_var());
    JournalFace("AddFaceToRemove", face);
  }
}

// The inside and outside thicknesses a new other-thickness face starts with: the editors' current
// values, or else those of the last such face, or else the shell's defaults.
void QARPrtModifyShellCom::NewOtherFaceThicknesses(const QARIShell_var& shell,
                                                   const QARListValQARISpecObject_var& others, double thicknesses[2]) {
  if (newLayout_) {
    if (panel_) panel_->GetOtherFaceCurrentThickness(thicknesses[0], thicknesses[1]);
    if (widget_) widget_->GetOtherFaceCurrentThickness(thicknesses[0], thicknesses[1]);
    return;
  }
  thicknesses[0] = shell->GetDefaultInsideThickness();
  thicknesses[1] = shell->GetDefaultOutsideThickness();
  QARISpecObject_var last;
  QARIQvoParm_var inside;
  QARIQvoParm_var outside;
  if (others.Size() > 0 && SUCCEEDED(shell->GetFaceAndThicknessParameters(others.Size(), last, inside, outside))) {
    if (inside) thicknesses[0] = inside->GetRealValue();
    if (outside) thicknesses[1] = outside->GetRealValue();
  }
}

// A face picked again leaves its list: a face to remove, or an other-thickness face.
void QARPrtModifyShellCom::WithdrawPickedFace(QARPathElement* path, const QARIShell_var& shell,
                                              const QARISpecObject_var& face, bool toRemove) {
  if (QARHSO* hso = GetHSO()) hso->RemoveElement(path);
  if (!toRemove) {
    WithdrawOtherFace(face);
    return;
  }
  shell->WithdrawFaceToRemove(face);
  if (panel_) panel_->UpdateFacesToRemove("");
  ShowThicknessParameters(2, QARIQvoParm_var());
  JournalFace("WithdrawFaceToRemove", face);
}

// The journal names the face before it leaves the list.
void QARPrtModifyShellCom::WithdrawOtherFace(const QARISpecObject_var& face) {
  JournalFace("RemoveFaceWithDifferentThickness", face);
  RemoveFaceDimensions(face);
  if (widget_) widget_->RemoveOtherFaceInMultiTable(face);
  QARIShell_var(shell_)->WithdrawFaceWithDifferentThickness(face);
  if (panel_) panel_->RemoveOtherFaceInMultiTable(face);
  ShowThicknessParameters(3, QARIQvoParm_var());
}

void QARPrtModifyShellCom::WithdrawFaceToReplace(int kind) {
  const QARIShell_var shell(shell_);
  if (!shell) return;
  if (kind == 1) {
    const QARISpecObject_var face = faceToReplace_;
    faceToReplace_ = nullptr;
    shell->WithdrawFaceToRemove(face);
    if (panel_) panel_->UpdateFacesToRemove("");
    ShowThicknessParameters(2, QARIQvoParm_var());
    JournalFace("WithdrawFaceToRemove", face);
    RefreshWidgetFacesToRemove();
    return;
  }
  const QARISpecObject_var face = otherFaceToReplace_;
  otherFaceToReplace_ = nullptr;
  WithdrawOtherFace(face);
}

void QARPrtModifyShellCom::SetFaceToReplace(int kind, const QARISpecObject_var& face) {
  if (kind == 1) {
    faceToReplace_ = face;
    otherFaceToReplace_ = nullptr;
  } else {
    otherFaceToReplace_ = face;
    faceToReplace_ = nullptr;
  }
}

void QARPrtModifyShellCom::ResetFacesToReplace() {
  faceToReplace_ = nullptr;
  otherFaceToReplace_ = nullptr;
}

void QARPrtModifyShellCom::RemoveFaces(int kind, const QARListValQARISpecObject_var& faces) {
  const QARIShell_var shell(shell_);
  ResetFacesToReplace();
  if (!shell) return;
  ColorShellFaces(0);
  for (int i = 1; i <= faces.Size(); ++i) {
    if (!faces[i]) continue;
    if (kind == 1) {
      shell->WithdrawFaceToRemove(faces[i]);
      ShowThicknessParameters(2, QARIQvoParm_var());
      JournalFace("WithdrawFaceToRemove", faces[i]);
      if (panel_) panel_->UpdateFacesToRemove("");
    } else if (kind == 2) {
      WithdrawOtherFace(faces[i]);
    }
  }
  ColorShellFaces(1);
  if (SUCCEEDED(CanChangeSupportVolume())) ShowSupport(QARISpecObject_var(), 1);
  RefreshWidgetFacesToRemove();
}

bool QARPrtModifyShellCom::ClearFacesToRemoveAction(void*) {
  if (const QARIShell_var shell{shell_}) {
    const QARListValQARISpecObject_var faces = shell->GetFacesToRemove();
    if (faces.Size() > 0) RemoveFaces(1, faces);
  }
  if (panel_) panel_->UpdateFacesToRemove("");
  RefreshWidgetFacesToRemove();
  clearFacesAgent_->InitializeAcquisition();
  return true;
}

bool QARPrtModifyShellCom::ClearOtherThicknessFacesAction(void*) {
  if (const QARIShell_var shell{shell_}) RemoveFaces(2, shell->GetOtherThicknessFaces());
  RefreshWidgetFacesToRemove();
  clearOtherFacesAgent_->InitializeAcquisition();
  return true;
}

// Faces selected before the command become faces to remove when they would be taken as picks.
bool QARPrtModifyShellCom::TakePreselectionAction(void*) {
  const QARIShell_var shell(shell_);
  QARCSO* cso = GetCSO();
  if (!shell || !GetEditor() || !cso) return true;
  ColorShellFaces(0);
  for (int i = 1; i <= cso->GetSize(); ++i) {
    auto* path = dynamic_cast<QARPathElement*>(cso->GetElement(i));
    if (!path || !path->FindElement(QARIRSur::ClassId())) continue;
    const bool passes = IsShapeDesignTool() ? SUCCEEDED(shell->IsOnSupport(path)) : shell->SuitsTheSolid(path) != 0;
    if (passes) ManageFaceSelection(1, path, true);
  }
  ColorShellFaces(1);
  RefreshWidgetFacesToRemove();
  cso->Empty();
  return true;
}

// ---------------------------------------------------------------------------------------------
// The support volume
// ---------------------------------------------------------------------------------------------
HRESULT QARPrtModifyShellCom::CanChangeSupportVolume() {
  const QARIShell_var shell(shell_);
  if (!IsInVolumeContext() || !shell) return E_FAIL;
  return shell->GetFacesToRemoveCount() == 0 && shell->GetOtherThicknessFacesCount() == 0 ? S_OK : E_FAIL;
}

bool QARPrtModifyShellCom::TakeSupportVolume(void*) {
  QARPathElement* path = shell_ && volumeImportAgent_ ? volumeImportAgent_->GetValue() : nullptr;
  QARBaseUnknown* volume = path ? path->FindElement(QARIMfTriDimResult::ClassId()) : nullptr;
  if (!volume || !FeatureIsVolume(volume)) return false;
  if (QARIShapeFeatureBodyPro_var body{shell_}) body->SetBodyReference(QARISpecObject_var(volume));
  ShowSupport(QARISpecObject_var(volume), FAILED(CanChangeSupportVolume()) ? 1 : 0);
  if (QARHSO* hso = GetHSO()) hso->RemoveElement(path);
  volumeImportAgent_->InitializeAcquisition();
  volumePanelAgent_->InitializeAcquisition();
  if (panel_) panel_->ActivateFacesToRemoveField();
  return true;
}

HRESULT QARPrtModifyShellCom::ChangeSupportVolume(QARPathElement* path) {
  const QARISpecObject_var producer = PickedProducer(path);
  if (!path || !FeatureIsVolume(producer.get())) return E_FAIL;
  if (QARIShapeFeatureBodyPro_var body{shell_}) body->SetBodyReference(producer);
  QARIBRepAccess_var access = PickedAccess(path);
  if (const QARISpecObject_var input = UpdateResultIn(shell_, access)) ShowSupport(input, 1);
  return S_OK;
}

void QARPrtModifyShellCom::ShowSupport(const QARISpecObject_var& support, int lock) {
  if (panel_) panel_->SetSupportSelectorContent(support, lock);
  if (widget_) widget_->SetSupportSelectorContent(support, lock);
}
