// The defeaturing command's filters: the kinds offered, the list shown, the panel's requests and
// the start of a filter's edit.
#include <string>

#include "defeaturing/command/DefeaturingJournal.h"
#include "defeaturing/command/QARPrtModifyDefeaturingCmd.h"
#include "defeaturing/filters/QARPrtModifyDefeaturingFilterBaseCmd.h"
#include "defeaturing/notifications/DefeaturingNotifications.h"
#include "defeaturing/panels/QARPrtDefeaturingDlg.h"
#include "defeaturing/vid/QARPrtDefeaturingPanelVidWidget.h"
#include "qar/agents.h"
#include "qar/catalogs.h"
#include "qar/settings.h"

namespace {

// Manages the filters held by the defeaturing: which kinds may be added, what the panel lists, and
// how a request becomes an edit. PanelInteractionAction changes the feature, journals the change
// and refreshes the list. To edit, it calls StartFilterEdit, which records the filter and fills
// filterEditAgent_; the graph then runs FilterEditAction, which starts the filter's own command.
// Positions are counted from 1 throughout.
constexpr int kChamferLevel = 10;
constexpr int kDraftLevel = 20;

}  // namespace

// The kinds this command's feature may hold: those the dictionary lists for the filter interface
// whose resources say they may be made, then those the feature's level allows. Each command keeps
// its own list, made at its initialisation: another command's never changes it under its feet.
void QARPrtModifyDefeaturingCmd::BuildKindsForLevel() {
  // Without a configuration the level is 0, which rules out both the chamfer and the draft kinds.
  const int level = configuration_ ? static_cast<int16_t>(configuration_->GetModificationLevel(ModifDefeaturing)) : 0;
  kinds_.RemoveAll();
  for (const std::string& kind : QARMetaClass::ListOfSupportingClasses(QARIPrtDefeaturingFilter::ClassName())) {
    if (kind.empty() || QARRscCatalog::BuildResource(kind.c_str(), "Instantiable", "").str() != "true") continue;
    // At level 15, for example, the chamfer filter is offered and the draft filter is not; from
    // level 20 the draft filter also needs its setting to be 1.
    if (kind == strDefeaturingChamferFilter && level < kChamferLevel) continue;
    if (kind == strDefeaturingDraftFilter && (level < kDraftLevel || prt_defeaturing_draft_angle_filter != 1)) continue;
    kinds_.Append(QARUnicodeString(kind.c_str()));
  }
}

QARListValQARUnicodeString QARPrtModifyDefeaturingCmd::GetAvailableKinds() const {
  QARListValQARUnicodeString available;
  if (!feature_) return available;
  available = kinds_;
  // With the new API a kind can be added repeatedly. Otherwise the kinds already present in the
  // feature are taken out, so that each can be added once.
  if (prt_defeaturing_new_api != 0) return available;
  QARListValQARIPrtDefeaturingFilter_var filters;
  if (SUCCEEDED(feature_->GetFilters(filters)))
    for (int i = 1; i <= filters.Size(); ++i)
      if (filters[i]) available.RemoveValue(QARUnicodeString(filters[i]->GetImpl()->IsA()));
  return available;
}

// Rebuilds both lists from the feature, so it must be called after each change to the filters or
// the panel keeps showing the old ones.
void QARPrtModifyDefeaturingCmd::RefreshFilterList() {
  QARListValQARUnicodeString titles;
  QARListValQARIPrtDefeaturingFilter_var filters;
  if (feature_ && SUCCEEDED(feature_->GetFilters(filters)))
    for (int i = 1; i <= filters.Size(); ++i)
      if (filters[i]) titles.Append(filters[i]->GetDisplayTitle());
  const QARListValQARUnicodeString available = GetAvailableKinds();
  ResetPreviewVisu();
  if (widget_)
    widget_->Update(titles, available);
  else if (panel_)
    panel_->UpdateList(titles, available);
}

bool QARPrtModifyDefeaturingCmd::PanelInteractionAction(void*) {
  QARNotification* notification = panelInteractionAgent_->GetCurrentNotification();
  if (auto* edit = dynamic_cast<QARDefeaturingNotification_EditFilter*>(notification)) {
    StartFilterEdit(edit->GetFirstFilterIndex(), false);
  } else if (auto* remove = dynamic_cast<QARDefeaturingNotification_RemoveFilter*>(notification)) {
    if (feature_) {
      std::vector<int> positions = remove->_FilterPositions;
      // From the highest down, so that each position still names the filter the user selected.
      std::sort(positions.rbegin(), positions.rend());
      // The sort has put equal positions side by side, as unique needs. A request for 1, 3 and 3
      // becomes 3, 1; a repeated 3 would otherwise remove a second filter that had moved into that
      // place.
      positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
      for (int position : positions)
        if (SUCCEEDED(feature_->RemoveFilterAt(position)))
          JournalDefeaturingEntry(feature_, "RemoveFilterAt",
                                  [position](QARICallTrac2* entry) { entry->SetIntegerArgument(1, position); });
      RefreshFilterList();
    }
  } else if (auto* add = dynamic_cast<QARDefeaturingNotification_AddFilter*>(notification)) {
    if (feature_ && SUCCEEDED(feature_->AddFilter(add->_FilterLateType, 1))) {
      JournalDefeaturingEntry(feature_, "AddFilter",
                              [add](QARICallTrac2* entry) { entry->SetTextArgument(1, add->_FilterLateType); });
      // The count serves as the new filter's position, which relies on AddFilter placing it last.
      // Passing true marks it as new, so Activate removes it unless its edit ends with OK.
      if (const int count = feature_->GetFilterCount(); count != 0) {
        RefreshFilterList();
        StartFilterEdit(count, true);
      }
    }
  }
  // Done last, since the notification read above comes from this agent; the reset readies it for
  // the next request.
  panelInteractionAgent_->InitializeAcquisition();
  return true;
}

// Prepares the edit without running it. An invalid position or a missing filter returns E_FAIL
// before any state is changed.
HRESULT QARPrtModifyDefeaturingCmd::StartFilterEdit(int position, bool newFilter) {
  QARIPrtDefeaturingFilter_var filter;
  if (!feature_ || FAILED(feature_->GetFilter(position, filter)) || !filter) return E_FAIL;
  currentFilter_ = filter;
  if (prt_defeaturing_draft_angle_filter == 1) {
    currentFilter_->SetUp(filterIndustry_, configuration_, geometryFactory_);
    JournalFilterEntry(currentFilter_, "SetUpFilter",
                       [this](QARICallTrac2* entry) { entry->SetIntegerArgument(2, filterIndustry_); });
  }
  newFilter_ = newFilter;
  // Gives the agent its output, so that the graph takes the transition to FilterEditAction.
  filterEditAgent_->Accept();
  return S_OK;
}

bool QARPrtModifyDefeaturingCmd::FilterEditAction(void*) {
  // One edit at a time: filterCommand_ stays set until Activate has dealt with the previous one.
  if (filterEditRunning_ || filterCommand_) return false;
  const QARIPrtDefeaturingFilterUI_var ui(currentFilter_.get());
  QARCommand* made = ui ? ui->CreateFilterEditCommand() : nullptr;
  auto* command = dynamic_cast<QARPrtModifyDefeaturingFilterBaseCmd*>(made);
  // The filter has no edit interface, or its command is of another type. The command made is
  // released and the pending edit forgotten, so the graph stays usable.
  if (!command) {
    if (made) made->Release();
    currentFilter_ = QARIPrtDefeaturingFilter_var();
    newFilter_ = false;
    filterEditAgent_->InitializeAcquisition();
    return false;
  }
  // Stored before the command starts, because Activate needs it afterwards to ask whether the edit
  // ended with OK.
  filterCommand_ = command;
  filterEditRunning_ = true;
  filterEditAgent_->InitializeAcquisition();
  // The engine runs the edit over this command, which takes over again when it ends.
  QARCommandSelector::Get().StartCommand(made);
  return true;
}
