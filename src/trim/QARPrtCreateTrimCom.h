// QARPrtCreateTrimCom: the command the user starts to create a trim. In the part context (the
// in-work object is a body) the user picks the body to trim with, and the trim goes on the in-work
// body, on the main body's result when the part has only the two, or on a body the user picks as
// its location; in the volume context (the in-work object is a geometrical set) the user picks the
// volume to trim and the cutting volume in either order. Once both are known it creates the trim,
// journals it and hands it to the trim definition command run in its state "ModifState", whose OK
// ends this command and whose Cancel undoes the creation. It also answers the yes/no questions and
// the mixed-selection test that the definition command asks too.
#pragma once

#include <optional>
#include <span>

#include "framework/agents/NamedAgents.h"
#include "framework/commands/QARPrtCreateCom.h"
#include "qar/features/part.h"
#include "qar/features/spec.h"
#include "qar/sypevents.h"

class QARDialogAgent;
class QARDialogState;
class QARError;
class QARFeatureImportAgent;
class QARFrmNotify;
class QARPrtCreateTrimPanel;
class QARPrtModifyTrimCom;
class QARPrtTrimPanelVid;
class QARPrtTrimPanelVidWidget;
class ToolPlace;
class TrimCreationJournal;

class QARPrtCreateTrimCom : public QARPrtCreateCom {
  QAR_DECLARE_CLASS(QARPrtCreateTrimCom)
 public:
  QARPrtCreateTrimCom();
  ~QARPrtCreateTrimCom() override;
  QARPrtCreateTrimCom(const QARPrtCreateTrimCom&) = delete;
  QARPrtCreateTrimCom& operator=(const QARPrtCreateTrimCom&) = delete;

  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  // The base's cancel; what the command highlighted goes.
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  const char* GetResourceFilename(int index) const override;
  void BuildGraph() override;

  // S_OK for a mixed pair of tools (a hybrid body with a solid body or an ordered set, a
  // geometrical set with a hybrid body), E_FAIL otherwise; a null element stands for the part's
  // current feature, an element that is no tool for its father.
  static HRESULT CheckMixedSelection(const QARIPrtPart_var& part, const QARISpecObject_var& first,
                                     const QARISpecObject_var& second);
  // The question of that key (catalog "QARPrtCreateTrimCom"): true when the user answers Yes.
  static bool AskYesNoWarning(const char* key);

  QARPrtModifyTrimCom* GetDefinitionCommand() const { return modifyCom_; }
  QARPrtCreateTrimPanel* GetPanel() const { return panel_; }
  QARPrtTrimPanelVidWidget* GetWidget() const { return vidWidget_; }
  const QARISpecObject_var& GetFeature() const { return feature_; }

 private:
  using PickAgentRow = NamedAgent<QARPrtCreateTrimCom, QARFeatureImportAgent>;
  using FieldAgentRow = NamedAgent<QARPrtCreateTrimCom, QARDialogAgent>;
  // The command's agents, each with its name: made together, let go together.
  static std::span<const PickAgentRow> PickAgents();
  static std::span<const FieldAgentRow> FieldAgents();
  void CreateAgents();
  void AddPartTransitions(QARDialogState* initial, QARDialogState* location, QARDialogState* modification);
  void AddVolumeTransitions(QARDialogState* initial, QARDialogState* modification, QARDialogState* support,
                            QARDialogState* cutting);
  void MakeLocationPanel();
  void EndWithUndo();

  bool CheckToolBody(void* data);
  bool IsToolBodyEligible(const QARISpecObject_var& main, QARSpecObject* part);
  std::optional<bool> AnswerFromInWorkBody(const QARISpecObject_var& inWork);
  bool AnswerFromBodyCount(const QARIPrtPart_var& part, const QARISpecObject_var& main);
  int BodiesOfTheOnlyOrderedSet();
  bool TakeMainBodyAsTarget(const QARISpecObject_var& main);
  bool IsToolBodyLost(void* data);
  bool AcceptLocation(void* data);
  bool AcceptSupportVolume(void* data);
  bool AcceptCuttingVolume(void* data);
  bool AcceptVolume(bool support);
  bool IsVolumeEligible(const QARISpecObject_var& volume, const QARISpecObject_var& main, bool support);
  void TakeVolume(const QARISpecObject_var& volume, bool support);
  void ShowVolume(const QARISpecObject_var& volume, bool support, int select);
  void FocusVolumeField(bool support);
  bool ClearSupportField(void* data);
  bool ClearCuttingField(void* data);
  bool HasSupportVolume(void* data);
  bool HasCuttingVolume(void* data);
  bool IsModifyCancelled(void* data);
  bool ResetAfterCancel(void* data);
  bool HideWarning(void* data);
  bool CreateTrim(void* data);
  bool MakeTrimFeature(TrimCreationJournal& journal);
  void HideVolumesInPlainSet(QARListValQARISpecObject_var& hidden);
  void HandOverAndUpdate();
  bool IsSupportVolumeValid(QARDialogAgent* agent, void* data);
  bool IsCuttingVolumeValid(QARDialogAgent* agent, void* data);
  bool IsVolumeValid(QARFeatureImportAgent* agent, QARDialogAgent* otherField);

  void RepointToOperation(QARFeatureImportAgent* agent);
  bool AdjustTargetBody(QARISpecObject_var& element);
  void SetInWorkObject(const QARISpecObject_var& element);
  void PlaceInWorkObjectAfterVolumes(const QARISpecObject_var& cutting, const QARISpecObject_var& support);
  void TakeLocation(const QARISpecObject_var& element);
  void ShowWidgetPanel(bool volume);
  void AddWidgetHandlers();
  void OnFirstFieldClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnSecondFieldClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnWidgetCancel(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClosePanels();
  void CloseWidgetPanel();

  // Warnings and the place check of the new trim.
  // Whether the user goes on after the datum question (asked only with datum creation on); a No
  // ends the command with its changes undone.
  bool AskDatumWarning();
  void ShowElementWarning(const QARISpecObject_var& element, const char* key);
  void ShowImpossibleAfterWarning(const QARISpecObject_var& first, const QARISpecObject_var& second, const char* key);
  void ShowWarning(const QARUnicodeString& text);
  bool CheckTrimPlace(const ToolPlace& toolPlace);
  void ManageError(QARError* error);

  QARISpecObject_var feature_;
  QARPrtModifyTrimCom* modifyCom_ = nullptr;
  QARPrtCreateTrimPanel* panel_ = nullptr;
  QARISpecObject_var toolBody_;
  QARISpecObject_var targetBody_;
  QARISpecObject_var supportVolume_;
  QARISpecObject_var cuttingVolume_;
  QARFeatureImportAgent* reoToolAgent_ = nullptr;        // "ReoToolAgent"
  QARFeatureImportAgent* locationAgent_ = nullptr;       // "Localisation"
  QARFeatureImportAgent* speedLocationAgent_ = nullptr;  // "SpeedLocat"
  QARFeatureImportAgent* supportVolumeAgent_ = nullptr;  // "Volume"
  QARFeatureImportAgent* cuttingVolumeAgent_ = nullptr;  // "Volume"
  QARDialogAgent* supportFieldAgent_ = nullptr;          // "VolumeAgent"
  QARDialogAgent* cuttingFieldAgent_ = nullptr;          // "VolumeAgent"
  QARDialogAgent* cancelAgent_ = nullptr;                // "panAgentCancel"
  QARDialogAgent* warningAgent_ = nullptr;               // "warningAgent"
  QARFrmNotify* warningPanel_ = nullptr;
  QARPrtTrimPanelVid* vidDialog_ = nullptr;
  QARPrtTrimPanelVidWidget* vidWidget_ = nullptr;
  bool volumeMode_ = false;
  int panelStyle_ = 0;
};
