// The objects of the mirror of objects: what a pick gives, how it merges into the list (a second
// pick deselects, a pending replacement takes the first new object), the refusals with their
// input errors, the list written back into the mirror and journaled, and the removal, replacement,
// clearing and the current solid.
#include <algorithm>

#include "framework/commands/SameObject.h"
#include "mirror/MirrorJournal.h"
#include "mirror/MirrorObjectRules.h"
#include "mirror/QARPrtCreateNewMirrorPanel.h"
#include "mirror/QARPrtMirrorPanelVid.h"
#include "mirror/QARPrtMirrorPanelVidWidget.h"
#include "mirror/QARPrtModifyNewMirrorCommand.h"
#include "mirror/SelectedObjectPaths.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/features/shape.h"
#include "qar/settings.h"
#include "qar/widgets.h"

using namespace mirror_rules;

namespace {

constexpr int kOkButton = 2;

// Positions count from 1, as in the host's lists: position 2 of [A, B, C] gives [A, C]. The list
// passed in is left as it was, and a position outside it gives a full copy.
QARListValQARISpecObject_var Without(const QARListValQARISpecObject_var& list, int position) {
  QARListValQARISpecObject_var rest;
  for (int i = 1; i <= list.Size(); ++i)
    if (i != position) rest.Append(list[i]);
  return rest;
}

}  // namespace

bool QARPrtModifyNewMirrorCommand::IsMirrorOfList() const {
  const QARIPrtMirror_var prt(mirror_.get());
  return prt && prt->IsMirrorOfList();
}

bool QARPrtModifyNewMirrorCommand::CheckIfMirrorOfTransformationFeature(const QARISpecObject_var& object) const {
  return IsTransformationFeature(object);
}

// The selected paths (the preselection read at the start, else the agent's pick), each giving its
// object: the feature it leads to, or the body itself when it leads to nothing else.
QARListValQARISpecObject_var QARPrtModifyNewMirrorCommand::ExtractItemList(QARPathElementAgent* agent,
                                                                           const QARISpecObject_var& first, int count) {
  QARListValQARISpecObject_var objects;
  if (!agent || !QARFrmEditor::GetCurrentEditor()) return objects;
  const std::vector<QARPathElement*> paths = mirror_paths::SelectedPaths(preselectedObjects_, *agent);
  for (QARPathElement* path : paths) ExtractPath(path, static_cast<int>(paths.size()), first, count, objects);
  // The preselection serves one reading: left filled, it would hide the agent's value from
  // SelectedPaths at the next pick. It is cleared after the loop because paths holds raw pointers
  // taken from its handles.
  preselectedObjects_.clear();
  return objects;
}

// Here size is the number of paths in this pick, while first and count describe the objects the
// mirror already holds. The work runs inside ReadPath, so an error raised on one path ends that
// path only and the next one is still read.
void QARPrtModifyNewMirrorCommand::ExtractPath(QARPathElement* path, int size, const QARISpecObject_var& first,
                                               int count, QARListValQARISpecObject_var& objects) {
  const QARISpecObject_var part(GetPart().get());
  const auto report = [this](QARError* error) { ManageError(error); };
  mirror_paths::ReadPath(
      path,
      [&](QARBaseUnknown* bodyWithResult) {
        QARISpecObject_var feature(path->FindElement(QARIShapeFeatureProperties::ClassId()));
        // A feature that is itself a body is dropped here, so that the path is treated as one
        // leading to a body.
        if (feature && QARIMechanicalTool_var(feature)) feature = nullptr;
        // The geometrical element is the last resort, sought only when the path gives neither a
        // feature nor a body with a result.
        if (!feature && !bodyWithResult)
          feature = QARISpecObject_var(path->FindElement(QARIGeometricalElement::ClassId()));
        if (!feature) {
          if (const QARISpecObject_var body = mirror_paths::BodyAsObject(bodyWithResult, report)) objects.Append(body);
          return;
        }
        bool noted = false;
        bool solid = false;
        // The solid test matters only when several objects would stand together. A first single
        // pick (count 0, size 1) skips it, and so does the replacement of the only object; a
        // second object (count 1, nothing to replace) undergoes it.
        if (!(objectToReplace_ && count == 1) && (count >= 1 || size > 1)) {
          solid = PassesSolidBehaviour(feature);
          // With one object in the mirror, that object may be the one that cannot share a list.
          // The new pick is then refused all the same, and noted makes the error name the first
          // object instead of the new one.
          if (count == 1 && PassesSolidBehaviour(first)) {
            solid = true;
            noted = true;
          }
        }
        if (IsRefusedKind(feature) || IsCompZonesSolid(feature) || solid) {
          // The refusal of a lone preselected object is silent; the object is left out in either
          // case.
          if (!(objectsPreselected_ && size <= 1)) ManageError(RefusedKindError(noted ? first : feature));
          return;
        }
        AppendWhereInWorkAllows(part, feature, objects, report);
      },
      report);
}

// Merges the pick into the mirror's objects: the picked paths become objects, the merged list
// passes the list rules, is written back whole, and the option and preview follow. The rules may
// empty the list, which AddItemsToModel then handles as no selection.
bool QARPrtModifyNewMirrorCommand::ActSelObjectToMirror(void*) {
  EmptySO();
  EmptyISO();
  const QARIPrtMirror_var prt(mirror_.get());
  if (!mirror_ || !prt) return false;
  // The option is read before the rules run, because a refusal in SortList sets it to 0 through
  // SwitchKeepSpecOff.
  const int keep = prt->GetKeepSpec();
  const QARListValQARISpecObject_var current = mirror_->GetObjectsToMirror();
  QARListValQARISpecObject_var list;
  if (current.Size() == 0) {
    list = ExtractItemList(acqSelObjectAgent_, QARISpecObject_var(), 0);
  } else {
    const QARListValQARISpecObject_var added = ExtractItemList(acqSelObjectAgent_, current[1], current.Size());
    // The null object is what this class writes for an empty list. It goes to the journal and the
    // mirror first because AddItemsToModel then adds the whole merged list, the objects already
    // held included.
    AddObjectToMirrorAuto(QARISpecObject_var());
    mirror_->AddObjectToMirror(QARISpecObject_var());
    list = current;
    bool replaced = false;
    for (int i = 1; i <= added.Size(); ++i) {
      if (objectToReplace_) {
        // Only the first new object takes the place of the replaced one, and further ones are
        // dropped: replacing B in [A, B, C] with D and E gives [A, D, C]. If the object to replace
        // is not in the list, nothing changes.
        if (const int at = replaced ? 0 : PositionOfSameObject(list, objectToReplace_.get()); at != 0) {
          list[at] = added[i];
          replaced = true;
        }
      } else if (const int at = PositionOfSameObject(list, added[i].get()); at != 0) {
        // Picking B and C on [A, B] takes B out and appends C, which gives [A, C].
        list = Without(list, at);
      } else {
        list.Append(added[i]);
      }
    }
  }
  // A replacement can bring in an object the list already holds: putting A in the place of B in
  // [A, B] gives [A, A].
  list = WithoutDuplicates(list);
  // Each size is tested after the step before it, so the order counts: a transformation and a
  // pattern picked together leave the pattern alone, which the next line then checks as a single
  // object. A lone transformation is kept.
  if (list.Size() > 1) RemoveTransformationFeatureFromList(list);
  if (list.Size() == 1) RemovePatternOfListFromSelection(list);
  if (list.Size() > 0) SortList(list);
  AddItemsToModel(list);
  ReEvaluateKeepSpec(list.Size(), keep, list.Size() == 1 ? list[1] : QARISpecObject_var(), true);
  objectsPreselected_ = false;
  // Left set, the pending replacement would turn the next pick into a replacement instead of an
  // addition or a deselection.
  objectToReplace_ = nullptr;
  ShowMirrorPreviewLite();
  acqSelObjectAgent_->InitializeAcquisition();
  selectObjectAgent_->InitializeAcquisition();
  return true;
}

// The option after a change of the objects: several objects follow the list rules (an edited
// mirror is set from its container); one transformation (or direct-editing) object turns it off;
// one other object keeps the mirror's option.
void QARPrtModifyNewMirrorCommand::ReEvaluateKeepSpec(int count, int keep, const QARISpecObject_var& only,
                                                      bool directEditingCounts) {
  const QARIPrtMirror_var prt(mirror_.get());
  if (count >= 2) {
    ManageDesignIntent(3);
    if (editionMode_ != 1 || !prt) return;
    QARISpecObject_var container;
    prt->GetResultContainer(container);
    // The option goes to 0 only when the mirror has no result container and
    // prt_patternlist_asresult is not 0.
    const int on = container || prt_patternlist_asresult == 0 ? 1 : 0;
    DesignIntentAuto(on);
    prt->SetKeepSpec(on);
  } else if (count == 1) {
    const bool transformation =
        CheckIfMirrorOfTransformationFeature(only) || (directEditingCounts && IsDirectShapeEditing(only));
    ManageDesignIntent(transformation ? 2 : keep);
  }
}

// Adds the objects one by one to the journal and the mirror. A list that is not empty is added to
// what the mirror holds, so a caller must first empty a mirror that already has objects.
HRESULT QARPrtModifyNewMirrorCommand::AddItemsToModel(const QARListValQARISpecObject_var& objects) {
  const QARIPrtMirror_var prt(mirror_.get());
  if (!mirror_ || !prt) return E_FAIL;
  int skip = 0;
  // The question is put for the first contextual feature only. A yes sets noMirrorAsListWarning_,
  // so it is not put again; a no leaves that object out and lets it come back next time. With [A,
  // C, D] and a no for C, A and D are written.
  if (!noMirrorAsListWarning_ && !keepSpecRequested_ && objects.Size() > 0) {
    for (int i = 1; i <= objects.Size(); ++i) {
      const QARIShapeFeatureProperties_var properties(objects[i]);
      if (!properties || properties->IsAContextualFeature() == 0) continue;
      int answer = 0;
      if (panel_) answer = ManageWarningYesNo("QARPrtModifyNewMirrorCommand", "MirrorAsListWarningMsg") == S_OK ? 0 : 1;
      if (vidWidget_)
        answer = ManageWarningYesNo("QARPrtModifyNewMirrorCommand", "MirrorAsListWarningMsg") == S_OK ? 0 : 1;
      if (answer == 1) skip = i;
      noMirrorAsListWarning_ = answer != 1;
      break;
    }
  }
  if (objects.Size() == 0) {
    AddObjectToMirrorAuto(QARISpecObject_var());
    mirror_->AddObjectToMirror(QARISpecObject_var());
    if (panel_) {
      panel_->SetItemList(objects);
      if (listRefused_)
        panel_->UpdateItemLabel();
      else
        panel_->SetNoSelectionInPanel();
      panel_->SetSelectionModeSensitivity(QARDlgDisable);
      panel_->ManageOKSensitivity();
    }
    if (vidWidget_) vidWidget_->SetItemList(objects);
    SetOkPreviewEnabled(false);
    return S_OK;
  }
  for (int i = 1; i <= objects.Size(); ++i) {
    // A null object is passed over, since it is the value written for an empty list.
    if (i == skip || !objects[i]) continue;
    AddObjectToMirrorAuto(objects[i]);
    mirror_->AddObjectToMirror(objects[i]);
    SetFeatureInPanel();
  }
  SetFeatureInVidPanel();
  return S_OK;
}

// Writes the journal entry only; the caller makes the same change on the mirror, and the two must
// go together for the macro to match.
HRESULT QARPrtModifyNewMirrorCommand::AddObjectToMirrorAuto(const QARISpecObject_var& object) {
  mirror_journal::AddObjectToMirror(QARISpecObject_var(mirror_.get()), object);
  return S_OK;
}

// Objects not found in the list are ignored. When more objects are given than the mirror holds,
// none is taken out and the list is written back as it was.
bool QARPrtModifyNewMirrorCommand::RemoveObjectToMirror(const QARListValQARISpecObject_var& removed) {
  const QARIPrtMirror_var prt(mirror_.get());
  if (!mirror_ || !prt) return false;
  const int keep = prt->GetKeepSpec();
  const QARListValQARISpecObject_var current = mirror_->GetObjectsToMirror();
  QARListValQARISpecObject_var list = current;
  if (removed.Size() <= current.Size())
    for (int i = 1; i <= removed.Size(); ++i)
      if (const int at = PositionOfSameObject(list, removed[i].get()); at != 0) list = Without(list, at);
  AddObjectToMirrorAuto(QARISpecObject_var());
  mirror_->AddObjectToMirror(QARISpecObject_var());
  // The remaining objects are checked again, because the one just removed may have been the only
  // one that made the list acceptable; SortList then empties it.
  if (list.Size() > 0) SortList(list);
  AddItemsToModel(list);
  // The false makes a remaining direct-editing object keep the option, whereas after a pick it
  // would turn it off.
  ReEvaluateKeepSpec(list.Size(), keep, list.Size() == 1 ? list[1] : QARISpecObject_var(), false);
  ShowMirrorPreviewLite();
  return true;
}

// Only notes the object: the exchange is made by the next ActSelObjectToMirror, which also forgets
// it.
bool QARPrtModifyNewMirrorCommand::ReplaceObjectToMirror(const QARISpecObject_var& object) {
  objectToReplace_ = object;
  return true;
}

// Empties the mirror and disables validation until a new pick. The keep option is not touched,
// unlike in ActCurrentSolid.
bool QARPrtModifyNewMirrorCommand::ClearObjectToMirror(void*) {
  clearObjectAgent_->InitializeAcquisition();
  ForgetObjectsToMirror();
  if (panel_) {
    panel_->SetItemList(QARListValQARISpecObject_var());
    panel_->SetNoSelectionInPanel();
    panel_->SetSelectionModeSensitivity(QARDlgDisable);
    panel_->SetOKSensitivity(QARDlgDisable);
    panel_->SetPREVIEWSensitivity(QARDlgDisable);
  }
  if (vidWidget_) {
    vidWidget_->SetItemList(QARListValQARISpecObject_var());
    vidWidget_->ManageDisplayWarningButton(0);
  }
  SetOkPreviewEnabled(false);
  acqSelObjectAgent_->InitializeAcquisition();
  selectObjectAgent_->InitializeAcquisition();
  return true;
}

bool QARPrtModifyNewMirrorCommand::ForgetObjectsToMirror() {
  const QARIPrtMirror_var prt(mirror_.get());
  if (!prt) return false;
  AddObjectToMirrorAuto(QARISpecObject_var());
  prt->SetObjectToMirror(QARISpecObject_var());
  return true;
}

// The panels, the journal and the mirror each hold the option, so all are set together.
void QARPrtModifyNewMirrorCommand::SwitchKeepSpecOff() {
  const QARIPrtMirror_var prt(mirror_.get());
  if (!prt) return;
  if (panel_) {
    panel_->SetDesignIntentState(QARDlgUncheck);
    panel_->SetSelectionModeSensitivity(QARDlgDisable);
  }
  DesignIntentAuto(0.0);
  prt->SetKeepSpec(0);
  if (vidWidget_) {
    vidWidget_->SetDesignIntentState(0);
    vidWidget_->SetSelectionModeSensitivity(0);
  }
}

// Here a mirror without objects stands for the current solid, so the sensitivity of OK is worked
// out again instead of being switched off as in ClearObjectToMirror.
bool QARPrtModifyNewMirrorCommand::ActCurrentSolid(void*) {
  currentSolidAgent_->InitializeAcquisition();
  if (ForgetObjectsToMirror()) SwitchKeepSpecOff();
  if (panel_) {
    panel_->SetItemList(QARListValQARISpecObject_var());
    panel_->UpdateItemLabel();
    panel_->ManageOKSensitivity();
  }
  if (vidWidget_) {
    vidWidget_->SetItemList(QARListValQARISpecObject_var());
    vidWidget_->SetSelectorCurrentSolid();
  }
  ManageOkPreviewVIDSensibility();
  acqSelObjectAgent_->InitializeAcquisition();
  ShowMirrorPreviewLite();
  return true;
}

HRESULT QARPrtModifyNewMirrorCommand::RemoveTransformationFeatureFromList(QARListValQARISpecObject_var& objects) {
  QARListValQARISpecObject_var kept;
  for (int i = 1; i <= objects.Size(); ++i) {
    if (CheckIfMirrorOfTransformationFeature(objects[i]))
      ManageError(RefusedKindError(objects[i]));
    else
      kept.Append(objects[i]);
  }
  objects = kept;
  return S_OK;
}

HRESULT QARPrtModifyNewMirrorCommand::RemovePatternOfListFromSelection(QARListValQARISpecObject_var& objects) {
  const QARIPrtPatternObj_var pattern(objects.Size() == 1 ? objects[1] : QARISpecObject_var());
  if (!pattern || pattern->GetItemList().Size() == 0) return S_OK;
  ManageError(InputError("PrtPattInp38", 0x20038));
  objects = QARListValQARISpecObject_var();
  listRefused_ = true;
  // With the list now empty, ReEvaluateKeepSpec changes nothing, so the option set here stands.
  ManageDesignIntent(2);
  return S_OK;
}

// Drops a direct-editing object from a list of several, then either orders the list or refuses it
// whole and hands it back empty. Callers must test the size again afterwards.
HRESULT QARPrtModifyNewMirrorCommand::SortList(QARListValQARISpecObject_var& objects) {
  const int n = objects.Size();
  bool removed = false;
  if (n > 1)
    for (int i = 1; i <= objects.Size(); ++i)
      if (IsDirectShapeEditing(objects[i])) {
        ManageError(PatternError("PrtPattInp40", 0x20040));
        // Of two objects the second goes, whichever is the direct edit: [D, A] leaves [D] and [A,
        // D] leaves [A]. In a longer list the direct edit goes: [A, D, B] leaves [A, B]. The loop
        // stops there, as the list has changed under it.
        objects = Without(objects, i == 1 && n == 2 ? 2 : i);
        removed = true;
        break;
      }
  bool eligible = false;
  // One object of classification 1 is enough for the whole list.
  for (int i = 1; i <= objects.Size(); ++i)
    if (ShapeClassification(objects[i]) == 1) eligible = true;
  // A mirror of a list holds its objects in the order the host's pattern services give them.
  if (removed || eligible) {
    QARListValQARISpecObject_var ordered;
    QARPrtPatternServices::ManageListInput(objects, ordered);
    objects = ordered;
    return S_OK;
  }
  ManageError(PatternError("PrtPattInp11", 0x20011));
  objects = QARListValQARISpecObject_var();
  listRefused_ = true;
  SwitchKeepSpecOff();
  return S_OK;
}

// A pick is taken when every object it names is a 3D result.
bool QARPrtModifyNewMirrorCommand::_IsASolidItem(QARDialogAgent*, void*) {
  QARPathElement* path = acqSelObjectAgent_ ? acqSelObjectAgent_->GetValue() : nullptr;
  if (!path) return false;
  return path->FindElement(QARIMfTriDimResult::ClassId()) != nullptr;
}

void QARPrtModifyNewMirrorCommand::SetOkPreviewEnabled(bool enabled) {
  if (!vidPanel_) return;
  vidPanel_->SetButtonEnableFlag(kOkButton, enabled);
  vidPanel_->SetButtonEnableFlag(QARVidButtonPreview, enabled);
}
