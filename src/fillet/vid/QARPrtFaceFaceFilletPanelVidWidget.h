// QARPrtFaceFaceFilletPanelVidWidget: the widget of the face-face fillet panel. Besides the fields
// of the fillet panel base (support and trim, ends, limiting elements, kept edges, conic option,
// parents only) it shows the two faces to fillet, the radius, the near point, the hold curve and
// the spine, with an expander of the optional fields whose state is a panel preference. It decides
// nothing about the fillet: it raises named events, keeps the face the user chose to remove or to
// replace, and the command keeps the fields in step with the fillet.
#pragma once

#include "fillet/vid/QARPrtFilletPanelVidWidget.h"
#include "framework/vid/QARPrtVidWidgetBuilder.h"

class QARPrtFaceFaceFilletPanelVidWidget : public QARPrtFilletPanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtFaceFaceFilletPanelVidWidget)
 public:
  QARPrtFaceFaceFilletPanelVidWidget(QARCommand* dialog, const QARString& name);
  // For the introspection builder only.
  QARPrtFaceFaceFilletPanelVidWidget();
  ~QARPrtFaceFaceFilletPanelVidWidget() override;
  QARPrtFaceFaceFilletPanelVidWidget(const QARPrtFaceFaceFilletPanelVidWidget&) = delete;
  QARPrtFaceFaceFilletPanelVidWidget& operator=(const QARPrtFaceFaceFilletPanelVidWidget&) = delete;

  void TemplateDataUpdated() override;
  void InitializeWidget() override;
  // The expander's state, for the next panel.
  void SaveVidPreferences() override;
  static void DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtFaceFaceFilletPanelVidWidget>& builder);

  static QARSYPEvent* QARPrtVidFaceToFaceFaceFilletClick();
  static QARSYPEvent* QARPrtVidFaceToFaceFaceFilletRemoveButtonClick();
  static QARSYPEvent* QARPrtVidFaceToFaceFaceFilletReplaceButtonClick();
  static QARSYPEvent* QARPrtVidHoldCurveFaceFaceFilletEditorClick();
  static QARSYPEvent* QARPrtVidHoldCurveFaceFaceFilletIndicatorRemoveClick();
  static QARSYPEvent* QARPrtVidNearPointFaceFaceFilletEditorClick();
  static QARSYPEvent* QARPrtVidSpineFaceFaceFilletEditorClick();
  static QARSYPEvent* QARPrtVidSpineFaceFaceFilletIndicatorRemoveClick();

  // The faces field: refilled from the fillet, after a face was picked or removed, or emptied.
  void AddObjectInFaceToFilletField();
  void RemoveObjectInFaceToFilletField();
  QARISpecObject_var GetFaceToFaceFaceFilletToRemove() const { return FaceToRemove(); }
  QARISpecObject_var GetFaceToFaceFaceFilletToReplace() const { return FaceToReplace(); }
  // selector: 1 faces, 2 limiting elements, 3 near point, 4 hold curve, 5 spine, 6 kept edges.
  void ManageSelectorFocus(int selector, unsigned char focus);
  void SetFaceFaceFilletIndicatorVisibility(unsigned char visible);
  void SetFocusInMainParameterEditor(unsigned char focus);

  // The optional single-element fields.
  void SetNearPointField(QARISpecObject_var& element);
  void ResetNearPointField();
  void SetHoldCurveField(QARISpecObject_var& element);
  void ResetHoldCurveField();
  void SetSpineField(QARISpecObject_var& element);
  void ResetSpineField();

  void AddEventHandlers();
  void OnNearPointFaceFaceFilletEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnHoldCurveFaceFaceFilletEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnHoldCurveFaceFaceFilletIndicatorRemoveClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnSpineFaceFaceFilletEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnSpineFaceFaceFilletIndicatorRemoveClick(QARBaseUnknown* sender, QARSYPEventArgs* args);

 private:
  void Init();
  void ShowFeatureFaces() override;
  FaceFieldEvents GetFaceFieldEvents() const override;
  void InitializeRadiusParameterFrame();
  void InitializeNearPointFrame();
  void InitializeHoldCurveFrame();
  void InitializeSpineFrame();
  void InitializeOptionalParametersExpander();
  // The expander's state that the fillet's options call for.
  bool HasOptions() const;

  QARVidGPLabel* radiusLabel_ = nullptr;  // children: held by the toolkit's tree
  QARVidCtl* radiusControl_ = nullptr;
  QARVidGPLabel* nearPointLabel_ = nullptr;
  QARKstVidSelector* nearPointSelector_ = nullptr;
  QARVidCtlExpander* optionsExpander_ = nullptr;
  QARKstVidSeparator* separator_ = nullptr;
};
