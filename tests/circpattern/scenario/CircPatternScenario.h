// What the circular pattern scenarios share: the box part with a boss on its top and a circular
// pattern of the boss around a vertical axis (two vertical lines and a plane to pick as axial
// references), an open editor and a recording journal, the user and, per test, the panel
// generation the host asks for. The actions name the controls of either panel, so that one script
// plays on both; the readers give what the model, the panels, the handles and the journal show.
//
// The pattern's own view (QARICircPatt and the unequal spacings of QARIPrtCircPattern) is reached
// only here, in MakeScene and the few model readers below.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../pattern/scenario/PatternEditScene.h"
#include "framework/agents/QARPrtObjectAgent.h"
#include "framework/commands/QARPrtModifyCmd.h"
#include "pattern/handles/QARPrtSingleSite.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/algoconfig.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/handles.h"
#include "qar/journal.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/manipulators.h"
#include "qar/mmui.h"
#include "qar/objectmodeler.h"
#include "qar/paramframe.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/vidcontrols.h"
#include "qar/visualization.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARScenarioSession.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestCaseName.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

// The axial modes (the line of the angular combo) and the crown modes (the line of the crown combo).
enum AxialMode : int {
  kInstancesAndTotalAngle = 0,
  kInstancesAndAngularSpacing = 1,
  kAngularSpacingAndTotalAngle = 2,
  kCompleteCrown = 3,
  kUnequalAngularSpacing = 4
};
enum CrownMode : int {
  kCirclesAndCrownThickness = 0,
  kCirclesAndCircleSpacing = 1,
  kCircleSpacingAndCrownThickness = 2
};

// What the pattern of the scene holds when the edit opens.
struct CircSpec {
  int instances = 6;
  double angularSpacing = 30.0;  // deg
  int circles = 1;
  double circleSpacing = 10.0;                  // mm
  int axialMode = kInstancesAndAngularSpacing;  // -1: never set
  int crownMode = kCirclesAndCircleSpacing;     // -1: never set
  // "Axis.Z", "Axis.Z2", "Plane.XY", or empty for none.
  const char* axis = "Axis.Z";
  bool radialAlignment = true;
  bool rotationOrientation = true;
  bool previewMode = true;
  // Whether the session keeps its data readable by the older platform release (the host's start).
  bool keepsOlderRelease = true;
};

class CircPatternScene : public PatternEditScene {
 public:
  // A value of the pattern a panel edits.
  enum class Value {
    Instances,
    AngularSpacing,
    TotalAngle,
    Circles,
    CircleSpacing,
    CrownThickness,
    RadialRow,   // the item's row along the crown
    AngularRow,  // the item's row around the axis
    RotationAngle,
    StaggerStep
  };

 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    MakeScene(CircSpec{});
  }
  void TearDown() override {
    prt_stagger_circpattern = 0;
    prt_pattern_stagger = 0;
    prt_pattern_stagger_half = 0;
    PrtUnequalAngSpacing = 0;
    QARScenarioSceneTest::TearDown();
  }

 public:
  // ---- The scene --------------------------------------------------------------------------------
  // A fresh session holding the box part (100 x 50 x 20) with a boss on its top, two vertical
  // lines and a plane in a geometrical set, and the pattern "CircPattern.1" of the boss after it,
  // with the values the scene states; the editor open and the journal recording.
  void MakeScene(const CircSpec& spec) {
    user.reset();
    editCommand = nullptr;
    // The session reset puts every switch back to its default: the pattern switches the test set
    // for its scene are set again after it.
    const int stagger = prt_stagger_circpattern, patternStagger = prt_pattern_stagger,
              halfStep = prt_pattern_stagger_half, unequal = PrtUnequalAngSpacing;
    QARResetSession();
    prt_stagger_circpattern = stagger;
    prt_pattern_stagger = patternStagger;
    prt_pattern_stagger_half = halfStep;
    PrtUnequalAngSpacing = unequal;
    QARStartSessionRecords();
    QARSetVidDisplayRequired(false);
    QARZwZqLevelServices::SetKeepsOlderCompatibility(spec.keepsOlderRelease);
    box = QARBuildBoxPart();
    QARFrmEditor::OpenEditor(box.part);
    QARSpecObject* set = QARAddReferenceSet(box.part);
    QARSceneBuilder::AddLine("Axis.Z", set, QARMathPoint(50, 25, 0), QARMathPoint(50, 25, 40));
    QARSceneBuilder::AddLine("Axis.Z2", set, QARMathPoint(60, 25, 0), QARMathPoint(60, 25, 40));
    QARSceneBuilder::AddPlane("Plane.XY", set, QARMathPlane());
    boss = QARSceneBuilder::AddCylinder("Boss", box.body, QARMathPoint(80, 25, 20), 5, 10);
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(boss));
    pattern = AddCircPatternOfBoss(spec);
    user = QARStartRecordedUser(box.part);
  }
  QARSpecObject* Named(const char* name) const { return name && *name ? box.part->FindByName(name) : nullptr; }

  // The circular pattern of the boss, after it in the main body, as the part's factory makes it,
  // then given the values of spec.
  QARSpecObject* AddCircPatternOfBoss(const CircSpec& spec) {
    QARISpecObject_var made = QARIPrtPatternFactory_var(box.part)->CreateCircPattern(QARISpecObject_var(boss));
    QARICircPatt_var circ(made);
    if (!circ) {
      ADD_FAILURE() << "the factory's circular pattern has no circular view";
      return QARSpecObject::From(made.get());
    }
    if (spec.axis && *spec.axis) circ->SetAxialReference(QARISpecObject_var(Named(spec.axis)));
    circ->GetAngularCountParameter()->Valuate(spec.instances);
    circ->GetAngularSpacingParameter()->Valuate(spec.angularSpacing);
    circ->GetCircleCountParameter()->Valuate(spec.circles);
    circ->GetCircleSpacingParameter()->Valuate(spec.circleSpacing);
    // A pattern that keeps a total angle and a crown thickness of its own keeps them in step.
    if (const QARIQvoParm_var total = circ->GetTotalAngleParameter())
      total->Valuate((spec.instances - 1) * spec.angularSpacing);
    if (const QARIQvoParm_var thickness = circ->GetCrownThicknessParameter())
      thickness->Valuate((spec.circles - 1) * spec.circleSpacing);
    circ->SetAngularMode(spec.axialMode);
    circ->SetRadialMode(spec.crownMode);
    circ->SetRadialAlignment(spec.radialAlignment);
    circ->SetRotationOrientation(spec.rotationOrientation);
    QARIPrtPattern_var(made)->SetPreviewMode(spec.previewMode);
    QARSpecObject* feature = QARSpecObject::From(made.get());
    QARSceneBuilder::SetUpToDate(feature);
    return feature;
  }

  // ---- Starting and ending ------------------------------------------------------------------------
  QARPrtModifyCmd* OpenEdit() override { return OpenEditOf("CircPattern.1", "QARPrtModifyCircularPatternCommand"); }

  // ---- The controls of either panel -----------------------------------------------------------------
  std::string EditorName(Value value) const {
    static const char* const classic[] = {
        "Instance",      "AngularSpacing", "TotalAngle",           "Circle",
        "CircleSpacing", "CrownThickness", "RowinRadialDirection", "RowinAngularDirection",
        "RotationAngle", "StaggeredPatt"};
    static const char* const widget[] = {
        "InstancesSpinner",     "AngularSpacingSpinner", "TotalAngleSpinner",          "CircleSpinner",
        "CircleSpacingSpinner", "CrownthicknessSpinner", "PositionInRadialDirSpinner", "PositionInAngularDirSpinner",
        "RotationAngleSpinner", "StaggerStepSpinner2"};
    return (Widget() ? widget : classic)[static_cast<int>(value)];
  }
  // The angular combo (axial modes) or the crown combo.
  std::string AxialComboName() const { return Widget() ? "ParametersCombo1" : "FirstDrivingby"; }
  std::string CrownComboName() const { return Widget() ? "ParametersCombo2" : "SecondDrivingBy"; }
  std::string ReferenceFieldName() const { return Widget() ? "RefDirSelector" : "FraRefDir"; }
  // The rotation orientation's button and the radial alignment's.
  std::string ReverseName() const { return Widget() ? "ReverseDir" : "Reverse"; }
  std::string AlignmentName() const { return Widget() ? "CheckRadialAlignment" : "RotationStatus"; }
  // The stagger's check box has the name of its frame in the classic panel.
  std::string StaggerName() const { return Widget() ? "CheckStagger" : "StaggeredPattern/StaggeredPattern"; }
  std::string HalfStepName() const { return Widget() ? "CheckHalfSpacing" : "CheckHalfStagStep"; }
  std::string SimplifiedName() const { return Widget() ? "CheckSimplifiedRep" : "CheckSimpleGeom"; }
  std::string DesignIntentName() const { return Widget() ? "KeepSpec" : "CheckDesignIntent"; }
  std::string ObjectsFieldName() const { return Widget() ? "ObjToPattSelector" : "FraItem"; }

  // ---- The user's acts on either panel ------------------------------------------------------------
  // Typing in the editor of a value: in the widget panel the parameter editor may fill the style's
  // control rather than be it.
  void Type(Value value, const std::string& text) {
    const std::string name = EditorName(value);
    if (Widget()) {
      QARVidWidget* control = WidgetChild<QARVidWidget>(name.c_str());
      auto* frame = ParameterFrameAtOrBelow(control);
      if (frame && frame != control) return user->Type(name + "/" + frame->GetName(), text);
    }
    user->Type(name, text);
  }
  void SelectAxialMode(int mode) { user->Select(AxialComboName(), std::to_string(mode)); }
  void SelectCrownMode(int mode) { user->Select(CrownComboName(), std::to_string(mode)); }
  void Reverse() { user->Click(ReverseName()); }
  void ToggleAlignment() { user->Click(AlignmentName()); }
  // A check box of the classic panel or a toggle button of the widget, clicked once.
  void Toggle(const std::string& name) { user->Click(name); }
  // The axis page brought up, its reference field clicked, then the pick of a feature.
  void PickAxis(const char* feature) {
    ShowAxisPage();
    user->Click(ReferenceFieldName());
    user->Pick(feature);
  }
  void ShowAxisPage() {
    if (Widget()) {
      if (auto* tabs = WidgetChild<QARVidCtlTab>("Tabs")) tabs->SetSelectedPage(0);
    } else {
      user->Select("EulerianPattern", "AxialReference");
    }
  }
  void ShowCrownPage() {
    if (Widget()) {
      if (auto* tabs = WidgetChild<QARVidCtlTab>("Tabs")) tabs->SetSelectedPage(1);
    } else {
      user->Select("EulerianPattern", "Crown");
    }
  }

  // ---- What the panels show -----------------------------------------------------------------------
  // A control of the classic panel by name, "Frame/Control" for a name its frame also has.
  template <class Control>
  Control* ClassicControl(const char* name) const {
    QARDialog* control = ClassicPanel();
    std::stringstream steps(name);
    for (std::string step; control && std::getline(steps, step, '/');) control = control->FindDialog(step.c_str());
    return dynamic_cast<Control*>(control);
  }
  // The knowledge parameter the editor of a value shows, null without one.
  QARIQvoParm* EditorParameter(Value value) const {
    const std::string name = EditorName(value);
    if (Widget()) {
      auto* frame = ParameterFrameAtOrBelow(WidgetChild<QARVidWidget>(name.c_str()));
      return frame ? frame->GetParameter() : nullptr;
    }
    auto* frame = ClassicControl<QARQvoParamFrame>(name.c_str());
    return frame ? frame->GetParameter().get() : nullptr;
  }
  double Shown(Value value) const {
    QARIQvoParm* parameter = EditorParameter(value);
    return parameter ? parameter->GetRealValue() : NAN;
  }
  int AccessOf(Value value) const {
    QARIQvoParm* parameter = EditorParameter(value);
    return parameter ? parameter->GetUserAccessMode() : -1;
  }
  // The upper bound of the range the editor's parameter takes, NAN without one.
  double UpperBoundOf(Value value) const {
    QARIQvoParm* parameter = EditorParameter(value);
    double lower = 0.0, upper = 0.0;
    int lowerKind = 0, upperKind = 0;
    if (!parameter || FAILED(parameter->GetValueRange(lower, lowerKind, upper, upperKind))) return NAN;
    return upper;
  }
  // The line a mode combo shows.
  int ShownAxialMode() const { return ShownLine(AxialComboName()); }
  int ShownCrownMode() const { return ShownLine(CrownComboName()); }
  int ShownLine(const std::string& comboName) const {
    if (Widget()) {
      auto* combo = WidgetChild<QARVidCtlBaseCombo>(comboName.c_str());
      return combo ? combo->GetSelectedIndex() : -2;
    }
    auto* combo = ClassicControl<QARDlgCombo>(comboName.c_str());
    return combo ? combo->GetSelect() : -2;
  }
  int LineCount(const std::string& comboName) const {
    if (Widget()) {
      auto* combo = WidgetChild<QARVidCtlBaseCombo>(comboName.c_str());
      return combo ? combo->GetLineCount() : -1;
    }
    auto* combo = ClassicControl<QARDlgCombo>(comboName.c_str());
    return combo ? combo->GetLineCount() : -1;
  }
  // The texts of a combo's lines, in order.
  std::vector<std::string> Lines(const std::string& comboName) const {
    std::vector<std::string> lines;
    if (Widget()) {
      auto* combo = WidgetChild<QARVidCtlBaseCombo>(comboName.c_str());
      for (int i = 0; combo && i < combo->GetLineCount(); ++i) lines.push_back(combo->GetLineText(i).str());
      return lines;
    }
    auto* combo = ClassicControl<QARDlgCombo>(comboName.c_str());
    for (int i = 0; combo && i < combo->GetLineCount(); ++i) {
      QARUnicodeString line;
      combo->GetLine(line, i);
      lines.push_back(line.str());
    }
    return lines;
  }
  // Whether text is a mode's: the catalog's message of its key, or its default text.
  static bool IsModeText(const std::string& text, const char* key, const char* defaultText) {
    std::string catalog, found;
    int id = 0;
    return text == defaultText ||
           (QARFindMessageOrigin(QARUnicodeString(text.c_str()), catalog, found, id) && found == key);
  }
  // Whether a check box (classic) or toggle button (widget) shows itself checked; whether the user
  // may act on it.
  bool Checked(const std::string& name) const {
    if (Widget()) {
      auto* button = WidgetChild<QARVidCtlButton>(name.c_str());
      return button && button->GetCheckState() == QARVidChecked;
    }
    auto* check = ClassicControl<QARDlgCheckButton>(name.c_str());
    return check && check->GetState() == QARDlgCheck;
  }
  bool Exists(const std::string& name) const {
    return Widget() ? WidgetChild<QARVidWidget>(name.c_str()) != nullptr
                    : ClassicControl<QARDialog>(name.c_str()) != nullptr;
  }
  bool Sensitive(const std::string& name) const {
    if (Widget()) {
      // A parameter editor that fills the style's control is sensitive when both are.
      auto* control = WidgetChild<QARVidWidget>(name.c_str());
      QARKstVidParameterFrame* editor = ParameterFrameAtOrBelow(control);
      return control && control->GetEnableFlag() && (!editor || editor->GetEnableFlag());
    }
    auto* control = ClassicControl<QARDialog>(name.c_str());
    return control && control->GetSensitivity() == QARDlgEnable;
  }
  // The element the reference field shows, null for none.
  QARBaseUnknown* ShownAxis() const {
    if (Widget()) {
      auto* selector = WidgetChild<QARKstVidSelector>(ReferenceFieldName().c_str());
      return selector ? selector->GetFeatureInSelector() : nullptr;
    }
    auto* field = ClassicControl<QARZVNUISelector>(ReferenceFieldName().c_str());
    return field ? field->GetShownElement() : nullptr;
  }
  // Whether the next pick goes to the axis field.
  bool AxisFieldHasFocus() const {
    if (Widget()) {
      auto* selector = WidgetChild<QARKstVidSelector>(ReferenceFieldName().c_str());
      return selector && selector->GetHasFocus();
    }
    auto* field = ClassicControl<QARZVNUISelector>(ReferenceFieldName().c_str());
    return field && field->IsSelected();
  }

  // ---- What the model holds -----------------------------------------------------------------------
  QARICircPatt_var Circ() const { return QARICircPatt_var(pattern); }
  QARIQvoParm* AngularSpacingParameter() const { return Circ()->GetAngularSpacingParameter().get(); }
  // The item the pattern copies replaced in the model, as an earlier edit would have left it.
  void SetItemInModel(QARSpecObject* item) const { Circ()->SetItem(QARISpecObject_var(item)); }
  int Instances() const { return Circ()->GetAngularCountParameter()->GetIntegerValue(); }
  double AngularSpacing() const { return Circ()->GetAngularSpacingParameter()->GetRealValue(); }
  int Circles() const { return Circ()->GetCircleCountParameter()->GetIntegerValue(); }
  double CircleSpacing() const { return Circ()->GetCircleSpacingParameter()->GetRealValue(); }
  int AxialModeOfPattern() const { return Circ()->GetAngularMode(); }
  int CrownModeOfPattern() const { return Circ()->GetRadialMode(); }
  QARBaseUnknown* Axis() const { return Circ()->GetAxialReference().get(); }
  bool RadialAlignment() const { return Circ()->GetRadialAlignment(); }
  bool RotationOrientation() const { return Circ()->GetRotationOrientation(); }
  // The unequal angular spacings, entry 1 first, rounded to 1e-6; empty when the pattern keeps none.
  std::vector<double> UnequalSpacings() const {
    std::vector<double> values;
    QARIPrtCircPattern_var spacings(pattern);
    int size = 0;
    if (!spacings || FAILED(spacings->GetListSize(size))) return values;
    for (int k = 1; k <= size; ++k) values.push_back(std::round(spacings->GetValue(k) * 1e6) / 1e6);
    return values;
  }

  bool Staggered() const {
    bool staggered = false;
    Circ()->IsStaggered(staggered);
    return staggered;
  }
  // The site's state of instance (circle i, instance j) is 0-based (SiteState): 0 off, 1 as built,
  // 2 on, 3 simplified away, 5 left out by the stagger, -1 never set.

  // ---- Handles ------------------------------------------------------------------------------------
  // The shown handle of instance (circle i, instance j), null when none is shown there.
  static QARPrtSingleSite* SiteAt(int i, int j) {
    for (QARAuiActivator* handle : ShownSites())
      if (auto* site = dynamic_cast<QARPrtSingleSite*>(handle);
          site && site->GetFirstGridIndex() == i && site->GetSecondGridIndex() == j)
        return site;
    return nullptr;
  }
  // The arrow of the crown is labelled "1", that of the first angular step "2" (Arrow).
  // How many copies of the item the preview draws: its bags that move the item somewhere, each
  // place counted once; 0 when the preview is hidden.
  static size_t PreviewCopies() { return PreviewOffsets().size(); }

  // ---- Journal and messages ----------------------------------------------------------------------
  // The calls since mark whose method starts with stem.
  static std::vector<std::string> CallsOf(size_t mark, const std::string& stem) {
    std::vector<std::string> calls;
    for (const std::string& call : CallsSince(mark))
      if (call.rfind(stem, 0) == 0) calls.push_back(call);
    return calls;
  }
  // The keys of the blocking windows shown since the records began.
  static std::vector<std::string> ShownKeys() { return QARShownMessageKeys(); }
  static bool WasShown(const std::string& key) {
    const std::vector<std::string> keys = ShownKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
  }

  QARSpecObject* boss = nullptr;

  // The parameter editor a widget control is, or fills.
  static QARKstVidParameterFrame* ParameterFrameAtOrBelow(QARCommand* control) {
    if (!control) return nullptr;
    if (auto* frame = dynamic_cast<QARKstVidParameterFrame*>(control)) return frame;
    for (QARCommand* child : control->GetChildren())
      if (QARKstVidParameterFrame* frame = ParameterFrameAtOrBelow(child)) return frame;
    return nullptr;
  }
};

class CircPatternScenarioTest : public QARGenerationTest<CircPatternScene> {};
