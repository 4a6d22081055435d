// What the thread and tap analysis scenarios share: a part whose main body holds a block with a
// plain hole and three shafts, two of them threaded (diameters 20 and 12) and one tapped
// (diameter 20); or, for the symbolic view, a block with threaded holes. The base library's
// switches the analysis reads, set per test before the command starts; the user and, per test,
// the panel generation the host asks for. The actions and readers name the controls of either
// panel, so that one script plays on both: the filters, the display options, the diameter, the
// counts, the buttons, and what the two agents draw (labels and thread geometry), the permanent
// geometrical set and the threads' texture.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/agents/QARPrtObjectAgent.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/hole.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/features/thread.h"
#include "qar/journal.h"
#include "qar/records.h"
#include "qar/settings.h"
#include "qar/vidcontrols.h"
#include "qar/visualization.h"
#include "qar/widgets.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARPanelControl.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARScenarioSession.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

// The base library's switches the analysis reads; all off in a new session.
struct ThreadAnalysisSwitches {
  int geometry = 0;   // prt_thread_analysis_geom: permanent geometry, a Preview button
  int symbolic = 0;   // prt_thread_symbolic_view: the symbolic view, a Preview button
  int newLayout = 0;  // prt_thanalysis_new_ui: the newer classic layout, counts made once
  int useless = 0;    // prt_trtp_algo: useless threads and taps told apart
  void Apply() const {
    prt_thread_analysis_geom = geometry;
    prt_thread_symbolic_view = symbolic;
    prt_thanalysis_new_ui = newLayout;
    prt_trtp_algo = useless;
  }
};
// The switches that give the panel its Apply (Preview) button and the permanent geometry.
inline ThreadAnalysisSwitches WithGeometry() {
  ThreadAnalysisSwitches switches;
  switches.geometry = 1;
  return switches;
}

// A control of either panel.
using ThreadAnalysisControl = QARPanelControl;
inline const ThreadAnalysisControl kThreadFilter{"ChkVisuThread", "ChkValidThread"};
inline const ThreadAnalysisControl kTapFilter{"ChkVisuTap", "ChkValidTap"};
inline const ThreadAnalysisControl kDiameterFilter{"ChkFilterDiam", "ChkFilterDiam"};
inline const ThreadAnalysisControl kDiameter{"EditorDiam", "EditorDiam"};
inline const ThreadAnalysisControl kShowGeometry{"ChkVisuGeo", "ChkVisuGeo"};
inline const ThreadAnalysisControl kShowValues{"ChkVisuVal", "ChkVisuVal"};
inline const ThreadAnalysisControl kPermanentGeometry{"ChkPermanentGeo", "ChkPermanentGeo"};
inline const ThreadAnalysisControl kSymbolicView{"ChkSymbVisuThread", "ChkSymbVisu"};
inline const ThreadAnalysisControl kThreadCount{"LabValThread", "LabValidThread"};
inline const ThreadAnalysisControl kTapCount{"LabValTap", "LabValidTap"};

class ThreadAnalysisScenarioTest : public QARSessionTest, public ::testing::WithParamInterface<bool> {
 public:
  using Strings = std::vector<std::string>;
  static constexpr const char* kCommand = "QARPrtCreateThreadAnalysisCom";
  // The name the analysis gives its geometrical set, the message of its catalog; the session
  // gives it the text a user may also have given a set of their own.
  static constexpr const char* kSetName = "ThreadAnalysis";

 protected:
  // The block with a plain hole and the three shafts; the block with two threaded holes (thread
  // diameters 8 and 12) and a plain one; the block alone.
  enum class Scene { Shafts, TappedHoles, BlockOnly };

  void SetUp() override {
    QARSessionTest::SetUp();
    MakeScene(Scene::Shafts);
  }
  void TearDown() override {
    QARSetVidDisplayRequired(false);
    user.reset();
    scene.reset();
    QARSessionTest::TearDown();
  }
  // A fresh session with that scene.
  void Open(Scene kind) {
    user.reset();
    scene.reset();
    QARResetSession();
    QARStartSessionRecords();
    MakeScene(kind);
  }
  void MakeScene(Scene kind) {
    scene = std::make_unique<QARSceneBuilder>();
    part = scene->Part();
    body = scene->MainBody();
    block = QARSceneBuilder::AddBox("Block", body, 100, 40, 20);
    if (kind == Scene::TappedHoles) {
      AddHole("Hole.1", 20, 8.0);
      AddHole("Hole.2", 50, 12.0);
      AddHole("Hole.3", 80, 0.0);
    } else if (kind == Scene::Shafts) {
      AddHole("Hole.1", 50, 0.0);
      AddThread("Thread.1", "Shaft.1", 150, 10, 0);
      AddThread("Thread.2", "Shaft.2", 200, 6, 0);
      AddThread("Tap.1", "Shaft.3", 250, 10, 1);
    }
    scene->MakeCurrent(block);
    ASSERT_TRUE(QARISpecObject_var(part)->IsUpToDate()) << "the scene is up to date";
    QARFrmEditor::OpenEditor(part);
    QARSetSessionMessage("QARPrtModifyThreadAnalysisCom", "ThreadAnalysis", kSetName);
    user = QARStartRecordedUser(part);
  }
  // A hole on the block's top at x, threaded with that thread diameter (none for 0).
  void AddHole(const char* name, double x, double threadDiameter) {
    auto* result = dynamic_cast<QARBody*>(block->GetObject("Body"));
    QARCell* top = result ? result->FindCell("Top") : nullptr;
    ASSERT_NE(top, nullptr);
    const QARISpecObject_var support = QARIFeaturize_var(QARBRepDecode(block, top, result).get())->Featurize();
    QARSpecObject* hole = QARSpecObject::From(
        QARIPrtHoleFactory_var(part)->CreateHole(QARMathPoint(x, 20, 20), support, QARISpecObject_var(), 1).get());
    ASSERT_NE(hole, nullptr) << name;
    hole->SetName(name);
    QARINewHole_var made(hole);
    made->SetDiameter(threadDiameter > 0 ? threadDiameter - 1.0 : 6.0);
    if (threadDiameter > 0) {
      made->SetThreaded(1);
      made->SetThreadDiameter(threadDiameter);
    }
    hole->Update();
  }
  // A shaft of that radius at x with a thread (polarity 0) or a tap (1) of its diameter on its
  // lateral face from its top.
  void AddThread(const char* name, const char* shaft, double x, double radius, int polarity) {
    QARSpecObject* cylinder = QARSceneBuilder::AddCylinder(shaft, body, QARMathPoint(x, 0, 0), radius, 30);
    auto* result = dynamic_cast<QARBody*>(cylinder->GetObject("Body"));
    auto face = [&](const char* label) {
      return QARIFeaturize_var(QARBRepDecode(cylinder, result->FindCell(label), result).get())->Featurize();
    };
    QARIPrtPart_var(part)->SetCurrentFeature(QARISpecObject_var(cylinder));
    QARIThread_var thread(QARIPrtFactory_var(part)->CreateThread());
    ASSERT_TRUE(thread) << name;
    thread->SetLateralFace(face("Lateral"));
    thread->SetLimitFace(face("Top"));
    thread->SetDiameter(2 * radius);
    if (polarity == 1) thread->SetPolarity(1);
    QARSpecObject* made = QARSpecObject::From(thread.get());
    made->SetName(name);
    made->Update();
  }

  bool Widget() const { return GetParam(); }
  const char* Name(const ThreadAnalysisControl& control) const { return Widget() ? control.widget : control.classic; }

  // The analysis started by its dictionary name, with those switches and the panel of the test's
  // generation.
  QARCommand* Start(const ThreadAnalysisSwitches& switches = {}) {
    switches.Apply();
    QARSetVidDisplayRequired(Widget());
    launcher = user->Start(kCommand);
    EXPECT_NE(launcher, nullptr);
    return launcher;
  }
  bool Running() const { return launcher && QARCommandSelector::Get().IsRunning(launcher); }
  bool PanelShown() const { return Widget() ? QARShownWidgetPanel() != nullptr : QARShownClassicPanel() != nullptr; }

  void Check(const ThreadAnalysisControl& box, bool on) { user->Check(Name(box), on); }
  bool Checked(const ThreadAnalysisControl& box) const {
    if (Widget()) {
      auto* check = QARWidgetControl<QARVidCtlCheckBox>(box.widget);
      return check && check->GetCheckState() == QARVidChecked;
    }
    auto* check = QARClassicControl<QARDlgCheckButton>(box.classic);
    return check && check->GetState() == QARDlgCheck;
  }
  // Whether the user can act on a control: sensitive (classic) or enabled (widget).
  bool Usable(const ThreadAnalysisControl& control) const { return QARShownControlEnabled(control, Widget()); }
  // The user types the filter diameter: in the classic editor, or in the widget's editor while it
  // takes input.
  void TypeDiameter(const std::string& text) {
    if (!Widget()) return user->Type(kDiameter.classic, text);
    auto* editor = QARWidgetControl<QARVidCtlEditor>(kDiameter.widget);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->GetEnableFlag()) << "the diameter editor takes no input";
    editor->SetText(text.c_str());
  }
  std::string DiameterText() const {
    if (Widget()) {
      auto* editor = QARWidgetControl<QARVidCtlEditor>(kDiameter.widget);
      return editor ? editor->GetText().str() : "(no editor)";
    }
    auto* editor = QARClassicControl<QARDlgEditor>(kDiameter.classic);
    return editor ? editor->GetText().str() : "(no editor)";
  }
  // The filter diameter on at that value.
  void FilterDiameter(const std::string& text) {
    Check(kDiameterFilter, true);
    TypeDiameter(text);
  }

  // The panel's Apply: the Preview button, which both panels label Apply, when the switches give
  // one; else the OK button labelled Apply.
  void ApplyAnalysis() { user->Apply(); }
  void Close() { user->Cancel(); }

  // The counts as shown: the label's text without the classic layout's leading colon and blanks.
  std::string ShownCount(const ThreadAnalysisControl& label) const {
    const std::string text = LabelText(label);
    const size_t digits = text.find_first_not_of(": ");
    return digits == std::string::npos ? text : text.substr(digits);
  }
  std::string LabelText(const ThreadAnalysisControl& label) const {
    if (Widget()) {
      auto* shown = QARWidgetControl<QARVidGPLabel>(label.widget);
      return shown ? shown->GetText().str() : "(no label)";
    }
    auto* shown = QARClassicControl<QARDlgLabel>(label.classic);
    return shown ? shown->GetTitle().str() : "(no label)";
  }
  Strings Counts() const { return {ShownCount(kThreadCount), ShownCount(kTapCount)}; }

  // The buttons of the shown panel: their presence, use and label.
  enum class Button { OK, Cancel, Preview };
  bool HasButton(Button button) const {
    if (Widget()) {
      QARVidFraDialog* panel = QARShownWidgetPanel();
      return panel && panel->HasButton(VidButton(button));
    }
    QARDlgDialog* panel = QARShownClassicPanel();
    return panel && panel->HasButton(DlgButton(button));
  }
  bool ButtonUsable(Button button) const {
    if (Widget()) {
      QARVidFraDialog* panel = QARShownWidgetPanel();
      return panel && panel->HasButton(VidButton(button)) && panel->GetButtonEnableFlag(VidButton(button));
    }
    QARDlgDialog* panel = QARShownClassicPanel();
    return panel && panel->HasButton(DlgButton(button)) &&
           panel->GetButtonSensitivity(DlgButton(button)) != QARDlgDisable;
  }
  std::string ButtonLabel(Button button) const {
    if (Widget()) {
      QARVidFraDialog* panel = QARShownWidgetPanel();
      return panel ? panel->GetButtonLabel(VidButton(button)).str() : "(no panel)";
    }
    QARDlgDialog* panel = QARShownClassicPanel();
    return panel ? panel->GetButtonTitle(DlgButton(button)).str() : "(no panel)";
  }
  static int VidButton(Button button) {
    return button == Button::OK ? QARVidButtonOK : button == Button::Cancel ? QARVidButtonCancel : QARVidButtonPreview;
  }
  static QARDlgStyle DlgButton(Button button) {
    return button == Button::OK ? QARDlgWndBtnOK : button == Button::Cancel ? QARDlgWndBtnCancel : QARDlgWndBtnPreview;
  }

  // The agents of the running analysis: the labels ("ThreadAnalysisAxis") and the thread
  // geometry (the object agent of the command).
  QARPrtObjectAgent* Agent(const char* name) const {
    if (!Running()) return nullptr;
    std::function<QARPrtObjectAgent*(QARCommand*)> find = [&](QARCommand* from) -> QARPrtObjectAgent* {
      for (QARCommand* child : from->GetChildren()) {
        if (auto* agent = dynamic_cast<QARPrtObjectAgent*>(child); agent && std::string(agent->GetName()) == name)
          return agent;
        if (QARPrtObjectAgent* found = find(child)) return found;
      }
      return nullptr;
    };
    return find(launcher);
  }
  QARPrtObjectAgent* LabelAgent() const { return Agent("ThreadAnalysisAxis"); }
  QARPrtObjectAgent* GeometryAgent() const { return Agent("QARPrtObjectAgent"); }
  static bool Shows(const QARPrtObjectAgent* agent) { return agent && agent->GetVisibility() && agent->GetShownRep(); }
  // The labels the view shows: the texts the label agent draws; none while it is hidden.
  Strings Labels() const {
    Strings texts;
    QARPrtObjectAgent* agent = LabelAgent();
    if (!Shows(agent)) return texts;
    std::function<void(QARRep*)> walk = [&](QARRep* rep) {
      if (auto* bag = dynamic_cast<QAR3DBagRep*>(rep))
        for (const auto& child : bag->GetChildren()) walk(child.get());
      if (auto* custom = dynamic_cast<QAR3DCustomRep*>(rep))
        for (const auto& item : custom->GetPrimitives())
          if (auto* text = dynamic_cast<QAR3DAnnotationTextGP*>(item.primitive.get()))
            texts.push_back(text->GetText().str());
    };
    walk(agent->GetShownRep());
    return texts;
  }
  // The bodies the view shows: the thread geometry of each retained item, each in its own bag of
  // the geometry agent's bag; -1 while it is hidden.
  int ShownBodies() const {
    QARPrtObjectAgent* agent = GeometryAgent();
    if (!Shows(agent)) return -1;
    for (const auto& child : agent->GetShownRep()->GetChildren())
      if (auto* bag = dynamic_cast<QAR3DBagRep*>(child.get())) return static_cast<int>(bag->GetChildren().size());
    return 0;
  }

  // The objects named kSetName in the part, in tree order.
  std::vector<QARSpecObject*> NamedSets() const {
    std::vector<QARSpecObject*> found;
    std::function<void(QARSpecObject*)> walk = [&](QARSpecObject* object) {
      for (const auto& child : object->GetChildren()) {
        if (child->GetName().str() == kSetName) found.push_back(child.get());
        walk(child.get());
      }
    };
    walk(part);
    return found;
  }
  // The geometrical set the analysis made: the last child of the part when it bears the name.
  QARSpecObject* PermanentSet() const {
    const auto& children = part->GetChildren();
    if (children.empty()) return nullptr;
    QARSpecObject* last = children.back().get();
    return last->GetName().str() == kSetName && last->IsSubTypeOf("GeometricalSet") ? last : nullptr;
  }

  static bool Textured(QARSpecObject* hole) { return QARPrtThreadTapVisu::HasThreadTapTextureEffect(hole) != 0; }

  std::unique_ptr<QARSceneBuilder> scene;
  QARSpecObject* part = nullptr;
  QARSpecObject* body = nullptr;
  QARSpecObject* block = nullptr;
  std::unique_ptr<QARScriptedUser> user;
  QARCommand* launcher = nullptr;
};
