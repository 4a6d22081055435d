// QARPrtModifyThreadCom: the definition command of threads and taps. The user picks the support (a
// cylindrical lateral face), the limit face where the thread starts and, up to a plane, the bottom
// limit; switches between thread and tap, reverses the direction, chooses the side, the depth mode
// and a thread standard, and edits diameter, depth and pitch. Each change is written to the thread
// at once, previewed and journaled. It runs embedded in the creation command (creation flag 1) or
// on an existing thread (flag 0), with the classic panel or the widget panel; one state graph
// serves both.
#pragma once

#include "framework/agents/ModelCallbackSet.h"
#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/features/thread.h"
#include "thread/QARIPrtThreadAuto.h"

class QARDialogState;
class QARFeatureImportAgent;
class QARPrtThreadAxisAgent;
class QARPrtThreadBottomAgent;
class QARPrtThreadDebugAgent;
class QARIPrtThreadStandard;
class QARPrtThreadFaceRepAgent;
class QARPrtThreadPanel;
class QARPrtThreadPanelVid;
class QARPrtThreadPanelVidWidget;
class QARPrtThreadRepAgent;
class QARSYPEventArgs;

class QARPrtModifyThreadCom : public QARPrtModifyCmd {
  QAR_DECLARE_CLASS(QARPrtModifyThreadCom)
 public:
  // creationMode 1 in the creation command (the thread comes later by SetThread), 0 when editing.
  QARPrtModifyThreadCom(int creationMode, QARISpecObject_var thread, QARString context);
  ~QARPrtModifyThreadCom() override;
  QARPrtModifyThreadCom(const QARPrtModifyThreadCom&) = delete;
  QARPrtModifyThreadCom& operator=(const QARPrtModifyThreadCom&) = delete;

  void SetThread(const QARISpecObject_var& thread);
  QARISpecObject_var GiveMyFeature() override { return _Thread; }
  QARDlgDialog* GiveMyPanel() override;
  QARVidFraDialog* GiveMyVidPanel() override;
  const char* GetResourceFilename(int level) const override;
  QARPrtThreadPanel* GetPanel() const { return _Panel; }
  QARPrtThreadPanelVidWidget* GetWidget() const { return _VidWidget; }
  QARPrtThreadAxisAgent* GetAxisAgent() const { return _ThreadAxisAgent; }
  QARPrtThreadBottomAgent* GetBottomAgent() const { return _BottomAgent; }
  QARPrtThreadRepAgent* GetRepAgent() const { return _ThreadRepAgent; }
  QARPrtThreadFaceRepAgent* GetFaceRepAgent() const { return _FaceRepAgent; }
  QARPrtThreadDebugAgent* GetDebugAgent() const { return _DebugAgent; }

  // ---- Host hooks ---------------------------------------------------------------------------
  void BuildGraph() override;
  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  bool PreviewAction(void* data) override;
  bool OkAction(void* data) override;

  // ---- What the panels and handles call ------------------------------------------------------
  // Diameter, pitch and depth from the support and the standard (first: the thread's first support).
  void IfAxeSetThDiam(int first);
  // Shows (true) or hides the depth handle.
  void ManageBottomManip(unsigned char show);
  void UpdateVisu();
  void UpdateOkCancelPreviewBtn();
  void SetVisibilityOfInputs(const int& show);
  // The feature callbacks (on 1 subscribes each once, 0 removes them).
  void ManageModelCB(int on);
  void CheckThreadDepth();
  void CheckThreadDiameter();
  void ComputePosition();
  void ComputeType();
  void UpdateIconeNode();
  // The journal entry of the thread (nothing when the thread does not answer it).
  void Journal(void (QARIPrtThreadAuto::*entry)());

  // ---- Widget handlers (QARPrtModifyThreadComWidget.cpp) --------------------------------------
  void SelectLateralFaceObjectVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void SelectLimitFaceObjectVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void SelectThreadLimitObjectVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickThreadButtonVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickTapButtonVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickReverseButtonVID(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ModifyThreadSideVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ModifyThreadModeVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void CreateOrChangeThreadStandardVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void RemoveThreadStandardVid(QARBaseUnknown* sender, QARSYPEventArgs* args);

 private:
  enum StateIndex { SupportState, LimitState, BottomLimState, ModifyState, kStates };
  enum Callback { kDepthCB, kModifyAfterCB, kPositionCB, kTypeCB, kDiameterCB, kCallbacks };

  // ---- The graph and the life cycle (QARPrtModifyThreadCom.cpp) ----
  void BuildStates();
  void BuildTransitions();
  void Initialize();
  void AddEventHandlers();
  void SetPolarityVid(int polarity);
  void HideFaceRep();
  // Whether the thread's depth follows its support or a bottom plane (limit mode 1 or 2): the
  // depth handle then stays hidden.
  bool DepthIsNoValue() const;
  void FocusSelector(int field, bool on);
  void Highlight(QARPathElement*& kept, QARFeatureImportAgent* agent);
  void Unhighlight(QARPathElement*& kept);
  bool ActInSupportState(void*);
  bool ActOutSupportState(void*);
  bool ActInLimitState(void*);
  bool ActOutLimitState(void*);
  bool ActInBottomLimitState(void*);
  bool ActOutBottomLimitState(void*);
  bool ActInModify(void*) { return true; }
  bool ActOutModify(void*);
  bool ActClearBottomLim(void*);

  // ---- Values and checks (QARPrtModifyThreadComChecks.cpp) ----
  bool CondSupport(void*);
  bool CondLimit(void*);
  bool CondSupportSelected(void*);
  bool CondLimitSelected(void*);
  bool CondValidBottomElem(void*);
  bool _FilterBottomLimit(QARDialogAgent* agent, void*);
  bool ActSelSupport(void*);
  bool ActSelLimit(void*);
  bool ActSelBottomLim(void*);
  bool ReverseDirection(void*);
  // A picked face refused: out of the highlighted set, the agent re-armed.
  void ResetAgent(QARFeatureImportAgent* agent);
  // A refused pick: the error shown and the agent reset; false, the condition's answer.
  bool RefusePick(QARFeatureImportAgent* agent, QARError* error);
  // The checks common to the support and the limit: false (reset) for a surface result or an
  // element the thread refuses.
  bool CheckPickedFace(QARFeatureImportAgent* agent);
  void WriteLimit(const QARISpecObject_var& reference);
  void MeasureSupport();
  // The steps of IfAxeSetThDiam: the diameter, pitch and depth taken from the support.
  void ReportMissingStandardRow(const QARIPrtThread_var& prt, const QARISpecObject_var& followed);
  void ClearPanelStandard();
  void ThreadDiameterFromSupport(int first, const QARIThread_var& thread, const QARIPrtThread_var& prt,
                                 const QARHandle<QARIPrtThreadStandard>& standard, const QARISpecObject_var& followed);
  void TapPitchFromStandard(const QARIThread_var& thread, const QARIPrtThread_var& prt,
                            const QARHandle<QARIPrtThreadStandard>& standard, const QARISpecObject_var& followed);
  // The classic panel's standard reset on the row looked up; a row found gives the thread its pitch,
  // journaled: true.
  bool TakeRowPitch(const QARIThread_var& thread, int row, double pitch);
  void FitTapDiameterAndDepth(const QARIThread_var& thread, const QARIPrtThread_var& prt,
                              const QARISpecObject_var& followed);
  void SupportResolution(int& count);
  void LimitResolution(int& count);
  // The face the thread reads with get, when it does not resolve: counted, marked unresolved, its
  // error (id, key) shown and the face cleared with set.
  void FaceResolution(int& count, QARISpecObject_var (QARIThread::*get)(),
                      HRESULT (QARIThread::*set)(const QARISpecObject_var&), int id, const char* key);
  HRESULT CheckIfThreadStdInStdDir(unsigned char& silent, unsigned char& found);
  HRESULT ManageMissingStandardWarning(QARUnicodeString& name);

  QARISpecObject_var _Thread;
  QARPrtThreadPanel* _Panel = nullptr;
  QARPrtThreadAxisAgent* _ThreadAxisAgent = nullptr;
  QARPrtThreadRepAgent* _ThreadRepAgent = nullptr;
  QARPrtThreadBottomAgent* _BottomAgent = nullptr;
  QARPrtThreadFaceRepAgent* _FaceRepAgent = nullptr;
  QARPrtThreadDebugAgent* _DebugAgent = nullptr;
  QARDialogAgent* _SupportNotifAgent = nullptr;
  QARDialogAgent* _LimitNotifAgent = nullptr;
  QARDialogAgent* _AxisRevAgent = nullptr;
  QARDialogAgent* _BottomLimitNotifAgent = nullptr;
  QARDialogAgent* _ClearBottomAgent = nullptr;
  QARFeatureImportAgent* _SupportAgent = nullptr;
  QARFeatureImportAgent* _LimitAgent = nullptr;
  QARFeatureImportAgent* _PlaneLimitAgent = nullptr;
  QARFeatureImportAgent* _PlaneSpecLimitAgent = nullptr;
  QARFeatureImportAgent* _BottomLimitAgent = nullptr;
  short _CreationMode = 0;
  short _SupportTaken = 0;
  short _LimitTaken = 0;
  short _PreviewUpdated = 0;
  QARPathElement* _HighlightedSupport = nullptr;
  QARPathElement* _HighlightedLimit = nullptr;
  QARPrtThreadPanelVid* _VidPanel = nullptr;
  QARPrtThreadPanelVidWidget* _VidWidget = nullptr;  // the dialog's applicative widget, not owned
  QARDialogState* states_[kStates] = {};
  ModelCallbackSet callbacks_{kCallbacks};
};
