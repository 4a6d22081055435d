// The pattern definition base: the instance handles, their clicks written to the pattern's site and
// the journal, and the multi-selection of instances with its "Activate" and "De-activate" handles.
#include "framework/commands/FeatureJournalEntry.h"
#include "pattern/base/InstanceReading.h"
#include "pattern/base/QARPrtModifyPatternCommand.h"
#include "pattern/handles/QARPrtSingleSite.h"
#include "pattern/preview/QARPrtPatternPreview.h"
#include "qar/agents.h"
#include "qar/catalogs.h"
#include "qar/env.h"
#include "qar/features/pattern.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/viewer2d.h"

namespace {

// The cast is unchecked, so the list may hold nothing but QARPrtSingleSite objects. Positions
// start at 1, as the loops over it do.
QARPrtSingleSite* SiteAt(const QARListPtrQARBaseUnknown& handles, int k) {
  return static_cast<QARPrtSingleSite*>(handles[k]);
}

}  // namespace

// The handle is not yet in siteHandles_; until AppendSite puts it there, RemoveSites cannot
// release it.
QARPrtSingleSite* QARPrtModifyPatternCommand::NewInstanceHandle(int i, int j, const QARMathVector& offset) {
  auto* handle = new QARPrtSingleSite(this);
  handle->Initialize();
  handle->SetFirstGridIndex(i);
  handle->SetSecondGridIndex(j);
  // The offset counts from the item's reference point: with the point at (10, 0, 0) and an offset
  // of (20, 0, 0) the handle stands at (30, 0, 0). A stale reference point would shift every
  // handle built from it.
  handle->SetPosition(itemReferencePoint_ + offset);
  return handle;
}

// A handle that is not visible is appended all the same, so WriteChangedSites and RemoveSites
// still reach it.
void QARPrtModifyPatternCommand::AppendSite(QARPrtSingleSite* site, int state, bool visible) {
  site->SetSiteState(state);
  site->SetVisibility(visible ? 1 : 0, 1);
  siteHandles_->Append(site);
}

// Turns a state stored in the site into the one a handle shows: 3 becomes 1, -1 becomes 2, and
// other values, such as 0, pass unchanged.
int QARPrtModifyPatternCommand::HandleStateOf(int stored) {
  if (stored == 3) return 1;
  if (stored == -1) return 2;
  return stored;
}

// The handles are set even without a preview; just the warning icon and the redraw depend on one.
void QARPrtModifyPatternCommand::ShowCompletePattern(bool widgetToo) {
  PanelsSetOKAndPreview(true, widgetToo);
  SetSites();
  if (!preview_) return;
  PanelsManageIconForWarning(IsSimplificationWorthAWarning());
  RedrawPreviewOfThePattern();
}

// Takes the handles away, so that no instance of an incomplete pattern can be clicked.
void QARPrtModifyPatternCommand::ShowIncompletePattern(bool widgetToo) {
  PanelsSetOKAndPreview(false, widgetToo);
  RemoveSites();
  if (preview_) preview_->OnModify();
}

void QARPrtModifyPatternCommand::JournalPosition(const char* method, int i, int j) {
  // The entry is the pattern kind's own: a circular pattern's on its circular automation object.
  const OrvekCircPattern_var circular(pattern_);
  const OrvekRectPattern_var rectangular(pattern_);
  // The circular interface is tried first, and the class name passed below follows the same test,
  // so receiver and class name agree.
  QARBaseUnknown* receiver =
      circular ? static_cast<QARBaseUnknown*>(circular.get()) : static_cast<QARBaseUnknown*>(rectangular.get());
  WriteFeatureEntry(ActiveJournalItem().get(), method,
                    circular ? OrvekCircPattern::ClassName() : OrvekRectPattern::ClassName(), receiver,
                    [i, j](QARICallTrac2* item) {
                      item->SetIntegerArgument(1, i);
                      item->SetIntegerArgument(2, j);
                    });
}

void QARPrtModifyPatternCommand::WriteChangedSites(bool activation) {
  const QARIPrtPattern_var pattern(pattern_);
  const QARIPrtSite_var site(_GetSite());
  // Read once before the loop, so that each refresh gets the mode that held before the first
  // change.
  const bool mode = pattern && pattern->GetPreviewMode();
  OpenSiteStates(site);
  for (int k = 1; k <= siteHandles_->Size(); ++k) {
    QARPrtSingleSite* handle = SiteAt(*siteHandles_, k);
    // Handles not touched since their last reset are neither written nor journaled.
    if (!handle->IsModified()) continue;
    const int state = handle->GetSiteState();
    // The handle's own indices: the item's own position may have no handle, so that the k-th
    // handle need not stand at the pattern's k-th position.
    const int i = handle->GetFirstGridIndex(), j = handle->GetSecondGridIndex();
    if (site) {
      // The state is first put to -1, and some cases leave it there. Activating, handle state 1 or
      // 2 is then written over it, while 4 counts as 0 and stays at -1. De-activating, 4 writes 0,
      // 1 stays at -1, and other states are written as they are. HandleStateOf reads a stored -1
      // back as 2.
      site->SetInstanceState(i, j, -1);
      if (activation) {
        const int s = state == 4 ? 0 : state;
        if (s == 1 || s == 2) site->SetInstanceState(i, j, s);
      } else if (state == 4) {
        site->SetInstanceState(i, j, 0);
      } else if (state != 1) {
        site->SetInstanceState(i, j, state);
      }
    }
    JournalPosition(activation ? "ActivatePosition" : "DesactivatePosition", i, j);
    RefreshPreview(mode);
    // Without the reset the next pass would write and journal this handle again.
    handle->ResetModified();
  }
  // Ends the access begun by OpenSiteStates, once for the whole loop.
  if (site) site->Close(1);
}

bool QARPrtModifyPatternCommand::ActivateSite(void*) {
  WriteChangedSites(true);
  activateSiteAgent_->InitializeAcquisition();
  return true;
}

bool QARPrtModifyPatternCommand::DesactivateSite(void*) {
  WriteChangedSites(false);
  desactivateSiteAgent_->InitializeAcquisition();
  return true;
}

// A new pick replaces the former selection, so the list holds one handle at most. Without a site
// or a path the former selection stays, and its two action handles are placed again.
void QARPrtModifyPatternCommand::StoreSelectedInstances() {
  const QARIPrtSite_var site(_GetSite());
  QARPathElement* path = multiSelectionAgent_->GetValue();
  if (site && path) {
    selectedInstances_->RemoveAll();
    if (QARHSO* hso = GetHSO()) hso->Empty();
    // One pick is one path; the handle it ends on is found by its kind, whatever lies above it.
    auto* handle = dynamic_cast<QARPrtSingleSite*>(path->GetLeafElement());
    // The site is opened to read the handle's instance and closed again: every use of the site
    // comes in a pair.
    site->Open();
    site->OpenAccess();
    // The multi kind must be 0, which keeps out the "Activate" and "De-activate" handles, whose
    // kinds are 1 and -1. The lookup in siteHandles_ rejects a handle that is not among the
    // current ones.
    if (handle && handle->GetFirstGridIndex() >= 0 && handle->GetSecondGridIndex() >= 0 &&
        handle->GetMultiKind() == 0 && siteHandles_->Locate(handle)) {
      selectedInstances_->Append(handle);
      // The reference returned by the call is not needed here and is given back at once.
      AddInHSO(path)->Release();
    }
    site->Close(1);
  }
  multiSelectionAgent_->InitializeAcquisition();
  if (selectedInstances_->Size() > 0) SetActDeactManipulators();
}

void QARPrtModifyPatternCommand::SetActDeactManipulators() {
  if (QARViewer* viewer = QARViewer::GetCurrentViewer()) {
    float x = 0, y = 0;
    viewer->GetMousePosition(x, y);
    float width = 0, height = 0;
    viewer->GetGraphicSize(width, height);
    // The margins keep both handles inside the view. In an 800 by 600 view a pointer at (790, 590)
    // is moved to (720, 540), and the two steps of 20 below give heights 560 and 580.
    if (x > width - 80) x = static_cast<float>(static_cast<int>(width - 80));
    if (y > height - 60) y = static_cast<float>(static_cast<int>(height - 60));
    // With this environment variable set, the position no longer depends on the mouse: the middle
    // of the view is used.
    if (QARGetEnvValue("HVB_TQZ_IN", nullptr)) {
      x = static_cast<float>(static_cast<int>(width / 2));
      y = static_cast<float>(static_cast<int>(height / 2));
    }
    y += 20;
    QARMathPoint point;
    GetModelFromPixel(x, y, point);
    ComputePositionInContext(point, activatePosition_);
    y += 20;
    GetModelFromPixel(x, y, point);
    ComputePositionInContext(point, deactivatePosition_);
  }
  // Has to run before the handles are shown, since it initializes both and hides them.
  BuildRepForActivateDeactivate();
  activateHandle_->SetPosition(activatePosition_);
  deactivateHandle_->SetPosition(deactivatePosition_);
  for (QARPrtSingleSite* handle : {activateHandle_, deactivateHandle_}) {
    handle->SetVisibility(1, 0);
    handle->RefreshRep();
  }
}

void QARPrtModifyPatternCommand::BuildRepForActivateDeactivate() {
  const char* catalog = "QARPrtModifyRectangularPatternCommand";
  const QARUnicodeString activate = QARMsgCatalog::BuildMessage(catalog, "Activate", nullptr, 0, "Activate");
  const QARUnicodeString deactivate = QARMsgCatalog::BuildMessage(catalog, "Deactivate", nullptr, 0, "De-activate");
  struct Row {
    QARPrtSingleSite* handle;
    int kind;
    int color;
    const QARUnicodeString& label;
  };
  // The kinds 1 and -1 match the requests of the two context actions. The labels are references to
  // the local strings above, which outlive the loop.
  for (const Row& row : {Row{activateHandle_, 1, 246, activate}, Row{deactivateHandle_, -1, 244, deactivate}}) {
    row.handle->SetFather(this);
    row.handle->Initialize();
    row.handle->SetMultiKind(row.kind);
    row.handle->SetColor(row.color);
    row.handle->SetLabel(row.label);
    row.handle->SetVisibility(0, 0);
  }
}

// Without a current viewer the point keeps the value it came with.
void QARPrtModifyPatternCommand::GetModelFromPixel(float x, float y, QARMathPoint& point) {
  if (QARViewer* viewer = QARViewer::GetCurrentViewer()) viewer->PixelToModel(x, y, point);
}

// Request 1 brings the selected instances to state 2 and request -1 to state 0; those already
// there are left alone. Without a site no instance changes, but the preview is still refreshed and
// the two action handles are hidden.
void QARPrtModifyPatternCommand::ActivateDeactivateInstances(int& request) {
  const QARIPrtPattern_var pattern(pattern_);
  const QARIPrtSite_var site(_GetSite());
  const bool mode = pattern && pattern->GetPreviewMode();
  for (int k = 1; site && k <= selectedInstances_->Size(); ++k) {
    auto* handle = static_cast<QARPrtSingleSite*>((*selectedInstances_)[k]);
    if (!handle) continue;
    site->Open();
    site->OpenAccess();
    const int i = handle->GetFirstGridIndex(), j = handle->GetSecondGridIndex();
    const int state = handle->GetSiteState();
    if (request == 1 && state != 2) {
      handle->SetSiteState(2);
      // As in WriteChangedSites, -1 is written before the new state.
      site->SetInstanceState(i, j, -1);
      site->SetInstanceState(i, j, 2);
    } else if (request == -1 && state != 0) {
      handle->SetSiteState(0);
      site->SetInstanceState(i, j, -1);
      site->SetInstanceState(i, j, 0);
    }
    site->Close(1);
  }
  RefreshPreview(mode);
  for (QARPrtSingleSite* handle : {activateHandle_, deactivateHandle_}) {
    handle->SetVisibility(0, 0);
    handle->RefreshRep();
  }
}

void QARPrtModifyPatternCommand::RemoveSites() {
  // Every handle goes, last made first, out of the command at once (so that the handles built next
  // do not stand between the command and the ones still to be freed), and the list is emptied once.
  for (int k = siteHandles_->Size(); k >= 1; --k) {
    QARPrtSingleSite* handle = SiteAt(*siteHandles_, k);
    // Destruction is delayed, so the handle is hidden first and does not linger in the view.
    handle->SetVisibility(0, 0);
    handle->SetFather(nullptr);
    handle->RequestDelayedDestruction();
  }
  siteHandles_->RemoveAll();
  // These two are hidden and not destroyed, because SetActDeactManipulators uses them again.
  for (QARPrtSingleSite* handle : {activateHandle_, deactivateHandle_}) {
    handle->SetVisibility(0, 0);
    handle->RefreshRep();
  }
  // The selection points to handles released above, so it must be emptied with them.
  selectedInstances_->RemoveAll();
}

bool QARPrtModifyPatternCommand::ActMultipleActivation(void*) {
  StoreSelectedInstances();
  return true;
}

bool QARPrtModifyPatternCommand::ActSelectCtxActivate(void*) {
  // The request is kept in a member because ActivateDeactivateInstances takes it by reference.
  multiRequest_ = 1;
  ActivateDeactivateInstances(multiRequest_);
  multiActivateAgent_->InitializeAcquisition();
  return true;
}

bool QARPrtModifyPatternCommand::ActSelectCtxDeactivate(void*) {
  multiRequest_ = -1;
  ActivateDeactivateInstances(multiRequest_);
  multiDeactivateAgent_->InitializeAcquisition();
  return true;
}
