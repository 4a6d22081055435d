// What the rectangular pattern scenarios share: the box part with a rectangular pattern of its pad
// (two geometric lines along x and y, a parallel line and a plane to pick as references), an open
// editor and a recording journal, the user and, per test, the panel generation the host asks for.
// The actions name the controls of either panel, so that one script plays on both; the readers
// give what the model, the panels, the handles and the preview show.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../../pattern/scenario/PatternEditScene.h"
#include "framework/agents/QARPrtObjectAgent.h"
#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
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

// What the pattern of the scene holds when the edit opens.
struct PatternSpec {
  int count1 = 3;
  int count2 = 2;
  double spacing1 = 30.0;
  double spacing2 = 20.0;
  // The driving mode of each direction (-1: never set).
  int mode1 = 1;
  int mode2 = 1;
  // The references: "Line.X", "Line.Y", "Line.X2", "Plane.XY", or empty for none.
  const char* reference1 = "Line.X";
  const char* reference2 = "Line.Y";
  // The preview mode of the pattern: on, its handles toggle in four states.
  bool previewMode = true;
};

// The scene with the generation a test sets; RectPatternScenarioTest plays each test with both.
class RectPatternScene : public PatternEditScene {
 public:
  enum class Value { Count, Spacing, Length };

 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    MakeScene(PatternSpec{});
  }

 public:
  // ---- The scene --------------------------------------------------------------------------------
  // A fresh session holding the box part with a boss on its top, the lines and the plane in a
  // geometrical set, and the pattern "RectPattern.1" of Pad.1 after the boss, stated by spec; the
  // editor open and the journal recording.
  void MakeScene(const PatternSpec& spec) {
    user.reset();
    editCommand = nullptr;
    box = QARStartBoxPartSession();
    QARSpecObject* set = QARAddReferenceSet(box.part);
    QARSceneBuilder::AddLine("Line.X", set, QARMathPoint(0, -10, 0), QARMathPoint(100, -10, 0));
    QARSceneBuilder::AddLine("Line.Y", set, QARMathPoint(-10, 0, 0), QARMathPoint(-10, 50, 0));
    QARSceneBuilder::AddLine("Line.X2", set, QARMathPoint(0, -20, 0), QARMathPoint(100, -20, 0));
    QARSceneBuilder::AddPlane("Plane.XY", set, QARMathPlane());
    // A second solid feature of the body, on the box's top, before the pattern: another item to
    // copy.
    QARSpecObject* boss = QARSceneBuilder::AddCylinder("Boss", box.body, QARMathPoint(20, 25, 20), 5, 10);
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(boss));
    pattern = AddRectPatternOfPad(spec);
    user = QARStartRecordedUser(box.part);
  }
  QARSpecObject* Named(const char* name) const { return name && *name ? box.part->FindByName(name) : nullptr; }

  // The rectangular pattern of Pad.1, after it in the main body, as the part's factory makes it.
  QARSpecObject* AddRectPatternOfPad(const PatternSpec& spec) {
    QARISpecObject_var made = QARIPrtPatternFactory_var(box.part)->CreateRectPattern(
        QARISpecObject_var(box.pad), QARISpecObject_var(Named(spec.reference1)),
        QARISpecObject_var(Named(spec.reference2)), spec.count1, spec.count2, spec.spacing1, spec.spacing2);
    QARIRectPatt_var rect(made);
    rect->SetSpacingMode(1, spec.mode1);
    rect->SetSpacingMode(2, spec.mode2);
    QARIPrtPattern_var(made)->SetPreviewMode(spec.previewMode);
    QARSpecObject* feature = QARSpecObject::From(made.get());
    QARSceneBuilder::SetUpToDate(feature);
    return feature;
  }

  // ---- Starting and ending ------------------------------------------------------------------------
  QARPrtModifyCmd* OpenEdit() override { return OpenEditOf("RectPattern.1", "QARPrtModifyRectangularPatternCommand"); }

  // ---- The user's acts on either panel ------------------------------------------------------------
  static std::string Suffix(int direction) { return direction == 1 ? "1" : "2"; }
  // The editor of a value of a direction, as a script names it.
  std::string EditorName(Value value, int direction) const {
    if (Widget()) {
      switch (value) {
        case Value::Count:
          return "InstancesSpinner" + Suffix(direction);
        case Value::Spacing:
          return "SpacingSpinner" + Suffix(direction);
        case Value::Length:
          return "LengthSpinner" + Suffix(direction);
      }
    }
    const std::string side = direction == 1 ? "First" : "Second";
    switch (value) {
      case Value::Count:
        return side + "Number";
      case Value::Spacing:
        return side + "Spacing";
      case Value::Length:
        return side + "Length";
    }
    return {};
  }
  std::string ModeComboName(int direction) const {
    return Widget() ? "ParametersCombo" + Suffix(direction) : (direction == 1 ? "FirstDrivingBy" : "SecondDrivingBy");
  }
  std::string ReferenceFieldName(int direction) const {
    return Widget() ? "RefDir" + Suffix(direction) + "Selector" : "FraRefDir" + Suffix(direction);
  }
  std::string ReverseName(int direction) const {
    return Widget() ? "ReverseDir" + Suffix(direction) : (direction == 1 ? "FirstReverse" : "SecondReverse");
  }
  std::string ObjectsFieldName() const { return Widget() ? "ObjToPattSelector" : "FraItem"; }

  void Type(Value value, int direction, const std::string& text) { user->Type(EditorName(value, direction), text); }
  void SelectMode(int direction, int mode) { user->Select(ModeComboName(direction), std::to_string(mode)); }
  void Reverse(int direction) { user->Click(ReverseName(direction)); }
  // The page of a direction brought up, as the user clicks its tab.
  void ShowPage(int direction) {
    if (Widget()) {
      if (auto* tabs = WidgetChild<QARVidCtlTab>("Tabs")) tabs->SetSelectedPage(direction - 1);
    } else {
      user->Select("CartesianPattern", direction == 1 ? "Direction1" : "Direction2");
    }
  }
  // The page of the direction, then its reference field, clicked; then the pick of a feature.
  void PickReference(int direction, const char* feature) {
    ShowPage(direction);
    user->Click(ReferenceFieldName(direction));
    user->Pick(feature);
  }
  void ClickObjectsField() { user->Click(ObjectsFieldName()); }

  // ---- What the panels show -----------------------------------------------------------------------
  // The knowledge parameter the panel's editor of a value shows, null without one.
  QARIQvoParm* EditorParameter(Value value, int direction) const {
    const std::string name = EditorName(value, direction);
    if (Widget()) {
      auto* frame = FindWidgetNamed<QARKstVidParameterFrame>(WidgetOfDialog(), name);
      return frame ? frame->GetParameter() : nullptr;
    }
    auto* frame = ClassicControl<QARQvoParamFrame>(name.c_str());
    return frame ? frame->GetParameter().get() : nullptr;
  }
  double Shown(Value value, int direction) const {
    QARIQvoParm* parameter = EditorParameter(value, direction);
    return parameter ? parameter->GetRealValue() : NAN;
  }
  int AccessOf(Value value, int direction) const {
    QARIQvoParm* parameter = EditorParameter(value, direction);
    return parameter ? parameter->GetUserAccessMode() : -1;
  }
  // The line the mode combo of a direction shows.
  int ShownMode(int direction) const {
    if (Widget()) {
      auto* combo = WidgetChild<QARVidCtlBaseCombo>(ModeComboName(direction).c_str());
      return combo ? combo->GetSelectedIndex() : -2;
    }
    auto* combo = ClassicControl<QARDlgCombo>(ModeComboName(direction).c_str());
    return combo ? combo->GetSelect() : -2;
  }
  // The element the reference field of a direction shows, null for none.
  QARBaseUnknown* ShownReference(int direction) const {
    if (Widget()) {
      auto* selector = WidgetChild<QARKstVidSelector>(ReferenceFieldName(direction).c_str());
      return selector ? selector->GetFeatureInSelector() : nullptr;
    }
    auto* field = ClassicControl<QARZVNUISelector>(ReferenceFieldName(direction).c_str());
    return field ? field->GetShownElement() : nullptr;
  }

  // ---- What the model holds -----------------------------------------------------------------------
  QARIRectPatt_var Rect() const { return QARIRectPatt_var(pattern); }
  int Count(int direction) const { return Rect()->GetInstanceCount(direction); }
  double Spacing(int direction) const { return Rect()->GetSpacing(direction); }
  int Mode(int direction) const { return Rect()->GetSpacingMode(direction); }
  QARBaseUnknown* Reference(int direction) const {
    QARISpecObject_var reference =
        direction == 1 ? Rect()->GetFirstDirectionReference() : Rect()->GetSecondDirectionReference();
    return reference.get();
  }
  bool Orientation(int direction) const {
    return direction == 1 ? Rect()->GetFirstOrientation() : Rect()->GetSecondOrientation();
  }
  // The unequal spacings of a direction, entry 1 first; empty when it keeps none.
  std::vector<double> SpacingValues(int direction) const {
    std::vector<double> values;
    QARIPrtPattSpacing_var spacings(pattern);
    int size = 0;
    spacings->GetListSize(size, direction);
    for (int k = 1; k <= size; ++k) values.push_back(std::round(spacings->GetValue(k, direction) * 1e6) / 1e6);
    return values;
  }
  // The upper bound of the range of the row of the item along a direction.
  double RowUpperBound(int direction) const {
    QARIQvoParm_var row = Rect()->GetRowParameter(direction);
    double lower = 0.0, upper = 0.0;
    int lowerKind = 0, upperKind = 0;
    if (!row || !row->GetManipulator()) return NAN;
    row->GetManipulator()->GetRange(lower, lowerKind, upper, upperKind);
    return upper;
  }

  // ---- Handles and preview ------------------------------------------------------------------------
  // The shown instance handle in column i (along x) and row j (along y) of the handles the view
  // shows, counted from the lowest x and y; null when none stands there.
  static QARAuiActivator* SiteAt(size_t i, size_t j) {
    const std::vector<QARAuiActivator*> sites = ShownSites();
    std::vector<double> xs, ys;
    for (QARAuiActivator* site : sites) {
      xs.push_back(std::round(site->GetPosition().GetX() * 1000.0) / 1000.0);
      ys.push_back(std::round(site->GetPosition().GetY() * 1000.0) / 1000.0);
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    if (i >= xs.size() || j >= ys.size()) return nullptr;
    for (QARAuiActivator* site : sites)
      if (std::abs(site->GetPosition().GetX() - xs[i]) < 1e-3 && std::abs(site->GetPosition().GetY() - ys[j]) < 1e-3)
        return site;
    return nullptr;
  }

  static Offsets Grid(const std::vector<std::array<double, 3>>& offsets) { return {offsets.begin(), offsets.end()}; }

  // ---- Journal and messages ----------------------------------------------------------------------
  // The keys of the blocking windows shown since the records began.
  static std::vector<std::string> ShownKeys() { return QARShownMessageKeys(); }
};

class RectPatternScenarioTest : public QARGenerationTest<RectPatternScene> {};
