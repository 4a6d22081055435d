// The mechanical-design command layer: the state command that works on a feature of a part with
// the editor's selection sets (QARMMUIStateCommand), and the panel state command with its OK,
// Apply, Cancel and Preview buttons (QARMMUIPanelStateCmd); the visualization mode manager and the
// command-stack notification that starts a command from the shape-design command stack.
//
// Panel buttons (docs/engine.md, rule 6): every panel state holds the four button agents, and its
// first transitions are the buttons' (OK to the end of the command, Cancel to the cancel state,
// Apply and Preview back to the state itself), added before the derived command's own. A click
// values its agent: by PushOKButton and its siblings, or by the classic panel's standard-button
// notifications "QARDlgDiaOKNotification", "QARDlgDiaAPPLYNotification",
// "QARDlgDiaCANCELNotification" and "QARDlgDiaPREVIEWNotification" reaching the command. The
// agent is re-armed before its hooks run, so the button can be pressed again.
// - OK: OkAction. The update it asks for with UpdateCurrentFeature runs when it asks, through
//   RunUpdate, so that OkAction reads what the update made before it answers; asked again, it
//   runs again, and the last one counts. When OkAction answers true: without an update asked, the
//   update of GiveMyFeature (when there is one) runs now; then UpdateKOAction when the update
//   failed (it raised, or RunUpdate set the update-failure status) or its feature is in error,
//   else UpdateOKAction (also when there was nothing to update). The feature's error is read once
//   OkAction has answered, so that a failure OkAction made good (an accepted extraction of the
//   geometry forgets the failure that asked for it) does not refuse the OK.
//   The command completes only when that answered true; otherwise it stays in its state.
// - Apply: ApplyAction. Preview: PreviewAction.
// - Cancel: CancelAction; when it answers true the command is cancelled.
#pragma once

#include <cstdint>
#include <vector>

#include "qar/editor.h"
#include "qar/features/part.h"
#include "qar/features/spec.h"
#include "qar/statecommand.h"
#include "qar/strings.h"

class QARCSO;
class QARHSO;
class QARPSO;
class QARISO;
class QARDlgDialog;     // a classic panel (the classic dialog toolkit)
class QARVidFraDialog;  // a widget panel (the widget toolkit)

// ---------------------------------------------------------------------------------------------
// QARMMUIStateCommand
// ---------------------------------------------------------------------------------------------
class QARMMUIStateCommand : public QARStateCommand {
  QAR_DECLARE_CLASS(QARMMUIStateCommand)
 public:
  // The command's editor is the editor current now. The first path is the command's active-object
  // path, the second its working path; each is copied (null: none).
  explicit QARMMUIStateCommand(const char* name = nullptr, QARAgentBehavior behavior = QARAgentBhvNone,
                               QARCommandMode mode = QARCommandModeExclusive,
                               QARPathElement* activeObjectPath = nullptr, QARPathElement* workingPath = nullptr);
  ~QARMMUIStateCommand() override;

  // The feature the command works on; the base has none.
  virtual QARISpecObject_var GiveMyFeature();
  // The part of the feature, else the part on the command's active-object path, else the one on
  // its editor's; null when there is none.
  QARIPrtPart_var GetPart();
  // The part's current feature, and its setter (E_FAIL without a part).
  QARISpecObject_var GetCurrentFeature();
  HRESULT SetCurrentFeature(const QARISpecObject_var& feature);
  // The editor the command was made in (null when there was none); the command holds it.
  QARFrmEditor* GetEditor() const { return editor_.get(); }
  // The panel mode: 0 when the command edits an existing feature, 1 while it creates its feature.
  // (The command mode of the engine stays QARCommand::GetMode.)
  int GetMode() const { return panelMode_; }

  // The editor's selection sets (null without an editor).
  QARCSO* GetCSO() const;
  QARHSO* GetHSO() const;
  QARPSO* GetPSO() const;
  QARISO* GetISO() const;
  // Empties the current selection, the highlighted set and the preselection.
  void EmptySO();
  void EmptyISO();
  // Add the path of object (a path element is taken as it is; a model object gets its path in
  // the working path) to a selection set; AddInHSO and AddInCSO answer that path with one
  // reference for the caller, null when there is no editor.
  QARPathElement* AddInHSO(QARBaseUnknown* object);
  QARPathElement* AddInCSO(QARBaseUnknown* object);
  void AddInPSO(QARBaseUnknown* object);
  // Adds object itself to the interactive set.
  void AddInISO(QARBaseUnknown* object);
  // Builds again the representations of everything in the interactive set.
  void Update3DVisu();

  // The path model objects are placed in: the one set (copied), else the editor's UI-active path.
  void SetWorkingPath(QARPathElement* path);
  // A new path (one reference for the caller), or null without a working path and an editor.
  QARPathElement* GetWorkingPath();
  void SetActiveObjectPath(QARPathElement* path);
  // A new path (one reference for the caller), or null when the command has none.
  QARPathElement* GetActiveObjectPath();

 protected:
  void SetPanelMode(int mode) { panelMode_ = mode; }
  // The path of object, one reference for the caller (null for a null object): a path element as
  // it is; a model object's path in the working path when it lies there, else the working path
  // (or nothing) followed by the object.
  QARPathElement* SelectionPathOf(QARBaseUnknown* object);

 private:
  QARHandle<QARFrmEditor> editor_;
  QARHandle<QARPathElement> activeObjectPath_;
  QARHandle<QARPathElement> workingPath_;
  int panelMode_ = 0;
};

// ---------------------------------------------------------------------------------------------
// QARMMUIPanelStateCmd
// ---------------------------------------------------------------------------------------------
class QARMMUIPanelStateCmd : public QARMMUIStateCommand {
  QAR_DECLARE_CLASS(QARMMUIPanelStateCmd)
 public:
  explicit QARMMUIPanelStateCmd(const char* name = nullptr, QARAgentBehavior behavior = QARAgentBhvNone,
                                QARCommandMode mode = QARCommandModeExclusive,
                                QARPathElement* activeObjectPath = nullptr, QARPathElement* workingPath = nullptr);
  ~QARMMUIPanelStateCmd() override;

  // The panels of the command: the classic one, or null; the widget one, null unless overridden.
  virtual QARDlgDialog* GiveMyPanel() = 0;
  virtual QARVidFraDialog* GiveMyVidPanel() { return nullptr; }
  // The command tells the host whether it shows its widget panel (not 0) rather than a classic
  // one; the widget panel is then visible while the command is active.
  void SetVidStatus(const int& usesWidgetPanel) { usesWidgetPanel_ = usesWidgetPanel != 0; }
  bool GetVIDPanelVisibilityFlag() const { return usesWidgetPanel_; }
  // The resource files of the command along its class chain; the host's classes have none and
  // answer an empty string, which ends the chain.
  const char* GetResourceFilename(int index) const override;

  // Panel states hold the button agents and the button transitions. The first call of
  // GetInitialPanelState makes the initial state with name (later calls ignore it), whose enter
  // action is EnterFirstStateAction.
  QARDialogState* GetInitialPanelState(const char* name);
  QARDialogState* AddPanelState(const char* name);

  // Button hooks. The base answers true, except UpdateKOAction (false: the command stays).
  virtual bool OkAction(void* data);
  virtual bool ApplyAction(void* data);
  virtual bool CancelAction(void* data);
  virtual bool PreviewAction(void* data);
  virtual bool UpdateOKAction(void* data);
  virtual bool UpdateKOAction(void* data);
  virtual bool EnterFirstStateAction(void* data);
  // The OK path, the action of the OK transition (see the top of this header).
  virtual bool UpdateOK(void* data);

  // Runs the update of feature in panel mode mode at once (nothing without a feature); inside
  // OkAction its outcome is the one the OK path goes on with (see the top of this header).
  void UpdateCurrentFeature(const QARISpecObject_var& feature, int mode, int option);
  // The update step: runs the update of feature through an update object and makes its report
  // (report mode 1 when mode is not 0 and the feature is in error, else 3). Always answers 0; the
  // outcome is the feature's error state and the update-failure status.
  virtual int RunUpdate(QARISpecObject_var feature, int mode, int option);

  // Called at the end of each Activate and Desactivate of the command; the base does nothing.
  virtual void ActivateCommand() {}
  virtual void DesactivateCommand() {}
  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Desactivate(QARCommand* cmd, QARNotification* notification) override;

  // Sensitivity of the OK and Preview buttons: 8 sensitive (the start), 16 insensitive (the
  // dialog toolkit's values). An insensitive button cannot be pressed.
  void SetOKSensitivity(int sensitivity) { okSensitivity_ = sensitivity; }
  int GetOKSensitivity() const { return okSensitivity_; }
  void SetPREVIEWSensitivity(int sensitivity) { previewSensitivity_ = sensitivity; }
  int GetPREVIEWSensitivity() const { return previewSensitivity_; }

  // Display services, counted for tests.
  void DisplayFeatureWarnings() { ++featureWarningDisplays_; }
  int GetFeatureWarningsDisplayCount() const { return featureWarningDisplays_; }
  void UpdateIcons() { ++iconUpdates_; }
  int GetIconUpdateCount() const { return iconUpdates_; }
  // Makes object the command's active object: its active-object path becomes object's path (a
  // path element as it is, a model object in the working path).
  void SetActiveObject(QARBaseUnknown* object);

  // How the command was started: 0 by the user, 1 stacked over another command of the shape-design
  // command stack. Set by whoever starts it.
  int GetStartMode() const { return startMode_; }
  void SetStartMode(int startMode) { startMode_ = startMode; }

  // The user presses a button (one user event). Answers false, doing nothing, when the command is
  // not running, is deactivated, is not in a panel state, or the button is insensitive.
  bool PushOKButton();
  bool PushApplyButton();
  bool PushCancelButton();
  bool PushPreviewButton();

 protected:
  // The update-failure status: cleared before each update of the OK path; RunUpdate sets it when
  // the update must count as failed although the feature is not in error (an interruption).
  void SetUpdateFailureStatus(bool failed) { updateFailed_ = failed; }
  bool GetUpdateFailureStatus() const { return updateFailed_; }
  // Makes the OK button ready for the next press: a command whose UpdateOK is its own calls it
  // first, as the base's does.
  void InitializeOKAcquisition();

 private:
  enum Button { OKButton, ApplyButton, CancelButton, PreviewButton, ButtonCount };
  void WirePanelState(QARDialogState* state);
  bool Push(Button button);
  bool ApplyPath(void* data);
  bool CancelPath(void* data);
  bool PreviewPath(void* data);
  bool RunUpdateStep(const QARISpecObject_var& feature, int mode, int option);

  QARDialogAgent* buttons_[ButtonCount];  // one reference each
  std::vector<QARDialogState*> panelStates_;
  bool usesWidgetPanel_ = false;
  int okSensitivity_ = 8;
  int previewSensitivity_ = 8;
  int featureWarningDisplays_ = 0;
  int iconUpdates_ = 0;
  int startMode_ = 0;
  bool updateFailed_ = false;
  // While OkAction runs, UpdateCurrentFeature remembers here that it ran, whether its step failed
  // and the feature it updated.
  bool inOkAction_ = false;
  bool okUpdateAsked_ = false;
  bool okUpdateFailed_ = false;
  QARISpecObject_var okUpdateFeature_;
};

// ---------------------------------------------------------------------------------------------
// The visualization mode manager
// ---------------------------------------------------------------------------------------------
// Mode 2 while a command works on a feature (the model's displays wait), 1 otherwise (the start).
class QARMuiVisuManage : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARMuiVisuManage)
 public:
  // The session's manager (no reference for the caller).
  static QARMuiVisuManage* GetIt();
  void SetVisuMode(int mode);
  int GetVisuMode() const { return mode_; }
  // Every mode set in this session, in order.
  const std::vector<int>& GetVisuModeHistory() const { return history_; }

 private:
  QARMuiVisuManage() = default;
  static void ResetSession();
  int mode_ = 1;
  std::vector<int> history_;
};

// ---------------------------------------------------------------------------------------------
// The shape-design command stack
// ---------------------------------------------------------------------------------------------
// What the command stack tells the command it starts: how, on which feature, under which start-up
// name ("ZVNSketchStacked", "PRTSketch"...) and from which item.
class QARGuiCommandStackInfo : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARGuiCommandStackInfo)
 public:
  // creationMode 1: the command creates its feature.
  QARGuiCommandStackInfo(int creationMode, const QARISpecObject_var& feature, const QARUnicodeString& startUpName,
                         const QARUnicodeString& itemName = QARUnicodeString());
  int GetCreationMode() const { return creationMode_; }
  const QARISpecObject_var& GetFeature() const { return feature_; }
  const QARUnicodeString& GetStartUpName() const { return startUpName_; }
  const QARUnicodeString& GetItemName() const { return itemName_; }

 private:
  int creationMode_;
  QARISpecObject_var feature_;
  QARUnicodeString startUpName_;
  QARUnicodeString itemName_;
};

class QARGuiCommandStackNotification : public QARNotification {
  QAR_DECLARE_CLASS(QARGuiCommandStackNotification)
 public:
  // Holds info (may be null); mode as QARNotification's (0, or -1 for stack notifications).
  explicit QARGuiCommandStackNotification(QARGuiCommandStackInfo* info = nullptr, int mode = -1);
  QARGuiCommandStackInfo* GetInfo() const { return info_.get(); }

 private:
  QARHandle<QARGuiCommandStackInfo> info_;
};
