// What the boolean scenarios share: the box part (PartBody with Pad.1) and two further bodies,
// Body.2 holding the cylinder Pad.2 and Body.3 holding the cylinder Pad.3, in an open editor with
// the journal recording; the user, the panel generation of the case, and readers of what the
// panel, the model, the journal and the messages show. The operations start from the dictionary
// with the operation's name as the command header's argument, as the workbench starts them.
//
// The feature interfaces the boolean features answer are read in one place (BooleanModel below),
// through the names their interfaces are expected to carry; a reader that the platform cannot
// answer yet fails the test that needs it with the reason, instead of stopping the build.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/graphicproperties.h"
#include "qar/journal.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/objectmodeler.h"
#include "qar/records.h"
#include "qar/selection.h"
#include "qar/statecommand.h"
#include "qar/strings.h"
#include "qar/undo.h"
#include "qar/updateui.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"
#include "testkit/QARJournalReplay.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARScenarioSession.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

#if __has_include("qar/features/boolean.h")
#include "qar/features/boolean.h"
#endif

// The boolean-operation interface of the platform (its first and its second operand); declared
// here too, so that the readers below compile before the platform defines it.
class QARIBooleanOperation;

using Strings = std::vector<std::string>;

// One operation as the workbench names it, the late type of the feature it makes and its journal
// method.
struct Operation {
  const char* name;
  const char* lateType;
  const char* method;
};
inline const Operation kAdd{"ADD", "Add", "AddNewAdd"};
inline const Operation kRemove{"REMOVE", "Remove", "AddNewRemove"};
inline const Operation kIntersect{"INTERSECT", "Intersect", "AddNewIntersect"};
inline const Operation kAssemble{"ASSEMBLE", "Assemble", "AddNewAssemble"};
inline const Operation kOperations[] = {kAdd, kRemove, kIntersect, kAssemble};

// The boolean journal's own methods; the lines the project adds so that a macro replays are left
// out of the readers that use them.
inline const std::set<std::string> kBooleanMethods{
    "put_InWorkObject", "AddNewAdd",          "AddNewRemove",          "AddNewIntersect",   "AddNewAssemble",
    "AddNewVolumeAdd",  "AddNewVolumeRemove", "AddNewVolumeIntersect", "SetOperatedObject", "SetOperatingVolume"};

// ---------------------------------------------------------------------------------------------
// The boolean features through their interfaces
// ---------------------------------------------------------------------------------------------
// The readers below ask the feature's boolean-operation interface for its operands, and the
// command for its undo title. When the platform does not offer them (yet, or under other names),
// the reader answers nothing and fails the test with the reason.
namespace BooleanModel {

// The operands as the boolean-operation interface gives them, wherever the platform declares it.
template <class Interface = QARIBooleanOperation>
QARSpecObject* FirstOperandOf(QARSpecObject* feature) {
  if constexpr (requires(Interface * op) { op->GetFirstOperand().get(); }) {
    QARHandle<Interface> op(feature);
    return op ? QARSpecObject::From(op->GetFirstOperand().get()) : nullptr;
  } else {
    ADD_FAILURE() << "the platform gives no first operand of a boolean feature (QARIBooleanOperation)";
    return nullptr;
  }
}
template <class Interface = QARIBooleanOperation>
QARSpecObject* SecondOperandOf(QARSpecObject* feature) {
  if constexpr (requires(Interface * op) { op->GetSecondOperand().get(); }) {
    QARHandle<Interface> op(feature);
    return op ? QARSpecObject::From(op->GetSecondOperand().get()) : nullptr;
  } else {
    ADD_FAILURE() << "the platform gives no second operand of a boolean feature (QARIBooleanOperation)";
    return nullptr;
  }
}

// The undo title a command gives the host for what it did.
template <class Command>
std::string UndoTitleOf(Command* command) {
  if constexpr (requires(Command * c) { QARUndoTitles::Get(c); }) {
    return QARUndoTitles::Get(command).str();
  } else {
    ADD_FAILURE() << "the platform keeps no undo title of a command";
    return "<none>";
  }
}

}  // namespace BooleanModel

// ---------------------------------------------------------------------------------------------
// The scene
// ---------------------------------------------------------------------------------------------
class BooleanScene : public QARSessionTest {
 public:
  // The parts a test plays on.
  enum class Scene {
    ThreeBodies,    // PartBody (Pad.1), Body.2 (Pad.2), Body.3 (Pad.3); Pad.1 current
    TwoBodies,      // PartBody (Pad.1), Body.2 (Pad.2); Pad.1 current
    EmptyMainBody,  // PartBody holding nothing (current), Body.2 (Pad.2)
    // ThreeBodies with a boss after Pad.1 in PartBody; Pad.1 current, so that an operation made
    // there goes between the two and the main body does not rest on it.
    ThreeBodiesAndABoss,
    // ThreeBodies and the ordered set "Volumes" under the part holding the volumes Volume.1,
    // Volume.2 and Volume.3; Volume.3 current, so that the commands work between volumes.
    Volumes,
  };

 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    MakeFirstScene();
  }
  // The scene a test starts on, and the same scene made again for a replay; a fixture with scenes
  // of its own makes them through MakeSession.
  virtual void MakeFirstScene() { MakeScene(Scene::ThreeBodies); }
  virtual void MakeTheSceneAgain() { MakeScene(scene_); }
  void TearDown() override {
    QARSetVidDisplayRequired(false);
    user.reset();
    QARSessionTest::TearDown();
  }

 public:
  bool Widget() const { return generation == Generation::Widget; }

  // The session's macro, replayed on a fresh scene of the kind the test played on (the fixture's
  // part from then on), plays whole and makes the part the user made.
  void ExpectJournalReplaysOnAFreshScene() {
    QARReplayJournalOnAFreshScene(part,
                                  [this] {
                                    MakeTheSceneAgain();
                                    return part;
                                  },
                                  {.fingerprint = QARModelFingerprintOfWhatWasMade});
  }
  // A fresh session holding the scene, the editor open, the records on and the journal recording.
  void MakeScene(Scene scene) {
    scene_ = scene;
    MakeSession([this, scene] { BuildScene(scene); });
  }
  // A fresh session holding the part that build makes (it sets part and the scene's objects it
  // names, the others stay null), the editor open on it, the records on and the journal recording.
  void MakeSession(const std::function<void()>& build) {
    user.reset();
    command = nullptr;
    QARResetSession();
    QARStartSessionRecords();
    QARSetVidDisplayRequired(false);
    part = mainBody = pad1 = body2 = pad2 = body3 = pad3 = volumes = volume1 = volume2 = volume3 = nullptr;
    build();
    QARFrmEditor::OpenEditor(part);
    user = QARStartRecordedUser(part);
  }

  // ---- Starting and ending ----------------------------------------------------------------------
  // The boolean command of an operation ("ADD", "REMOVE", "INTERSECT", "ASSEMBLE"), started as the
  // workbench's header starts it, with the panel generation of the test.
  QARCommand* Start(const char* operationName) {
    QARSetVidDisplayRequired(Widget());
    operation_ = QARString(operationName);
    auto* made = dynamic_cast<QARCommand*>(QARClassDictionary::Get().CreateByName("QARPrtBoolCom", &operation_));
    EXPECT_NE(made, nullptr) << "the dictionary makes no QARPrtBoolCom";
    command = made ? QARCommandSelector::Get().StartCommand(made) : nullptr;
    return command;
  }
  // The edit of a feature, with the panel generation of the test.
  QARCommand* Edit(QARSpecObject* feature) {
    QARSetVidDisplayRequired(Widget());
    command = user->Edit(Name(feature));
    return command;
  }
  bool Running() const { return command && QARCommandSelector::Get().IsRunning(command); }
  // The state the running command is in; empty when it does not run.
  std::string State() const {
    auto* state = Running() ? dynamic_cast<QARStateCommand*>(command) : nullptr;
    const char* name = state ? state->GetCurrentStateName() : nullptr;
    return name ? name : "";
  }
  static std::string Name(QARSpecObject* object) { return object ? object->GetName().str() : ""; }

  // One operation made from the tree: started, the body picked, OK. The new feature.
  QARSpecObject* MakeFromTree(const Operation& operation, QARSpecObject* body) {
    Start(operation.name);
    user->Pick(Name(body));
    user->OK();
    const std::vector<QARSpecObject*> made = Booleans(operation.lateType);
    return made.empty() ? nullptr : made.back();
  }

  // ---- What the user acts on ----------------------------------------------------------------------
  // In the part context the widget lists the second operands in its first field and shows the
  // first operand in its second field; between volumes it shows the first operand in its first
  // field and the second operand in its second. The classic panel lists the second operands in
  // "ftrreo" and shows the first operand in "ftrto" in both contexts.
  const char* OperandsField() const {
    return Widget() ? (BetweenVolumes() ? "BooleanSecondFieldSelector" : "BooleanFirstFieldSelector") : "ftrreo";
  }
  const char* FirstOperandField() const {
    return Widget() ? (BetweenVolumes() ? "BooleanFirstFieldSelector" : "BooleanSecondFieldSelector") : "ftrto";
  }
  const char* AfterField() const { return Widget() ? "BooleanAfterSelector" : "ftrafter"; }
  const char* SimplifyBox() const { return Widget() ? "BooleanCheckSimplif" : "Simplify geometry"; }
  bool BetweenVolumes() const { return volumes != nullptr; }

  // ---- What the panel shows -----------------------------------------------------------------------
  // The elements a field shows, in order, whether it is a list or a single field.
  std::vector<QARSpecObject*> ShownInField(const char* field) const {
    std::vector<QARSpecObject*> shown;
    if (Widget()) {
      if (auto* list = QARWidgetControl<QARKstVidMultiSelector>(field)) {
        const QARListValQARBaseUnknown_var objects = list->GetObjectList();
        for (int i = 1; i <= objects.Size(); ++i) shown.push_back(QARSpecObject::From(objects[i].get()));
      } else if (auto* selector = QARWidgetControl<QARKstVidSelector>(field)) {
        if (selector->GetFeatureInSelector()) shown.push_back(QARSpecObject::From(selector->GetFeatureInSelector()));
      }
    } else if (auto* list = QARClassicControl<QARZVNUISelectorList>(field)) {
      for (int i = 1; i <= list->GetElementCount(); ++i) shown.push_back(QARSpecObject::From(list->GetElement(i)));
    } else if (auto* selector = QARClassicControl<QARZVNUISelector>(field)) {
      if (selector->GetShownElement()) shown.push_back(QARSpecObject::From(selector->GetShownElement()));
    }
    return shown;
  }
  std::vector<QARSpecObject*> ShownOperands() const { return ShownInField(OperandsField()); }
  QARSpecObject* ShownIn(const char* field) const {
    const std::vector<QARSpecObject*> shown = ShownInField(field);
    return shown.empty() ? nullptr : shown.front();
  }
  QARSpecObject* ShownFirstOperand() const { return ShownIn(FirstOperandField()); }
  QARSpecObject* ShownAfter() const { return ShownIn(AfterField()); }
  // Whether the user can act on a field; false when the panel has no such field.
  bool FieldEnabled(const char* field) const {
    if (Widget()) {
      auto* control = QARWidgetControl<QARVidWidget>(field);
      return control && control->GetEnableFlag();
    }
    auto* control = QARClassicControl<QARDialog>(field);
    return control && control->GetSensitivity() != QARDlgDisable;
  }
  bool HasControl(const char* name) const {
    return Widget() ? QARWidgetControl<QARVidWidget>(name) != nullptr : QARClassicControl<QARDialog>(name) != nullptr;
  }
  // Whether the simplification box is checked (checked: the result is simplified).
  bool SimplifyChecked() const {
    if (Widget()) {
      auto* box = QARWidgetControl<QARVidCtlCheckBox>(SimplifyBox());
      return box && box->GetCheckState() == QARVidChecked;
    }
    auto* box = QARClassicControl<QARDlgCheckButton>(SimplifyBox());
    return box && box->GetState() == QARDlgCheck;
  }
  static bool OKOffered() { return QARShownOKOffered(); }

  // ---- What the model holds -----------------------------------------------------------------------
  // The boolean features of the part of that late type ("Add", "Remove"...; all four kinds when
  // null), depth first.
  std::vector<QARSpecObject*> Booleans(const char* lateType = nullptr) const {
    std::vector<QARSpecObject*> found;
    Collect(part, lateType, found);
    return found;
  }
  std::string Fingerprint() const { return QARModelFingerprint(part); }
  // Whether the view shows the object (a body or a feature).
  static bool Shown(QARSpecObject* object) {
    QARIGraphicProperties_var properties(object);
    QARShowAttr show = QARShow;
    return !properties || FAILED(properties->GetShowAttr(show)) || show == QARShow;
  }
  // The update reports made for a feature since the report at position first (from 0).
  static std::vector<QARUpdateReport> ReportsOf(QARSpecObject* feature, size_t first = 0) {
    std::vector<QARUpdateReport> reports;
    const std::vector<QARUpdateReport>& all = QARGetUpdateReports();
    for (size_t i = first; i < all.size(); ++i)
      if (feature && all[i].element == Name(feature)) reports.push_back(all[i]);
    return reports;
  }
  // A report that tells the user the update succeeded is only made for a feature that was built:
  // none of those made since the report at position first (from 0) while the feature is not.
  static void ExpectNoSuccessReportedUnbuilt(QARSpecObject* feature, size_t first = 0) {
    ASSERT_NE(feature, nullptr);
    for (const QARUpdateReport& report : ReportsOf(feature, first)) {
      if (!report.inError && report.reportMode == 3) {
        EXPECT_EQ(feature->IsUpToDate(), 1) << "an update of " << report.element << " reported as done never ran";
      }
    }
  }

  // ---- Journal and messages ------------------------------------------------------------------------
  static Strings Journal() { return QARMacroJournal::GetLines(); }
  static Strings BooleanCalls(int first = 1) { return QARJournalCalls(kBooleanMethods, first); }
  // The same without the in-work object: the calls that make a boolean or change its operands.
  static Strings OperationCalls(int first = 1) {
    std::set<std::string> methods = kBooleanMethods;
    methods.erase("put_InWorkObject");
    return QARJournalCalls(methods, first);
  }
  // The macro line of the n-th call of method, the name of the object it returned left out
  // ("= part1.AddNewAdd(body2)" of "add1 = part1.AddNewAdd(body2)").
  static std::string CallLine(const char* method, int n = 1) {
    return std::regex_replace(QARJournalLineOf(method, n), std::regex("^[A-Za-z_]+[0-9]+ = "), "= ");
  }
  // The item of the n-th call of method (no reference added), null when there is none.
  static QARCallTrac2* ItemOf(const char* method, int n = 1) { return QARJournalItemOf(method, n); }
  // The spec object the n-th call of method returned, and the one it was given at a 1-based
  // argument position.
  static QARSpecObject* ReturnedBy(const char* method, int n = 1) {
    QARCallTrac2* item = ItemOf(method, n);
    return item ? QARSpecObject::From(item->GetReturnedObject()) : nullptr;
  }
  static QARSpecObject* ArgumentOf(const char* method, size_t position, int n = 1) {
    QARCallTrac2* item = ItemOf(method, n);
    if (!item || position == 0 || item->GetArguments().size() < position) return nullptr;
    const auto* object = std::get_if<QARBaseUnknown_var>(&item->GetArguments()[position - 1]);
    return object ? QARSpecObject::From(object->get()) : nullptr;
  }
  static Strings ShownKeys() { return QARShownMessageKeys(); }
  // The name of the blocking window shown with key; empty when none was.
  static std::string WindowOf(const char* key) {
    for (const QARRecord& record : QARGetRecords(QARRecordKind::WindowShown))
      if (record.key == key) return record.subject;
    return "";
  }
  // The error id of the blocking window shown with key; -1 when none was.
  static int ErrorIdOf(const char* key) {
    for (const QARRecord& record : QARGetRecords(QARRecordKind::WindowShown))
      if (record.key == key) return record.code;
    return -1;
  }

  Generation generation = Generation::Classic;
  QARSpecObject* part = nullptr;
  QARSpecObject* mainBody = nullptr;
  QARSpecObject* pad1 = nullptr;
  QARSpecObject* body2 = nullptr;
  QARSpecObject* pad2 = nullptr;
  QARSpecObject* body3 = nullptr;
  QARSpecObject* pad3 = nullptr;
  QARSpecObject* volumes = nullptr;
  QARSpecObject* volume1 = nullptr;
  QARSpecObject* volume2 = nullptr;
  QARSpecObject* volume3 = nullptr;
  QARCommand* command = nullptr;
  std::unique_ptr<QARScriptedUser> user;

 private:
  static void Collect(QARSpecObject* object, const char* lateType, std::vector<QARSpecObject*>& found) {
    for (const auto& child : object->GetChildren()) {
      QARSpecObject* feature = child.get();
      const bool wanted = lateType ? feature->IsSubTypeOf(lateType) != 0
                                   : feature->IsSubTypeOf("Add") || feature->IsSubTypeOf("Remove") ||
                                         feature->IsSubTypeOf("Intersect") || feature->IsSubTypeOf("Assemble");
      if (wanted) found.push_back(feature);
      Collect(feature, lateType, found);
    }
  }

  void BuildScene(Scene scene) {
    if (scene == Scene::EmptyMainBody) {
      part = QARCreatePart("Part1");
      mainBody = part->FindByName("PartBody");
    } else {
      const QARTestBoxPart box = QARBuildBoxPart();
      part = box.part;
      mainBody = box.body;
      pad1 = box.pad;
    }
    const QARTestSecondBody second = QARAddSecondBody(part);
    body2 = second.body;
    pad2 = second.pad;
    if (scene != Scene::TwoBodies && scene != Scene::EmptyMainBody) {
      body3 = QARAddTestFeature(part, "Body", "Body.3");
      pad3 = QARSceneBuilder::AddCylinder("Pad.3", body3, QARMathPoint(50, 25, 0), 10.0, 40.0);
    }
    if (scene == Scene::ThreeBodiesAndABoss) {
      QARSceneBuilder::AddCylinder("Boss", mainBody, QARMathPoint(20, 25, 20), 5, 10);
      QARSceneBuilder::SetUpToDate(part);
      QARIPrtPart_var(part)->SetCurrentFeature(QARISpecObject_var(pad1));
    }
    if (scene == Scene::Volumes) {
      volumes = QARAddTestFeature(part, "OrderedGeometricalSet", "Volumes");
      volume1 = QARSceneBuilder::AddCylinder("Volume.1", volumes, QARMathPoint(0, 100, 0), 20.0, 20.0);
      volume2 = QARSceneBuilder::AddCylinder("Volume.2", volumes, QARMathPoint(10, 100, 0), 20.0, 20.0);
      volume3 = QARSceneBuilder::AddCylinder("Volume.3", volumes, QARMathPoint(20, 100, 0), 20.0, 20.0);
      for (QARSpecObject* volume : {volume1, volume2, volume3})
        volume->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorVolume));
      QARSceneBuilder::SetUpToDate(part);
      QARIPrtPart_var(part)->SetCurrentFeature(QARISpecObject_var(volume3));
    }
  }

  // The command keeps the header's argument it was made with.
  QARString operation_;
  Scene scene_ = Scene::ThreeBodies;
};

// The scene played with each panel generation.
class BooleanScenarioTest : public QARGenerationTest<BooleanScene> {};
