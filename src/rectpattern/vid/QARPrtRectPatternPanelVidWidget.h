// QARPrtRectPatternPanelVidWidget: the widget of the rectangular pattern panel. Two tab pages (one
// per direction: reference selector, reverse button, parameter-mode combo, instances, spacing and
// length editors), the objects-to-pattern field with the keep-specification box, and the layout
// options. It keeps instances, spacing and length of each direction consistent for the mode the
// user chose and raises one named event per change, which the definition command turns into the
// notification its classic panel would have sent.
#pragma once

#include <array>

#include "framework/vid/QARPrtVidPairClasses.h"
#include "framework/vid/QARPrtVidWidgetBuilder.h"
#include "pattern/vid/QARPrtPatternPanelVidWidget.h"
#include "qar/knowledge.h"
#include "rectpattern/panels/RectPatternParameters.h"

class QARPrtRectPatternPanelVidWidget : public QARPrtPatternPanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtRectPatternPanelVidWidget)
 public:
  // The named children of the style, in the order they are looked up.
  enum Child : int {
    ObjToPattLabel,
    ObjToPattSelector,
    CheckSymmetricalInst,
    CheckStagger1,
    CheckStagger2,
    CheckSimplifiedRep,
    KeepSpec,
    ReferenceElementLabel,
    ReferenceElementLabel2,
    RefDir1Selector,
    RefDir2Selector,
    ReverseDir1,
    ReverseDir2,
    ParametersLabel,
    ParametersLabel2,
    ParametersCombo1,
    ParametersCombo2,
    InstancesLabel,
    InstancesLabel2,
    InstancesSpinner1,
    InstancesSpinner2,
    SpacingLabel,
    SpacingLabel2,
    SpacingSpinner1,
    SpacingSpinner2,
    LengthLabel,
    LengthLabel2,
    LengthSpinner1,
    LengthSpinner2,
    PositionDir1Label,
    PositionDirLabel2,
    PositionDir1Spinner,
    PositionDir2Spinner,
    SymmetricalDistributionBttn1,
    SymmetricalDistributionBttn2,
    RotationAngleLabel,
    RotationAngleSpinner,
    StaggerStepLabel,
    CheckHalfSpacing,
    StaggerStepSpinner,
    RotationAngleSpinner2,
    RotationAngleLabel2,
    HalfSpacingLabel,
    StaggerLabelSyp,
    Tabs,
    OptionsExpanderSyp,
    WarningBtn,
    kChildren
  };
  QARPrtRectPatternPanelVidWidget(QARCommand* father, const QARString& name, int& contextCode);
  QARPrtRectPatternPanelVidWidget();
  ~QARPrtRectPatternPanelVidWidget() override;
  QARPrtRectPatternPanelVidWidget(const QARPrtRectPatternPanelVidWidget&) = delete;
  QARPrtRectPatternPanelVidWidget& operator=(const QARPrtRectPatternPanelVidWidget&) = delete;

  static void DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtRectPatternPanelVidWidget>& builder);

  void TemplateDataUpdated() override;
  void SetFeature(const QARISpecObject_var& feature) override;
  void InitializeWidget() override;
  void SaveVidPreferences() override;

  // What the definition command reads and calls.
  int GetNumber1Value() const;
  int GetNumber2Value() const;
  double GetStep1Value() const;
  double GetStep2Value() const;
  double GetLength1Value() const;
  double GetLength2Value() const;
  QARIQvoParm_var GetLength1Parm() const { return parameters_[RectPatternParameters::kLength1]; }
  QARIQvoParm_var GetLength2Parm() const { return parameters_[RectPatternParameters::kLength2]; }
  void GetSpacingParm(QARISpecObject_var& parameter, int direction) const;
  int GetNumberUValue() const;
  int GetNumberVValue() const;
  double GetAngleXYValue() const;
  void GetSSParam(QARIQvoParm_var& parameter) const { parameter = parameters_[RectPatternParameters::kStaggerStep]; }
  // The tab shown, -1 without the tabs.
  int GetSelectedPage() const;
  void ModifyParm1(const QARIQvoParm_var& parameter);
  void ModifyParm2(const QARIQvoParm_var& parameter);
  void SetDirection1Name(QARISpecObject_var element);
  void SetDirection2Name(QARISpecObject_var element);
  void SetFocusInMainParameterEditor(unsigned char focus);
  void SetSelectorIndicatorVisibility(unsigned char visible);
  void SetRotationAngleSensitivity(int accessMode);
  void ManageIconForWarning(unsigned char show);
  void SetRectangularPatternParameters(int mode, int direction);
  void AddTotalCallback();
  void RemoveTotalCallback();
  // Makes sure the two length parameters exist: 0, or E_FAIL.
  long SetParms();
  // Fills the panel from the pattern.
  void SetPattern();
  // A parameter changed; name is its callback name ("Number1", ..., "UnequalSpacing2").
  void ModifyPattern(const QARUnicodeString& name);
  void ModifyPatternPropagateDefinition(const QARUnicodeString& name);
  // A mode chosen in the combo "Combo1" or "Combo2".
  void ModifyComboDrivingby(const QARUnicodeString& combo) override;
  void ActivateItemSelectorEditor(QARBaseUnknown* sender, QARSYPEventArgs* args);

  // Handlers the style binds.
  void OnClickKeepSpecButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickReverseDir1Button(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickReverseDir2Button(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickTabButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnDirRef1EditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnDirRef2EditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  // The layout options: the stagger along either direction with its half spacing, identical
  // instances, the simplified representation and the symmetrical distribution of each direction.
  void OnClickStagger1Button(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickStagger2Button(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickHalfSpacingButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickSymmetricalInstButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickSimplifiedRepButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickSymmetricalDistributionButton1(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickSymmetricalDistributionButton2(QARBaseUnknown* sender, QARSYPEventArgs* args);
  // The command allows the stagger (1) or not (0) after its refreshes.
  void SetStagerStepSensitivity(unsigned char allowed);
  void SetSymmetricalDist1BttnState(unsigned char checked);
  void SetSymmetricalDist2BttnState(unsigned char checked);
  // Identical instances cannot follow a direction driven by spacing and length: the box is then
  // off and disabled, and identical instances that were on go off with "PrtPattInp31". E_FAIL
  // without a rectangular pattern or the box.
  long ManageSquarePattCheck();

  // The events the rectangular pattern definition command subscribes to.
  static QARSYPEvent* QARObjToPatternClickEditorEvent();
  static QARSYPEvent* QARPrtMultiSelectorRemoveButtonClick();
  static QARSYPEvent* QARPrtMultiSelectorReplaceButtonClick();
  static QARSYPEvent* QARDirReference1EditorClickEvent();
  static QARSYPEvent* QARDirReference2EditorClickEvent();
  static QARSYPEvent* QARInvertDir1ClickEvent();
  static QARSYPEvent* QARInvertDir2ClickEvent();
  static QARSYPEvent* QARPrtNumber1Event();
  static QARSYPEvent* QARPrtNumber2Event();
  static QARSYPEvent* QARPrtStep1Event();
  static QARSYPEvent* QARPrtStep2Event();
  static QARSYPEvent* QARPrtLength1Event();
  static QARSYPEvent* QARPrtLength2Event();
  static QARSYPEvent* QARPrtNumberUEvent();
  static QARSYPEvent* QARPrtNumberVEvent();
  static QARSYPEvent* QARPrtAngleXYEvent();
  static QARSYPEvent* QARPrtSymmetricDist1Event();
  static QARSYPEvent* QARPrtSymmetricDist2Event();
  static QARSYPEvent* QARPrtEqualSpacingEvent();
  static QARSYPEvent* QARPrtUnequalStepInFirstDirEvent();
  static QARSYPEvent* QARPrtUnequalStepInSecondDirEvent();
  static QARSYPEvent* QARSimplfAndStaggerClickEvent();
  static QARSYPEvent* QARStaggerStepChangeEvent();
  static QARSYPEvent* QARPrtClickCheckBoxEvent();

  template <class Control>
  Control* GetChild(Child child) const {
    return static_cast<Control*>(children_[child]);
  }
  int GetLengthMode() const { return parameters_.Lengths().mode; }

 protected:
  ObjectsFieldEvents FieldEvents() const override { return FieldEventsOf<QARPrtRectPatternPanelVidWidget>(); }

 private:
  void Init();
  void InitializeParameterCombo(Child label, Child combo);
  void InitializeReferenceFrame();
  void InitializeGenericStackFrame();
  void InitializeParameterFrames();
  // The style of direction d's length editor: a length the pattern does not hold as its own is
  // typed without a journal line, which no macro could replay.
  unsigned LengthEditorStyle(int d) const;
  void AddEventHandlers();
  void OnParameterChanged(RectPatternParameters::Parameter p);
  void ReplaceSpacingEditor(int direction, const QARIQvoParm_var& parameter);
  int ComboMode(int direction) const;
  void OnClickStaggerButton(int direction);
  // What a stagger button's change does to the pattern and the other options.
  void StaggerButtonChanges();
  // The stagger buttons and the half spacing enabled while the stagger is allowed and active.
  void ApplyStaggerAllowance();
  void ShowOptionsOfPattern();

  QARVidWidget* children_[kChildren] = {};  // children of the template, not owned
  RectPatternParameters parameters_{[this](RectPatternParameters::Parameter p) { OnParameterChanged(p); }};
  unsigned char staggerAllowed_ = 0;
  unsigned char staggerActive_ = 0;
};
