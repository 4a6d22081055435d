// QARPrtBoolCom: the definition command of the operations between bodies (assemble, add, remove,
// intersect) and between volumes (add, remove, intersect). Made by the dictionary with the
// operation's name it creates one operation, or a chain of them when several bodies operate;
// made by the edit extension it changes the operands of the operation it is given. The user picks
// the first operand (operated on) and the second operands (operating), in the classic panel or the
// widget panel; Preview and OK make or update the operations and OK journals their creation.
#pragma once

#include <functional>
#include <vector>

#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/features/boolean.h"
#include "qar/features/part.h"
#include "qar/journal.h"
#include "qar/services.h"
#include "qar/sypevents.h"

class QARDialogAgent;
class QARFeatureImportAgent;
class QARPrtBoolPanel;
class QARPrtBooleanPanelVid;
class QARPrtBooleanPanelVidWidget;

class QARPrtBoolCom : public QARPrtModifyCmd {
  QAR_DECLARE_CLASS(QARPrtBoolCom)
 public:
  enum OpInt { OpUnknown = 0, OpAssemble = 1, OpIntersect = 2, OpRemove = 3, OpAdd = 4 };

  // The edit constructor: the context code (0 part, 4 volume), the create flag and the operation.
  QARPrtBoolCom(int context, int created, QARISpecObject_var feature);
  // The dictionary's constructor: "ASSEMBLE", "ADD", "REMOVE" or "INTERSECT" (null: none).
  QARPrtBoolCom(QARString* operation, QARCommandMode mode = QARCommandModeExclusive,
                const QARPathElement* first = nullptr, const QARPathElement* second = nullptr);
  ~QARPrtBoolCom() override;
  QARPrtBoolCom(const QARPrtBoolCom&) = delete;
  QARPrtBoolCom& operator=(const QARPrtBoolCom&) = delete;

  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Desactivate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  void JournalWhatIsKept() override;
  const char* GetResourceFilename(int index) const override;
  void BuildGraph() override;
  QARISpecObject_var GiveMyFeature() override { return feature_; }
  bool OkAction(void* data) override;
  bool ApplyAction(void* data) override { return PreviewAction(data); }
  bool UpdateOKAction(void* data) override;
  bool PreviewAction(void* data) override;
  QARDlgDialog* GiveMyPanel() override;
  QARVidFraDialog* GiveMyVidPanel() override;
  int RunUpdate(QARISpecObject_var feature, int mode, int option) override;
  bool InitAction(void* data) override;
  void ManageCurrentFeature() override;
  // Updates each operation of the command in turn, stopping after the first left in error: the
  // OK of a chain is then refused on that operation.
  void UpdateCurrentFeature(QARISpecObject_var feature, int mode, int option) override;

  OpInt GetCommandCurrentOperation() const;
  bool AreToolsInSameOGS(const QARISpecObject_var& first, const QARISpecObject_var& second) const;
  void CheckIfBooleanFeatureIsValidForNonManifoldWarning(QARISpecObject_var& feature);

  // The title the undo of what the command did shows.
  QARUnicodeString GetUndoTitle() const;

  // What a test reads of the command.
  QARPrtBoolPanel* GetPanel() const { return panel_; }
  QARPrtBooleanPanelVidWidget* GetWidget() const { return vidWidget_; }
  const QARISpecObject_var& GetFirstOperand() const { return firstOperand_; }
  const QARListValQARISpecObject_var& GetSecondOperands() const { return secondOperands_; }
  const QARISpecObject_var& GetDestination() const { return destination_; }
  const QARListValQARISpecObject_var& GetBooleanFeatures() const { return booleanFeatures_; }
  const QARListValQARISpecObject_var& GetHiddenFeatures() const { return hiddenFeatures_; }
  const std::vector<int>& GetLinearityFlags() const { return linearityFlags_; }

 private:
  // Construction and the graph (QARPrtBoolCom.cpp).
  void MakeAgents();
  void SetEditAgents(const QARString& lateType);
  void SetCreationAgents(const QARString& operation);
  void RegisterEditHeader(const QARString& lateType);
  void BuildTransitions(QARDialogState* first, QARDialogState* second);
  void ReadEditedOperands();

  // Conditions and checks (QARPrtBoolComChecks.cpp).
  bool CondNoFirstOp(void* data);
  bool CondNoSecondOp(void* data);
  bool CondFirstSelSecondOpSolidBool(void* data);
  bool CondValidFirstOp(void* data);
  bool CondValidSecondOp(void* data);
  bool CondVolAddSpecialCase(void* data);
  // Whether the first-operand agent holds a body that the volume add would take as its second
  // operand: what CondVolAddSpecialCase looks at, without its messages and changes.
  bool CondVolAddSpecialCaseApplies(void* data);
  bool CondSwapOperandCtxMenu(void* data);
  bool CondClearSelectionCtxMenu(void* data);
  bool CondAutoBoolean();
  // The automatic creation's update state is left once OK has run.
  bool CondUpdateDone(void* data);
  bool ValidFirstOperand(const QARISpecObject_var& candidate);
  bool ValidSecondOperands(QARListValQARISpecObject_var& candidates);
  void CheckSecondOperand(const QARISpecObject_var& candidate, const QARIMechanicalTool_var& firstTool,
                          const QARISpecObject_var& mainTool, bool first);
  bool VolAddSpecialCase(const QARISpecObject_var& picked);
  void FilterMultipleSelection(QARListValQARISpecObject_var& candidates, const QARIMechanicalTool_var& firstTool,
                               const QARISpecObject_var& mainTool);
  bool CheckBoolOperandPolarity(const QARIMechanicalTool_var& first, const QARIMechanicalTool_var& second) const;
  bool CheckPolarity(const QARIMechanicalTool_var& tool) const;
  bool CheckLinearity(const QARISpecObject_var& first, const QARISpecObject_var& second) const;
  void CheckRdxFeatureDimension(const QARISpecObject_var& element);
  bool CheckBothNonHybrid(const QARISpecObject_var& feature, const QARISpecObject_var& other) const;
  void TakeSelectionBack(QARFeatureImportAgent* agent);
  // What check answers; an input error it raises is shown and answers false.
  bool PassesShowingItsError(const std::function<bool()>& check);
  bool RdxSwitchOn() const;

  // Actions and the widget's events (QARPrtBoolComActions.cpp).
  bool ActInFirstState(void* data);
  bool ActOutFirstState(void* data);
  bool ActInSecondState(void* data);
  bool ActOutSecondState(void* data);
  bool ActSelFirstOp(void* data);
  bool ActSelFirstOpAuto(void* data);
  bool ActSelFirstOpField(void* data);
  bool ActSelSecondOp(void* data);
  bool ActSelSecondOpField(void* data);
  bool ActSwapOperands(void* data);
  bool ActClearSelection(void* data);
  void AddEventHandlers();
  void ClickInFirstPanelField(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickInSecondPanelField(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickInCheckSimplifyGeometry(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ShowOperandAndBodies(bool highlightSeconds);

  // Creation, update and the journal (QARPrtBoolComCreation.cpp).
  bool ModifySimplificationMode(void* data);
  void CreateOrUpdateBoolean();
  void CreateMultipleBoolean();
  void UpdateExistingBoolean();
  // Changes of an operation are journaled once a line made it: always in the edit command, after
  // the creation's journal in the creation command.
  bool JournalsChanges() const;
  QARISpecObject_var CreateOne(const QARIPrtBooleanFactory_var& factory, const QARISpecObject_var& target,
                               const QARISpecObject_var& operand, int linear, bool volume);
  void ApplyNoSimplification(const QARISpecObject_var& feature);
  // The operation made of one second operand or updated, or the chain made of several (once).
  void CreateOrUpdateTheOperations();
  void WalkCreatedFeatures(bool preview);
  void LeaveOperandFields();
  int LinearityFlag(int index) const;
  int NoSimplificationValue() const;
  void SetOperandsForAutomation();
  // "put_NoSimplificationMode" with the operation's mode, so that a macro makes it as it is.
  void JournalNoSimplification(const QARISpecObject_var& feature);
  void JournalWhereTheUserWorks();
  // "put_Linear" 0: the operation's operands were accepted out of linear order.
  void JournalOutOfLinearOrder(const QARISpecObject_var& feature);
  void ManageAutomation();
  bool FirstSecondIsVolume() const;
  QARISpecObject_var LastSolidOfBody(const QARIMechanicalTool_var& body) const;

  // Operands, warnings, panels and the undo title (QARPrtBoolComOperands.cpp).
  void SetFirstOpndAndDestination();
  void InitializePanel();
  void UpdatePanelButtons();
  void DeHighlightElements();
  void HighlightElement(const QARISpecObject_var& element);
  void GetSecondOperandFromAgent(QARListValQARISpecObject_var& list);
  bool AppendSecondCandidate(const QARISpecObject_var& candidate, QARListValQARISpecObject_var& list, bool single);
  void KeepElementsOfSameType(QARListValQARISpecObject_var& list);
  QARISpecObject_var GetFatherOGS(const QARISpecObject_var& element) const;
  QARIMechanicalTool_var GetFeatureTool(const QARISpecObject_var& element) const;
  bool HandleMixedBoolean(const QARISpecObject_var& first, const QARListValQARISpecObject_var& seconds);
  // A refused operand: the first operand and the destination given back (to what they were, or to
  // none); false, the refusal's answer.
  bool RestoreOperands(const QARISpecObject_var& first, const QARISpecObject_var& destination);
  long IsMixedOrderedNonOrderedSelection(const QARISpecObject_var& first, const QARISpecObject_var& second);
  bool ManageLinearityError(const QARISpecObject_var& first, const QARListValQARISpecObject_var& seconds);
  bool ManageLinearityErrorForSingleSelection(const QARISpecObject_var& first,
                                              const QARListValQARISpecObject_var& seconds);
  bool ManageLinearityErrorForMultiSelection(const QARISpecObject_var& first,
                                             const QARListValQARISpecObject_var& seconds);
  bool IsASolid(QARDialogAgent* agent, void* data);
  bool IsSolidNotReferenced(QARDialogAgent* agent, void* data);
  bool DisplayWarning(const QARString& key);
  void SetUndoTitleInResource(const QARString* operation);
  void ManageBooleanPanelCreation(const QARString& operation);
  void SetVidPanelFirstOperand(const QARISpecObject_var& element);
  void SetVidPanelSecondOperand(const QARListValQARISpecObject_var& elements);
  void SetVidPanelAfterOperand(const QARISpecObject_var& element);
  QARISpecObject_var RdxShown(const QARISpecObject_var& element) const;
  void ShowError(int id, const char* key, const QARUnicodeString* parameter = nullptr);

  QARPrtBoolPanel* panel_ = nullptr;
  QARISpecObject_var feature_;
  QARISpecObject_var firstOperand_;
  QARListValQARISpecObject_var secondOperands_;
  QARISpecObject_var destination_;
  QARIPrtPart_var part_;
  QARISpecObject_var startCurrentFeature_;
  // The part's current feature when the command was made.
  QARISpecObject_var editCurrentFeature_;
  QARFeatureImportAgent* firstOpAgent_ = nullptr;
  QARFeatureImportAgent* secondOpAgent_ = nullptr;
  QARDialogAgent* clearAddedVolumeAgent_ = nullptr;
  QARDialogAgent* swapOperandVolAgent_ = nullptr;
  QARDialogAgent* firstOpField_ = nullptr;
  QARDialogAgent* secondOpField_ = nullptr;
  QARDialogAgent* simplificationAgent_ = nullptr;
  QARIMmiSetServices_var setServices_;
  int creationMode_ = 0;
  int previewDone_ = 0;
  std::vector<int> linearityFlags_;
  QARListValQARISpecObject_var booleanFeatures_;
  QARListValQARISpecObject_var hiddenFeatures_;
  OpInt vidOperation_ = OpUnknown;
  QARPrtBooleanPanelVid* vidPanel_ = nullptr;
  QARPrtBooleanPanelVidWidget* vidWidget_ = nullptr;
  // The creation entry of the journal, opened by SetOperandsForAutomation and inserted once by
  // ManageAutomation, one factory call per operation of a chain.
  std::vector<QARHandle<QARICallTrac2>> creationEntry_;
  // The creation is in the journal: an OK again after a failed update does not write it twice,
  // and what the user changes afterwards is journaled as on an existing operation.
  bool creationJournaled_ = false;
};
