// The in-work object while a feature is defined, and the in-work services of creation commands.
#include "framework/commands/QARPrtFeatureIWOMgr.h"

#include "framework/dressup/QARIPrtFunctionalUIServices.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/features/importmanager.h"
#include "qar/features/part.h"
#include "qar/journal.h"
#include "qar/mmui.h"
#include "qar/services.h"
#include "qar/settings.h"

namespace {

constexpr QARDlgStyle kIWOWarningStyle = 0x8000000;
constexpr const char* kIWOWarningCatalog = "QARPrtIWOWarningPanel";

// A service made by its creator function, held by the handle (null when it cannot be had).
template <class Service>
QARHandle<Service> MakeService(HRESULT (*create)(Service**)) {
  // The pointer is tested even after a failure, so a service handed out along with an error code
  // is still released. On success the handle adopts the reference without adding one.
  Service* service = nullptr;
  if (FAILED(create(&service))) {
    if (service) service->Release();
    return nullptr;
  }
  return QARHandle<Service>::Adopt(service);
}

// Whether object answers the interface named (asked by name, as for interfaces this library does
// not link against).
bool AnswersByName(QARBaseUnknown* object, const char* interfaceName) {
  void* answer = nullptr;
  if (!object || FAILED(object->QueryInterface(interfaceName, &answer)) || !answer) return false;
  // A successful query adds a reference. Only the answer matters here, so it is given back at
  // once.
  static_cast<QARBaseUnknown*>(answer)->Release();
  return true;
}

bool IsSameInWorkObject(QARBaseUnknown* first, QARBaseUnknown* second) {
  // Two nulls count as the same object, one null as different. Otherwise the implementations are
  // compared, since two interface pointers to one object may differ.
  if (!first || !second) return first == second;
  return first->GetImpl() == second->GetImpl();
}

// The part of an object, through its feature container.
QARIPrtPart_var PartOf(QARISpecObject* object) {
  if (!object) return nullptr;
  QARIPrtContainer_var container(object->GetFeatContainer().get());
  if (!container) return nullptr;
  return QARIPrtPart_var(container->GetPart().get());
}

// A current feature counts as a set when the set services say so or, failing that, when it is a
// functional body (both a functional set and a functional body).
bool CountsAsSet(QARISpecObject* current) {
  if (!current) return false;
  if (auto setServices = MakeService(&QARMmiImplementServicesAccess::CreateMmiSetServices);
      setServices && setServices->IsASet(current, 0) == S_OK)
    return true;
  return AnswersByName(current, "QARIFunctionalSet") && AnswersByName(current, "QARIFunctionalBody");
}

// The part on the editor's active-object path.
QARIPrtPart_var PartOnActivePath(QARFrmEditor* editor) {
  QARBaseUnknown_var found = QARBaseUnknown_var::Adopt(editor->GetActiveObjectPath().SearchObject("QARIPrtPart"));
  return QARIPrtPart_var(found.get());
}

// Makes the first body above the command's current feature its current feature; false when none.
bool MakeBodyAboveCurrentFeatureCurrent(QARMMUIStateCommand* command) {
  // The search starts at the father, so the current feature itself is never chosen, even when it
  // is a body.
  QARISpecObject_var current = command->GetCurrentFeature();
  for (QARISpecObject_var ancestor = current ? current->GetFather() : nullptr; ancestor;
       ancestor = ancestor->GetFather()) {
    if (QARIMechanicalTool_var(ancestor.get())) {
      command->SetCurrentFeature(ancestor);
      return true;
    }
  }
  return false;
}

void ShowIWOWarning(bool bodyFoundAboveCurrent) {
  QARDialog* mainWindow = QARApplicationFrame::GetFrame()->GetMainWindow();
  if (!mainWindow) return;
  const QARUnicodeString message = QARMsgCatalog::BuildMessage(
      kIWOWarningCatalog, bodyFoundAboveCurrent ? "MessageOther" : "Message", nullptr, 0, "");
  const QARUnicodeString title = QARMsgCatalog::BuildMessage(kIWOWarningCatalog, "Title", nullptr, 0, "");
  auto* window = new QARFrmNotify(mainWindow, "VelmorWorkbench", kIWOWarningStyle);
  if (!window) return;
  window->DisplayBlocked(message, title);
  window->RequestDelayedDestruction();
}

}  // namespace

// Only the reference is dropped here. The part's current feature is not put back, so
// RestoreIWOFeature must be called before the manager goes.
QARPrtFeatureIWOMgr::~QARPrtFeatureIWOMgr() {
  if (previousIWO_) previousIWO_->Release();
}

// The new reference is taken before the old one is released, so remembering the same object again
// keeps it alive. Null just clears the memory.
void QARPrtFeatureIWOMgr::Remember(QARISpecObject* current) {
  if (current) current->AddRef();
  if (previousIWO_) previousIWO_->Release();
  previousIWO_ = current;
}

// Makes the functional set that holds the feature current, after remembering what was current.
// Without a service, a part or a holder that is a functional set, it returns before touching the
// remembered feature or the show state.
void QARPrtFeatureIWOMgr::SetIWOFeature(QARISpecObject* feature, int createFlag) {
  if (!feature) return;
  auto productServices = MakeService(&QARCreateQARIPrtFunctionalRVQServices);
  if (!productServices) return;
  QARIPrtPart_var part = PartOf(feature);
  if (!part) return;
  QARBaseUnknown* rawHolder = nullptr;
  const HRESULT rc = productServices->GetHolder(feature, &rawHolder);
  // Adopted before the result is tested, so that each return below releases the holder.
  QARBaseUnknown_var holder = QARBaseUnknown_var::Adopt(rawHolder);
  if (FAILED(rc) || !holder || !AnswersByName(holder, "QARIFunctionalSet")) return;

  QARISpecObject_var current = part->GetCurrentFeature();
  if (createFlag == 1) {
    // An ordinary current feature is remembered too, so that a cancelled creation can make it
    // current again; it does not replace a set remembered earlier.
    if (CountsAsSet(current) || !previousIWO_) Remember(current);
  } else {
    if (auto uiServices = MakeService(&QARCreateQARIPrtFunctionalUIServices)) {
      // The state read is kept in showState_ for RestoreShowNoShow. A state of 0 is changed to 1
      // for the edition and showState_ stays 0; with any other state nothing is changed.
      uiServices->GetShowNoShow(feature, showState_);
      if (showState_ == 0) {
        int shown = 1;
        uiServices->SetShowNoShow(feature, shown);
      }
    }
    Remember(current);
  }
  // After the edition branch previousIWO_ is the part's current feature, so a holder that is
  // already current is not set again.
  if (!IsSameInWorkObject(holder, previousIWO_)) part->SetCurrentFeature(QARISpecObject_var(holder.get()));
}

void QARPrtFeatureIWOMgr::RestoreIWOFeature() {
  if (!previousIWO_) return;
  // The part is reached through the remembered feature, so its reference is let go only after this
  // call. Clearing it makes a second restore do nothing.
  if (QARIPrtPart_var part = PartOf(previousIWO_)) part->SetCurrentFeature(previousIWO_);
  Remember(nullptr);
}

// Undoes the showing done by SetIWOFeature, so it acts only when the saved state is 0, and only on
// a feature whose functional element passes the check.
void QARPrtFeatureIWOMgr::RestoreShowNoShow(QARISpecObject* feature) {
  if (!feature) return;
  auto services = MakeService(&QARCreateQARIPrtFunctionalServices);
  if (!services) return;
  QARBaseUnknown* rawElement = nullptr;
  const HRESULT rc = services->GetFunctionalElement(feature, &rawElement);
  QARBaseUnknown_var element = QARBaseUnknown_var::Adopt(rawElement);
  if (FAILED(rc) || FAILED(services->CheckFunctionalElement(element)) || showState_ != 0) return;
  if (auto uiServices = MakeService(&QARCreateQARIPrtFunctionalUIServices))
    uiServices->SetShowNoShow(feature, showState_);
}

// Moves the in-work object to a body when the current tool is not one, then warns. It acts only
// for context code 0; a part without a current tool, or whose tool is already a body, is left
// alone without a warning.
void ManageInWorkObjectWarning(QARMMUIStateCommand* command, int contextCode) {
  if (contextCode != 0 || !command || !command->GetEditor()) return;
  QARIPrtPart_var part = PartOnActivePath(command->GetEditor());
  if (!part) return;
  QARISpecObject_var tool = part->GetCurrentTool();
  if (!tool || QARIMechanicalTool_var(tool.get())) return;

  int surfacicOption = 1;
  // A failed call may have written the option, so it is set to 1 again, which selects the main
  // body.
  if (FAILED(RetrieveSurfaceIWOOption(surfacicOption))) surfacicOption = 1;
  bool bodyFoundAboveCurrent = false;
  if (surfacicOption != 0) {
    SetMainBodyAsInWorkObject(part);
  } else {
    // With option 0 the nearest body above the current feature is preferred and the main body is
    // the fallback. The result also selects the warning's text.
    bodyFoundAboveCurrent = MakeBodyAboveCurrentFeatureCurrent(command);
    if (!bodyFoundAboveCurrent) SetMainBodyAsInWorkObject(part);
  }
  if (prt_iwo_warning_no == 0) ShowIWOWarning(bodyFoundAboveCurrent);
}

void SetMainBodyAsInWorkObject(QARIPrtPart* part) {
  if (!part) return;
  QARISpecObject_var mainTool = part->GetMainTool();
  if (!mainTool) return;
  // The change is made before any journal work, so it stands when no journal records or an
  // automation object cannot be had.
  part->SetCurrentFeature(mainTool);

  QARICallTrac2_var item = QARICallTrac2_var::Adopt(QARIExecLogEnv::QueryActiveLog2());
  OrvekBase_var mainToolAutomation(mainTool.get());
  OrvekPart_var partAutomation(part);
  if (!item || !mainToolAutomation || !partAutomation) return;
  item->SetMethod("put_InWorkObject", 1);
  item->SetReceiver(OrvekPart::ClassName(), partAutomation);
  item->SetObjectArgument(1, mainToolAutomation, 1, 1);
  QARIExecLogEnv::InsertLogItem(item);
}

int IsImportedFeatureEditable(QARPathElement* object) {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  if (!editor) return 0;
  QARHandle<QARPathElement> subPath =
      QARHandle<QARPathElement>::Adopt(editor->GetActiveObjectPath().GetSubPath("QARISpecImportManager"));
  if (!subPath) return 0;
  // This sets where NextFatherElement starts from, so it must come first.
  subPath->InitToLeafElement();
  QARISpecImportManager_var manager(subPath->NextFatherElement());
  if (!manager) return 0;
  // Only S_OK counts as editable. Another success code such as S_FALSE gives 0, as do a missing
  // editor, sub-path or manager.
  return manager->IsModifiable(object, subPath) == S_OK ? 1 : 0;
}
