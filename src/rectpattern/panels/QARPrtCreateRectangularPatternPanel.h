// QARPrtCreateRectangularPatternPanel: the classic panel of the rectangular pattern. Two direction
// pages, each with its reference element and reverse button, a driving combo and the instance
// count, spacing and length editors; the positioning, simplified-geometry and stagger parts in
// More. The panel keeps count, spacing and length of each direction consistent for the driving
// mode the user chose, and reports every change to its definition command as a notification.
#pragma once

#include <array>

#include "pattern/panels/QARPrtCreatePatternPanel.h"
#include "qar/features/events.h"
#include "rectpattern/panels/RectPatternParameters.h"

class QARDlgCombo;
class QARDlgPushButton;
class QARDlgTabContainer;
class QARDlgTabPage;
class QARQvoParamFrame;

class QARPrtCreateRectangularPatternPanel : public QARPrtCreatePatternPanel {
  QAR_DECLARE_CLASS(QARPrtCreateRectangularPatternPanel)
 public:
  // The driving modes of a direction, the combo's line indices and the pattern's stored modes.
  enum DrivingMode : int {
    kInstanceAndLength = 0,
    kInstanceAndSpacing = 1,
    kSpacingAndLength = 2,
    kUnequalSpacing = 3
  };

  QARPrtCreateRectangularPatternPanel(const QARString& name, int contextCode);
  ~QARPrtCreateRectangularPatternPanel() override;

  // Values the definition command reads.
  virtual int GetNumber1Value();
  virtual int GetNumber2Value();
  virtual double GetStep1Value();
  virtual double GetStep2Value();
  virtual double GetLength1Value();
  virtual double GetLength2Value();
  virtual int GetNumberUValue();
  virtual int GetNumberVValue();
  virtual double GetAngleXYValue();
  virtual void GetSSParam(QARIQvoParm_var& parameter);
  virtual int GetDirection1Name(QARUnicodeString& name);
  virtual int GetDirection2Name(QARUnicodeString& name);
  // Shows a direction's reference element.
  virtual void SetDirection1Name(QARISpecObject_var element);
  virtual void SetDirection2Name(QARISpecObject_var element);
  virtual int GetSelectedPage();
  virtual void ChangeInvert1CheckButton();
  virtual void ChangeInvert2CheckButton();
  // Callbacks of the controls; data is the callback tag of the direction.
  virtual void ModifyDrivingby(QARCommand* sender, QARNotification* notification, void* data);
  virtual void ModifyCheckInvert(QARCommand* sender, QARNotification* notification, void* data);
  virtual void ModifyReference(QARCommand* sender, QARNotification* notification, void* data);
  // Change callbacks of the parameters; tag is the parameter's callback tag.
  virtual void ModifyPattern(const QARUnicodeString& tag);
  virtual void ModifyPatternPropagateDefinition(const QARUnicodeString& tag);
  virtual void ModifyStaggeredPatternDefinition(const QARUnicodeString& tag);
  virtual void GetInPanelEdition();
  virtual void RemoveTotalCallback();
  virtual void AddTotalCallback();
  virtual void DisplayInPanel();
  virtual void GetNumberParm(QARISpecObject_var& first, QARISpecObject_var& second);
  virtual void GetStepParm(QARISpecObject_var& first, QARISpecObject_var& second);
  virtual void GetLengthParm(QARISpecObject_var& first, QARISpecObject_var& second);
  virtual void GetPositionOfOriginSiteParm(QARISpecObject_var& first, QARISpecObject_var& second);
  virtual void GetPropagateAngleParm(QARISpecObject_var& angle);
  // Makes sure the two length parameters exist: 0, or E_FAIL when they cannot be had.
  virtual long SetParms();
  virtual void SetRotationAngleSensitivity(int accessMode);
  virtual void SetStagerStepSensitivity(unsigned long sensitivity);
  // The layout options' callbacks (the More frame's, and identical instances under the
  // directions): each writes the pattern at once and, but for identical instances and the half
  // step, asks the command to update it.
  virtual void CheckStagPatt(QARCommand* sender, QARNotification* notification, void* data);
  virtual void StagPatt1Pressed(QARCommand* sender, QARNotification* notification, void* data);
  virtual void StagPatt2Pressed(QARCommand* sender, QARNotification* notification, void* data);
  virtual void CheckHalfStagStep(QARCommand* sender, QARNotification* notification, void* data);
  virtual void CheckSquarePatt(QARCommand* sender, QARNotification* notification, void* data);
  virtual void CheckSimpleGeom(QARCommand* sender, QARNotification* notification, void* data);
  // With symmetrical distribution, the row editors of both directions offer "Symmetrical
  // Distribution" in their contextual menus; choosing it asks the command to centre the item among
  // the direction's instances.
  virtual void AddSymmetricalDistributionContextualMenu();
  virtual void PushSymmetricalDistribution1(QARCommand* sender, QARNotification* notification, void* data);
  virtual void PushSymmetricalDistribution2(QARCommand* sender, QARNotification* notification, void* data);
  // Puts an unequal-spacing parameter in the direction's spacing editor.
  virtual void ModifyParm1(const QARIQvoParm_var& parameter);
  virtual void ModifyParm2(const QARIQvoParm_var& parameter);
  virtual void GetSpacingParm(QARISpecObject_var& parameter, int direction);
  // Journals the driving mode of a direction.
  virtual void SetRectangularPatternParameters(int mode, int direction);

  void Initialize() override;
  void GetRefItem(QARCommand* sender, QARNotification* notification, void* data) override;
  void SetPattern(QARISpecObject_var pattern) override;
  QARString GetResourceFilename(int index) const override;

  void ChangeStagPattIcon(int state);
  void InitLabels();
  QARIQvoParm_var GetLength1Parm() const { return parameters_[RectPatternParameters::kLength1]; }
  QARIQvoParm_var GetLength2Parm() const { return parameters_[RectPatternParameters::kLength2]; }
  int GetLengthMode() const { return parameters_.Lengths().mode; }

 private:
  // The controls of one direction.
  struct Direction {
    QARDlgTabPage* page = nullptr;
    QARDlgFrame* firstFrame = nullptr;
    QARDlgFrame* secondFrame = nullptr;
    QARDlgLabel* drivingLabel = nullptr;
    QARDlgPushButton* reverse = nullptr;
    QARDlgCombo* drivingBy = nullptr;
    QARZVNUISelector* reference = nullptr;
    QARQvoParamFrame* number = nullptr;
    QARQvoParamFrame* spacing = nullptr;
    QARQvoParamFrame* length = nullptr;
    QARDlgLabel* numberLabel = nullptr;
    QARDlgLabel* spacingLabel = nullptr;
    QARDlgLabel* lengthLabel = nullptr;
  };

  void BuildControls();
  void BuildDirection(int d);
  void BuildMoreControls();
  void FillDrivingCombos();
  void SubscribeControls();
  // The editor of parameter p named name in parent, with its label, made once.
  void LayOutDirection(const Direction& direction);
  void LayOutMore();
  void UpdateStaggerSensitivity();
  void PressStagPatt(int kind);
  // The symmetrical-distribution menu of a row editor, made once on a sensitive editor.
  void AddSymmDistCtxMenu(QARQvoParamFrame* editor, const QARUnicodeString& text, int direction);
  // The row editors' contextual menus follow the stagger: a staggered pattern's rows are its own.
  void SetRowMenusSensitivity(int sensitivity);
  // Identical instances cannot follow a direction driven by spacing and length: the box is then
  // off and insensitive, and identical instances that were on go off with "PrtPattInp31". E_FAIL
  // without a rectangular pattern or the box.
  long ManageSquarePattCheck();
  // The pattern's driving mode of direction d (1 or 2), -1 without a rectangular pattern.
  int PatternMode(int d) const;
  // The mode of the text direction d's combo shows, -1 for none.
  int ComboMode(int d) const;
  void OnParameterChanged(RectPatternParameters::Parameter p);
  void ReplaceSpacingEditor(int d, const QARIQvoParm_var& parameter);
  void ListItems();
  QARDlgTabContainer* cartesianPattern_ = nullptr;
  QARDlgFrame* positionning_ = nullptr;
  QARDlgFrame* simpleGeom_ = nullptr;
  QARDlgFrame* staggeredFrame_ = nullptr;
  QARDlgFrame* squarePatternFrame_ = nullptr;
  QARDlgCheckButton* checkSimpleGeom_ = nullptr;
  QARDlgCheckButton* staggeredCheck_ = nullptr;
  QARDlgCheckButton* checkHalfStagStep_ = nullptr;
  QARDlgCheckButton* checkSquarePatt_ = nullptr;
  QARDlgPushButton* stagPatt1_ = nullptr;
  QARDlgPushButton* stagPatt2_ = nullptr;
  QARDlgLabel* labWarning_ = nullptr;
  std::array<Direction, 2> directions_;
  std::array<QARQvoParamFrame*, 3> positionEditors_ = {};  // rows 1, 2, rotation angle
  std::array<QARDlgLabel*, 3> positionLabels_ = {};
  QARQvoParamFrame* staggerEditor_ = nullptr;
  QARDlgLabel* staggerLabel_ = nullptr;
  std::array<QARUnicodeString, 4> modeTexts_;
  RectPatternParameters parameters_{[this](RectPatternParameters::Parameter p) { OnParameterChanged(p); }};
};
