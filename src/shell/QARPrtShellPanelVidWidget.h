// QARPrtShellPanelVidWidget: the widget of the shell's widget panel. It shows the support volume
// (volume context), the faces to remove, the default inside and outside thicknesses, the faces
// with thicknesses of their own in a table that always keeps an empty last row, the propagation
// options, the smoothing with its maximum deviation and constant thickness, and the reset of the
// ignored faces. The command owns the shell's face lists and tells the widget what changed; the
// widget tells the command which face the user took out, replaced or displaced through its named
// events. The smoothing, propagation and constant-thickness choices it writes into the shell.
#pragma once

#include <functional>

#include "framework/vid/QARPrtVidPairClasses.h"
#include "framework/vid/QARPrtVidWidgetBuilder.h"
#include "qar/features/shell.h"
#include "qar/features/spec.h"
#include "qar/knowledge.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/vidcontrols.h"
#include "qar/vidlayouts.h"
#include "thickening/OtherThicknessRows.h"

class QARPrtShellPanelVidWidget : public QARKstMasterPanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtShellPanelVidWidget)
 public:
  // Made by the dialog, in its context (4 volume, else 0); the dialog applies the style.
  QARPrtShellPanelVidWidget(QARCommand* dialog, const QARString& name, const int& context);
  // Made by the style's class factory.
  QARPrtShellPanelVidWidget();
  ~QARPrtShellPanelVidWidget() override;
  QARPrtShellPanelVidWidget(const QARPrtShellPanelVidWidget&) = delete;
  QARPrtShellPanelVidWidget& operator=(const QARPrtShellPanelVidWidget&) = delete;

  static void DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtShellPanelVidWidget>& builder);

  void TemplateDataUpdated() override;
  void SetFeature(const QARISpecObject_var& feature) override { feature_ = feature; }
  void InitializeWidget() override;
  void SetFatherCommand(QARCommand* father) override { fatherCommand_ = father; }

  void SetInsideThicknessParm(QARIQvoParm_var parameter) { inside_ = parameter; }
  void SetOutsideThicknessParm(QARIQvoParm_var parameter) { outside_ = parameter; }
  void SetMaxDeviationParm(QARIQvoParm_var parameter) { maxDeviation_ = parameter; }
  void SetFocusInMainParameterEditor(unsigned char focus);
  void SetSupportSelectorContent(const QARISpecObject_var& support, int lock);
  int GetResetIgnoredFacesState() const;
  int GetConstantThicknessState() const;
  void KeepFacesToRemoveSelectionState();
  void KeepOtherFacesSelectionState();
  const QARVidLayGridConstraints* GetProfileGridCst() const { return &profileGridCst_; }
  void SetProfileGridCst(const QARVidLayGridConstraints* constraints);

  // The faces to remove.
  void InitializeFacesToRemoveMultiSelector();
  void SetFacesToRemoveMultiSelectorContent(QARListValQARISpecObject_var* faces);
  void GetFeatureToRemove(QARISpecObject_var& face) const { face = faceToRemove_; }
  void GetFeatureToReplace(QARISpecObject_var& face) const { face = faceToReplace_; }

  // The faces with other thicknesses, one row each with its two editors, and an empty last row.
  void InitializeOtherThicknessFacesMultiSelector();
  void AddOtherFaceInMultiTable(QARISpecObject_var face, QARIQvoParm_var inside, QARIQvoParm_var outside);
  void RemoveOtherFaceInMultiTable(QARISpecObject_var face);
  void GetOtherFaceCurrentThickness(double& inside, double& outside) const;
  void SetOtherFacesSelectedLine(int& row);
  void GetOtherFeatureToRemove(QARISpecObject_var& face) const { face = otherFaceToRemove_; }

  // The smoothing frame.
  void InitializeComboSmoothingMode();
  void UpdateDeviationFrame();

  // The events the shell command subscribes to.
  static QARSYPEvent* QARFacesToRemoveEditorClickEvent();
  static QARSYPEvent* QARFacesToRemoveEditorRemoveClickEvent();
  static QARSYPEvent* QARFacesToRemoveEditorReplaceClickEvent();
  static QARSYPEvent* QAROtherThicknessFacesEditorClickEvent();
  static QARSYPEvent* QAROtherThicknessFacesEditorRemoveClickEvent();
  static QARSYPEvent* QARKstVidShellResetIgnoredFacesClickEvent();
  static QARSYPEvent* QARKstVidShellVolumeEditorClickEvent();
  static QARSYPEvent* QARPrtVidShellRemoveRowInMultiTable();

  // Handlers the style binds to its controls.
  void OnClickPropagateFacesToRemoveCheckBox(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnSelectSmoothingModeCombo(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickConstThicknessCheckBox(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickLocalRegularizationRadioBtn(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickResetIgnoredfaces(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickPropOtherFaceSelBtn(QARBaseUnknown* sender, QARSYPEventArgs* args);

 private:
  void Init();
  void AddEventHandlers();
  QARIShell_var Shell() const { return QARIShell_var(feature_); }
  void InitializeSupport();
  void InitializeOptions();
  void NotifyFather();
  void Journal(const char* method, int value) const;
  // Journal, as the smoothing options are written with it (thickening/SmoothingOptions.h).
  auto JournalOfOptions() const { return std::bind_front(&QARPrtShellPanelVidWidget::Journal, this); }

  // Handlers of the children's events.
  void OnClickFacesToRemoveEditor(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickFacesToRemoveRemoveButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickFacesToRemoveReplaceButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickOtherThicknessFacesEditor(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnRemoveOtherFaceRowInMultiTable(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickSupportSelectorEditor(QARBaseUnknown* sender, QARSYPEventArgs* args);

  // The table's rows.
  void AddAnEmptyRowAtEndOfOtherFace();
  void SetOtherFacesContextualMenu(int count);
  void SetOtherFaceFocusInLastLineTable();
  void AddThicknessCells(QARIQvoParm* inside, QARIQvoParm* outside, const char* outsidePrefix, int row);
  OtherThicknessRows Rows() const;
  void RefreshTable(int filled);

  QARCommand* fatherCommand_ = nullptr;
  QARISpecObject_var feature_;
  QARVidGPLabel* facesToRemoveLabel_ = nullptr;
  QARKstVidMultiSelector* facesToRemove_ = nullptr;
  QARVidGPLabel* otherThicknessLabel_ = nullptr;
  QARKstVidMultiSelector* otherThickness_ = nullptr;
  QARVidGPLabel* insideLabel_ = nullptr;
  QARVidCtl* insideEditor_ = nullptr;
  QARIQvoParm_var inside_;
  QARVidGPLabel* outsideLabel_ = nullptr;
  QARVidCtl* outsideEditor_ = nullptr;
  QARIQvoParm_var outside_;
  QARVidGPLabel* propagateFacesToRemoveLabel_ = nullptr;  // the style has no caption for it
  QARVidCtlButton* propagateFacesToRemove_ = nullptr;
  QARVidGPLabel* smoothingLabel_ = nullptr;
  QARVidCtlSimpleCombo* smoothing_ = nullptr;
  QARVidCtlRadioButton* local_ = nullptr;
  QARVidCtlRadioButton* global_ = nullptr;
  QARVidGPLabel* maxDeviationLabel_ = nullptr;
  QARVidCtl* maxDeviationEditor_ = nullptr;
  QARIQvoParm_var maxDeviation_;
  QARVidCtlCheckBox* constantThickness_ = nullptr;
  QARVidGPLabel* supportLabel_ = nullptr;
  QARKstVidSelector* support_ = nullptr;
  QARISpecObject_var faceToRemove_;
  QARISpecObject_var faceToReplace_;
  QARISpecObject_var otherFaceToRemove_;
  QARVidLayGridConstraints profileGridCst_;
  QARVidCtlButton* propagateOtherFaces_ = nullptr;
  int deletedRow_ = -1;
  int context_ = 0;
  int currentRow_ = -1;
  int focusedRow_ = -1;
  QARVidCtlCheckBox* resetIgnoredFaces_ = nullptr;
  unsigned char initializing_ = 0;
};
