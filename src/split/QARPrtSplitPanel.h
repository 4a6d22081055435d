// QARPrtSplitPanel: the classic panel of the split command, in one of two layouts. The split
// layout shows the splitting element and its extrapolation; the partition layout the volumes to
// partition, the splitting element, the limit and, by switch, the creation-nodes and
// automatic-partitioning options. It sends the user's actions to the command as notifications and
// offers the command what its actions read and show.
#pragma once

#include "framework/panels/QARPrtDialog.h"
#include "qar/features/split.h"

class QARDlgCheckButton;
class QARDlgCombo;
class QARDlgLabel;
class QARZVNUISelector;
class QARZVNUISelectorMulti;

class QARPrtSplitPanel : public QARPrtDialog {
 public:
  // mode 0: the split layout; any other value: the partition layout.
  QARPrtSplitPanel(const QARString& name, const int& mode);
  ~QARPrtSplitPanel() override;
  QARPrtSplitPanel(const QARPrtSplitPanel&) = delete;
  QARPrtSplitPanel& operator=(const QARPrtSplitPanel&) = delete;

  void RequestDelayedDestruction() override;
  QARString GetResourceFilename(int index) const override;

  void Build();
  void UpdatePanel();
  void SetFeature(const QARISplit_var& feature) { feature_ = feature; }

  // Getters: an argument is left as it is without its control.
  void GetExtrapolationType(int& type) const;
  void GetLimitType(int& type) const;
  void GetCreationActivation(int& choice) const;
  int GetAutoPartitioningState() const;
  // Setters: nothing without their control.
  void SetExtrapolationType(int type);
  void SetLimitType(int type);
  void SetCreationActivationState(int state);
  void SetCreationActivationSensitivity(bool sensitive);
  void SetAutoPartitioningState(int state);
  void UpdateAutoPartitioningSensitivity();
  void SetLimitSensitivity(bool sensitive);
  void ActivateSurfaceSelector();
  void DeactivateSurfaceSelector();
  void ActivateVolumeSelector();
  void DeactivateVolumeSelector();

  bool IsPartitionLayout() const { return mode_ != 0; }

 private:
  void BuildPartitionLayout(QARDlgFrame* main);
  void BuildSplitLayout(QARDlgFrame* main);
  void FillCombo(QARDlgCombo* combo, const char* const keys[3]);
  void UpdateSelectorLabels();
  void SurfaceSelectedCB(QARCommand* sender, QARNotification* notification, void* data);
  void VolumeSelectedCB(QARCommand* sender, QARNotification* notification, void* data);
  void ExtrapolationComboCB(QARCommand* sender, QARNotification* notification, void* data);
  void LimitComboCB(QARCommand* sender, QARNotification* notification, void* data);
  void CreationActivationCB(QARCommand* sender, QARNotification* notification, void* data);
  void AutoPartitioningCB(QARCommand* sender, QARNotification* notification, void* data);
  void RemoveVolumesCB(QARCommand* sender, QARNotification* notification, void* data);
  void ReplaceVolumeCB(QARCommand* sender, QARNotification* notification, void* data);

  QARISplit_var feature_;
  QARZVNUISelector* surface_ = nullptr;       // "SplitSurface"
  QARZVNUISelectorMulti* volumes_ = nullptr;  // "SplitVolume"
  QARDlgLabel* volumesLabel_ = nullptr;
  QARDlgLabel* surfaceLabel_ = nullptr;
  QARDlgLabel* extrapolationLabel_ = nullptr;
  QARDlgLabel* limitLabel_ = nullptr;
  QARDlgCombo* extrapolation_ = nullptr;
  QARDlgCombo* limit_ = nullptr;
  int mode_ = 0;
  QARDlgCheckButton* creation_ = nullptr;          // "CreationActivation"
  QARDlgCheckButton* autoPartitioning_ = nullptr;  // "AutoPartitioning"
};
