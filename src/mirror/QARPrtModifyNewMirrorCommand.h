// QARPrtModifyNewMirrorCommand: the definition command of a mirror of a list of objects about a
// mirroring element. Made by the dictionary it creates an empty mirror at its first activation and
// reads the preselection; made by the edit extension it edits the mirror it is given. The element
// is picked in "InitialState", the objects in "SecondState"; each change rewrites the mirror's
// objects, re-evaluates the keep-specification option, journals what changed and refreshes the
// light preview. OK checks what the mirror produces before the base validates it.
#pragma once

#include <vector>

#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/features/mirror.h"
#include "qar/sypevents.h"

class QARDialogAgent;
class QARFeatureImportAgent;
class QARPathElement;
class QARPathElementAgent;
class QARPrtCreateNewMirrorPanel;
class QARPrtMirrorPanelVid;
class QARPrtMirrorPanelVidWidget;
class QARPrtPatternPreview;

class QARPrtModifyNewMirrorCommand : public QARPrtModifyCmd {
  QAR_DECLARE_CLASS(QARPrtModifyNewMirrorCommand)
 public:
  QARPrtModifyNewMirrorCommand();
  explicit QARPrtModifyNewMirrorCommand(const QARISpecObject_var& feature);
  ~QARPrtModifyNewMirrorCommand() override;
  QARPrtModifyNewMirrorCommand(const QARPrtModifyNewMirrorCommand&) = delete;
  QARPrtModifyNewMirrorCommand& operator=(const QARPrtModifyNewMirrorCommand&) = delete;

  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Desactivate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  const char* GetResourceFilename(int level) const override;
  void BuildGraph() override;
  QARISpecObject_var GiveMyFeature() override { return QARISpecObject_var(mirror_.get()); }
  bool OkAction(void* data) override;
  bool PreviewAction(void* data) override;
  // The update after OK: once per OK, and only after an OK that validated the mirror.
  bool UpdateOKAction(void* data) override;
  QARDlgDialog* GiveMyPanel() override;
  QARVidFraDialog* GiveMyVidPanel() override;

  // What the classic panel and the widget handlers ask of the command.
  bool RemoveObjectToMirror(const QARListValQARISpecObject_var& objects);
  bool ReplaceObjectToMirror(const QARISpecObject_var& object);
  // The keep-specification option requested (1.0 on, 0.0 off), journaled as the design intent.
  long DesignIntentAuto(double value);
  long CreateNewMirror(QARIMirror_var& mirror);

  // Graph actions, conditions and filters (the host's action data is not read).
  bool ActSelMirroringElement(void* data);
  bool ActSelObjectToMirror(void* data);
  bool ActCurrentSolid(void* data);
  bool ClearObjectToMirror(void* data);
  bool ActSelObjectToMirrorField(void* data);
  bool ActSelMirrorElemField(void* data);
  bool EnterInitialState(void* data);
  bool EnterSecondState(void* data);
  bool ExecuteUndo(void* data);
  bool _ReadCSO(void* data);
  bool _IsNotEmptyCSO(void* data);
  bool _IsASolidItem(QARDialogAgent* agent, void* data);
  bool _IsNotSameMirrorElementAtEdition(QARDialogAgent* agent, void* data);

  // The widget's events.
  void ClickKeepSpecBox(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickMirroringEltEditor(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickObjectToMirrorEditor(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickButtonToRemove(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickButtonToReplace(QARBaseUnknown* sender, QARSYPEventArgs* args);

  QARPrtCreateNewMirrorPanel* GetPanel() const { return panel_; }
  QARPrtMirrorPanelVid* GetVidPanel() const { return vidPanel_; }
  QARPrtMirrorPanelVidWidget* GetWidget() const { return vidWidget_; }

 private:
  void Construct(const QARISpecObject_var& feature);
  void InitializePanelCreation();
  void AddEventHandlers();
  void SubscribeToKeepSpec();
  void UnsubscribeFromKeepSpec();

  // The objects (QARPrtModifyNewMirrorCommandObjects.cpp).
  QARListValQARISpecObject_var ExtractItemList(QARPathElementAgent* agent, const QARISpecObject_var& first, int count);
  // The objects one selected path gives (size: the paths selected together).
  void ExtractPath(QARPathElement* path, int size, const QARISpecObject_var& first, int count,
                   QARListValQARISpecObject_var& objects);
  HRESULT AddItemsToModel(const QARListValQARISpecObject_var& objects);
  HRESULT AddObjectToMirrorAuto(const QARISpecObject_var& object);
  HRESULT SortList(QARListValQARISpecObject_var& objects);
  HRESULT RemovePatternOfListFromSelection(QARListValQARISpecObject_var& objects);
  HRESULT RemoveTransformationFeatureFromList(QARListValQARISpecObject_var& objects);
  bool CheckIfMirrorOfTransformationFeature(const QARISpecObject_var& object) const;
  bool IsMirrorOfList() const;
  void ReEvaluateKeepSpec(int count, int keep, const QARISpecObject_var& only, bool directEditingCounts);
  void SwitchKeepSpecOff();
  // The mirror's objects to mirror taken out, with their journal line; false without a mirror.
  bool ForgetObjectsToMirror();

  // Keep specification, preview and validity (QARPrtModifyNewMirrorCommandKeepSpec.cpp).
  HRESULT ManageDesignIntent(int mode);
  void CallToShowMirrorPreviewLite();
  HRESULT ShowMirrorPreviewLite();
  void ManageOkPreviewVIDSensibility();
  HRESULT SetFeatureInPanel();
  void SetFeatureInVidPanel();
  bool CheckValidity();
  void ShowWarningMark(bool show);
  void SetOkPreviewEnabled(bool enabled);

  QARPrtCreateNewMirrorPanel* panel_ = nullptr;
  QARIMirror_var mirror_;
  QARFeatureImportAgent* acqMirrorElemAgent_ = nullptr;
  QARPathElementAgent* acqSelObjectAgent_ = nullptr;
  QARDialogAgent* selectObjectAgent_ = nullptr;
  QARDialogAgent* selectPlaneAgent_ = nullptr;
  QARDialogAgent* closeCancelAgent_ = nullptr;
  QARDialogAgent* currentSolidAgent_ = nullptr;
  QARDialogAgent* clearObjectAgent_ = nullptr;
  QARPrtPatternPreview* preview_ = nullptr;
  int editionMode_ = 0;
  bool objectsPreselected_ = false;
  bool readCSOAtStart_ = true;
  bool lastOkValid_ = false;
  QARISpecObject_var objectToReplace_;
  bool listRefused_ = false;
  bool updateDone_ = false;
  // Valid until a check says otherwise: an OK before any check validates the mirror.
  bool validity_ = true;
  bool keepSpecRequested_ = false;
  bool noMirrorAsListWarning_ = false;
  QARPrtMirrorPanelVid* vidPanel_ = nullptr;
  QARPrtMirrorPanelVidWidget* vidWidget_ = nullptr;
  // The keep-specification subscription on the mirror (one at a time), 0 when none.
  unsigned keepSpecSubscription_ = 0;
  QARISpecObject_var keepSpecPublisher_;
  // The object paths read from the preselection, taken as one selection by the next
  // ActSelObjectToMirror; empty otherwise.
  std::vector<QARHandle<QARPathElement>> preselectedObjects_;
};
