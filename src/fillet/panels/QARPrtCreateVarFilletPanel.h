// QARPrtCreateVarFilletPanel: the classic panel of the edge fillet definition commands. The
// variable mode (the default edge fillet command) adds the variation radios, the points with
// their law and the spine of a circle fillet to what the constant mode shows: the radius, the
// objects to fillet, the propagation with its trimmed ribbons, the selected features of
// intersection fillets and, in the More part, the edges to keep, the parting element and the
// limiting elements; the shape-design, volume and functional contexts add the reference element
// and the boundary relimitation. The propagation lines depend on the list type the command gives.
#pragma once

#include <initializer_list>
#include <set>

#include "fillet/panels/QARPrtCreateFilletPanel.h"

class QARDlgRadioButton;
class QARPrtModifyEdgeFilletCommand;
class QARZVNUISelectorList;
class QARDlgSeparator;

class QARPrtCreateVarFilletPanel : public QARPrtCreateFilletPanel {
  QAR_DECLARE_CLASS(QARPrtCreateVarFilletPanel)
 public:
  // context: "PART", "SHAPE", "Volume", "Functional" or their CHORDAL forms; mode 0 constant,
  // any other value variable.
  QARPrtCreateVarFilletPanel(const QARString& name, const QARString& context, int mode);
  ~QARPrtCreateVarFilletPanel() override;

  QARString GetResourceFilename(int index) const override;
  void Build() override;
  void OnObjectField(QARCommand* sender, QARNotification* notification, void* data) override;
  void OnPropagationCombo(QARCommand* sender, QARNotification* notification, void* data) override;
  int GetCurrentPropagation() override;
  void SetFaceToFilletField(const QARString& name) override;
  void SetFillet(const QARISpecObject_var& fillet) override;
  void SendRadiusNotification() override;
  // Tangency again: the trimmed ribbons may be chosen, and the command is told.
  void SetTangencyPropagation() override;
  // The fillet's variation points, none while it has several constant values.
  void SetPointList() override;
  // The selected features and the edit-values button follow the fillet, then the objects list and
  // OK as for every edge fillet panel.
  void UpdatePanel() override;
  int GetCurrentVariationMode() override;
  bool GetTrimRibbon() override;
  void OnReferenceField(QARCommand* sender, QARNotification* notification, void* data) override;
  void OnBoundaryCombo(QARCommand* sender, QARNotification* notification, void* data) override;
  int GetCurrentBoundaryRelimitation() override;
  void ActivateReferenceField() override;
  void ClearReferenceSelection() override;
  void SetSupportElement(const QARISpecObject_var& support) override;
  void OnTrimCheck(QARCommand* sender, QARNotification* notification, void* data) override;
  int GetCurrentTrimMode() override;
  void OnLimitingField(QARCommand* sender, QARNotification* notification, void* data) override;
  void ClearLimitingSelection() override;
  void RemoveLimitingElement(const QARISpecObject_var& element, int index) override;
  void AddLimitingElement(const QARISpecObject_var& element) override;
  void ActivateLimitingField() override;
  double GetCurrentValue() override;
  void SetRadiusParameter(const QARIQvoParm_var& parm) override;
  // The parameter of the value field (the fillet's main radius, while points are edited together).
  void SetCurrentValueParm(const QARIQvoParm_var& parm) override;
  // The parameter the value editor shows, the one whose value GetCurrentValue gives: what the
  // command writes as the panel's value lands where the user sees it, as in the widget panel.
  QARIQvoParm_var GetCurrentValueParm() override;
  QARIQvoParm_var GetRadiusParameter() override;
  // The radius editor shows parm in place of the parameter it showed.
  void ModifyRadiusParameter(const QARIQvoParm_var& parm) override;
  void RemoveElementFromObjectList(const QARISpecObject_var& element) override;
  void UpdateComboCurrentPropagation(int listType) override;
  void SetComboCurrentPropagation(int& propagation) override;
  void OnKeepEdgeField(QARCommand* sender, QARNotification* notification, void* data) override;
  void OnPointField(QARCommand* sender, QARNotification* notification, void* data) override;
  void OnSpineField(QARCommand* sender, QARNotification* notification, void* data) override;
  // A circle fillet takes its spine from the spine field; without the circle the spine goes.
  void OnCircleFilletCheck(QARCommand* sender, QARNotification* notification, void* data) override;
  void OnVariationCombo(QARCommand* sender, QARNotification* notification, void* data) override;
  void OnTrimRibbonCheck(QARCommand* sender, QARNotification* notification, void* data) override;
  void OnTracksCheck(QARCommand* sender, QARNotification* notification, void* data) override;
  void OnG1Check(QARCommand* sender, QARNotification* notification, void* data) override;
  void ActivateEdgeField() override;
  void ClearEdgeSelection() override;
  void ActivateKeepEdgeField() override;
  void ClearKeepEdgeSelection() override;
  void ActivatePointField() override;
  void ClearPointSelection() override;
  void ActivateSpineField() override;
  void ClearSpineFieldSelection() override;
  void ClearObjectList() override;
  void ClearKeepEdgeList() override;
  void SetPartingField(const QARISpecObject_var& element) override;
  void SetSpine(const QARISpecObject_var& spine) override;
  void UnsetSpine() override;
  void SetRadiusLabel(int& type) override;
  int GetChordalRadiusType(int& type) override;
  void SetChordalRadiusType(int& type) override;
  void SetButtonVariationType(int& type) override;
  void GetButtonVariationType(int& type) override;
  void SetTracksState(int state, int notify) override;
  void SetG1State(int state, int notify) override;
  void SetSharpEdgeRemovalState(int state, int notify) override;
  void GetTracks(bool& on) override;
  void GetG1Ribbon(bool& on) override;
  void GetSharpEdgeRemoval(bool& on);
  void SetTrimRibbonSensitivity(unsigned sensitivity) override;
  void SetFilletTypeSensitivity(unsigned sensitivity) override;
  void SetSharpEdgeRemovalSensitivity(unsigned sensitivity) override;
  unsigned GetSharpEdgeRemovalSensitivity() override;
  void SetKeepEdgeSensitivity(unsigned sensitivity) override;
  void SetPropagComboSensitivity(bool& on) override;
  void SetSelectedFeaturesFrameVisibility(int visibility) override;
  // What the fillet's mode mask leaves the user to change: a default state, then the bits.
  void UpdatePanelDisplay(int& mask) override;
  // The setback editor shows parm (a parameter) in place of the one it showed.
  void ModifySetbackParm(const QARBaseUnknown_var& parm) override;
  double GetSetbackValue() override;
  int GetSetbackMode(int& relative) override;
  void SetSetbackMode(int& relative) override;
  void SetKeepEdgeList() override;
  void RemoveElementFromKeepEdgeList(const QARISpecObject_var& element) override;
  void SetBlend(const QARISpecObject_var& blend) override;
  void UnsetBlend() override;
  void ClearBlendSelection() override;
  void ResetBlendSelection() override;
  // The blend list's menu: what the contextual items may do with the fillet's blends.
  void UpdateBlendList() override;
  void OnBlendList(QARCommand* sender, QARNotification* notification, void* data) override;
  void OnCreateBlendByEdges(QARCommand* sender, QARNotification* notification, void* data) override;
  void OnReframeOnBlend(QARCommand* sender, QARNotification* notification, void* data) override;
  void OnEditBlend(QARCommand* sender, QARNotification* notification, void* data) override;
  void OnRemoveBlend(QARCommand* sender, QARNotification* notification, void* data) override;
  void OnCreateBlendByVertex(QARCommand* sender, QARNotification* notification, void* data) override;
  bool GetConicMode() override;
  virtual void OnPointListSelect(QARCommand* sender, QARNotification* notification, void* data);
  virtual void OnLimitingListSelect(QARCommand* sender, QARNotification* notification, void* data);
  virtual void OnPartingField(QARCommand* sender, QARNotification* notification, void* data);
  // The sharp edges met on the way removed or kept; removing them takes the edges to keep away.
  virtual void OnSharpEdgeCheck(QARCommand* sender, QARNotification* notification, void* data);
  // A conic section needs the implicit mode of the fillet: the user is asked for it first.
  virtual void OnConicCheck(QARCommand* sender, QARNotification* notification, void* data);
  virtual void OnEditValues(QARCommand* sender, QARNotification* notification, void* data);
  void OnSelectedFeaturesField(QARCommand* sender, QARNotification* notification, void* data);
  virtual void OnSetbackTypeCheck(QARCommand* sender, QARNotification* notification, void* data);
  void SetEditValuesSensitivity() override;
  // Radius or chordal length: the label follows the radio the user checked.
  virtual void OnFilletTypeRadio(QARCommand* sender, QARNotification* notification, void* data);
  virtual void OnConstantRadio(QARCommand* sender, QARNotification* notification, void* data);
  void OnVariationTypeRadio(QARCommand* sender, QARNotification* notification, void* data);
  // The handles of the limiting elements or of the points chosen in their list panel are
  // highlighted, none while that panel is closed.
  void HighlightLimitingElements();
  void HighlightPoints();
  // The list panels: opened by their bag buttons, closed by their close buttons; what their
  // remove and replace buttons ask goes to the father command.
  void OnListBag(QARCommand* sender, QARNotification* notification, void* data);
  void OnLimitingBag(QARCommand* sender, QARNotification* notification, void* data);
  void OnObjectBagClosed(QARCommand* sender, QARNotification* notification, void* data);
  void OnObjectListClosed(QARCommand* sender, QARNotification* notification, void* data);
  void OnPointListClosed(QARCommand* sender, QARNotification* notification, void* data);
  void OnLimitingListClosed(QARCommand* sender, QARNotification* notification, void* data);
  void OnKeepEdgeListClosed(QARCommand* sender, QARNotification* notification, void* data);
  void OnObjectsRemoved(QARCommand* sender, QARNotification* notification, void* data);
  void OnKeepEdgesRemoved(QARCommand* sender, QARNotification* notification, void* data);
  void OnSelectedFeaturesRemoved(QARCommand* sender, QARNotification* notification, void* data);
  void OnPointsRemoved(QARCommand* sender, QARNotification* notification, void* data);
  void OnObjectReplaced(QARCommand* sender, QARNotification* notification, void* data);
  void OnKeepEdgeReplaced(QARCommand* sender, QARNotification* notification, void* data);
  void OnSelectedFeatureReplaced(QARCommand* sender, QARNotification* notification, void* data);
  void OnPointReplaced(QARCommand* sender, QARNotification* notification, void* data);

 private:
  bool IsVariable() const { return mode_ != 0; }
  // The radius editor, the objects, the propagation, the selected features and, in the variable
  // mode, the points with their law; the More part's frames; the frames and radios of the options.
  void BuildMain();
  void BuildMore();
  void BuildBlends();
  void BuildOptions();
  void Lay();
  // The propagation and trim ribbon of the fillet as the combo and the check show them. A stored
  // tangency with trimmed ribbons (2) shows as tangency with the check checked; the fillet is
  // left as it is, since building a panel changes no feature.
  void ShowPropagation();
  void ShowSelectedFeatures(bool shown);
  // The texts of the fields' labels in the 3D view.
  void Name3DLabels();
  // The fillet's variation law and parting element; a volume fillet's trim and boundaries locked.
  void ShowFilletElements();
  void RefreshVariationButtons();
  void Subscribe();
  void SubscribeListPanels();
  // The edge fillet definition command that fathers the panel, null under another father; the
  // variable-radius one.
  QARPrtModifyEdgeFilletCommand* EdgeFather() const;
  QARPrtModifyEdgeFilletCommand* VariableFather() const;
  // field becomes the current field, the others' selections (and the blends') are cleared.
  void Focus(QARZVNUISelector* field, std::initializer_list<QARZVNUISelector*> cleared, bool clearBlends = true);

  int mode_ = 0;
  // The lists (objects, points) whose list panel their bag button opened, and whether the
  // limiting list's is open: each list has its own, so that closing one panel leaves what another
  // highlights as it is.
  std::set<const QARCommand*> openListPanels_;
  bool limitingPanelOpen_ = false;
  QARIQvoParm_var radiusParm_;        // the parameter the radius editor shows
  QARIQvoParm_var currentValueParm_;  // the value field's parameter
  QARIQvoParm_var setbackParm_;       // the parameter the setback editor shows
  QARQvoParamFrame* setbackEditor_ = nullptr;
  QARDlgFrame* mainFrame_ = nullptr;  // controls: owned by the dialog tree
  QARDlgFrame* radiusFrame_ = nullptr;
  QARQvoParamFrame* radiusEditor_ = nullptr;
  QARDlgRadioButton* chordRadio_ = nullptr;
  QARDlgRadioButton* radiusRadio_ = nullptr;
  QARDlgLabel* radiusLabel_ = nullptr;
  QARDlgCombo* propagationCombo_ = nullptr;
  QARDlgLabel* propagationLabel_ = nullptr;
  QARDlgCheckButton* trimRibbonCheck_ = nullptr;
  QARDlgPushButton* editValuesButton_ = nullptr;
  QARZVNUISelectorMulti* selectedFeatures_ = nullptr;
  QARDlgLabel* selectedFeaturesLabel_ = nullptr;
  QARZVNUISelectorMulti* pointList_ = nullptr;
  QARDlgLabel* pointLabel_ = nullptr;
  QARDlgCombo* variationCombo_ = nullptr;
  QARDlgLabel* variationLabel_ = nullptr;
  QARDlgCheckButton* g1Check_ = nullptr;
  QARDlgFrame* keepFrame_ = nullptr;
  QARDlgLabel* keepLabel_ = nullptr;
  QARZVNUISelectorMulti* keepList_ = nullptr;
  QARDlgFrame* partingFrame_ = nullptr;
  QARZVNUISelector* parting_ = nullptr;
  QARDlgLabel* partingLabel_ = nullptr;
  QARDlgFrame* blendFrame_ = nullptr;
  QARDlgPushButton* blendEditButton_ = nullptr;
  QARZVNUISelectorList* blendList_ = nullptr;
  QARDlgLabel* blendLabel_ = nullptr;
  QARDlgPushButton* blendVertexButton_ = nullptr;
  QARDlgCheckButton* setbackTypeCheck_ = nullptr;
  QARDlgLabel* setbackLabel_ = nullptr;
  QARDlgFrame* spineFrame_ = nullptr;
  QARDlgCheckButton* circleCheck_ = nullptr;
  QARZVNUISelector* spine_ = nullptr;
  QARDlgLabel* spineLabel_ = nullptr;
  QARDlgFrame* optionsFrame_ = nullptr;
  QARDlgSeparator* optionsSeparator_ = nullptr;
  QARDlgSeparator* optionsSeparator2_ = nullptr;
  QARDlgLabel* optionsTitle_ = nullptr;
  QARDlgFrame* variationFrame_ = nullptr;
  QARDlgSeparator* variationSeparator_ = nullptr;
  QARDlgSeparator* variationSeparator2_ = nullptr;
  QARDlgLabel* variationTitle_ = nullptr;
  QARDlgFrame* buttonFrame_ = nullptr;
  QARDlgRadioButton* constantRadio_ = nullptr;
  QARDlgRadioButton* variableRadio_ = nullptr;
  QARDlgRadioButton* piecesRadio_ = nullptr;
  QARDlgLabel* piecesLabel_ = nullptr;
  QARDlgLabel* variableLabel_ = nullptr;
  QARDlgLabel* constantLabel_ = nullptr;
  QARDlgFrame* sharpEdgeFrame_ = nullptr;
  QARDlgCheckButton* sharpEdgeCheck_ = nullptr;
  QARDlgFrame* tracksFrame_ = nullptr;
  QARDlgCheckButton* tracksCheck_ = nullptr;
  QARDlgLabel* spacer_ = nullptr;
};
