// QARPrtPanelCmd: the root of the workbench's feature-definition commands, on the host's stacked
// shape-design panel command. It keeps the command's context code, chooses the part's current
// feature for the time of the command and restores it, runs the update of OK and Apply, hides
// features for the time of the command, follows the shape-design command stack and owns the
// preview aggregate of its feature.
#pragma once

#include <cstdint>

#include "qar/features/part.h"
#include "qar/features/spec.h"
#include "qar/lists.h"
#include "qar/strings.h"
#include "qar/zvn.h"

class QARPrtAggFeaturesPreview;

class QARPrtPanelCmd : public QARZVNUIStackStateCommand {
  QAR_DECLARE_CLASS(QARPrtPanelCmd)
 public:
  // Context codes of SetCommandContext.
  enum ContextCode : int { PartContext = 0, ShapeContext = 1, VolumeContext = 4, FunctionalContext = 5 };

  // createFlag is 1 when the command runs inside a creation command.
  QARPrtPanelCmd(const QARString& name, uint64_t option, QARCommandMode mode, int createFlag,
                 QARPathElement* activeObjectPath = nullptr, QARPathElement* workingPath = nullptr);
  ~QARPrtPanelCmd() override;

  // Context of the command.
  void SetCommandContext(int context) { context_ = context; }
  int GetContextType() const { return context_; }
  void SetCommandContextAlias(int alias) { contextAlias_ = alias; }
  int GetContextAliasType() const { return contextAlias_; }
  bool IsInPartContext() const { return context_ == PartContext; }
  bool IsInShapeContext() const { return context_ == ShapeContext; }
  bool IsInVolumeContext() const { return context_ == VolumeContext; }
  bool IsInFunctionalContext() const { return context_ == FunctionalContext; }
  // The father of the leaf of the command's active-object path is a product.
  bool IsInAssemblyContext();

  // Feature bookkeeping.
  HRESULT SetInitialCurrentFeature(QARISpecObject_var& feature);
  // E_FAIL, and a null feature, when none was recorded.
  HRESULT GetInitialCurrentFeature(QARISpecObject_var& feature);
  // The caller hides the feature; the command shows it again when it is cancelled.
  HRESULT AddFeatureToBeHidden(QARBaseUnknown_var& feature);
  bool IsUpdateInterrupted() const { return updateInterrupted_; }
  // Whether the last update step could not run for want of an update object: no report told the
  // user how the feature stands.
  bool IsUpdateUnreported() const { return updateUnreported_; }
  QARUnicodeString GetZVNCmdName() const { return startUpName_; }
  // Whether the last command-stack notification started the command to create its feature.
  bool IsStartedInCreationMode() const { return startedInCreationMode_; }
  void CheckIfFeatureIsValidForNonManifoldWarning(QARISpecObject_var& feature);

  // Callback of the shape-design command stack's notification.
  void StartCommand(QARCommand* sender, QARNotification* notification, void* data);

  // Host hooks.
  void BuildGraph() override;
  bool EnterFirstStateAction(void* data) override;
  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Desactivate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  void ActivateCommand() override;
  void DesactivateCommand() override;
  bool OkAction(void* data) override;
  // The update OK asks for: the host's update of the feature. A command that makes several
  // features updates them in turn.
  virtual void UpdateCurrentFeature(QARISpecObject_var feature, int mode, int option);
  // Answers 0 when the update ran, E_FAIL when no update object could be made.
  int RunUpdate(QARISpecObject_var feature, int mode, int option) override;
  bool UpdateOKAction(void* data) override;
  bool ApplyAction(void* data) override;
  bool CancelAction(void* data) override;

  // The one-time initialisation; answers true.
  virtual bool InitAction(void* data);
  // Chooses the part's current feature for the time of the command.
  virtual void ManageCurrentFeature();
  // Keeps the command's values as defaults (save-as-default mode); the base does nothing.
  virtual HRESULT SaveAsDefaultAction();
  // Journals what the command keeps that no line has journaled yet, as its OK does: called too when
  // another command interrupts this one, which keeps what was done without its OK, so that the
  // journal replays to the model it leaves. The base journals nothing.
  virtual void JournalWhatIsKept();

 protected:
  // Whether the feature still belongs to a part: one cut or deleted while its command ran does not.
  static bool IsInAPart(const QARISpecObject_var& feature);
  // Whether the end the notification tells is another command interrupting this one.
  static bool IsInterruption(QARNotification* notification);
  // The host's tests on a feature: its 3D behaviour says it is a solid, or a shape (a surface or
  // wireframe element); its shape properties say it works on the shape before it (contextual).
  static bool IsSolidFeature(QARBaseUnknown* feature);
  static bool IsShapeFeature(QARBaseUnknown* feature);
  static bool IsContextualFeature(QARBaseUnknown* feature);
  // The object that stands for the feature in the model's events: the shape feature of a
  // functional feature, else the feature itself; null without a feature.
  static QARBaseUnknown_var StandInOf(const QARISpecObject_var& feature);
  // Dispatches an append- (or remove-) constraint event on object's implementation through its
  // model events.
  static void DispatchConstraintEvent(QARBaseUnknown* object, bool append);
  // The functional object of the feature, when the functional services give one and accept it.
  static QARBaseUnknown_var FunctionalObjectOf(const QARISpecObject_var& feature);
  // The feature's functional object is held by a functional body; inWorkCandidate, when given,
  // then receives the shape feature that stands for it, when there is one.
  static bool IsFunctionalFeature(const QARISpecObject_var& feature, QARBaseUnknown_var* inWorkCandidate);

 private:
  enum class CurrentFeatureRule { None, PreviousShape, OrderedList };

  void RunInitialisationOnce();
  bool HaveInputsChanged();
  HRESULT PanelCloseAction();
  void SetCurrentAgentsBehavior(uint64_t behavior);
  void UpdateWithReroute();
  // Makes the initial current feature current again once the command keeps its feature, unless it
  // is a datum, the feature took it in, or it left the part meanwhile.
  void RestoreCurrentFeatureOfKeptFeature(const QARISpecObject_var& feature);
  CurrentFeatureRule ChooseCurrentFeatureRule(const QARISpecObject_var& feature);
  void ApplyPreviousShapeRule(const QARISpecObject_var& feature);
  void ApplyOrderedListRule(const QARISpecObject_var& feature);
  // The contextual check of Activate: the selected feature to aggregate in context, when there is one.
  bool FindContextualFeature(const QARISpecObject_var& feature, QARCSO* selection,
                             QARIMechanicalFeature_var& contextual, QARBaseUnknown_var& inWorkCandidate);
  void AggregateInContext(const QARISpecObject_var& feature, QARIMechanicalFeature_var& contextual,
                          const QARBaseUnknown_var& inWorkCandidate);

  bool setActiveObject_ = true;
  QARToleranceServices toleranceServices_;
  bool startedInCreationMode_ = false;
  int initialised_ = 0;
  QARISpecObject_var initialCurrentFeature_;
  QARHandle<QARPathElement> savedUIActivePath_;
  QARZVNUIStateCmdInfo commandInfo_;
  QARUnicodeString startUpName_;
  int createFlag_;
  QARListValQARBaseUnknown_var initialInputs_;
  QARListValQARBaseUnknown_var featuresToBeHidden_;
  QARPrtAggFeaturesPreview* previewAggregate_ = nullptr;  // one reference
  bool updateInterrupted_ = false;
  bool updateUnreported_ = false;
  int context_ = PartContext;
  int contextAlias_ = 0;
  QARCallbackId commandStackCallback_ = 0;
};
