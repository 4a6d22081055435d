// QARPrtCircPatternPanelVidWidget: the widget of the circular pattern panel. Its tabs hold the
// angular direction (the axis selector and its reverse button, the parameter-mode combo with the
// instances, angular spacing and total angle editors), the crown (its mode combo with the
// circles, circle spacing and crown thickness editors) and the item's position and rotation; the
// objects-to-pattern field with the keep-specification box, the stagger, simplified-
// representation and radial-alignment toggles and the layout options complete it. It keeps count,
// spacing and length of each direction consistent for the mode the user chose and raises one
// named event per change, which the definition command turns into the notification its classic
// panel would have sent.
#pragma once

#include "circpattern/panels/CircPatternParameters.h"
#include "framework/vid/QARPrtVidPairClasses.h"
#include "framework/vid/QARPrtVidWidgetBuilder.h"
#include "pattern/vid/QARPrtPatternPanelVidWidget.h"
#include "qar/knowledge.h"

class QARPrtCircPatternPanelVidWidget : public QARPrtPatternPanelVidWidget {
  QAR_PRT_VID_DECLARE_WIDGET(QARPrtCircPatternPanelVidWidget)
 public:
  // The named children of the style, in the order they are looked up.
  enum Child : int {
    ObjToPattLabel,
    ObjToPattSelector,
    CheckStagger,
    CheckSimplifiedRep,
    CheckRadialAlignment,
    KeepSpec,
    ReferenceElementLabel,
    RefDirSelector,
    ReverseDir,
    ParametersLabel,
    ParametersCombo1,
    ParametersCombo2,
    InstancesLabel,
    InstancesSpinner,
    AngularSpacingLabel,
    AngularSpacingSpinner,
    TotalAngleLabel,
    TotalAngleSpinner,
    PositionInAngularDirLabel,
    PositionInAngularDirSpinner,
    CircleLabel,
    CircleSpinner,
    CircleSpacingLabel,
    CircleSpacingSpinner,
    CrownthicknessLabel,
    CrownthicknessSpinner,
    PositionInRadialDirLabel,
    PositionInRadialDirSpinner,
    RotationAngleLabel,
    RotationAngleSpinner,
    CheckHalfSpacing,
    Tabs,
    ParametersLabel2,
    RotationAngleLabel2,
    RotationAngleSpinner2,
    StaggerStepLabel2,
    StaggerStepSpinner2,
    HalfSpacingLabel,
    StaggerLabelSyp,
    OptionsExpanderSyp,
    WarningBtn,
    kChildren
  };

  QARPrtCircPatternPanelVidWidget(QARCommand* father, const QARString& name, int& contextCode);
  QARPrtCircPatternPanelVidWidget();
  ~QARPrtCircPatternPanelVidWidget() override;
  QARPrtCircPatternPanelVidWidget(const QARPrtCircPatternPanelVidWidget&) = delete;
  QARPrtCircPatternPanelVidWidget& operator=(const QARPrtCircPatternPanelVidWidget&) = delete;

  static void DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtCircPatternPanelVidWidget>& builder);

  void TemplateDataUpdated() override;
  void SetFeature(const QARISpecObject_var& feature) override;
  void InitializeWidget() override;
  void SaveVidPreferences() override;

  // What the definition command reads and calls (0 without the parameter).
  int GetRadialNumberValue() const;
  int GetAngularNumberValue() const;
  int GetNumberUValue() const;
  int GetNumberVValue() const;
  double GetSteprValue() const;
  double GetStepaValue() const;
  double GetLengthrValue() const;
  double GetLengthaValue() const;
  double GetAngleXYValue() const;
  QARIQvoParm_var GetLengthrParm() const { return parameters_[CircPatternParameters::kCrownThickness]; }
  QARIQvoParm_var GetLengthaParm() const { return parameters_[CircPatternParameters::kTotalAngle]; }
  void GetAngularParm(QARISpecObject_var& parameter) const {
    parameter = parameters_.SpecOf(CircPatternParameters::kUnequalSpacing);
  }
  void GetSSParam(QARIQvoParm_var& parameter) const { parameter = parameters_[CircPatternParameters::kStaggerStep]; }
  // The tab shown, -1 without the tabs.
  int GetSelectedPage() const;
  void ModifyParm(const QARIQvoParm_var& parameter);
  // Switches the radial-alignment button.
  void ModifyRotate();
  void SetAxialText(QARISpecObject_var element);
  void ClearReferenceDirectionField();
  void SetSelectorIndicatorVisibility(unsigned char visible);
  void SetFocusInMainParameterEditor(unsigned char focus);
  void SetStagerStepSensitivity(unsigned char enabled);
  void ManageIconForWarning(unsigned char show);
  void SetCircularPatternParameters(int mode);
  void AddTotalCallback();
  void RemoveTotalCallback();
  // Makes sure the two length parameters exist: 0, or E_FAIL.
  long SetParms();
  // Fills the panel from the pattern.
  void SetPattern();
  // A parameter changed; key is its tag ("RadialNumber" ... "Angle", empty for the unequal spacing).
  void ModifyPattern(const QARUnicodeString& key);
  void ModifyPatternPropagateDefinition(const QARUnicodeString& key);
  // A mode chosen in the combo "Combo1" (angular) or "Combo2" (crown).
  void ModifyComboDrivingby(const QARUnicodeString& combo) override;
  void ActivateItemSelectorEditor(QARBaseUnknown* sender, QARSYPEventArgs* args);

  // Handlers the style binds.
  void OnClickRadialAlignmentButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickKeepSpecButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickTabButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickStaggerButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickSimplifiedRepButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickReverseDirButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnClickHalfSpacingButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnDirReferenceEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);

  // The events the circular pattern definition command subscribes to.
  static QARSYPEvent* QARDirReferenceEditorClickEvent();
  static QARSYPEvent* QARObjToPatternClickEditorEvent();
  static QARSYPEvent* QARPrtAngleXYChangeEvent();
  static QARSYPEvent* QARPrtAxialRefParamEvent();
  static QARSYPEvent* QARPrtClickCheckBoxEvent();
  static QARSYPEvent* QARPrtInvert1ClickEvent();
  static QARSYPEvent* QARPrtInvert2ClickEvent();
  static QARSYPEvent* QARPrtLength1ChangeEvent();
  static QARSYPEvent* QARPrtLength2ChangeEvent();
  static QARSYPEvent* QARPrtMultiSelectorRemoveButtonClick();
  static QARSYPEvent* QARPrtMultiSelectorReplaceButtonClick();
  static QARSYPEvent* QARPrtNumber1ChangeEvent();
  static QARSYPEvent* QARPrtNumber2ChangeEvent();
  static QARSYPEvent* QARPrtNumberUChangeEvent();
  static QARSYPEvent* QARPrtNumberVChangeEvent();
  static QARSYPEvent* QARPrtStep1ChangeEvent();
  static QARSYPEvent* QARPrtStep2ChangeEvent();
  static QARSYPEvent* QARPrtUnequalStepEvent();
  static QARSYPEvent* QARSimplfAndStaggerClickEvent();
  static QARSYPEvent* QARStaggerStepChangeEvent();

  template <class Control>
  Control* GetChild(Child child) const {
    return static_cast<Control*>(children_[child]);
  }

 protected:
  ObjectsFieldEvents FieldEvents() const override { return FieldEventsOf<QARPrtCircPatternPanelVidWidget>(); }

 private:
  void Init();
  void InitializeParameterCombos();
  void InitializeReferenceFrame();
  void InitializeGenericStackFrame();
  void InitializeParameterFrames();
  void InitializeStaggerLabels();
  void AddEventHandlers();
  void SetOptionsFromPattern();
  void OnParameterChanged(CircPatternParameters::Parameter p);
  // The mode the combo of direction d shows (0 without the combo).
  int ComboMode(int d) const;

  QARVidWidget* children_[kChildren] = {};  // children of the template, not owned
  CircPatternParameters parameters_{[this](CircPatternParameters::Parameter p) { OnParameterChanged(p); }};
};
