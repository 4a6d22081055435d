// QARPrtThicknessPanelVidWidget: the older thickness widget. Besides the shared smoothing frame,
// support and assemble-result option, it shows the faces that take the default thickness in a
// list with remove and replace buttons, the default thickness, and the faces with thicknesses of
// their own in a multi-table that always keeps an empty last row for the next face.
#pragma once

#include "thickening/OtherThicknessRows.h"
#include "thickness/QARPrtThicknessPanelVidBaseWidget.h"

class QARPrtThicknessPanelVidWidget : public QARPrtThicknessPanelVidBaseWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtThicknessPanelVidWidget)
 public:
  // Made by the dialog, in its context (0 part, 1 shape, 4 volume, 5 functional), with its style.
  QARPrtThicknessPanelVidWidget(QARCommand* dialog, const QARString& name, const int& context);
  // Made by the style's class factory: no style.
  QARPrtThicknessPanelVidWidget();
  ~QARPrtThicknessPanelVidWidget() override;
  QARPrtThicknessPanelVidWidget(const QARPrtThicknessPanelVidWidget&) = delete;
  QARPrtThicknessPanelVidWidget& operator=(const QARPrtThicknessPanelVidWidget&) = delete;

  static void DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtThicknessPanelVidWidget>& builder);

  void TemplateDataUpdated() override;
  void InitializeWidget() override;

  void SetDefaultThicknessParam(QARIQvoParm_var parameter) { defaultThickness_ = parameter; }
  void SetDefaultThicknessItemList(QARListValQARISpecObject_var& faces);
  void SetDefaultThicknessFacesMultiSelectorContent();
  void KeepDefaultFacesSelectionState();
  void ManageSelectorFocus(unsigned char focus, const int& mode);
  void GetDefaultFeatureToRemove(QARISpecObject_var& face) const { face = defaultFaceToRemove_; }
  void GetDefaultFeatureToReplace(QARISpecObject_var& face) const { face = defaultFaceToReplace_; }

  void AddOtherFaceInMultiTable(QARISpecObject_var& face, QARIQvoParm_var& thickness) override;
  void RemoveOtherFaceInMultiTable(QARISpecObject_var& face) override;
  double GetOtherFaceCurrentThickness() const override;
  void SetOtherFaceFocusInLastLineTable() override;
  void SetOtherFacesSelectedLine(int& row) override;

  static QARSYPEvent* QARPrtDefaultThicknessFacesEditorClick();
  static QARSYPEvent* QARPrtDefaultMultiSelectorRemoveButtonClick();
  static QARSYPEvent* QARPrtDefaultMultiSelectorReplaceButtonClick();

  // The clear-all item of the other-thickness list.
  void ResendNotifStackCommand(QARCommand* sender, QARNotification* notification, void* data);

 private:
  void Init();
  void AddEventHandlers();
  void InitializeSpinners();
  void InitializeDefaultThicknessFacesMultiSelector();
  void InitializeOtherThicknessFacesMultiSelector();
  void AddAnEmptyRowAtEndOfOtherFace() override;
  OtherThicknessRows Rows() const;
  void FocusDefaultList();
  void RefreshOtherMenu();

  void OnClickDefaultThicknessFacesEditor(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickDefaultMultiSelectorRemoveButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickDefaultMultiSelectorReplaceButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickOtherThicknessFacesEditor(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnRemoveOtherFaceRowInMultiTable(QARBaseUnknown* sender, QARSYPEventArgs* args);

  QARVidGPLabel* defaultThicknessLabel_ = nullptr;
  QARVidGPLabel* defaultFacesLabel_ = nullptr;
  QARVidGPLabel* otherFacesLabel_ = nullptr;
  QARKstVidMultiSelector* defaultFaces_ = nullptr;
  QARKstVidMultiSelector* otherFaces_ = nullptr;
  QARVidCtl* defaultThicknessEditor_ = nullptr;
  QARIQvoParm_var defaultThickness_;
  QARISpecObject_var defaultFaceToRemove_;
  QARISpecObject_var defaultFaceToReplace_;
};
