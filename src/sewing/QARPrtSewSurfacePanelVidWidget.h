// QARPrtSewSurfacePanelVidWidget: the widget of the sew-surface widget panel: the object to sew,
// the support (volume or surface, by the feature's support kind), the faces to remove, the
// intersect-body and simplify-geometry boxes and the deviation mode with its maximum deviation.
// It reads the feature to fill its fields, applies the enabling rules between them, turns the
// user's clicks into its eight events and forwards the clear and tangency-propagation items'
// notifications to its father command; the command writes the feature.
#pragma once

#include "framework/vid/QARPrtVidPairClasses.h"
#include "framework/vid/QARPrtVidWidgetBuilder.h"
#include "qar/features/spec.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/vidcontrols.h"

class QARPrtSewSurfacePanelVidWidget : public QARKstMasterPanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtSewSurfacePanelVidWidget)
 public:
  QARPrtSewSurfacePanelVidWidget(QARCommand* dialog, const QARString& name);
  // Made by the style's class factory.
  QARPrtSewSurfacePanelVidWidget();
  ~QARPrtSewSurfacePanelVidWidget() override;
  QARPrtSewSurfacePanelVidWidget(const QARPrtSewSurfacePanelVidWidget&) = delete;
  QARPrtSewSurfacePanelVidWidget& operator=(const QARPrtSewSurfacePanelVidWidget&) = delete;

  static void DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtSewSurfacePanelVidWidget>& builder);

  static QARSYPEvent* QARPrtSupportEltEditorClick();
  static QARSYPEvent* QARPrtObjToSewEltEditorClick();
  static QARSYPEvent* QARPrtFaceToRemoveEltEditorClick();
  static QARSYPEvent* QARPrtMultiSelectorRemoveButtonClick();
  static QARSYPEvent* QARPrtMultiSelectorReplaceButtonClick();
  static QARSYPEvent* QARPrtSimplifyGeometryCheckClick();
  static QARSYPEvent* QARPrtIntersectBodyCheckClick();
  static QARSYPEvent* QARPrtDeviationComboClick();

  void TemplateDataUpdated() override;
  void SetFeature(const QARISpecObject_var& feature) override { feature_ = feature; }
  void InitializeWidget() override;
  void SetFatherCommand(QARCommand* father) override { fatherCommand_ = father; }

  void GetFeatureToRemove(QARISpecObject_var& face) const { face = faceToRemove_; }
  void GetFeatureToReplace(QARISpecObject_var& face) const { face = faceToReplace_; }
  unsigned char GetIntersectBodyState() const;
  unsigned char GetSimplifyGeometryState() const;
  // -1 without the combo.
  void GetSelectedDeviation(int& index) const;
  void SetSelectorIndicatorVisibility(unsigned char visible);
  // state: 1 the object to sew has the focus, 2 the faces to remove, 3 the support; another value
  // leaves the focus as it is.
  void UpdateDisplay(int state);

  // The style's handlers.
  void OnClickIntersectBodyCheck(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickSimplifyGeometryCheck(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickDeviationComboClick(QARBaseUnknown* sender, QARSYPEventArgs* args);

  int GetSupportKind() const { return supportKind_; }

 private:
  void Init();
  void InitializeVolumeSupportEltwidget();
  void InitializeObjectToSewEltwidget();
  void InitializeFaceToRemoveEltwidget();
  void InitializeIntersectBodywidget();
  void InitializeSimplifyGeometrywidget();
  void InitializeDeviationCombowidget();
  void InitializeMaxDeviationwidget();
  void SetFacesContextualMenu(int faceCount);
  void AddEventHandlers();
  void UpdateObjectToSewDisplay();
  void UpdateMultiSelectorAndCheckBoxDisplay();
  void UpdateSupportDisplay();
  int FaceCount() const;
  void SupportEltEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ObjectToSewEltEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void FaceToRemoveEltEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickMultiSelectorRemoveButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickMultiSelectorReplaceButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ResendNotifStackCommand(QARCommand* sender, QARNotification* notification, void* data);
  bool SupportShown() const { return supportKind_ == 4 || supportKind_ == 1; }

  QARVidGPLabel* supportLabel_ = nullptr;
  QARVidGPLabel* objectLabel_ = nullptr;
  QARVidGPLabel* facesLabel_ = nullptr;
  QARVidGPLabel* deviationLabel_ = nullptr;
  QARVidGPLabel* maxDeviationLabel_ = nullptr;
  QARKstVidSelector* supportSelector_ = nullptr;
  QARKstVidSelector* objectSelector_ = nullptr;
  QARKstVidMultiSelector* facesSelector_ = nullptr;
  QARVidCtlCheckBox* intersectCheck_ = nullptr;
  QARVidCtlCheckBox* simplifyCheck_ = nullptr;
  QARVidCtlSimpleCombo* deviationCombo_ = nullptr;
  QARVidCtl* maxDeviation_ = nullptr;
  QARISpecObject_var faceToRemove_;
  QARISpecObject_var faceToReplace_;
  QARISpecObject_var feature_;
  int supportKind_ = 0;
  QARCommand* fatherCommand_ = nullptr;
};
