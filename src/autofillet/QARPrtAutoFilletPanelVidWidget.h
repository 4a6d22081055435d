// QARPrtAutoFilletPanelVidWidget: the widget of the automatic fillet's widget panel. It shows the
// support (surfacic fillets), the selection type with the faces to fillet or the functional faces,
// the fillet, round and curvature radii with their options and the radius picture, the slivers and
// cracks with their automatic detection, the parting element, and the help viewer. It writes only
// the radius options into the fillet and keeps the radii consistent; the rest becomes named events
// for the definition command, which changes the fillet and asks the widget to refresh.
#pragma once

#include <utility>

#include "autofillet/QARPrtAutoFilletHelpViewer.h"
#include "autofillet/QARPrtAutoFilletRadii.h"
#include "autofillet/QARPrtModifyAutoFilletCommand.h"
#include "framework/vid/QARPrtVidPairClasses.h"
#include "framework/vid/QARPrtVidWidgetBuilder.h"
#include "qar/features/autofillet.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/vidcontrols.h"

class QARPrtAutoFilletPanelVidWidget : public QARKstMasterPanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtAutoFilletPanelVidWidget)
 public:
  // Made by the dialog, with its style.
  QARPrtAutoFilletPanelVidWidget(QARCommand* dialog, const QARString& name);
  // Made by the style's class factory.
  QARPrtAutoFilletPanelVidWidget();
  ~QARPrtAutoFilletPanelVidWidget() override;
  QARPrtAutoFilletPanelVidWidget(const QARPrtAutoFilletPanelVidWidget&) = delete;
  QARPrtAutoFilletPanelVidWidget& operator=(const QARPrtAutoFilletPanelVidWidget&) = delete;

  static void DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtAutoFilletPanelVidWidget>& builder);

  static QARSYPEvent* QARPrtVidAutoFilletReverseButtonClick();
  static QARSYPEvent* QARPrtVidDisableOKPreview();
  static QARSYPEvent* QARPrtVidEnableOKPreview();
  static QARSYPEvent* QARPrtVidFacesToFilletSelectorClick();
  static QARSYPEvent* QARPrtVidFacesToRemove();
  static QARSYPEvent* QARPrtVidFacesToReplace();
  static QARSYPEvent* QARPrtVidFuncSurfSelectorClick();
  static QARSYPEvent* QARPrtVidPartElemSelectorClick();
  static QARSYPEvent* QARPrtVidRoundRadiusCheckBoxClick();
  static QARSYPEvent* QARPrtVidSetAutoSlivers();
  static QARSYPEvent* QARPrtVidSliversButtonClick();
  static QARSYPEvent* QARPrtVidSuppSurfSelectorClick();

  void RequestDelayedDestruction() override;
  void TemplateDataUpdated() override;
  void SetFeature(const QARISpecObject_var& feature) override;
  void InitializeWidget() override;
  void SaveVidPreferences() override;

  // The context code until SetAutoFillet gives the fillet's own type.
  void SetContext(const int& context) { type_ = context; }
  // E_FAIL for null (the fillet held and the type stay); otherwise holds autoFillet in place of
  // the one it held and takes its type (0 solid, 1 surfacic).
  HRESULT SetAutoFillet(QARIPrtAutoFillet* autoFillet);
  // Fills the panel from the fillet; OK and Preview usable when enable is 1.
  HRESULT Initialize(int enable);
  void SetFocusInMainParameterEditor(bool focus);
  // The selected line of the selection type (left as it was without the combo).
  void GetSelectionType(int& type) const;
  // The element the user last asked to remove or replace, and its field.
  void GetFaceToRemove(QARISpecObject_var& face, QARPrtAutoFilletPanelStateEnum& field) const;
  void GetFaceToReplace(QARISpecObject_var& face, QARPrtAutoFilletPanelStateEnum& field) const {
    GetFaceToRemove(face, field);
  }
  // Makes face and field the last ones the user asked to remove or replace.
  void RemoveFace(QARISpecObject_var face, QARPrtAutoFilletPanelStateEnum field);
  void ReplaceFace(QARISpecObject_var face, QARPrtAutoFilletPanelStateEnum field) {
    RemoveFace(std::move(face), field);
  }

  // ---- Selection fields (QARPrtAutoFilletPanelVidWidgetFields.cpp) ----------------------------
  void ClearField(QARPrtAutoFilletPanelStateEnum field);
  void SelectField(QARPrtAutoFilletPanelStateEnum field);
  // Refills every field from the fillet, then gives field the focus.
  HRESULT UpdatePanel(QARPrtAutoFilletPanelStateEnum field);
  void UpdateSuppSurfField();
  // Surfacic fillet: true (and the support field disabled) once a list holds an element.
  bool UpdateSuppSurfFieldStatus();
  // OK and Preview by the selection type's needs; the slivers button off (flag 0 on selected
  // faces without any face leaves it).
  void UpdateButtons(int flag);
  void EnableAutoSliversButton();

  void ModifySelectionCtrl(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ModifySuppSurf(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ModifyFacesToFillet(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ModifyFuncSurf(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ModifySlivers(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ModifyPartElem(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void RemoveFacesToFillet(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void RemoveFuncSurf(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void RemoveSlivers(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void RemovePartingElem(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ReplaceFacesToFillet(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ReplaceFuncSurf(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ReplaceSlivers(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void GetSliversAuto(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void InvertMaterialSide(QARBaseUnknown* sender, QARSYPEventArgs* args);

  // ---- Radii (QARPrtAutoFilletPanelVidWidgetRadii.cpp) ----------------------------------------
  void ChgRadius(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ChgThresholdActivation(QARBaseUnknown* sender, QARSYPEventArgs* args);

  // ---- Help viewer --------------------------------------------------------------------------
  // Rebuilds the help viewer; E_FAIL (nothing changed) while its expander is missing, hidden or
  // collapsed.
  HRESULT RefreshUpdate();
  void OnHelpingPictureImageViewerChange(QARBaseUnknown* sender, QARSYPEventArgs* args);
  const QARPrtAutoFilletHelpViewer& GetHelpViewer() const { return helpViewer_; }

 private:
  void Init();
  void InitializeSupportFrame();
  void InitializeSelectTypeFrame();
  void InitializeFilletRadiusFrame();
  void InitializeOptionalParameters();
  void InitializeHelpingPicFrame();
  void AddEventHandlers();
  // 1 support, 2 faces to fillet, 3 functional faces, 4 slivers, 5 parting element; another
  // number only takes the focus away. Unfocused lists close.
  void ManageSelectorFocus(int code);
  void CloseUnfocusedLists();
  void ManageInvertMaterialBtn();
  // Records element and field as the last ones and raises event.
  void Record(QARBaseUnknown* element, QARPrtAutoFilletPanelStateEnum field, QARSYPEvent* event);
  void SetMenuByCount(QARKstVidMultiSelector* selector);
  void SetSupportMenu();
  void SetPartingMenu(bool hasElement);
  bool IsSuppSurfEmpty() const;
  bool BlockedBySupport() const;  // a surfacic fillet without its support
  QARListValQARISpecObject_var ListOf(QARPrtAutoFilletPanelStateEnum field) const;
  void ShowRadiusPicture(bool same);
  void UpdateThresholdAction();
  int SelectedLine() const;
  void Raise(QARSYPEvent* event);

  QARIPrtAutoFillet* feature_ = nullptr;  // one reference
  int type_ = 0;
  QARISpecObject_var lastFace_;
  QARPrtAutoFilletPanelStateEnum lastField_ = AutoFilletFunctionalFaces;
  QARPrtAutoFilletRadii radii_;
  QARPrtAutoFilletHelpViewer helpViewer_;

  // Children of the style, not owned.
  QARVidGPLabel* supportLabel_ = nullptr;
  QARKstVidSelector* supportSelector_ = nullptr;
  QARVidCtlButton* invertMaterialBtn_ = nullptr;
  QARVidGPLabel* selectionTypeLabel_ = nullptr;
  QARVidCtlSimpleCombo* selectionTypeCombo_ = nullptr;
  QARVidCtl2DViewer* viewer_ = nullptr;
  QARVidGPLabel* facesToFilletLabel_ = nullptr;
  QARKstVidMultiSelector* facesToFilletSelector_ = nullptr;
  QARVidGPLabel* funcFacesLabel_ = nullptr;
  QARKstVidMultiSelector* funcFacesSelector_ = nullptr;
  QARVidGPLabel* filletRadiusLabel_ = nullptr;
  QARVidCtl* filletRadiusFrame_ = nullptr;
  QARVidGPSquare* radiusPicture_ = nullptr;
  QARVidCtlCheckBox* roundRadiusCheck_ = nullptr;
  QARVidCtl* roundRadiusFrame_ = nullptr;
  QARVidCtlCheckBox* curvatureRadiusCheck_ = nullptr;
  QARVidCtl* curvatureRadiusFrame_ = nullptr;
  QARVidCtlExpander* expander_ = nullptr;
  QARVidGPLabel* sliversLabel_ = nullptr;
  QARKstVidMultiSelector* sliversSelector_ = nullptr;
  QARVidCtlButton* sliversButton_ = nullptr;
  QARVidGPLabel* partingLabel_ = nullptr;
  QARKstVidSelector* partingSelector_ = nullptr;
};
