// QARPrtCreateCircularPatternPanel: the classic panel of the circular pattern. A tab container
// with the axial page (the instances' mode combo with the instance count, angular spacing and
// total angle editors, the axis field and its Reverse button) and the crown page (the circles'
// mode combo with the circle count, circle spacing and crown thickness editors); in More the
// position of the item, the rotation of the instances, the simplified geometry and the stagger.
// The panel keeps count, spacing and length of each direction consistent for the mode the user
// chose, and reports every change to its definition command as a notification.
#pragma once

#include <array>

#include "circpattern/panels/CircPatternParameters.h"
#include "pattern/panels/QARPrtCreatePatternPanel.h"

class QARDlgCombo;
class QARDlgPushButton;
class QARDlgTabContainer;
class QARDlgTabPage;
class QARQvoParamFrame;

class QARPrtCreateCircularPatternPanel : public QARPrtCreatePatternPanel {
  QAR_DECLARE_CLASS(QARPrtCreateCircularPatternPanel)
 public:
  QARPrtCreateCircularPatternPanel(const QARString& name, int contextCode);
  ~QARPrtCreateCircularPatternPanel() override;

  // Values the definition command reads (0 without the parameter).
  virtual int GetRadialNumberValue();
  virtual int GetAngularNumberValue();
  virtual double GetSteprValue();
  virtual double GetStepaValue();
  virtual double GetLengthrValue();
  virtual double GetLengthaValue();
  virtual int GetNumberUValue();
  virtual int GetNumberVValue();
  virtual double GetAngleXYValue();
  // Callbacks of the option boxes.
  virtual void CheckSimpleGeom(QARCommand* sender, QARNotification* notification, void* data);
  virtual int GetAxialText(QARUnicodeString& text);
  virtual int GetSelectedPage();
  virtual void InvertAxe();
  // Switches the rotation box, telling no one.
  virtual void ModifyRotate();
  // Shows the axis in its field.
  virtual void SetAxialText(QARISpecObject_var element);
  // Callbacks of the controls; data is the control's tag.
  virtual void ModifyDrivingby(QARCommand* sender, QARNotification* notification, void* data);
  virtual void ModifyCheckInvert(QARCommand* sender, QARNotification* notification, void* data);
  virtual void ModifyCheckRotate(QARCommand* sender, QARNotification* notification, void* data);
  virtual void ModifyReference(QARCommand* sender, QARNotification* notification, void* data);
  // Change callbacks of the parameters; tag is the parameter's callback tag.
  virtual void ModifyPattern(const QARUnicodeString& tag);
  virtual void ModifyPatternPropagateDefinition(const QARUnicodeString& tag);
  virtual void ModifyStaggeredPatternDefinition(const QARUnicodeString& tag);
  // Shows parameter in the angular-spacing editor (an unequal spacing, or the spacing again).
  virtual void ModifyParm(const QARIQvoParm_var& parameter);
  virtual void GetInPanelEdition();
  virtual void RemoveTotalCallback();
  virtual void AddTotalCallback();
  virtual void DisplayInPanel();
  virtual void GetNumberParm(QARISpecObject_var& radial, QARISpecObject_var& angular);
  virtual void GetStepParm(QARISpecObject_var& radial, QARISpecObject_var& angular);
  virtual void GetLengthParm(QARISpecObject_var& radial, QARISpecObject_var& angular);
  virtual void GetPositionOfOriginSiteParm(QARISpecObject_var& radial, QARISpecObject_var& angular);
  virtual void GetPropagateAngleParm(QARISpecObject_var& angle);
  virtual void GetAngularParm(QARISpecObject_var& parameter);
  // Makes sure the two length parameters exist: 0, or E_FAIL when they cannot be had.
  virtual long SetParms();
  // Journals the angular mode.
  virtual void SetCircularPatternParameters(int mode);
  virtual void ClearReferenceDirectionField();
  virtual void CheckStagPatt(QARCommand* sender, QARNotification* notification, void* data);
  virtual void GetSSParam(QARIQvoParm_var& parameter);
  virtual void SetStagerStepSensitivity(unsigned long sensitivity);
  virtual void CheckHalfStagStep(QARCommand* sender, QARNotification* notification, void* data);

  QARString GetResourceFilename(int index) const override;
  void GetRefItem(QARCommand* sender, QARNotification* notification, void* data) override;
  void Initialize() override;
  void SetPattern(QARISpecObject_var pattern) override;

  QARIQvoParm_var GetLengthaParm() const { return parameters_[CircPatternParameters::kTotalAngle]; }
  QARIQvoParm_var GetLengthrParm() const { return parameters_[CircPatternParameters::kCrownThickness]; }
  void InitLabels();

 private:
  void BuildControls();
  void SubscribeControls();
  void OnParameterChanged(CircPatternParameters::Parameter p);
  // The mode the combo of direction d shows (0 without a line).
  int ComboMode(int d) const;
  void ApplyHalfStepRule();

  QARDlgTabContainer* tabs_ = nullptr;
  QARDlgTabPage* axialPage_ = nullptr;
  QARDlgTabPage* crownPage_ = nullptr;
  QARDlgFrame* crownFrame_ = nullptr;
  QARDlgFrame* firstFrame_ = nullptr;
  QARDlgFrame* secondFrame_ = nullptr;
  QARDlgFrame* positionning_ = nullptr;
  QARDlgFrame* simpleGeom_ = nullptr;
  QARDlgFrame* rotationFrame_ = nullptr;
  QARDlgFrame* staggeredFrame_ = nullptr;
  QARDlgLabel* firstDrivingType_ = nullptr;
  QARDlgLabel* secondDrivingType_ = nullptr;
  QARDlgLabel* labWarning_ = nullptr;
  QARDlgCombo* axialCombo_ = nullptr;
  QARDlgCombo* crownCombo_ = nullptr;
  QARDlgPushButton* reverse_ = nullptr;
  QARDlgCheckButton* rotationStatus_ = nullptr;
  QARDlgCheckButton* checkSimpleGeom_ = nullptr;
  QARDlgCheckButton* staggeredCheck_ = nullptr;
  QARDlgCheckButton* checkHalfStagStep_ = nullptr;
  QARZVNUISelector* reference_ = nullptr;
  // The editors and their labels, by parameter (the unequal spacing shares the spacing's).
  std::array<QARQvoParamFrame*, CircPatternParameters::kParameters> editors_ = {};
  std::array<QARDlgLabel*, CircPatternParameters::kParameters> labels_ = {};
  std::array<QARUnicodeString, 5> axialTexts_;
  std::array<QARUnicodeString, 3> crownTexts_;
  CircPatternParameters parameters_{[this](CircPatternParameters::Parameter p) { OnParameterChanged(p); }};
};
