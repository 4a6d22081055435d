// QARPrtFilletPanelVidWidget: what the fillet widget panels share. The base owns no style: each
// derived widget loads its own, the base finds the named children of the fields below that it has,
// and the derived widget calls the frame initialisers from its InitializeWidget. An absent child makes each operation
// skip it. The support with its trim option, the ends combo, the conic option, the parents-only button, the list of
// limiting elements (numbered flags, menus by kind of fillet) and the list of kept edges, with what the user asked to
// remove or replace there for the command to read.
#pragma once

#include "framework/commands/QARPrtPanelCmd.h"
#include "framework/vid/QARPrtVidPairClasses.h"
#include "framework/vid/QARPrtVidWidgetBuilder.h"
#include "qar/knowledge.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/lists.h"
#include "qar/vidcontrols.h"

class QARPrtFilletPanelVidWidget : public QARKstMasterPanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtFilletPanelVidWidget)
 public:
  QARPrtFilletPanelVidWidget(QARCommand* dialog, const QARString& name);
  QARPrtFilletPanelVidWidget();
  ~QARPrtFilletPanelVidWidget() override;
  QARPrtFilletPanelVidWidget(const QARPrtFilletPanelVidWidget&) = delete;
  QARPrtFilletPanelVidWidget& operator=(const QARPrtFilletPanelVidWidget&) = delete;

  // Finds the children of the fields below that the derived widget's style has, by their names.
  void TemplateDataUpdated() override;
  void SetFeature(const QARISpecObject_var& feature) override { feature_ = feature; }
  void SetFatherCommand(QARCommand* father) override { father_ = father; }
  void SetContextType(int context) { contextType_ = context; }
  int GetContextType() const { return contextType_; }
  bool IsInPartContext() const { return contextType_ == QARPrtPanelCmd::PartContext; }
  bool IsInShapeContext() const { return contextType_ == QARPrtPanelCmd::ShapeContext; }
  bool IsInVolumeContext() const { return contextType_ == QARPrtPanelCmd::VolumeContext; }
  bool IsInFunctionalContext() const { return contextType_ == QARPrtPanelCmd::FunctionalContext; }
  bool IsAVolumeFillet() const;

  static QARSYPEvent* QARPrtVidDisplayOnlyParentsBtnClick();
  static QARSYPEvent* QARPrtVidFilletConicParameterCheckClick();
  static QARSYPEvent* QARPrtVidFilletEndsLimitComboClick();
  static QARSYPEvent* QARPrtVidFilletTrimCheckClick();

  static QARSYPEvent* QARPrtVidKeepEdgeEditorClick();
  static QARSYPEvent* QARPrtVidKeepEdgeRemoveButtonClick();
  static QARSYPEvent* QARPrtVidKeepEdgeReplaceButtonClick();
  static QARSYPEvent* QARPrtVidLimitingElementEditorClick();
  static QARSYPEvent* QARPrtVidLimitingElementRemoveButtonClick();
  static QARSYPEvent* QARPrtVidLimitingElementReplaceButtonClick();

  // ---- Visibility of a control field (nothing for an absent one) ------------------------------
  void SetButtonVisibleFlag(QARVidCtlButton** control, bool visible) { SetVisible<QARVidCtlButton>(*control, visible); }
  void SetCheckBoxVisibleFlag(QARVidCtlCheckBox** control, bool visible) {
    SetVisible<QARVidCtlCheckBox>(*control, visible);
  }
  void SetComboVisibleFlag(QARVidCtlSimpleCombo** control, bool visible) {
    SetVisible<QARVidCtlSimpleCombo>(*control, visible);
  }
  void SetMultiSelectorVisibleFlag(QARKstVidMultiSelector** control, bool visible) {
    SetVisible<QARKstVidMultiSelector>(*control, visible);
  }
  void SetSelectorVisibleFlag(QARKstVidSelector** control, bool visible) {
    SetVisible<QARKstVidSelector>(*control, visible);
  }
  void SetVidCtlVisibleFlag(QARVidCtl** control, bool visible) { SetVisible<QARVidWidget>(*control, visible); }
  void SetLabelVisibleFlag(QARVidGPLabel** control, bool visible) { SetVisible<QARVidWidget>(*control, visible); }

  // ---- Support, trim and ends ------------------------------------------------------------------
  void InitializeSupportFrame();
  void SetSupportElement(QARISpecObject_var& element);
  void SetTrimCheckSensitivity(bool sensitive);
  bool GetTrimCheckSensitivity() const;
  bool GetTrimCheckState() const;
  // 0 trims the support (checked), 1 does not (also without the check box).
  int GetCurrentTrimMode() const;
  void InitializeEndsFilletFrame();
  int GetCurrentEndsLimitComboIndex() const { return endsComboIndex_; }
  // 2 smooth, 1 straight, 3 maximum, 4 minimum for the lines in that order; 0 before a choice.
  int GetCurrentBoundaryRelimitation() const;
  void SetBoundariesRelimitationComboVisible(bool visible);
  bool GetBoundariesRelimitationComboVisible() const;

  // ---- Conic parameter, parents only, indicators -----------------------------------------------
  void InitializeConicParameterFrame();
  int GetConicParameterMode() const;
  // The conic option and the hold curve, spine and kept edges of a face-face fillet exclude one
  // another.
  void RefreshConicalModeVID();
  void InitializeParentsOnlyFrame();
  void SetFilletIndicatorVisibility(bool visible);

  // ---- Handlers the derived widgets' styles bind -----------------------------------------------
  void OnTrimCheckClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnEndsLimitComboClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnConicParameterCheckClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnDisplayParentBtnClick(QARBaseUnknown* sender, QARSYPEventArgs* args);

  // ---- Limiting elements -----------------------------------------------------------------------
  void InitializeLimitingElementFrame();
  // Refills the list from the fillet.
  void RefreshLimitingList();
  // Empties the list; the elements added next are numbered from 1 again.
  void ClearLimitingElementObject();
  // Adds element after the others, numbered by its place in the list.
  void AddLimitingObject(QARISpecObject_var& element);
  QARListValQARISpecObject_var GetVidListOfLimitingElement() const;
  QARListValQARISpecObject_var GetListOfLimitingElementToRemove() const { return limitingToRemove_; }
  QARISpecObject_var GetLimitingElementToReplace() const { return limitingToReplace_; }

  // ---- Kept edges ------------------------------------------------------------------------------
  void InitializeKeepEdgeFrame();
  void SetKeepEdgeList();
  void ClearKeepEdgeList();
  void RemoveElementFromKeepEdgeList(QARISpecObject_var& edge);
  QARListValQARISpecObject_var GetKeepEdgeListToRemove() const { return keptEdgesToRemove_; }
  QARISpecObject_var GetKeepEdgeElementToReplace() const { return keptEdgeToReplace_; }

  // ---- The faces to fillet of a face-face or tritangent fillet -------------------------------
  // Empties the faces field and its menu.
  void ClearFaceToFilletField();
  // A click in the support field takes its focus away.
  void OnSupportEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  // The faces field's editor click (and list opening), remove and replace buttons: the face the
  // user chose kept for the command, then the derived widget's event raised.
  void OnFaceToFilletEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnFaceToFilletRemoveButtonClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnFaceToFilletReplaceButtonClick(QARBaseUnknown* sender, QARSYPEventArgs* args);

 protected:
  // The handlers of the options the face-face and tritangent widgets show, registered in this order:
  // the trim check, the ends combo, the conic check where the kind has one, the parents button.
  template <class Widget>
  static void DescribeOptionHandlers(QARPrtVidWidgetBuilder<Widget>& builder, bool conic) {
    using Base = QARPrtFilletPanelVidWidget;
    builder.template EventHandler<&Base::OnTrimCheckClick>("OnTrimCheckClick");
    builder.template EventHandler<&Base::OnEndsLimitComboClick>("OnEndsLimitComboClick");
    if (conic) builder.template EventHandler<&Base::OnConicParameterCheckClick>("OnConicParameterCheckClick");
    builder.template EventHandler<&Base::OnDisplayParentBtnClick>("OnDisplayParentBtnClick");
  }
  // The repository of the panel's expander preferences in the command's context.
  QARUnicodeString PreferenceRepository() const;
  void ResetVisibilityOfLimitingPopUp();
  void ResetVisibilityOfKeepEdgePopUp();
  // The derived widgets' handlers of the two lists' editor, remove and replace clicks.
  void OnLimitingEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnLimitingRemoveClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnLimitingReplaceClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnKeepEdgeEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnKeepEdgeRemoveClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnKeepEdgeReplaceClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  // Binds the limiting list's editor (and list opening), remove and replace clicks.
  void AddLimitingEventHandlers();
  // The events a derived widget's faces field raises; none without a faces field.
  struct FaceFieldEvents {
    QARSYPEvent* editor = nullptr;
    QARSYPEvent* remove = nullptr;
    QARSYPEvent* replace = nullptr;
  };
  virtual FaceFieldEvents GetFaceFieldEvents() const { return {}; }
  // Binds the faces field's clicks to the handlers above and the support field's editor click.
  void AddFacesAndSupportEventHandlers();

  // The faces field: its label, column title and tooltip (texts of the derived widget's own
  // catalog) around ShowFeatureFaces; nothing without the label or the field.
  void InitializeFacesToFilletFrame();
  // Shows the fillet's faces in the faces field, which exists; nothing here.
  virtual void ShowFeatureFaces() {}
  // Adds face to the faces field under the flag of flagKey (the derived widget's catalog).
  void AddFaceWithFlag(const char* flagKey, const QARISpecObject_var& face);
  void ResetVisibilityOfFaceFilletPopUp();
  QARISpecObject_var FaceToRemove() const { return faceToRemove_; }
  QARISpecObject_var FaceToReplace() const { return faceToReplace_; }
  // The text of key in the derived widget's catalog.
  QARUnicodeString OwnMessage(const char* key) const;

  // Children of the derived widget's template, not owned.
  QARVidCtlCheckBox* trimCheck_ = nullptr;
  QARVidGPLabel* supportLabel_ = nullptr;
  QARKstVidSelector* supportSelector_ = nullptr;
  QARVidGPLabel* endsLabel_ = nullptr;
  QARVidCtlSimpleCombo* endsCombo_ = nullptr;
  QARVidGPLabel* limitingLabel_ = nullptr;
  QARKstVidMultiSelector* limitingSelector_ = nullptr;
  QARVidGPLabel* keepEdgeLabel_ = nullptr;
  QARKstVidMultiSelector* keepEdgeSelector_ = nullptr;
  QARVidCtl* conicControl_ = nullptr;
  QARVidCtlCheckBox* conicCheck_ = nullptr;
  QARVidCtlButton* parentsOnlyButton_ = nullptr;
  QARVidGPLabel* holdCurveLabel_ = nullptr;
  QARKstVidSelector* holdCurveSelector_ = nullptr;
  QARVidGPLabel* spineLabel_ = nullptr;
  QARKstVidSelector* spineSelector_ = nullptr;
  QARVidGPLabel* facesLabel_ = nullptr;
  QARKstVidMultiSelector* facesSelector_ = nullptr;
  QARISpecObject_var feature_;
  QARCommand* father_ = nullptr;
  int contextType_ = 0;

 protected:
  // Fills toRemove with the entries the user deleted from selector (none without a selector); false
  // when none was.
  static bool TakeDeletedEntries(const QARKstVidMultiSelector* selector, QARListValQARISpecObject_var& toRemove);

 private:
  template <class Control, class Field>
  static void SetVisible(Field* control, bool visible) {
    auto* checked = dynamic_cast<Control*>(control);
    if (checked && (checked->GetVisibleFlag() != 0) != visible) checked->SetVisibleFlag(visible ? 1 : 0);
  }
  // Enables or greys the hold-curve and spine fields.
  void EnableCurveFields(bool enabled);
  // Menu B for face-face and tritangent fillets, menu A otherwise; the clear-all entry with it.
  QARGuiContextualMenuData LimitingMenu(bool withClearAll) const;
  // Adds the limiting element at place (from 1) of the list with its numbered flag.
  void AddNumberedLimiting(const QARISpecObject_var& element, int place);
  // The fillet's kept edges; false when it has no view that holds them.
  bool ReadKeptEdges(QARListValQARISpecObject_var& edges) const;
  // Limiting points on edges show no 3D flag.
  void HideFlagForLimitingPointOnEdge();

  QARListValQARISpecObject_var limitingToRemove_;
  QARISpecObject_var limitingToReplace_;
  QARListValQARISpecObject_var keptEdgesToRemove_;
  QARISpecObject_var keptEdgeToReplace_;
  QARISpecObject_var faceToRemove_;
  QARISpecObject_var faceToReplace_;
  int endsComboIndex_ = -1;
};
