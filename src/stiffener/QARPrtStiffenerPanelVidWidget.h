// QARPrtStiffenerPanelVidWidget: the widget of the stiffener widget panel: from side or from top,
// the profile, the neutral fibre, the two thicknesses and the buttons that invert the thickness
// side and the direction. It reads the stiffener once when it is initialised; afterwards the
// command keeps the profile current, and every user action becomes one of its named events. Its
// own logic is where the invert-thickness button shows, and so where the first thickness sits.
#pragma once

#include "framework/vid/QARPrtVidPairClasses.h"
#include "framework/vid/QARPrtVidWidgetBuilder.h"
#include "qar/features/spec.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/vidcontrols.h"
#include "qar/vidlayouts.h"

class QARPrtStiffenerPanelVidWidget : public QARKstMasterPanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtStiffenerPanelVidWidget)
 public:
  QARPrtStiffenerPanelVidWidget(QARCommand* dialog, const QARString& name);
  QARPrtStiffenerPanelVidWidget();
  ~QARPrtStiffenerPanelVidWidget() override;
  QARPrtStiffenerPanelVidWidget(const QARPrtStiffenerPanelVidWidget&) = delete;
  QARPrtStiffenerPanelVidWidget& operator=(const QARPrtStiffenerPanelVidWidget&) = delete;

  static QARSYPEvent* QARPrtStiffenerFromSideFromTopCheckClick();
  static QARSYPEvent* QARPrtStiffenerOnProfileEditorClick();
  static QARSYPEvent* QARPrtStiffenerOnNeutralCheckClick();
  static QARSYPEvent* QARPrtStiffenerOnInvertThicknessButtonClick();
  static QARSYPEvent* QARPrtStiffenerOnInvertDirectionButtonClick();

  void TemplateDataUpdated() override;
  void SetFeature(const QARISpecObject_var& feature) override;
  void InitializeWidget() override;
  void SetFatherCommand(QARCommand* father) override;

  // ---- What the command calls ----
  void ManageSelectorFocus(const unsigned char& focus);
  void SetSelectorIndicatorVisibility(const unsigned char& visible);
  void SetFocusInMainParameterEditor(const unsigned char& focus);
  void SetProfileSelector(const QARISpecObject_var& element, const QARISpecObject_var& flagObject);

  // The "Thickness1GridCst" property: a new value is taken and announced to the style only when it
  // differs from the current one.
  const QARVidLayGridConstraints* GetThickness1GridCst() const { return &thickness1GridCst_; }
  void SetThickness1GridCst(const QARVidLayGridConstraints* constraints);

  // The host's command-stack notifications, handed on to the father command.
  void ResendNotifStackCommand(QARCommand* sender, QARNotification* notification, void* data);
  void ResendGoToProfileNotifStackCommand(QARCommand* sender, QARNotification* notification, void* data);

  // ---- Handlers ----
  void OnClickFromSideButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickFromTopButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnProfileEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickNeutralCheck(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickInvertThicknessButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickInvertDirectionButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  static void DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtStiffenerPanelVidWidget>& builder);

 private:
  void Init();
  void InitializeFromSideFromTopContext();
  void InitializeProfileFrame();
  void InitializeNeutralFiberFrame();
  void InitializeThickness();
  // The invert-thickness button shows only from the side without neutral fibre; the first
  // thickness then leaves it room.
  void ManageInverseThicknessVisibility();
  void AddEventHandlers();

  QARVidCtlButton* fromSide_ = nullptr;
  QARVidCtlButton* fromTop_ = nullptr;
  QARVidGPLabel* profileLabel_ = nullptr;
  QARKstVidSelector* profileSelector_ = nullptr;
  QARVidCtlCheckBox* checkNeutral_ = nullptr;
  QARVidCtl* thickness1Frame_ = nullptr;
  QARVidCtl* thickness2Frame_ = nullptr;
  QARVidGPLabel* thickness1Label_ = nullptr;
  QARVidGPLabel* thickness2Label_ = nullptr;
  QARVidCtlButton* invertThickness_ = nullptr;
  QARVidCtlButton* invertDirection_ = nullptr;
  QARISpecObject_var feature_;
  QARCommand* father_ = nullptr;  // the dialog's father command, not owned
  QARVidLayGridConstraints thickness1GridCst_;
};
