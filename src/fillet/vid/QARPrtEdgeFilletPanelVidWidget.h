// QARPrtEdgeFilletPanelVidWidget: the widget of the edge fillet panel (constant, variable or
// n-values radius). Besides the fields of the fillet panel base it shows the fillet's type buttons,
// the objects to fillet, the radius or chordal length, the propagation and variation combos, the
// features to fillet against, the variation points, the blend corners with their setback, the
// parting element, the spine and the options. It decides nothing about the fillet (it only makes
// a radius parameter for a fillet that has none): it raises named events, keeps what the user
// chose to remove or replace for the command to read, and applies the display rules the command
// computes from the fillet.
#pragma once

#include <vector>

#include "fillet/vid/QARPrtFilletPanelVidWidget.h"
#include "framework/vid/QARPrtVidWidgetBuilder.h"
#include "qar/knowledge.h"
#include "qar/lists.h"

class QARPrtEdgeFilletPanelVidWidget : public QARPrtFilletPanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtEdgeFilletPanelVidWidget)
 public:
  QARPrtEdgeFilletPanelVidWidget(QARCommand* dialog, const QARString& name);
  // For the introspection builder only: no style, no subscription.
  QARPrtEdgeFilletPanelVidWidget();
  ~QARPrtEdgeFilletPanelVidWidget() override;
  QARPrtEdgeFilletPanelVidWidget(const QARPrtEdgeFilletPanelVidWidget&) = delete;
  QARPrtEdgeFilletPanelVidWidget& operator=(const QARPrtEdgeFilletPanelVidWidget&) = delete;

  void TemplateDataUpdated() override;
  void InitializeWidget() override;
  // Stores the expanded state of the optional parameters.
  void SaveVidPreferences() override;
  static void DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtEdgeFilletPanelVidWidget>& builder);

  static QARSYPEvent* QARPrtVidEdgeFilletVariableBtnClick();
  static QARSYPEvent* QARPrtVidEdgeFilletConstantBtnClick();
  static QARSYPEvent* QARPrtVidEdgeFilletnValuesBtnClick();
  static QARSYPEvent* QARPrtVidEdgeFilletChordalRadiusBtnClick();
  static QARSYPEvent* QARPrtVidEdgeFilletComboPropagationClick();
  static QARSYPEvent* QARPrtVidEdgeFilletComboVariationModeClick();
  static QARSYPEvent* QARPrtVidEdgeFilletEdgeEditorClick();
  static QARSYPEvent* QARPrtVidEdgeFilletRemoveObjectToFillet();
  static QARSYPEvent* QARPrtVidEdgeFilletReplaceObjectToFillet();
  static QARSYPEvent* QARPrtVidEdgeFilletSelectedFeatureEditorClick();
  static QARSYPEvent* QARPrtVidEdgeFilletRemoveSelectedFeature();
  static QARSYPEvent* QARPrtVidEdgeFilletReplaceSelectedFeature();
  static QARSYPEvent* QARPrtVidEdgeFilletVariationPointEditorClick();
  static QARSYPEvent* QARPrtVidEdgeFilletRemoveVariationPoint();
  static QARSYPEvent* QARPrtVidEdgeFilletReplaceVariationPoint();
  static QARSYPEvent* QARPrtVidEdgeFilletPartingElementEditorClick();
  static QARSYPEvent* QARPrtVidEdgeFilletRemovePartingElementIndicatorClick();
  static QARSYPEvent* QARPrtVidEdgeFilletSpineEditorClick();
  static QARSYPEvent* QARPrtVidEdgeFilletBlendEditorClick();
  static QARSYPEvent* QARPrtVidEdgeFilletRemoveCorner();
  static QARSYPEvent* QARPrtVidEdgeFilletSpineCircleCheckClick();
  static QARSYPEvent* QARPrtVidEdgeFilletTrimRibbonCheckClick();
  static QARSYPEvent* QARPrtVidEdgeFilletInternalEdgeCheckClick();
  static QARSYPEvent* QARPrtVidEdgeFilletTracksEdgeCheckClick();
  static QARSYPEvent* QARPrtVidEdgeFilletRelativeSetbackCheckClick();
  static QARSYPEvent* QARPrtVidEdgeFilletG1RibbonCheckClick();

  // ---- Fillet type, radius and chordal length ---------------------------------------------------
  // 1 variable, 0 constant, 2 n-values by the checked button; -1 without the three buttons.
  int GetButtonVariationType() const;
  void SetButtonVariationType(int type);
  // 0 when the chordal button of the fillet's row is checked, else 1.
  int GetVidChordalRadiusType() const;
  // 1 checks both radius buttons, 0 both chordal buttons.
  void SetVidChordalRadiusButtonFilletCheck(int type);
  long GetbackModeVID(int& mode) const;
  long SetbackModeVID(int& mode);
  unsigned char GetVidFilletG1Ribbon() const { return CheckState(g1Check_); }
  unsigned char GetVidFilletInternalEdge() const { return CheckState(internalEdgeCheck_); }
  unsigned char GetVidFilletTracksEdge() const { return CheckState(tracksCheck_); }
  unsigned char GetVidFilletTrimRibbon() const { return CheckState(trimRibbonCheck_); }
  unsigned char GetSpineCircleCheckState() const { return CheckState(spineCircleCheck_); }
  void SetVidFilletG1Ribbon(unsigned char& state) { SetCheckState(g1Check_, state); }
  void SetVidFilletInternalEdge(unsigned char state) { SetCheckState(internalEdgeCheck_, state); }
  void SetCheckStateOfTrimRibbonBtn(unsigned char state) { SetCheckState(trimRibbonCheck_, state); }
  unsigned char GetVidSharpEdgeRemovalVisibility() const;
  void SetVidSharpEdgeRemovalVisibility(unsigned char& visible);
  void SetVisibilityOfTrimRibbonBtn(unsigned char visible);
  void SetVidFilletTypeSensitivity(unsigned char& sensitive);
  void SetVidPropagComboSensitivity(unsigned char sensitive);
  void SetVidSelectedFeaturesFrameVisibility(unsigned char visible);
  int GetCurrentIndexPropagationCombo() const { return propagationIndex_; }
  int GetCurrentIndexVariationModeCombo() const { return variationIndex_; }
  // 1 (linear) when the variation combo shows its linear line, else 0 (cubic).
  int GetVidComboCurrentVariationMode() const;
  double GetVidCurrentValue() const;
  QARIQvoParm_var GetVidCurrentValueParm() const;
  QARIQvoParm_var GetVidCurrentValueSetBackParm() const;
  double GetVidCurrentValueSetBackValue() const;
  void ModifyVidRadiusParameter(QARIQvoParm_var& parameter);
  void ModifyVidSetbackParm(QARIQvoParm_var& parameter);
  void SetFocusInMainParameterEditor(unsigned char focus);
  void RefreshVariableConstantBtnIcon();

  // ---- Display rules and propagation combo ---------------------------------------------------------
  // mask: the fillet state bits the command computes.
  void UpdateVidPanelDisplay(int& mask);
  // Fills the combo with the lines of listType (0 to 8) unless it shows them already, then
  // selects the fillet's mode.
  void UpdateVidComboCurrentPropagation(int& listType);
  int GetVidComboCurrentPropagation() const;
  void SetVidComboCurrentPropagation(int& mode);
  void RefreshCurrentConstantRadiuslabel();

  // ---- Element lists -------------------------------------------------------------------------------
  QARListValQARISpecObject_var GetListOfObjectToFilletToRemove() const { return objectsToRemove_; }
  QARListValQARISpecObject_var GetListOfSelectedFeatureToRemove() const { return featuresToRemove_; }
  QARListValQARISpecObject_var GetListOfVariationPointToRemove() const { return pointsToRemove_; }
  QARListValQARISpecObject_var GetVidListOfDeletedBlendCorner() const { return deletedCorners_; }
  QARISpecObject_var GetObjectToFilletToReplace() const { return objectToReplace_; }
  QARISpecObject_var GetSelectedFeatureToReplace() const { return featureToReplace_; }
  QARISpecObject_var GetVariationPointToReplace() const { return pointToReplace_; }
  QARListValQARISpecObject_var GetVidListOfBlendCorner() const;
  QARListValQARISpecObject_var GetVidListOfVariationsPoint() const;
  void SetObjectToFilletMultiSelector();
  void RefreshObjectToFilletAfterSelFeat(unsigned char& refreshed);
  void UpdateVidPanel(unsigned char& refreshed);
  void SetVidPointList();
  void SetVidPartingField(QARISpecObject_var& element);
  void SetVidSpine(QARISpecObject_var& element);
  void SetVidBlend(QARISpecObject_var& corner);
  void UnsetVidBlend();
  void UpdateVidBlendCtxMenuAndCurrentSetBack();
  // field: 1 objects to fillet, 2 selected features, 3 variation points, 4 edges to keep,
  // 5 limiting elements, 6 parting element, 7 spine, 8 blend corners.
  void ManageSelectorFocus(int field, unsigned char focus);
  void SetEdgeFilletIndicatorVisibility(unsigned char visible);

  // ---- Notifications handed on, reframing ----------------------------------------------------------
  void ResendNotifStackCommand(QARCommand* sender, QARNotification* notification, void* data);
  void ReframeOnBlendCorner(QARCommand* sender, QARNotification* notification, void* data);

  // ---- Handlers --------------------------------------------------------------------------------------
  void OnClickVariableFilletButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickConstantFilletButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClicknValuesFilletButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickPropagationCombo(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickVariationModeCombo(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickConstantChordalButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickConstantRadiusButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickVariableChordalButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickVariableRadiusButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnSpineCircleCheckClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnTrimRibbonCheckClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnInternalEdgeCheckClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnTracksEdgeCheckClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnRelativeSetbackCheckClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnG1CheckBoxClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void AddEventHandlers();

 private:
  void Init();
  // Frames built by InitializeWidget.
  void InitializeVariableConstantButtons();
  void InitializeRadiusFrame();
  void InitializePropagationLabel();
  void InitializeVariationCombo();
  void InitializeBlendCornerFrame();
  void InitializeOptionalParametersExpander();
  void InitializeOptionChecks();
  void InitializeObjectsToFilletFrame();
  void InitializeSelectedFeaturesFrame();
  void InitializeVariationPointFrame();
  void InitializePartingFrame();
  void InitializeSpineCircleFrame();
  // The radius parameter the editors show: the fillet's own, or a new one valued as the fillet.
  QARIQvoParm_var RadiusParameter() const;
  bool HasOptions() const;
  // One radius/chordal button was clicked: the other three follow.
  void FollowRadiusChordalClick(QARVidCtlButton* clicked, QARVidCtlButton* sameRowOther, QARVidCtlButton* otherRowSame,
                                QARVidCtlButton* otherRowOther);
  // "G1_Ribbon" shown by the switch of G1 fillets.
  void ShowG1RibbonBySwitch();
  static unsigned char CheckState(const QARVidCtlButton* box) {
    return box && box->GetCheckState() == QARVidChecked ? 1 : 0;
  }
  static void SetCheckState(QARVidCtlButton* box, unsigned char state);
  // Sets the check state of button when it exists and differs.
  static void SetButtonCheckStateFlag(QARVidCtlButton* button, bool checked);
  // The list-items menu, after the variable-values entry for an n-values fillet.
  QARGuiContextualMenuData ObjectsMenu() const;
  int VariationType() const;
  void OnEdgeToFilletEditor(QARBaseUnknown*, QARSYPEventArgs*);
  void OnEdgeToFilletRemove(QARBaseUnknown*, QARSYPEventArgs*);
  void OnEdgeToFilletReplace(QARBaseUnknown*, QARSYPEventArgs*);
  void OnSelectedFeatureEditor(QARBaseUnknown*, QARSYPEventArgs*);
  void OnSelectedFeatureRemove(QARBaseUnknown*, QARSYPEventArgs*);
  void OnSelectedFeatureReplace(QARBaseUnknown*, QARSYPEventArgs*);
  void OnVariablePointEditor(QARBaseUnknown*, QARSYPEventArgs*);
  void OnVariablePointRemove(QARBaseUnknown*, QARSYPEventArgs*);
  void OnVariablePointReplace(QARBaseUnknown*, QARSYPEventArgs*);
  void OnPartingEditor(QARBaseUnknown*, QARSYPEventArgs*);
  void OnPartingIndicatorRemove(QARBaseUnknown*, QARSYPEventArgs*);
  void OnSpineEditor(QARBaseUnknown*, QARSYPEventArgs*);
  void OnBlendEditor(QARBaseUnknown*, QARSYPEventArgs*);
  void OnBlendRemove(QARBaseUnknown*, QARSYPEventArgs*);

  // Children of the template, not owned.
  QARVidCtlButton* variableButton_ = nullptr;
  QARVidCtlButton* constantButton_ = nullptr;
  QARVidCtlButton* nValuesButton_ = nullptr;
  QARVidGPLabel* objectsLabel_ = nullptr;
  QARKstVidMultiSelector* objectsSelector_ = nullptr;
  QARVidGPLabel* radiusLabel_ = nullptr;
  QARVidGPLabel* chordalLabel_ = nullptr;
  QARVidCtl* radiusControl_ = nullptr;
  QARVidCtlButton* radiusButton_ = nullptr;
  QARVidCtlButton* chordalButton_ = nullptr;
  QARVidGPLabel* controlTypeLabel_ = nullptr;
  QARVidCtlButton* radiusVarButton_ = nullptr;
  QARVidCtlButton* chordalVarButton_ = nullptr;
  QARVidGPLabel* currentRadiusLabel_ = nullptr;
  QARVidGPLabel* currentChordalLabel_ = nullptr;
  QARVidCtl* currentRadiusControl_ = nullptr;
  QARVidGPLabel* nValuesRadiusLabel_ = nullptr;
  QARVidGPLabel* nValuesChordalLabel_ = nullptr;
  QARVidGPLabel* propagationLabel_ = nullptr;
  QARVidCtlSimpleCombo* propagationCombo_ = nullptr;
  QARVidGPLabel* selectedFeaturesLabel_ = nullptr;
  QARKstVidMultiSelector* selectedFeaturesSelector_ = nullptr;
  QARVidGPLabel* pointsLabel_ = nullptr;
  QARKstVidMultiSelector* pointsSelector_ = nullptr;
  QARVidGPLabel* variationLabel_ = nullptr;
  QARVidCtlSimpleCombo* variationCombo_ = nullptr;
  QARVidCtlExpander* optionsExpander_ = nullptr;
  QARVidGPLabel* partingLabel_ = nullptr;
  QARKstVidSelector* partingSelector_ = nullptr;
  QARVidCtlCheckBox* spineCircleCheck_ = nullptr;
  QARVidCtlCheckBox* trimRibbonCheck_ = nullptr;
  QARVidCtlCheckBox* internalEdgeCheck_ = nullptr;
  QARVidCtlCheckBox* tracksCheck_ = nullptr;
  QARVidCtlCheckBox* g1Check_ = nullptr;
  QARVidGPLabel* blendLabel_ = nullptr;
  QARKstVidMultiSelector* blendSelector_ = nullptr;
  QARVidGPLabel* setbackLabel_ = nullptr;
  QARVidCtl* setbackControl_ = nullptr;
  QARVidCtlCheckBox* relativeSetbackCheck_ = nullptr;

  QARIQvoParm_var setbackParameter_;
  QARISpecObject_var objectToReplace_;
  int replacing_ = 0;
  QARListValQARISpecObject_var objectsToRemove_;
  QARListValQARISpecObject_var featuresToRemove_;
  QARISpecObject_var featureToReplace_;
  QARListValQARISpecObject_var pointsToRemove_;
  QARISpecObject_var pointToReplace_;
  int propagationIndex_ = -1;
  int variationIndex_ = -1;
  QARListValQARISpecObject_var deletedCorners_;
  QARIQvoParm_var radiusParameter_;
  // The propagation mode of each line of the combo, as the last fill built them.
  std::vector<int> propagationModes_;
  // Whether the propagation combo is disabled because its lines are those of list type 7 or 8.
  bool propagationDisabledByType_ = false;
};
