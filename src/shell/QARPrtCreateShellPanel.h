// QARPrtCreateShellPanel: the classic panel of the shell definition command. It shows the faces to
// remove with the default inside and outside thickness, the faces with other thicknesses and the
// smoothing part; it writes the options into the shell, tells its command which field the user
// works in, and checks the thickness values when they change. Its list layout shows the other
// faces in a table whose chosen row drives a face field and two thickness editors (temporary
// parameters stand in for them while the shell has no such face); its older layout, kept for
// recorded sessions, lists them in a field of several faces and shares one pair of thickness
// editors between the default thicknesses and the last face picked.
#pragma once

#include <functional>

#include "qar/features/shell.h"
#include "thickening/ThickeningPanel.h"

class QARDlgLabel;

class QARPrtCreateShellPanel : public ThickeningPanel {
  QAR_DECLARE_CLASS(QARPrtCreateShellPanel)
 public:
  QARPrtCreateShellPanel(const QARString& name, int moreFlag);
  ~QARPrtCreateShellPanel() override;
  QARString GetResourceFilename(int index) const override;

  void SetFeature(const QARISpecObject_var& feature);
  void ShowPanel();
  void UpdateFacesToRemove(const QARUnicodeString& kind);
  void SetFacesToRemove(const QARUnicodeString& kind);
  void UpdateOtherFaces() override;
  void RemoveOtherFaceInMultiTable(const QARISpecObject_var& face);
  void SetThicknessEditorsParm(const QARIQvoParm_var& inside, const QARIQvoParm_var& outside, const int& isDefault);
  void ClearFacesToRemoveSelection();
  void ClearOtherFacesSelection();
  void ClearOtherFacesFieldAndRows();
  void ActivateFacesToRemoveField();
  void GetOtherFaceCurrentThickness(double& inside, double& outside) const;
  int GetConstantThicknessState() const;
  void SetSupportSelectorContent(const QARISpecObject_var& support, int lock);
  static bool IsShellLevelGranted(int level);

 private:
  void Build();
  void BuildOtherThicknessFrame();
  void Subscribe();
  void UpdateSmoothingFrame();
  void SetThickness(int create);
  void CheckThicknessValues();
  // The other-thickness field becomes the active one, with the current row chosen in the table.
  void ActivateOtherFacesField() override;
  void SetRowButtonsSensitivity(bool sensitive) override;
  void StandInTemporaryThicknesses() override;
  QARListValQARISpecObject_var OtherFaces() const override;
  std::vector<QARIQvoParm_var> FaceAndThicknesses(int row, QARISpecObject_var& face) const override;
  QARIQvoParm_var MaximumDeviation() const override;
  // The option's journal entry (beyond what the shell records: the options are written here).
  void Journal(const char* method, int value) const;
  // Journal, as the smoothing options are written with it (thickening/SmoothingOptions.h).
  auto JournalOfOptions() const { return std::bind_front(&QARPrtCreateShellPanel::Journal, this); }
  QARIShell_var Shell() const { return QARIShell_var(feature_); }

  void OnFacesToRemoveFieldSelected(QARCommand*, QARNotification*, void*);
  void OnRemoveFaceToRemove(QARCommand*, QARNotification*, void*);
  void OnReplaceFaceToRemove(QARCommand*, QARNotification*, void*);
  void OnSelectorListClosed(QARCommand*, QARNotification*, void*);
  void OnRemoveOtherFace(QARCommand*, QARNotification*, void*) override;
  void OnReplaceOtherFace(QARCommand*, QARNotification*, void*) override;
  void OnResetIgnoredFacesChanged(QARCommand*, QARNotification*, void*);
  void OnSmoothingModeSelected(QARCommand*, QARNotification*, void*);
  void OnConstantThicknessChanged(QARCommand*, QARNotification*, void*);
  void OnRegularizationChanged(QARCommand*, QARNotification*, void*);
  void OnThicknessParmChanged() override;
  void OnOtherThicknessParmChanged() override;

  QARIQvoParm_var temporaryInside_;
  QARIQvoParm_var temporaryOutside_;

  QARDlgFrame* defaultFrame_ = nullptr;
  QARDlgFrame* otherFrame_ = nullptr;
  QARDlgFrame* deviationFrame_ = nullptr;
  QARDlgLabel* insideLabel_ = nullptr;
  QARDlgLabel* outsideLabel_ = nullptr;
  QARQvoParamFrame* inside_ = nullptr;
  QARQvoParamFrame* outside_ = nullptr;
  QARQvoParamFrame* otherInside_ = nullptr;
  QARQvoParamFrame* otherOutside_ = nullptr;
  QARZVNUISelector* support_ = nullptr;
};
