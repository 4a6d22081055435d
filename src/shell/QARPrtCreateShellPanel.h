// QARPrtCreateShellPanel: the classic panel of the shell definition command. It shows the faces to
// remove with the default inside and outside thickness, the faces with other thicknesses and the
// smoothing part; it writes the options into the shell, tells its command which field the user
// works in, and checks the thickness values when they change. Its list layout shows the other
// faces in a table whose chosen row drives a face field and two thickness editors (temporary
// parameters stand in for them while the shell has no such face); its older layout, kept for
// recorded sessions, lists them in a field of several faces and shares one pair of thickness
// editors between the default thicknesses and the last face picked.
#pragma once

#include <memory>

#include "framework/panels/QARPrtDialog.h"
#include "qar/features/shell.h"
#include "thickening/OtherThicknessList.h"
#include "thickening/ParameterCallbacks.h"
#include "thickening/SmoothingControls.h"

class QARDlgCheckButton;
class QARDlgLabel;
class QARDlgPushButton;
class QARQvoParamFrame;
class QARZVNUISelector;
class QARZVNUISelectorMulti;

class QARPrtCreateShellPanel : public QARPrtDialog {
  QAR_DECLARE_CLASS(QARPrtCreateShellPanel)
 public:
  QARPrtCreateShellPanel(const QARString& name, int moreFlag);
  ~QARPrtCreateShellPanel() override;
  QARString GetResourceFilename(int index) const override;

  void SetFeature(const QARISpecObject_var& feature);
  void ShowPanel();
  void UpdateFacesToRemove(const QARUnicodeString& kind);
  void SetFacesToRemove(const QARUnicodeString& kind);
  void UpdateOtherFaces();
  void RemoveOtherFaceInMultiTable(const QARISpecObject_var& face);
  void SetThicknessEditorsParm(const QARIQvoParm_var& inside, const QARIQvoParm_var& outside, const int& isDefault);
  void ClearFacesToRemoveSelection();
  void ClearOtherFacesSelection();
  void ClearOtherFacesFieldAndRows();
  void ActivateFacesToRemoveField();
  void SetOtherFacesSelectedLine(int row);
  void GetSelectedOtherFaceRows(QARRawCollint& rows) const;
  void GetOtherFaceCurrentThickness(double& inside, double& outside) const;
  int GetConstantThicknessState() const;
  int GetResetIgnoredFacesState() const;
  void SetSupportSelectorContent(const QARISpecObject_var& support, int lock);
  static bool IsShellLevelGranted(int level);

 private:
  void Build();
  void BuildOtherThicknessFrame();
  void Subscribe();
  void UpdateSmoothingFrame();
  void SetThickness(int create);
  void ManageParmCallbacks(bool subscribe);
  void CheckThicknessValues();
  void UpdateThicknessColumns(int mode, int row);
  void OnOtherFaceRowSelected();
  // The other-thickness field becomes the active one, with the current row chosen in the table.
  void ActivateOtherFacesField();
  void BindOtherEditors(const QARIQvoParm_var& inside, const QARIQvoParm_var& outside);
  void SetRowButtonsSensitivity(bool sensitive);
  QARUnicodeString Text(const char* key, const char* otherwise) const;
  // The option's journal entry (beyond what the shell records: the options are written here).
  void Journal(const char* method, int value) const;
  QARIShell_var Shell() const { return QARIShell_var(feature_); }

  void OnFacesToRemoveFieldSelected(QARCommand*, QARNotification*, void*);
  void OnOtherFacesFieldSelected(QARCommand*, QARNotification*, void*);
  void OnRemoveFaceToRemove(QARCommand*, QARNotification*, void*);
  void OnReplaceFaceToRemove(QARCommand*, QARNotification*, void*);
  void OnSelectorListClosed(QARCommand*, QARNotification*, void*);
  void OnRemoveOtherFace(QARCommand*, QARNotification*, void*);
  void OnReplaceOtherFace(QARCommand*, QARNotification*, void*);
  void OnResetIgnoredFacesChanged(QARCommand*, QARNotification*, void*);
  void OnSmoothingModeSelected(QARCommand*, QARNotification*, void*);
  void OnConstantThicknessChanged(QARCommand*, QARNotification*, void*);
  void OnRegularizationChanged(QARCommand*, QARNotification*, void*);
  void OnThicknessParmChanged();
  void OnOtherThicknessParmChanged();

  QARISpecObject_var feature_;
  bool listLayout_ = true;
  QARDlgFrame* deviationParent_ = nullptr;
  int currentRow_ = -1;
  QARIQvoParm_var temporaryInside_;
  QARIQvoParm_var temporaryOutside_;
  ParameterCallbacks callbacks_;
  SmoothingControls smoothing_;

  QARDlgFrame* defaultFrame_ = nullptr;
  QARDlgFrame* otherFrame_ = nullptr;
  QARDlgFrame* deviationFrame_ = nullptr;
  QARDlgCheckButton* reset_ = nullptr;
  QARZVNUISelectorMulti* faces_ = nullptr;
  QARDlgLabel* insideLabel_ = nullptr;
  QARDlgLabel* outsideLabel_ = nullptr;
  QARQvoParamFrame* inside_ = nullptr;
  QARQvoParamFrame* outside_ = nullptr;
  QARZVNUISelectorMulti* otherFaces_ = nullptr;
  QARZVNUISelector* otherFace_ = nullptr;
  std::unique_ptr<OtherThicknessList> table_;
  QARQvoParamFrame* otherInside_ = nullptr;
  QARQvoParamFrame* otherOutside_ = nullptr;
  QARDlgPushButton* removeFace_ = nullptr;
  QARDlgPushButton* replaceFace_ = nullptr;
  QARZVNUISelector* support_ = nullptr;
};
