// QARPrtModifyDefeaturingCmd: the definition command of the defeaturing. Made by the dictionary
// it creates its defeaturing; made by the edit extension it works on the one it is given. The user
// adds filters of the kinds the feature's level offers, edits, removes and removes all of them,
// chooses or detects the industry context, and in the volume context picks the volume to
// defeature. A filter is edited by its own command, over this one: a filter just added whose edit
// ends other than by OK goes again. The command writes nothing to the macro journal.
#pragma once

#include <vector>

#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/features/defeaturing.h"
#include "qar/lists.h"
#include "qar/sypevents.h"

class QARDialogAgent;
class QARFeatureImportAgent;
class QARGeoFactory;
class QARPrtDefeaturingDlg;
class QARPrtDefeaturingPanelVid;
class QARPrtDefeaturingPanelVidWidget;
class QARPrtModifyDefeaturingFilterBaseCmd;

class QARPrtModifyDefeaturingCmd : public QARPrtModifyCmd {
  QAR_DECLARE_CLASS(QARPrtModifyDefeaturingCmd)
 public:
  // The dictionary's constructor: "Volume" selects the volume context, "HYBRID" lets the current
  // tool decide it when the feature is created.
  explicit QARPrtModifyDefeaturingCmd(QARString* argument);
  // The edit constructor, on an existing defeaturing.
  explicit QARPrtModifyDefeaturingCmd(const QARIPrtDefeaturing_var& feature);
  ~QARPrtModifyDefeaturingCmd() override;
  QARPrtModifyDefeaturingCmd(const QARPrtModifyDefeaturingCmd&) = delete;
  QARPrtModifyDefeaturingCmd& operator=(const QARPrtModifyDefeaturingCmd&) = delete;

  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Desactivate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  const char* GetResourceFilename(int index) const override;
  void BuildGraph() override;
  QARISpecObject_var GiveMyFeature() override { return QARISpecObject_var(feature_.get()); }
  QARDlgDialog* GiveMyPanel() override;
  QARVidFraDialog* GiveMyVidPanel() override;
  bool OkAction(void* data) override;
  bool ApplyAction(void* data) override;
  bool CancelAction(void* data) override;
  bool UpdateOKAction(void* data) override;
  // A creation that another command interrupts gives the current feature back as its OK does.
  void JournalWhatIsKept() override;
  bool InternalPreviewAction(void* data) override;
  bool DisableOKAfterPreviewError() override { return true; }
  bool PREVIEWAllowed() override { return true; }

  // The kinds the panel offers to add, in the dictionary's order.
  QARListValQARUnicodeString GetAvailableKinds() const;
  // The running filter edit, null when none runs.
  QARPrtModifyDefeaturingFilterBaseCmd* GetFilterCommand() const { return filterCommand_.get(); }
  QARPrtDefeaturingDlg* GetPanel() const { return panel_; }
  QARPrtDefeaturingPanelVidWidget* GetWidget() const { return widget_; }
  // The industry context in the filters' numbering.
  int GetFilterIndustryValue() const { return filterIndustry_; }

 private:
  void Construct();
  void CleanUp();
  HRESULT CreateFeature();
  void BuildPanel();
  void MakeStatesAndTransitions();
  bool IsHybridBodyTool() const;
  // The kinds of filter this command's feature may hold.
  void BuildKindsForLevel();
  void RefreshFilterList();
  HRESULT StartFilterEdit(int position, bool newFilter);

  // Graph actions and filters.
  bool PanelInteractionAction(void* data);
  bool FilterEditAction(void* data);
  bool SelectVolumeAction(void* data);
  bool ClearVolumeAction(void* data);
  bool VolumeToDefeatureAction(void* data);
  bool EnterSupportVolume(void* data);
  bool LeaveSupportVolume(void* data);
  bool FilterVolume(QARDialogAgent* agent, void* data);
  bool IsVolumeElement(QARBaseUnknown* element) const;
  void ShowCurrentVolume();
  void ShowSupport(const QARISpecObject_var& support);
  // The volume to defeature given to the feature (none: null), journaled.
  void GiveVolumeSupport(const QARISpecObject_var& volume);

  // The industry context.
  void IndustryContextChanged(QARCommand* sender, QARNotification* notification, void* data);
  void AutoDetect(QARCommand* sender, QARNotification* notification, void* data);
  void SelectIndustryLine();
  void ComputeFilterIndustry();
  // The feature's industry context written (its own numbering), journaled.
  void SetIndustryContext(int value);

  // The widget panel's events.
  void SubscribeWidgetEvents();
  void OnIndustryContextCombo(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnAutoDetect(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnVolSupportSel(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClearSelection(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnOKPreviewEnable(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnOKPreviewDisable(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnRemoveFilter(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnAddFilter(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnRemoveAllFilters(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnEditFilter(QARBaseUnknown* sender, QARSYPEventArgs* args);

  QARPrtDefeaturingDlg* panel_ = nullptr;
  QARIPrtDefeaturing_var feature_;
  QARDialogAgent* filterEditAgent_ = nullptr;
  QARDialogAgent* panelInteractionAgent_ = nullptr;
  bool filterEditRunning_ = false;
  bool newFilter_ = false;
  // Held until the defeaturing command has read how the edit ended, so that the command the host
  // ended is never called once it is gone.
  QARHandle<QARPrtModifyDefeaturingFilterBaseCmd> filterCommand_;
  QARIPrtDefeaturingFilter_var currentFilter_;
  QARDialogAgent* clearSelectionAgent_ = nullptr;
  QARFeatureImportAgent* volumeSupportAgent_ = nullptr;
  QARDialogAgent* volumeToDefeatureAgent_ = nullptr;
  int context_ = 0;
  int editMode_ = 0;
  int hybrid_ = 0;
  QARMfAlgoConfig* configuration_ = nullptr;
  int filterIndustry_ = QARDeclarativeContextIndustryDefault;
  QARGeoFactory* geometryFactory_ = nullptr;
  QARPrtDefeaturingPanelVid* vidDialog_ = nullptr;
  QARPrtDefeaturingPanelVidWidget* widget_ = nullptr;
  // The kinds this command's feature may hold, for its level.
  QARListValQARUnicodeString kinds_;
  bool cancelled_ = false;
};
