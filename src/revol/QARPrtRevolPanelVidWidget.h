// QARPrtRevolPanelVidWidget: the widget of the shaft and groove widget panel. It shows the
// revolution's profile and axis, its two angular limits (the second in an expander) and its thin
// options, turns each user action into a named event for the definition command, and changes
// nothing in the feature itself: the command does, then sets what the widget shows.
#pragma once

#include "framework/vid/QARPrtVidPairClasses.h"
#include "framework/vid/QARPrtVidWidgetBuilder.h"
#include "qar/features/spec.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/vidcontrols.h"
#include "qar/vidlayouts.h"

class QARPrtRevolPanelVidWidget : public QARKstMasterPanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtRevolPanelVidWidget)
 public:
  // Made by the dialog: the style and the command-stack subscriptions.
  QARPrtRevolPanelVidWidget(QARCommand* dialog, const QARString& name);
  // Made by the style's class factory: no style, no subscription.
  QARPrtRevolPanelVidWidget();
  ~QARPrtRevolPanelVidWidget() override;
  QARPrtRevolPanelVidWidget(const QARPrtRevolPanelVidWidget&) = delete;
  QARPrtRevolPanelVidWidget& operator=(const QARPrtRevolPanelVidWidget&) = delete;

  // The events, each named after itself.
  static QARSYPEvent* QARPrtRevolProfileEditorClick();
  static QARSYPEvent* QARPrtRevolAxisEditorClick();
  static QARSYPEvent* QARPrtRevolFirstAngleEditorClick();
  static QARSYPEvent* QARPrtRevolSecondAngleEditorClick();
  static QARSYPEvent* QARPrtRevolFirstAngleComboSelect();
  static QARSYPEvent* QARPrtRevolSecondAngleComboSelect();
  static QARSYPEvent* QARPrtRevolSimpleCheckClick();
  static QARSYPEvent* QARPrtRevolThinCheckClick();
  static QARSYPEvent* QARPrtRevolNeutralCheckClick();
  static QARSYPEvent* QARPrtRevolMergeCheckClick();
  static QARSYPEvent* QARPrtRevolReverseDirectionClick();
  static QARSYPEvent* QARPrtRevolRevSideButtonClick();

  // ---- The pair's contract -------------------------------------------------------------------
  void TemplateDataUpdated() override;
  void SetFeature(const QARISpecObject_var& feature) override;
  // Fills every frame from the feature, then subscribes to the selectors' clicks.
  void InitializeWidget() override;
  void SetFatherCommand(QARCommand* father) override;
  // Remembers the second limit's expander under "Revol_SecondLimitExp".
  void SaveVidPreferences() override;

  // ---- What the command sets and reads (each does nothing without the child it touches) --------
  // The profile selector from revolution's profile: a single sketch or curve as itself, a profile
  // of several elements or of a face as the profile flagged on its first element.
  void ShowProfile(const QARISpecObject_var& revolution);
  // The axis selector and the reverse-direction button from revolution's axis.
  void ShowAxis(const QARISpecObject_var& revolution);
  // Focus of selector 1 profile, 2 axis, 3 first limit element, 4 second limit element.
  void ManageSelectorFocus(const int& which, const unsigned char& focus);
  // Shows element in the profile selector, with flagObject as its flag object when there is one.
  void SetProfileSelector(const QARISpecObject_var& element, const QARISpecObject_var& flagObject);
  // Shows the axis element; with none while the revolution has an axis, the sketch's axis text.
  void SetAxisSelector(const QARISpecObject_var& axis, const unsigned char& hasAxis);
  void SetReverseButtonVisibility(const unsigned char& visible);
  // The reverse-side button, and the profile selector's width beside it.
  void SetVisibilityReverseSide(const unsigned char& visible);
  void SetFirstAngleSelector(const QARISpecObject_var& element);
  void SetSecondAngleSelector(const QARISpecObject_var& element);
  // The selected line of a limit combo (0 "Blind" to 4 "UpToSurface"); untouched without the combo.
  void GetFirstAngleComboIndex(int& index) const;
  void GetSecondAngleComboIndex(int& index) const;
  void SetFocusInMainParameterEditor(unsigned char focus);
  void SetSelectorIndicatorVisibility(const unsigned char& visible);
  void SetThinCheckEnable(const unsigned char& enabled);
  // The "ProfileGridCst" property: a new value is taken and announced to the style only when it
  // differs; null changes nothing.
  const QARVidLayGridConstraints* GetProfileGridCst() const { return &profileGridCst_; }
  void SetProfileGridCst(const QARVidLayGridConstraints* constraints);

  // ---- Command-stack notifications, handed on to the command ----------------------------------
  void ResendNotifStackCommand(QARCommand* sender, QARNotification* notification, void* data);
  void ResendGoToProfileNotifStackCommand(QARCommand* sender, QARNotification* notification, void* data);

  // ---- Handlers (the first eight bound by the style, the selectors' by InitializeWidget) ---------
  void OnClickReverseDirection(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickThickButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickSimpleButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickNeutralCheck(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickMergeCheck(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnFirstAngleComboClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnSecondAngleComboClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnRevSideButtonClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnProfileEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnAxisEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnFirstAngleEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnSecondAngleEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  static void DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtRevolPanelVidWidget>& builder);

 private:
  // The controls of one angular limit.
  struct LimitControls {
    QARVidGPLabel* comboLabel = nullptr;
    QARVidCtlSimpleCombo* combo = nullptr;
    QARVidGPLabel* angleLabel = nullptr;
    QARVidCtl* angleFrame = nullptr;
    QARVidGPLabel* selectorLabel = nullptr;
    QARKstVidSelector* selector = nullptr;
    QARVidGPLabel* offsetLabel = nullptr;
    QARVidCtl* offsetFrame = nullptr;
  };

  void Init();
  void InitializeSimpleThinContext();
  void InitializeProfileFrame();
  void InitializeAxisFrame();
  void InitializeFirstAngleFrame();
  void InitializeSecondAngleFrame();
  // What both limit frames do once the expander is set: labels, combo, editors, selector.
  void InitializeAngleFrame(LimitControls& controls, QARIQvoParm* angle, const QARISpecObject_var& limit,
                            const char* offsetEditor);
  void InitializeThinOptionFrame();
  void AddEventHandlers();
  // A combo line chosen: the selector's menu for the line, the selector emptied, event dispatched.
  void PrepareLimitSelector(LimitControls& controls, const QARSYPEvent* event);

  QARISpecObject_var feature_;
  QARCommand* father_ = nullptr;  // the dialog's father command, not owned
  QARVidLayGridConstraints profileGridCst_;

  // Children of the template, not owned.
  QARVidCtlButton* simpleRevol_ = nullptr;
  QARVidCtlButton* thickRevol_ = nullptr;
  QARVidGPLabel* profileLabel_ = nullptr;
  QARVidGPLabel* axisLabel_ = nullptr;
  QARKstVidSelector* profileSelector_ = nullptr;
  QARKstVidSelector* axisSelector_ = nullptr;
  QARVidCtlButton* revSide_ = nullptr;
  QARKstColumnSpacing* revSideSpacing_ = nullptr;
  QARVidCtlButton* revDirection_ = nullptr;
  QARKstColumnSpacing* revDirectionSpacing_ = nullptr;
  LimitControls first_;
  LimitControls second_;
  QARVidCtlExpander* secondExpander_ = nullptr;
  QARVidCtl* thin1Frame_ = nullptr;
  QARVidCtl* thin2Frame_ = nullptr;
  QARVidGPLabel* thin1Label_ = nullptr;
  QARVidGPLabel* thin2Label_ = nullptr;
  QARVidCtlCheckBox* checkNeutral_ = nullptr;
  QARVidCtlCheckBox* checkMerge_ = nullptr;
  QARKstVidSeparator* thinSeparator_ = nullptr;
  QARKstLineSpacing* spacer02_ = nullptr;
};
