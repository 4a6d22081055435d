// QARPrtDraftBSCmd: the definition command of the draft on both sides of a parting element. The
// user moves between six fields (parting element, pulling direction, the neutral elements of each
// side, the faces to draft and, on the More tab, the limiting elements), picks their elements,
// chooses the mode and method of the two sides, and turns the pulling direction and the limiting
// sides with their arrows. Started by its factory it makes the draft itself; made on a draft it
// edits it.
#pragma once

#include <vector>

#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/features/draft.h"
#include "qar/features/draftfillet.h"
#include "qar/lists.h"

class QARDialogAgent;
class QARFeatureImportAgent;
class QARPathElementAgent;
class QARPrtDraftBSPanel;
class QARPrtDraftInvertor;
class QARPrtFilletMultiAxis;

// The fields of the command and of its panel.
enum QARPrtDraftBSField {
  DraftBSPartingField = 0,
  DraftBSPullingDirField = 1,
  DraftBSNeutrals1Field = 2,
  DraftBSNeutrals2Field = 3,
  DraftBSFacesField = 4,
  DraftBSLimitingField = 5
};

class QARPrtDraftBSCmd : public QARPrtModifyCmd {
  QAR_DECLARE_CLASS(QARPrtDraftBSCmd)
 public:
  // Edit mode, on draft (may be null).
  explicit QARPrtDraftBSCmd(QARIDraft* draft);
  // Creation mode: the draft is made when the graph is built.
  QARPrtDraftBSCmd();
  ~QARPrtDraftBSCmd() override;
  QARPrtDraftBSCmd(const QARPrtDraftBSCmd&) = delete;
  QARPrtDraftBSCmd& operator=(const QARPrtDraftBSCmd&) = delete;

  QARISpecObject_var GiveMyFeature() override { return QARISpecObject_var(draft_); }
  QARDlgDialog* GiveMyPanel() override;
  QARPrtDraftBSPanel* GetPanel() const { return panel_; }
  QARPrtDraftInvertor* GetPullingDirArrow() const { return arrow_; }
  const std::vector<QARPrtFilletMultiAxis*>& GetLimitingArrows() const { return limitingArrows_; }
  const char* GetResourceFilename(int index) const override;

  void BuildGraph() override;
  bool OkAction(void* data) override;
  bool UpdateOKAction(void* data) override;
  bool CancelAction(void* data) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;

  // ---- Fields ---------------------------------------------------------------------------------
  // The field a panel state stands for (5 for any other name).
  static int GetFieldOfState(const char* stateName);
  // 0, or E_FAIL without a draft.
  HRESULT GetFieldElements(int field, QARListValQARISpecObject_var& elements);
  // The path the field's selection agent holds, one reference for the caller; null without one.
  QARPathElement* GetFieldPath(int field);

  // ---- Element selection (QARPrtDraftBSCmdSelection.cpp) ---------------------------------------
  int ProcessField(int field);
  // 1 taken (or tried and refused by the draft), -1 taken out, 0 nothing happened.
  int AddOrRemoveElement(QARPathElement* path, const QARListValQARISpecObject_var& elements, int field);
  // 0 when the element already plays a conflicting role, E_FAIL when it does not.
  HRESULT IsElementUsed(QARPathElement* path, int field);
  // 0, E_FAIL without a draft, E_INVALIDARG for an empty element.
  HRESULT RemoveElement(QARISpecObject_var element, int field, int refresh);
  HRESULT CheckNeutrals();

  // ---- Display (QARPrtDraftBSCmdDisplay.cpp) ---------------------------------------------------
  void HighlightAll(int show);
  HRESULT HighlightField(int show, int field);
  HRESULT ShowPropagatedFaces(int show, int field, int type);
  static void ColourCells(int show, const QARListValQARBaseUnknown_var& faces, int colourIndex);
  HRESULT ShowDimensions();
  HRESULT UpdatePullDirArrow();
  HRESULT BuildLimitingArrows();

  // ---- Life cycle (QARPrtDraftBSCmdLife.cpp) ---------------------------------------------------
  HRESULT CreateDraft();
  HRESULT CheckDraft();
  int RemoveContextualElements(int field);

 private:
  void Construct();
  QARIPrtDraft_var Sides() const { return QARIPrtDraft_var(draft_); }
  void BuildAgents();
  void BuildStates();
  // The current state's field (5 without a state).
  int CurrentField() const;
  void UpdatePanel(int field);

  bool FilterFaceOrOther(QARDialogAgent* agent, void* data);
  bool FilterLimiting(QARDialogAgent* agent, void* data);
  bool FilterPullingDir(QARDialogAgent* agent, void* data);
  bool IsMoreTabNotification(void* data);
  bool IsMainTabNotification(void* data);
  bool TabAction(void* data);
  bool FocusAction(void* data);

  bool SelectPartingAction(void* data);
  bool SelectPullingDirAction(void* data);
  bool SelectNeutrals1Action(void* data);
  bool SelectNeutrals2Action(void* data);
  bool SelectFacesToDraftAction(void* data);
  bool SelectLimitingAction(void* data);
  bool ClearFieldAction(void* data);
  bool SelectField(int field, QARPathElementAgent* agent, int focus);
  void WarnMultiNeutral(int side);
  void AdoptNeutralAsPullingDir(int field);
  bool TakeIntoField(const QARISpecObject_var& element, int field);
  QARISpecObject_var PathToFeature(QARPathElement* path);
  // Shows the marks of the other face fields again after field changed.
  void RedrawOthers(int field);

  bool ReversePullingDirAction(void* data);
  bool LimitingArrowAction(void* data);

  bool ModeAction(void* data);
  bool MethodAction(void* data);
  bool DrivingSideAction(void* data);
  bool SelectionByNeutralAction(void* data);
  bool Propagation1Action(void* data);
  bool Propagation2Action(void* data);
  bool PropagationAction(QARDialogAgent* agent, int side, const char* onNotification);
  bool PullingByRefAction(void* data);
  void RemoveAllFacesToDraft();
  // The draft's settings, each with its journal line.
  void SetSelectionByNeutral(int on);
  void SetPropagation(int propagation, int side);
  void SetModes(int mode);
  void SetMethod(int method);
  void DropTangentNeutralPropagations();

  // ---- Journal (QARPrtDraftBSCmdJournal.cpp) ----------------------------------------------------
  // method with element's reference, or with the null reference for a null element.
  void Journal(const char* method, int domain, const QARISpecObject_var& element);
  void JournalInteger(const char* method, int domain, int value);
  void JournalPullingDirection();
  void JournalCreation();
  // A side's neutral elements written anew: cleared, then each one.
  void JournalNeutrals(int side);

  void AngleChangedCB();
  void RemoveAngleCallback();

  QARIDraft* draft_ = nullptr;  // one reference
  QARPrtDraftBSPanel* panel_ = nullptr;
  QARDialogAgent* ComboModeAgent = nullptr;
  QARDialogAgent* ComboMethodAgent = nullptr;
  QARDialogAgent* TabSelectAgent = nullptr;
  QARDialogAgent* DrivingCheckAgent = nullptr;
  QARDialogAgent* ByNeutralCheckAgent = nullptr;
  QARFeatureImportAgent* _pPartingElemAgent = nullptr;
  QARDialogAgent* PartingElemAgent = nullptr;
  QARFeatureImportAgent* _pPullingDirAgent = nullptr;
  QARPrtDraftInvertor* arrow_ = nullptr;
  QARDialogAgent* ManipPullingDirAgent = nullptr;
  QARDialogAgent* PullingDirAgent = nullptr;
  QARDialogAgent* PullingByRefAgent = nullptr;
  QARFeatureImportAgent* _pNeutrals1Agent = nullptr;
  QARDialogAgent* Neutrals1Agent = nullptr;
  QARDialogAgent* NeutralPropagation1Agent = nullptr;
  QARFeatureImportAgent* _pNeutrals2Agent = nullptr;
  QARDialogAgent* Neutrals2Agent = nullptr;
  QARDialogAgent* NeutralPropagation2Agent = nullptr;
  QARPathElementAgent* _pSupportAgent = nullptr;
  QARDialogAgent* SupportAgent = nullptr;
  QARPathElementAgent* _pLimitingAgent = nullptr;
  std::vector<QARPrtFilletMultiAxis*> limitingArrows_;
  QARDialogAgent* LimitingManipsAgent = nullptr;
  QARDialogAgent* _pClearSelectedField = nullptr;
  bool multiNeutralWarningShown_ = false;
  unsigned angleCallback_ = 0;
  QARIQvoParm_var angle_;  // the parameter the angle callback is on
  int userPullingDir_ = 1;
  int automaticPullingDir_ = 0;
};
