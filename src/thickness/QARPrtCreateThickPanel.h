// QARPrtCreateThickPanel: the classic panel of the thickness definition command: the faces
// thickened by the default thickness, the faces with their own thickness, the support and
// assemble-result option of the volume context and the smoothing part. Its list layout shows the
// faces with their own thickness in a table whose chosen row drives a face field and a thickness
// editor (a temporary parameter stands in while the thickness has no such face); in its
// full-table variant (the newer thickness) every face has its own thickness, one of which can be
// applied to all faces or to the selected rows. Its older layout, kept for recorded sessions,
// lists those faces in a field of several faces and shares one thickness editor between the
// default thickness and the last face picked.
#pragma once

#include <functional>

#include "qar/features/shell.h"
#include "thickening/ThickeningPanel.h"

class QARDlgLabel;

class QARPrtCreateThickPanel : public ThickeningPanel {
  QAR_DECLARE_CLASS(QARPrtCreateThickPanel)
 public:
  QARPrtCreateThickPanel(const QARString& name, int contextCode, int moreFlag);
  ~QARPrtCreateThickPanel() override;
  QARString GetResourceFilename(int index) const override;

  void SetFeature(const QARISpecObject_var& feature);
  void ShowPanel();
  void ActivateField(int field);
  void UpdateDefaultFaces(const QARUnicodeString& kind);
  void UpdateOtherFaces() override;
  void RemoveDefaultFaceInList(const QARISpecObject_var& face);
  void RemoveOtherFaceInMultiTable(const QARISpecObject_var& face, const QARUnicodeString& name);
  void ClearOtherFacesSelection();
  void SetThicknessEditorParm(const QARIQvoParm_var& parameter, const int& isDefault);
  double GetOtherFaceCurrentThickness() const;
  void SetSupportSelectorContent(const QARISpecObject_var& support);
  void SetAssembleResultSensitivity(int sensitivity);
  void SetAssembleResultState(int state);
  bool IsFullTable() const { return fullTable_; }
  static bool IsThickLevelGranted(int level);

 private:
  void Build();
  void BuildOlderLayout(const QARIQvoParm_var& defaultThickness);
  void BuildListLayout(const QARIQvoParm_var& defaultThickness);
  void Subscribe();
  void UpdateSmoothingFrame();
  void ManageMultiThickQvoParmLifeCycle(int create);
  void ActivateOtherFacesField() override { ActivateField(0); }
  void SetRowButtonsSensitivity(bool sensitive) override;
  void StandInTemporaryThicknesses() override;
  QARListValQARISpecObject_var OtherFaces() const override;
  std::vector<QARIQvoParm_var> FaceAndThicknesses(int row, QARISpecObject_var& face) const override;
  QARIQvoParm_var MaximumDeviation() const override;
  // The option's journal entry (beyond what the thickness records: the options are written here).
  void Journal(const char* method, int value) const;
  // Journal, as the smoothing options are written with it (thickening/SmoothingOptions.h).
  auto JournalOfOptions() const { return std::bind_front(&QARPrtCreateThickPanel::Journal, this); }
  QARIThick_var Thick() const { return QARIThick_var(feature_); }

  void OnDefaultFacesFieldSelected(QARCommand*, QARNotification*, void*);
  void OnRemoveDefaultFace(QARCommand*, QARNotification*, void*);
  void OnReplaceDefaultFace(QARCommand*, QARNotification*, void*);
  void OnDefaultFacesListClosed(QARCommand*, QARNotification*, void*);
  void OnRemoveOtherFace(QARCommand*, QARNotification*, void*) override;
  void OnReplaceOtherFace(QARCommand*, QARNotification*, void*) override;
  void OnOtherFacesListClosed(QARCommand*, QARNotification*, void*);
  void OnApplyToAll(QARCommand*, QARNotification*, void*);
  void OnApplyToSelected(QARCommand*, QARNotification*, void*);
  void ApplyToFaces(bool selectedOnly);
  void OnTangencyPropagationChanged(QARCommand*, QARNotification*, void*);
  void OnResetIgnoredFacesChanged(QARCommand*, QARNotification*, void*);
  void OnSmoothingModeSelected(QARCommand*, QARNotification*, void*);
  void OnAssembleResultChanged(QARCommand*, QARNotification*, void*);
  void OnRegularizationChanged(QARCommand*, QARNotification*, void*);
  void OnThicknessParmChanged() override;
  void OnOtherThicknessParmChanged() override;

  bool level3_ = true;
  bool fullTable_ = false;
  QARIQvoParm_var temporary_;

  QARDlgCheckButton* assemble_ = nullptr;
  QARZVNUISelector* reference_ = nullptr;
  QARDlgLabel* thicknessLabel_ = nullptr;
  QARQvoParamFrame* thickness_ = nullptr;
  QARQvoParamFrame* otherThickness_ = nullptr;
  QARDlgPushButton* applyToAll_ = nullptr;
  QARDlgPushButton* applyToSelected_ = nullptr;
  QARDlgCheckButton* tangency_ = nullptr;
};
