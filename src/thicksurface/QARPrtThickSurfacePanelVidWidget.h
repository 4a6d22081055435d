// QARPrtThickSurfacePanelVidWidget: the widget of the thick surface's widget panel. It shows the
// object to offset with the reverse-direction button, the two offsets, the disable-tangency option,
// the smoothing frame and, from level 15 of the feature's algorithm, the table of the faces with
// offsets of their own (an empty last row waiting for the next face) and the propagation option.
// The command owns the faces with offsets of their own and tells the widget what changed; the
// widget tells the command which face a row gave up through its named events. The options it
// writes into the feature.
#pragma once

#include <functional>

#include "framework/vid/QARPrtVidPairClasses.h"
#include "framework/vid/QARPrtVidWidgetBuilder.h"
#include "qar/features/thicksurface.h"
#include "qar/knowledge.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/vidcontrols.h"
#include "thickening/OtherThicknessRows.h"

class QARPrtThickSurfacePanelVidWidget : public QARKstMasterPanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtThickSurfacePanelVidWidget)
 public:
  QARPrtThickSurfacePanelVidWidget(QARCommand* dialog, const QARString& name);
  // Made by the style's class factory.
  QARPrtThickSurfacePanelVidWidget();
  ~QARPrtThickSurfacePanelVidWidget() override;
  QARPrtThickSurfacePanelVidWidget(const QARPrtThickSurfacePanelVidWidget&) = delete;
  QARPrtThickSurfacePanelVidWidget& operator=(const QARPrtThickSurfacePanelVidWidget&) = delete;

  static void DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtThickSurfacePanelVidWidget>& builder);

  void TemplateDataUpdated() override;
  void SetFeature(const QARISpecObject_var& feature) override { feature_ = feature; }
  void SetFatherCommand(QARCommand* father) override { fatherCommand_ = father; }
  void InitializeWidget() override;

  void SetFirstOffsetParm(QARIQvoParm_var parameter) { first_ = parameter; }
  void SetSecondOffsetParm(QARIQvoParm_var parameter) { second_ = parameter; }
  void SetMaxDeviationParm(QARIQvoParm_var parameter) { maxDeviation_ = parameter; }
  void SetFocusInMainParameterEditor(unsigned char focus);
  void SetObjectToOffsetSelectorContent(const QARISpecObject_var& object);
  // 1: the object field has the focus; 2: the table has it.
  void ManageSelectorFocus(int field);
  int GetPropagateFacesToThickState() const;
  void UpdatePropagateFacesCheckSensitivity();

  // The table of the faces with offsets of their own.
  void AddOtherFaceInMultiTable(QARISpecObject_var face, QARIQvoParm_var first, QARIQvoParm_var second);
  void RemoveOtherFaceInMultiTable(QARISpecObject_var face);
  void RemoveAllRowsOfOtherFacesTable();
  void GetOtherFaceCurrentThickness(double& first, double& second) const;
  void GetOtherFeatureToRemove(QARISpecObject_var& face) const { face = otherFaceToRemove_; }
  void SetOtherFaceFocusInLastLineTable();
  void UpdateOtherFacesTableSensitivity();

  void UpdateDeviationFrame();

  // The events the thick-surface command subscribes to.
  static QARSYPEvent* QARObjectToOffsetEditorClickEvent();
  static QARSYPEvent* QARReverseDirectionButtonClickEvent();
  static QARSYPEvent* QARPreviewBtnEnableEvent();
  static QARSYPEvent* QAROtherThicknessFacesEditorClickEvent();
  static QARSYPEvent* QAROtherThicknessFacesEditorRemoveClickEvent();
  static QARSYPEvent* QARPrtVidOffsetRemoveRowInMultiTable();
  static QARSYPEvent* QARKstVidOtherFacesRemoveAllRowOfMultiTable();

  // Handlers the style binds to its controls.
  void OnClickReverseDirButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnSelectSmoothingModeCombo(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickConstThicknessCheckBox(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickTangencyContiCheckBox(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickLocalRegularizationRadioBtn(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickPropagateFacesToThickCheckBox(QARBaseUnknown* sender, QARSYPEventArgs* args);

 private:
  void Init();
  void AddEventHandlers();
  QARIOffset_var Offset() const { return QARIOffset_var(feature_); }
  QARIPrtOffset_var PrtOffset() const { return QARIPrtOffset_var(feature_); }
  int Level() const;
  void Journal(const char* method, int value) const;
  // Journal, as the smoothing options are written with it (thickening/SmoothingOptions.h).
  auto JournalOfOptions() const { return std::bind_front(&QARPrtThickSurfacePanelVidWidget::Journal, this); }

  void OnClickObjectToOffsetEditor(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickOtherThicknessFacesEditor(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnRemoveOtherFaceRowInMultiTable(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClearSelectionNotification(QARCommand* sender, QARNotification* notification, void* data);

  void InitializeOtherThicknessFacesMultiSelector();
  void InitializeSmoothingFrame();
  void AddOffsetCells(QARIQvoParm* first, QARIQvoParm* second, int row);
  void AddAnEmptyRowAtEndOfOtherFace();
  void SetOtherFacesContextualMenu();
  OtherThicknessRows Rows() const;

  QARVidGPLabel* objectLabel_ = nullptr;
  QARKstVidSelector* object_ = nullptr;
  QARVidCtlButton* reverse_ = nullptr;
  QARVidGPLabel* firstLabel_ = nullptr;
  QARVidCtl* firstEditor_ = nullptr;
  QARIQvoParm_var first_;
  QARVidGPLabel* secondLabel_ = nullptr;
  QARVidCtl* secondEditor_ = nullptr;
  QARIQvoParm_var second_;
  QARVidCtlCheckBox* disableTangency_ = nullptr;
  QARVidGPLabel* smoothingLabel_ = nullptr;
  QARVidCtlSimpleCombo* smoothing_ = nullptr;
  QARVidCtlRadioButton* local_ = nullptr;
  QARVidCtlRadioButton* global_ = nullptr;
  QARVidGPLabel* maxDeviationLabel_ = nullptr;
  QARVidCtl* maxDeviationEditor_ = nullptr;
  QARIQvoParm_var maxDeviation_;
  QARVidCtlCheckBox* constantThickness_ = nullptr;
  QARISpecObject_var feature_;
  QARCommand* fatherCommand_ = nullptr;
  QARVidGPLabel* otherThicknessLabel_ = nullptr;
  QARKstVidMultiSelector* otherThickness_ = nullptr;
  QARVidCtlButton* propagateFaces_ = nullptr;
  int deletedRow_ = -1;
  int currentRow_ = -1;
  QARISpecObject_var otherFaceToRemove_;
  unsigned char smoothingApplied_ = 0;
};
