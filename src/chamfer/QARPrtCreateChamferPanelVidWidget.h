// QARPrtCreateChamferPanelVidWidget: the widget of the chamfer widget panel. It shows the chamfer's
// objects to chamfer, mode and values, hold curves, propagation, options, support and corners with
// the setback editor. It reads the chamfer and never writes it: the user's actions become named
// events for the definition command, which changes the chamfer and asks the widget to refresh the
// frame it changed (UpdateVidWidget). The corner menu's notifications go on to that command.
#pragma once

#include "framework/vid/QARPrtVidPairClasses.h"
#include "framework/vid/QARPrtVidWidgetBuilder.h"
#include "qar/features/chamfer.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/vidcontrols.h"
#include "qar/vidlayouts.h"

class QARPrtCreateChamferPanelVidWidget : public QARKstMasterPanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtCreateChamferPanelVidWidget)
 public:
  // What UpdateVidWidget refreshes: everything, or one frame.
  enum UpdateOption : int {
    UpdateAll = 0,
    UpdateSupport = 1,
    UpdateTrimSupport = 2,
    UpdateExtremities = 3,
    UpdateObjects = 4,
    UpdateCornerCap = 5,
    UpdateMode = 6,
    UpdateSymmetricExtent = 7,
    UpdateHoldCurves = 8,
    UpdateReferenceFace = 9,
    UpdateCorners = 11
  };
  // The list that SetSelectionFocus focuses; another value leaves none focused.
  enum Focus : int { FocusObjects = 1, FocusHoldCurves = 2, FocusCorners = 3 };
  // The options SetSensitivity enables or disables.
  enum SensitivityOption : int { CornerCapOption = 0, ExtremitiesOption = 1, TrimSupportOption = 2, ReverseOption = 3 };

  // Made by the dialog: the style and the corner menu's subscriptions.
  QARPrtCreateChamferPanelVidWidget(QARCommand* dialog, const QARString& name);
  // Made by the style's class factory.
  QARPrtCreateChamferPanelVidWidget();
  ~QARPrtCreateChamferPanelVidWidget() override;
  QARPrtCreateChamferPanelVidWidget(const QARPrtCreateChamferPanelVidWidget&) = delete;
  QARPrtCreateChamferPanelVidWidget& operator=(const QARPrtCreateChamferPanelVidWidget&) = delete;

  static void DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtCreateChamferPanelVidWidget>& builder);

  // The events, each named after itself; none carries data.
  static QARSYPEvent* QARObjToChamfMultiSelClickEvent();
  static QARSYPEvent* QARObjToChamfMultiSelRemoveEvent();
  static QARSYPEvent* QARObjToChamfMultiSelReplaceEvent();
  static QARSYPEvent* QARObjToChamfClearSelClickEvent();
  static QARSYPEvent* QARHoldCurveMultiSelClickEvent();
  static QARSYPEvent* QARHoldCurveRemoveClickEvent();
  static QARSYPEvent* QARHoldCurveReplaceClickEvent();
  static QARSYPEvent* QARHoldCurveClearSelClickEvent();
  static QARSYPEvent* QARChamfCornersMultiSelClickEvent();
  static QARSYPEvent* QARChamfCornersMultiSelRemoveEvent();
  static QARSYPEvent* QARChamfCornersClearSelClickEvent();
  static QARSYPEvent* QARChamfCornersCreateEdgeEvent();
  // Kept under their names for their subscribers; the widget raises neither.
  static QARSYPEvent* ChamfCornerListOpenClickEvent();
  static QARSYPEvent* ChamfCornerListCloseClickEvent();
  static QARSYPEvent* QARModeComboClickEvent();
  static QARSYPEvent* QARPropagationComboClickEvent();
  static QARSYPEvent* QARExtremitiesComboClickEvent();
  static QARSYPEvent* QARTrimSupportButtonClickEvent();
  static QARSYPEvent* QARCornerCapButtonClickEvent();
  static QARSYPEvent* QARReverseButtonClickEvent();
  static QARSYPEvent* ChamfSymmetrExtCheckClickEvent();
  static QARSYPEvent* ChamfDisplayOnlyParentsClickEvent();

  // ---- The pair's contract -------------------------------------------------------------------
  void TemplateDataUpdated() override;
  // Keeps the chamfer the handle designates; a null handle changes nothing.
  void SetFeature(const QARISpecObject_var& feature) override;
  void SetFatherCommand(QARCommand* father) override { father_ = father; }
  void SetContext(int& context) { context_ = context; }
  // Every frame, the subscriptions, then the chamfer's state in every frame.
  void InitializeWidget() override;

  // ---- Refresh and values ----------------------------------------------------------------------
  // Nothing without a chamfer; the propagation combo follows the chamfer on every call.
  void UpdateVidWidget(int option);
  // Tangency and minimal; with 2 intersection too.
  void SetPropagationCombo(int lines);
  void GetCurrentMode(int& mode) const;
  void GetCurrentExtremities(int& extremities) const;
  void GetCurrentPropagation(int& propagation) const;
  void GetCurrentReferenceFace(int& face) const;
  void GetCurrentTrimSupportMode(int& mode) const;
  void GetCornerCapStatus(unsigned char& status) const;
  void GetSymmetricalExtentStatus(unsigned char& status) const;
  void GetLength2Value(double& value) const;
  void GetObjToChamfToRemove(QARISpecObject_var& element) const;
  void GetObjToChamfToReplace(QARISpecObject_var& element) const;
  void GetHoldCurveToRemove(QARISpecObject_var& curve) const;
  void GetHoldCurveToReplace(QARISpecObject_var& curve) const;
  void GetChamfCornToRemove(QARListValQARISpecObject_var& corners) const;
  QARListValQARISpecObject_var GetVidListOfChamferCorner() const;
  QARIQvoParm_var GetVidCurrentValueSetBackParm() const;
  double GetSetbackValue() const;

  // ---- Focus, enabling and corners ---------------------------------------------------------------
  void SetSelectionFocus(int focus);
  void SetSensitivity(int option, unsigned char enable);
  // The main frames; the reverse controls stay off while the chamfer is symmetric.
  void ManageVidPanelSensitivity(unsigned char enable);
  // The first length's editor in modes 0, 1 and 5, the angle's in modes 2, 3 and 4.
  void SetFocusInMainParameterEditor(unsigned char focus);
  void SetVidCorner(const QARISpecObject_var& corner);
  void UnsetVidCorner(const QARISpecObject_var& corner);
  void RemoveAllVidCorner();
  void ModifySetbackParm(const QARIQvoParm_var& parameter);
  // The corner menu and the setback editor's visibility, from the chamfer's corners.
  void UpdateVidCornerCtxMenu();
  void UpdateVidVisuActiveCornerParm();

  // ---- Handlers --------------------------------------------------------------------------------
  // Bound by the style.
  void OnClickTrimSupportButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickCornerCapButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  // Re-places the length editor for the chosen mode first.
  void OnModifyModeCombo(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickReverseButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnModifyExtremities(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnModifyPropagationCombo(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnDisplayParentBtnClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickSymmetricExtBtn(QARBaseUnknown* sender, QARSYPEventArgs* args);
  // Subscribed on the selectors.
  void OnObjectToChamferSelectorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnObjectToChamferRemoveClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnObjectToChamferReplaceClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnHoldCurveSelectorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnHoldCurveRemoveClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnHoldCurveReplaceClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnChamfCornerSelectorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnChamfCornerRemoveClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickSupportEditor(QARBaseUnknown* sender, QARSYPEventArgs* args);
  // Host notifications: a clear-selection request, a corner by edges, and the corner menu's three
  // notifications sent on to the father command.
  void OnClearSelection(QARCommand* sender, QARNotification* notification, void* data);
  void PushCreateByEdgesButton(QARCommand* sender, QARNotification* notification, void* data);
  void ResendNotifStackCommand(QARCommand* sender, QARNotification* notification, void* data);

 private:
  void Init();
  void AddAnalyseCB();
  void AddEventHandlers();
  void InitializeReverseFrame();
  void InitializeObjectsFrame();
  void InitializeHoldCurveFrame();
  void InitializeExtremitiesFrame();
  void InitializeModeFrame();
  void InitializeOptionChecks();
  void InitializeSupportFrame();
  void InitializeCornerFrame();
  void InitializeSetbackEditor();
  void InitializeValueEditors();
  void InitializeParentsAndSymmetricFrames();
  void RefreshList(QARKstVidMultiSelector* selector, const QARListValQARISpecObject_var& objects);
  void RefreshSupport();
  // Unfocuses the three lists, focuses one (null: none) and closes the two others' pop-up lists.
  void FocusList(QARKstVidMultiSelector* focused);
  // The five value frames with their labels, in the order the enabling goes.
  void EnableValueEditor(QARVidGPLabel* label, QARVidCtl* frame, unsigned char enable);

  QARIChamfer_var chamfer_;
  QARCommand* father_ = nullptr;  // not owned
  int context_ = 0;
  QARIQvoParm_var setbackParameter_;
  // Children: held by the toolkit's tree.
  QARVidLayGrid* grid_ = nullptr;
  QARKstVidMultiSelector* objects_ = nullptr;
  QARVidGPLabel* objectsLabel_ = nullptr;
  QARVidCtlSimpleCombo* modeCombo_ = nullptr;
  QARVidGPLabel* modeLabel_ = nullptr;
  QARVidGPLabel* lengthLabel_ = nullptr;
  QARVidGPLabel* length1Label_ = nullptr;
  QARVidCtl* length1_ = nullptr;
  QARVidCtl* angle_ = nullptr;
  QARVidGPLabel* angleLabel_ = nullptr;
  QARVidCtl* length2_ = nullptr;
  QARVidGPLabel* length2Label_ = nullptr;
  QARVidCtl* chordal_ = nullptr;
  QARVidGPLabel* chordalLabel_ = nullptr;
  QARVidCtl* height_ = nullptr;
  QARVidGPLabel* heightLabel_ = nullptr;
  QARKstVidMultiSelector* holdCurves_ = nullptr;
  QARVidGPLabel* holdCurveLabel_ = nullptr;
  QARVidCtlSimpleCombo* propagationCombo_ = nullptr;
  QARVidGPLabel* propagationLabel_ = nullptr;
  QARVidCtl* setback_ = nullptr;
  QARVidCtlCheckBox* cornerCap_ = nullptr;
  QARVidCtlButton* symmetric_ = nullptr;
  QARKstVidMultiSelector* corners_ = nullptr;
  QARVidCtlCheckBox* reverse_ = nullptr;
  QARVidCtlButton* reverseAll_ = nullptr;
  QARVidGPLabel* cornersLabel_ = nullptr;
  QARVidGPLabel* setbackLabel_ = nullptr;
  QARVidGPLabel* supportLabel_ = nullptr;
  QARVidGPLabel* extremitiesLabel_ = nullptr;
  QARVidCtlButton* parentsOnly_ = nullptr;
  QARKstVidSelector* support_ = nullptr;
  QARVidCtlCheckBox* trimSupport_ = nullptr;
  QARVidCtlSimpleCombo* extremities_ = nullptr;
};
