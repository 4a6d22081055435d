// QARPrtPrismPanelVidWidget: the widget of the pad and pocket widget panel. It shows the profile,
// the two limits (type, length or limiting element, offset), the direction, the plain or thin
// choice with its options and the symmetry and side switches; it turns each user action into a
// named event for the definition command, which changes the prism and sets what the widget shows.
#pragma once

#include "framework/vid/QARPrtVidPairClasses.h"
#include "framework/vid/QARPrtVidWidgetBuilder.h"
#include "qar/features/spec.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/vidcontrols.h"
#include "qar/vidlayouts.h"

class QARPrtPrismPanelVidWidget : public QARKstMasterPanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtPrismPanelVidWidget)
 public:
  // Made by the dialog: the style and the command-stack subscriptions.
  QARPrtPrismPanelVidWidget(QARCommand* dialog, const QARString& name);
  // Made by the style's class factory: no style, no subscription.
  QARPrtPrismPanelVidWidget();
  ~QARPrtPrismPanelVidWidget() override;
  QARPrtPrismPanelVidWidget(const QARPrtPrismPanelVidWidget&) = delete;
  QARPrtPrismPanelVidWidget& operator=(const QARPrtPrismPanelVidWidget&) = delete;

  // The events, each named after itself.
  static QARSYPEvent* QARPrtPrismThinCheckClick();
  static QARSYPEvent* QARPrtPrismSimpleCheckClick();
  static QARSYPEvent* QARPrtPrismNeutralCheckClick();
  static QARSYPEvent* QARPrtPrismMergeCheckClick();
  static QARSYPEvent* QARPrtPrismSymetricalCheckClick();
  static QARSYPEvent* QARPrtPrismOuterSideCheckClick();
  static QARSYPEvent* QARPrtPrismInnerSideCheckClick();
  static QARSYPEvent* QARPrtPrismReverseDirectionCheckClick();
  static QARSYPEvent* QARPrtPrismNormalDirectionCheckClick();
  static QARSYPEvent* QARPrtPrismNotNormalDirectionCheckClick();
  static QARSYPEvent* QARPrtPrismFirstLimitComboSelect();
  static QARSYPEvent* QARPrtPrismSecondLimitComboSelect();
  static QARSYPEvent* QARPrtProfileEditorClick();
  static QARSYPEvent* QARPrtEndLimitEditorClick();
  static QARSYPEvent* QARPrtStartLimitEditorClick();

  // ---- The pair's contract -------------------------------------------------------------------
  void TemplateDataUpdated() override;
  void SetFeature(const QARISpecObject_var& feature) override;
  // Fills every frame from the feature, then subscribes to the selectors' clicks.
  void InitializeWidget() override;
  void SetFatherCommand(QARCommand* father) override;
  // Remembers the second limit's expander under "Prism_SecondLimitExp".
  void SaveVidPreferences() override;

  // ---- What the command sets and reads (each does nothing without the child it touches) --------
  // The selected line of a limit combo (0 "Blind" to 4 "UpToSurface"); untouched without the combo.
  void GetFirstLimitComboIndex(int& index) const;
  void GetSecondLimitComboIndex(int& index) const;
  void SetFirstLimitComboIndex(int index);
  void SetSecondLimitComboIndex(int index);
  // Shows element in a limit's element selector (null empties it).
  void SetFirstLimitSelector(const QARISpecObject_var& element);
  void SetSecondLimitSelector(const QARISpecObject_var& element);
  void SetDirectionSelector(const QARISpecObject_var& element);
  // Shows element in the profile selector, with flagObject as its flag object when there is one.
  void SetProfileSelector(const QARISpecObject_var& element, const QARISpecObject_var& flagObject);
  // True asks for the direction normal to the profile (and empties the direction selector);
  // false for another direction.
  void SetNormalCheckState(int normal);
  void SetSymetricalCheckState(int checked);
  void SetThinCheckEnable(int enabled);
  void SetSecondLimitExpandFlag(int expanded);
  void SetSelectorIndicatorVisibility(int visible);
  void SetOuterSideVisibility(int visible);
  void SetReverseSideVisibility(int visible);
  // Shows the outer-side and reverse-side buttons that the prism's profile and body call for.
  void ManageOuterOrReverseSideVisibility();
  // Focus of selector 1 profile, 2 direction, 3 first limit element, 4 second limit element;
  // giving it takes it from the three others.
  void ManageSelectorFocus(const int& which, int focus);
  void SetFocusInMainParameterEditor(int focus);
  // The "ProfileGridCst" property: a new value is taken and announced to the style only when it
  // differs; null changes nothing.
  const QARVidLayGridConstraints* GetProfileGridCst() const { return &profileGridCst_; }
  void SetProfileGridCst(const QARVidLayGridConstraints* constraints);

  // ---- Notifications of the host, handed on to the command ------------------------------------
  void ResendNotifStackCommand(QARCommand* sender, QARNotification* notification, void* data);
  void ResendGoToProfileNotifStackCommand(QARCommand* sender, QARNotification* notification, void* data);
  // The direction selector's default-selection item: back to the normal direction.
  void ResendNotifDefaultSelNotification(QARCommand* sender, QARNotification* notification, void* data);

  // ---- Handlers (bound by the style, and the selectors' clicks by InitializeWidget) -------------
  void OnSelectFirstLimitCombo(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnSelectSecondLimitCombo(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickThinButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickSimpleButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickNeutralCheck(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickMergeCheck(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickSymetricalCheck(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickOuterSideCheck(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickInnerSideButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickDirectionButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void DirectionEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void ProfileEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void EndLimitEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void StartLimitEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  static void DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtPrismPanelVidWidget>& builder);

 private:
  // The controls of one limit.
  struct LimitControls {
    QARKstVidSelector* selector = nullptr;
    QARVidCtlSimpleCombo* combo = nullptr;
    QARVidCtl* length = nullptr;
    QARVidCtl* offset = nullptr;
    QARVidGPLabel* lengthLabel = nullptr;
    QARVidGPLabel* offsetLabel = nullptr;
    QARVidGPLabel* elementLabel = nullptr;
    QARVidGPLabel* typeLabel = nullptr;
  };

  void Init();
  void InitializeSimpleThinContext();
  void InitializeProfileFrame();
  void InitializeFirstLimitFrame();
  void InitializeSecondLimitFrame();
  // What both limit frames do; lengthKey names the length's label and editor of the limit.
  void InitializeLimitFrame(LimitControls& limit, const QARISpecObject_var& limitObject, const char* flagKey,
                            const char* lengthKey, const char* lengthEditor);
  void InitializeDirectionFrame();
  void InitializeThinOptionFrame();
  void AddEventHandlers();
  void SetProfileContextualMenu();
  void SetDirectionContextualMenu();
  void ManageDefaultTextOfDirection();
  void MangeSpaceAfterFirstLenght();
  void RaisePlainOrThin(const QARSYPEvent* event);
  // Before a side button is shown (shown 1) or hidden (0): the profile selector leaves room for
  // the side buttons while one of them is to be seen; other is the other side button.
  void ManageGridOfProfileSelector(int shown, const QARVidWidget* other);
  // The new limit type's menu on the element selector, which is emptied; false without controls.
  bool SelectLimitType(LimitControls& limit);
  // Whether the prism's direction follows the normal of its profile, and whether its profile
  // offers no normal (the prism needs an explicit direction).
  bool IsDirectionNormal() const;
  bool NeedsExplicitDirection() const;

  QARISpecObject_var feature_;
  QARCommand* father_ = nullptr;  // not owned
  QARVidLayGridConstraints profileGridCst_;
  // Children of the template, not owned.
  QARKstVidSelector* profileSelector_ = nullptr;
  QARVidGPLabel* profileLabel_ = nullptr;
  LimitControls first_;
  LimitControls second_;
  QARVidCtlButton* thinButton_ = nullptr;
  QARVidCtlButton* outerButton_ = nullptr;
  QARVidCtlButton* reverseSideButton_ = nullptr;
  QARKstVidSeparator* limit1Separator_ = nullptr;
  QARVidCtlButton* symmetryButton_ = nullptr;
  QARKstVidSelector* directionSelector_ = nullptr;
  QARVidGPLabel* directionLabel_ = nullptr;
  QARVidCtlButton* reverseDirectionButton_ = nullptr;
  QARVidCtl* thin1Frame_ = nullptr;
  QARVidCtl* thin2Frame_ = nullptr;
  QARVidGPLabel* thin1Label_ = nullptr;
  QARVidGPLabel* thin2Label_ = nullptr;
  QARVidCtlCheckBox* neutralCheck_ = nullptr;
  QARVidCtlCheckBox* mergeCheck_ = nullptr;
  QARKstVidSeparator* thinSeparator_ = nullptr;
  QARVidCtlButton* simpleButton_ = nullptr;
  QARVidCtlExpander* secondLimitExpander_ = nullptr;
  QARKstLineSpacing* spacerAfterFirstLength_ = nullptr;
  QARKstColumnSpacing* profileColumnSpacing_ = nullptr;
};
