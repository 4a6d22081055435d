// The mirroring element of the mirror of objects, the filter that keeps the mirror's own faces
// out of it, and the preselection read once when a new mirror is defined.
#include <algorithm>
#include <vector>

#include "mirror/MirrorJournal.h"
#include "mirror/MirroringElement.h"
#include "mirror/QARPrtCreateNewMirrorPanel.h"
#include "mirror/QARPrtMirrorPanelVidWidget.h"
#include "mirror/QARPrtModifyNewMirrorCommand.h"
#include "mirror/SelectedObjectPaths.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/shape.h"
#include "qar/selection.h"

// A failure of the mirror to take the element is shown, and the panels then show the element the
// mirror holds: what the user sees is what will be mirrored about.
bool QARPrtModifyNewMirrorCommand::ActSelMirroringElement(void*) {
  EmptySO();
  EmptyISO();
  if (QARPathElement* path = acqMirrorElemAgent_->GetValue()) QARHandle<QARPathElement>::Adopt(AddInHSO(path));
  if (!QARFrmEditor::GetCurrentEditor()) return false;
  QARISpecObject_var element = mirroring_element::Of(acqMirrorElemAgent_, true);
  if (mirror_) {
    if (QARError* error = QARXHContext::Catch([&] { mirror_->SetMirroringElement(element); })) {
      ManageError(error);
      mirror_->GetMirroringElement(element);
    }
  }
  if (panel_) {
    panel_->SetMirrorElementInPanel(element);
    panel_->ManageOKSensitivity();
  }
  if (vidWidget_) {
    vidWidget_->SetMirrorElementSelector(element);
    vidWidget_->SetFocusOnMultiSelector();
  }
  ManageOkPreviewVIDSensibility();
  mirror_journal::MirroringPlane(QARISpecObject_var(mirror_.get()), element);
  acqMirrorElemAgent_->InitializeAcquisition();
  ShowMirrorPreviewLite();
  return true;
}

// Planes and planar faces only; a face the edited mirror itself produced cannot be its element.
bool QARPrtModifyNewMirrorCommand::_IsNotSameMirrorElementAtEdition(QARDialogAgent*, void*) {
  QARPathElement* path = acqMirrorElemAgent_ ? acqMirrorElemAgent_->GetValue() : nullptr;
  if (!path) return true;
  if (!mirroring_element::IsPlanar(acqMirrorElemAgent_->GetElementValue())) return false;
  const QARIBRepAccess_var access(path->FindElement(QARIRSur::ClassId()));
  if (!access) return true;
  QARISpecObject_var producer;
  if (QARError* error = QARXHContext::Catch([&] { producer = access->GetSpecObject(); })) {
    error->Flush();
    return false;
  }
  return !(producer && mirror_ && QARSpecObject::From(producer.get()) == QARSpecObject::From(mirror_.get()));
}

// The first state is entered before the command's activation: the new mirror is made here first,
// so that the preselection has a mirror to go into.
bool QARPrtModifyNewMirrorCommand::_ReadCSO(void*) {
  readCSOAtStart_ = false;
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  if (!editor) return false;
  if (!mirror_) CreateNewMirror(mirror_);
  QARCSO* cso = editor->GetCSO();
  objectsPreselected_ = false;
  acqMirrorElemAgent_->InitializeAcquisition();
  if (!cso || cso->GetSize() == 0) {
    if (panel_) panel_->UpdateDisplay(1);
    return objectsPreselected_;
  }
  // The first element the agent takes is the mirroring element; none is an object.
  const std::vector<QARPathElement*> objects = mirror_paths::ObjectPathsOf(*cso, [this](QARPathElement* path) {
    if (acqMirrorElemAgent_->IsOutputSet() || !acqMirrorElemAgent_->TakePick(path)) return false;
    acqMirrorElemAgent_->Accept(nullptr, 0);
    return true;
  });
  // The objects are taken as a group, when each is a 3D result; the agent's pick of the first one
  // makes the graph take them.
  const bool solids = !objects.empty() && std::all_of(objects.begin(), objects.end(), [](QARPathElement* path) {
    return path->FindElement(QARIMfTriDimResult::ClassId()) != nullptr;
  });
  if (solids && acqSelObjectAgent_->TakePick(objects.front())) {
    objectsPreselected_ = true;
    for (QARPathElement* path : objects) preselectedObjects_.emplace_back(path);
    acqSelObjectAgent_->Accept(nullptr, 0);
  } else {
    acqSelObjectAgent_->InitializeAcquisition();
  }
  if (panel_) panel_->UpdateDisplay(1);
  return objectsPreselected_;
}
