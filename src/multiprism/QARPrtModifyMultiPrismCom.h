// QARPrtModifyMultiPrismCom: the definition command of multi-pads and multi-pockets. It holds the
// feature, its classic or widget panel, its domain manager, the direction arrow and, per domain,
// two limit handles and an extent agent, and runs the state graph whose states choose what a pick
// in the viewer means: the direction shared by every domain, or the up-to element of the first or
// the second limit of the selected domains. It runs embedded in a creation command (create flag
// 1), given its feature once that is made, or on an existing feature (flag 0).
#pragma once

#include <vector>

#include "framework/agents/ModelCallbackSet.h"
#include "framework/sketchbased/QARPrtModifySketchBasedFeatureCmd.h"
#include "qar/features/multiprism.h"

class QARDialogState;
class QARPrtMultiPrismAxis;
class QARPrtMultiPrismDomainMgr;
class QARPrtMultiPrismExtentAgent;
class QARPrtMultiPrismHandle;
class QARPrtMultiPrismPanel;
class QARPrtMultiPrismPanelVid;
class QARPrtMultiPrismPanelVidWidget;
class QARSYPEventArgs;

class QARPrtModifyMultiPrismCom : public QARPrtModifySketchBasedFeatureCmd {
  QAR_DECLARE_CLASS(QARPrtModifyMultiPrismCom)
 public:
  // The creation commands give (1, pocket, null), the edit commands (0, pocket, feature).
  QARPrtModifyMultiPrismCom(int createFlag, int pocketFlag, const QARISpecObject_var& feature);
  ~QARPrtModifyMultiPrismCom() override;
  QARPrtModifyMultiPrismCom(const QARPrtModifyMultiPrismCom&) = delete;
  QARPrtModifyMultiPrismCom& operator=(const QARPrtModifyMultiPrismCom&) = delete;

  // Takes the feature (null: none), handing it to the widget dialog and the domain manager.
  void SetMultiPrism(const QARISpecObject_var& feature);
  QARPrtMultiPrismDomainMgr* GetDomainMgr() const { return domainMgr_; }
  // The domain manager's news: the selection changed (one code per domain), lengths were written.
  void UpdateDomainSelection(const std::vector<int>& changes);
  void UpdateDomainValues();
  // With the classic panel, OK and Apply follow whether every limit that waits for an element has
  // it, and Preview with them.
  void UpdatePanelButtons();
  QARPrtMultiPrismPanelVidWidget* GetVidWidget() const { return widget_; }
  QARPrtMultiPrismAxis* GetAxis() const { return axis_; }
  // The handle of the limit (1 first, 2 second) of domain (from 1), or null.
  QARPrtMultiPrismHandle* GetLimitHandle(int domain, int limit) const;
  QARPrtMultiPrismExtentAgent* GetExtentAgent(int domain) const;
  int GetCreateFlag() const { return createFlag_; }
  // The limit handles hold the updates back while they are dragged.
  void SetUpdateAllowed(int allowed) { updateAllowed_ = allowed; }

  // ---- Host hooks ---------------------------------------------------------------------------
  void BuildGraph() override;
  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  const char* GetResourceFilename(int index) const override;
  QARISpecObject_var GiveMyFeature() override { return feature_; }
  QARDlgDialog* GiveMyPanel() override;
  QARVidFraDialog* GiveMyVidPanel() override;
  bool ApplyAction(void* data) override;
  // An OK whose update failed says why and leaves the command open.
  bool UpdateKOAction(void* data) override;
  // The direction and up-to elements were highlighted for the command only: an OK gives them up.
  bool UpdateOKAction(void* data) override;
  // No limit waits for an element it was refused (the widget panel's buttons do not follow it).
  bool PREVIEWAllowed() override { return !IsLimitElementMissing(); }
  bool PreUpdateShapeCondition() override { return updateAllowed_ != 0; }

 private:
  enum SelectionAgent { Plane, RSur, Line, LineSpec, Skin, Surf, kSelectionAgents };
  enum DialogAgent {
    AxisSel,
    AxisRev,
    AxisNormal,
    AxisNoNormal,
    EndDim,
    EndLast,
    EndNext,
    EndPlane,
    EndSurf,
    EndSel,
    StartDim,
    StartLast,
    StartNext,
    StartPlane,
    StartSurf,
    StartSel,
    kDialogAgents
  };
  enum StateIndex { NulState, DirState, EndState, StartState, kStates };
  enum ModelCallback { kDirectionCB, kReverseCB, kModelCallbacks };

  void MakeAgents();
  void BuildStates();
  void BuildTransitions();
  void Initialize();
  void UpdateDomainResults();
  // The domains brought in line with the sketch; a sketch with open or crossing profiles is told.
  void UpdateDomains();
  void ManageModelCB(int on);
  void UpdateDirection();
  void Rearm(std::initializer_list<DialogAgent> agents);
  QARFeatureImportAgent* Agent(SelectionAgent agent) const { return selectionAgents_[agent]; }

  // ---- Direction and limits (QARPrtModifyMultiPrismComSelection.cpp) ----
  bool ActOutNul(void*);
  bool ActInDir(void*);
  bool ActOutDir(void*);
  bool ActInEnd(void*);
  bool ActOutEnd(void*);
  bool ActInStart(void*);
  bool ActOutStart(void*);
  bool ActSelDir(void*);
  bool ActSelPlane(void* data);
  bool ActSelRSur(void* data);
  bool ActSelSkin(void* data);
  bool ActSelSurf(void* data);
  // The up-to agents armed for the kind of the first selected domain's limit.
  void ArmLimitAgents(int kind);
  // The element goes into the limit of the selected domains (of every domain when none is
  // selected): the limit then has its element.
  void TakeLimitingElement(int limit, const QARISpecObject_var& element);
  QARPathElement*& LimitHighlight(int limit) { return limit == 1 ? endHighlight_ : startHighlight_; }
  void RemoveHighlights();
  // The direction element highlighted; one that no longer resolves adds one to count and the
  // direction becomes normal to the profile.
  void HighlightDirection(int& count);

  // ---- 3D objects (QARPrtModifyMultiPrismComHandles.cpp) ----
  // Two limit handles and an extent agent per domain of the feature: the surplus ones go from the
  // end, the missing ones come after the others, numbered on; started at once when the others run.
  void AlignDomainHandles();
  void InitializeHandles();
  void RefreshHandles();
  void HideHandles();
  void EndLimitHandles();

  // ---- Widget panel (QARPrtModifyMultiPrismComWidget.cpp) ----
  void InitializeWidgetPanel();
  void AddEventHandlers();
  void UpdateCheckNormalVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void UpdateCheckNotNormalVid(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void UpdateReverseDirectionVid(QARBaseUnknown* sender, QARSYPEventArgs* args);

  int pocketFlag_;
  int updateAllowed_ = 1;
  int activatedOnce_ = 0;
  int createFlag_;
  QARPathElement* endHighlight_ = nullptr;
  QARPathElement* startHighlight_ = nullptr;
  QARPathElement* directionHighlight_ = nullptr;
  QARFeatureImportAgent* selectionAgents_[kSelectionAgents] = {};
  QARISpecObject_var feature_;
  QARDialogAgent* dialogAgents_[kDialogAgents] = {};
  QARPrtMultiPrismDomainMgr* domainMgr_ = nullptr;
  QARPrtMultiPrismAxis* axis_ = nullptr;
  struct DomainObjects {
    QARPrtMultiPrismHandle* first;
    QARPrtMultiPrismHandle* second;
    QARPrtMultiPrismExtentAgent* extent;
  };
  std::vector<DomainObjects> limitHandles_;  // entry i - 1 for domain i
  bool handlesStarted_ = false;
  QARPrtMultiPrismPanel* panel_ = nullptr;  // the classic panel, null with the widget panel
  QARPrtMultiPrismPanelVid* vidPanel_ = nullptr;
  QARPrtMultiPrismPanelVidWidget* widget_ = nullptr;  // the dialog's applicative widget, not owned
  QARDialogState* states_[kStates] = {};
  ModelCallbackSet modelCallbacks_{kModelCallbacks};
};
