// QARPrtModifySplitCom: the definition command of splits and partitions. A split cuts its body by
// a splitting element (a plane, a surface or a face) and keeps the side its arrows point to, the
// element extrapolated as chosen; a partition cuts the volumes it lists, within a limit, and may
// force creation nodes or partition automatically. Made by the dictionary (a context string) it
// creates its feature; made on a feature it edits it. One state graph serves the classic panel
// and the widget panel, whose events the command turns into the classic panel's notifications.
#pragma once

#include <vector>

#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/features/split.h"
#include "qar/sypevents.h"

class QARDialogAgent;
class QARDialogState;
class QARFeatureImportAgent;
class QARPathElementAgent;
class QARPrtSplitMultiAxis;
class QARPrtSplitPanel;
class QARPrtSplitPanelVid;
class QARPrtSplitPanelVidWidget;

class QARPrtModifySplitCom : public QARPrtModifyCmd {
  QAR_DECLARE_CLASS(QARPrtModifySplitCom)
 public:
  // On an existing split; editing is 1 on the edit and run-command paths.
  QARPrtModifySplitCom(QARISplit_var feature, QARCommandMode mode, int editing);
  // Creation by context string: "PART", "HYBRID", "MANIFOLD" or another (the UI factory's "Split").
  QARPrtModifySplitCom(QARString* context, QARCommandMode mode = QARCommandModeExclusive);
  explicit QARPrtModifySplitCom(QARCommandMode mode);
  ~QARPrtModifySplitCom() override;
  QARPrtModifySplitCom(const QARPrtModifySplitCom&) = delete;
  QARPrtModifySplitCom& operator=(const QARPrtModifySplitCom&) = delete;

  const char* GetResourceFilename(int index) const override;
  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Desactivate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  void BuildGraph() override;
  QARISpecObject_var GiveMyFeature() override { return QARISpecObject_var(feature_.get()); }
  bool OkAction(void* data) override;
  bool UpdateOKAction(void* data) override;
  QARDlgDialog* GiveMyPanel() override;
  QARVidFraDialog* GiveMyVidPanel() override;
  QARPrtSplitPanelVid* GetVidPanel() const { return vidPanel_; }

  // What the panels and other libraries call.
  bool RemoveVolumes(const QARListValQARISpecObject_var* volumes);
  bool ReplaceVolume(const QARISpecObject_var& volume);
  HRESULT SetSplit(const QARISplit_var& feature);
  void SetWorkingPath(QARPathElement* path);
  int SetTemporaryOpacityProperty(int mode, int opacity);
  void SetSensitivityPropagationLimit(bool sensitive);
  void AddEventHandlers();
  void ClickAutoPartitioningChkBox(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickButtonToRemove(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickButtonToReplace(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickCreationNodesChkBox(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickExtrapolationCombo(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickExtrapolationComboLimit(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickSplittingEltEditor(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ClickVolumeToPartitionEditor(QARBaseUnknown* sender, QARSYPEventArgs* args);

  bool IsPartitionMode() const { return partition_; }
  int GetEditingFlag() const { return editing_; }
  int GetPanelMode() const { return panelMode_; }
  QARPrtSplitMultiAxis* GetSideArrows() const { return arrows_; }
  QARPrtSplitPanel* GetPanel() const { return panel_; }
  QARPrtSplitPanelVidWidget* GetWidget() const { return widget_; }
  const QARDialogAgent* GetExtrapolationAgent() const { return extrapolationAgent_; }

 private:
  void Construct(bool partition, bool extrapolation);
  void MakeStatesAndTransitions();
  void ShowStartValues();
  void RemoveUnresolvedVolumes();

  // The element, side and value actions.
  HRESULT CreateSplit(QARISplit_var& feature);
  bool ActSelBiDim(void* data);
  bool ActSelSurf(void* data);
  bool ActChangeDirection(void* data);
  bool ActModifyPropagation(void* data);
  bool ActModifyPropagationLimit(void* data);
  bool ActCheckType(void* data);
  bool ActChangeAutoMode(void* data);
  bool ExecuteUndo(void* data);
  bool SetAxisManipulator(const QARISpecObject_var& element);
  void ForceConfig(const QARISplit_var& feature);
  void UpdateManipAndVisualization(int flag);
  bool TakeSplittingElement(const QARISpecObject_var& element, QARPathElementAgent* agent, bool limitRule);
  void ApplyLimitRule(const QARISpecObject_var& element);
  int SplitLevel() const;
  bool HasConfiguration() const;
  int IntegerAttribute(const char* name) const;
  void SetIntegerAttribute(const char* name, int value);
  void RefreshPanel();
  void HighlightPath(QARPathElement* path);
  void EmptyHighlight();

  // Volumes and display.
  bool ActSelVolume(void* data);
  bool SelSplitSurface(void* data);
  bool SelSplitVolume(void* data);
  void ConvertToNewType();
  QARISpecObject_var VolumeOf(QARPathElement* path) const;
  QARISpecObject_var Locate(const QARISpecObject_var& picked, const QARListValQARISpecObject_var& volumes) const;
  void UpdateVolumeDisplay();
  void UpdateVidPanel();
  QARListValQARISpecObject_var Volumes() const;
  int SplitType() const;
  bool HasSomethingToCutWith() const;
  // The feature's changes, each journaled so that a macro makes the same split.
  void WriteSplitType(int type);
  void WriteLimitType(int type);
  void AddVolume(const QARISpecObject_var& volume);
  bool RemoveVolume(const QARISpecObject_var& volume);

  int editing_ = 0;
  QARISplit_var feature_;
  QARPrtSplitPanel* panel_ = nullptr;
  QARFeatureImportAgent* biDimAgent_ = nullptr;    // "_pAcqBiDim"
  QARFeatureImportAgent* surfaceAgent_ = nullptr;  // "_pAcqSurf"
  QARFeatureImportAgent* volumeAgent_ = nullptr;   // "_pAcqDisconnect"
  QARDialogAgent* axisRevAgent_ = nullptr;         // "AxisRev"
  QARDialogAgent* closeCancelAgent_ = nullptr;     // "CloseCancel"
  QARDialogAgent* okAgent_ = nullptr;              // "OKAgent"
  QARDialogAgent* panelSurfaceAgent_ = nullptr;    // "_pPanelSurfaceAgent"
  QARDialogAgent* panelVolumeAgent_ = nullptr;     // "_pPanelVolumeAgent"
  QARDialogAgent* extrapolationAgent_ = nullptr;   // "_pPanelExtrapolationAgent"
  QARDialogAgent* limitAgent_ = nullptr;           // "_pPanelExtrapolationLimitAgent"
  QARPrtSplitMultiAxis* arrows_ = nullptr;
  QARDialogAgent* checkAgent_ = nullptr;             // "_pPanelCheckAgent"
  QARDialogAgent* autoPartitioningAgent_ = nullptr;  // "_pPanelAutoPartitioningAgent"
  QARISpecObject_var volumeToReplace_;
  std::vector<QARBaseUnknown_var> highlighted_;  // what the command put in the highlight set
  int panelMode_ = 0;
  int hybrid_ = 0;
  int context_ = 0;
  QARPrtSplitPanelVid* vidPanel_ = nullptr;
  QARPrtSplitPanelVidWidget* widget_ = nullptr;
  bool partition_ = false;
};
