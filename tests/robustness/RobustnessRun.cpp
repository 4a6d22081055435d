// A robustness sequence: a fresh scene (the box part, a second body, a second sketch), the command
// started by its dictionary name, a random user, then the checks: nothing escaped, the engine
// never ran away, a Cancel gave back the model and the journal exactly, an OK left a valid model,
// and nothing outlived the session.
#include "RobustnessRun.h"

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>

#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/editextensions.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/errors.h"
#include "qar/features/prism.h"
#include "qar/journal.h"
#include "qar/objectmodeler.h"
#include "qar/widgets.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserEventDriver.h"

namespace robustness {
namespace {

constexpr const char* kLibrary = "VelmorUI";
constexpr const char* kWidgetBuilderSuffix = "SYPMetaClassBuilder";
constexpr uint32_t kMaxSteps = 12;
// A command run through the edit extension of a feature of the scene is named "edit <feature>".
constexpr std::string_view kEditPrefix = "edit ";

QARNotification* MakeNotification(const std::string& className) {
  // The library's payload-free notifications and the dialog toolkit's.
  static const std::map<std::string, QARNotification* (*)()> makers = {
#define QAR_PRT_NOTIFICATION(Class, Base, Construction, Copying) \
  {#Class, []() -> QARNotification* { return new Class(); }},
#include "notifications/QARPrtNotificationList.h"
#undef QAR_PRT_NOTIFICATION
#define QAR_ROBUSTNESS_DIALOG_NOTIFICATION(Class) {#Class, []() -> QARNotification* { return new Class(); }},
      QAR_DIALOG_NOTIFICATIONS(QAR_ROBUSTNESS_DIALOG_NOTIFICATION)
#undef QAR_ROBUSTNESS_DIALOG_NOTIFICATION
  };
  auto it = makers.find(className);
  return it == makers.end() ? nullptr : it->second();
}

QARUserEventDriver::Scene BuildScene() {
  QARTestBoxPart box = QARBuildBoxPart();
  QARFrmEditor::OpenEditor(box.part);
  QARTestSecondBody other = QARAddSecondBody(box.part);
  QARSpecObject* side = QARAddSketch(box.body, "Sketch.2", QARMathPlane({0, 0, 0}, {0, 1, 0}, {0, 0, 1}), 20.0, 10.0);
  // A pad as the part's factory makes them, with its profile, direction and limits.
  QARSpecObject* pad = QARSpecObject::From(QARIPrtFactory_var(box.part)->CreatePad(QARISpecObject_var(side)).get());
  pad->SetName("Pad.3");
  pad->Update();
  // And a shaft on the same sketch.
  QARSpecObject* shaft = QARSpecObject::From(QARIPrtFactory_var(box.part)->CreateShaft(QARISpecObject_var(side)).get());
  shaft->SetName("Shaft.1");
  shaft->Update();
  QARUserEventDriver::Scene scene;
  scene.part = box.part;
  scene.pickables = {
      {box.part, {}},
      {box.body, {}},
      {box.sketch, {"Line.1", "Point.1"}},
      {box.pad, {"Top", "Bottom", "Front", "Right", "Top/Front", "Top/Front/Left"}},
      {side, {"Line.2"}},
      {other.body, {}},
      {other.pad, {"Lateral", "Top", "TopCircle"}},  // an element of another body
      {pad, {}},                                     // the edited feature itself, when it is edited
      {shaft, {}},
  };
  scene.otherCommands = CommandNames();
  scene.updatable = {box.pad, other.pad, pad, shaft};
  scene.removableInterfaces = {"QARIPrtFactory", "QARISketchFactory"};
  return scene;
}

// Every spec object of the tree, depth first.
void Walk(QARSpecObject* object, const std::function<void(QARSpecObject*)>& visit) {
  visit(object);
  for (const auto& child : object->GetChildren()) Walk(child.get(), visit);
}

// Starts a command by its dictionary name, or a feature's edit command as the host does when the
// user double-clicks it.
QARCommand* Start(const std::string& command, QARSpecObject* part) {
  if (!command.starts_with(kEditPrefix)) return QARCommandSelector::Get().StartCommand(command.c_str());
  QARSpecObject* feature = part->FindByName(command.substr(kEditPrefix.size()).c_str());
  QARIEdit_var edit(feature);
  if (!edit) return nullptr;
  QARPathElement* path = QARPickPathOfFeature(feature);
  QARCommand* made = edit->Activate(path);
  path->Release();
  return made ? QARCommandSelector::Get().StartCommand(made) : nullptr;
}

// A feature of the tree that refers to a feature no longer in any part.
std::optional<std::string> DanglingReference(QARSpecObject* object) {
  auto dangling = [](const QARBaseUnknown_var& value) {
    QARSpecObject* target = QARSpecObject::From(value.get());
    return target && target->IsSubTypeOf("MechanicalFeature") && !target->GetPartObject();
  };
  for (const auto& [key, value] : object->GetOwnAttributes()) {
    bool found = false;
    if (const auto* single = std::get_if<QARBaseUnknown_var>(&value)) found = dangling(*single);
    if (const auto* list = std::get_if<QARSpecObjectList>(&value))
      found = std::any_of(list->begin(), list->end(), dangling);
    if (found) return object->GetName().str() + "." + key;
  }
  for (const auto& child : object->GetChildren())
    if (auto found = DanglingReference(child.get())) return found;
  return std::nullopt;
}

bool HasFeatureInError(QARSpecObject* object) {
  if (object->GetUpdateError()) return true;
  return std::any_of(object->GetChildren().begin(), object->GetChildren().end(),
                     [](const auto& child) { return HasFeatureInError(child.get()); });
}

std::string Describe(const QARError* error) {
  return error ? std::string("QARError ") + error->GetKey().str() : "QARError (null)";
}

SequenceResult Play(const std::string& command, QARDecisionTape& tape) {
  SequenceResult result;
  auto fail = [&result](const std::string& why) {
    if (!result.failure) result.failure = why;
  };
  QARResetSession();
  const long liveAtReset = QARLiveObjectCount();
  // Half the sequences run with the widget panels the host may ask for instead of classic ones.
  const bool widgetPanels = tape.Choose(2) == 0;
  QARSetVidDisplayRequired(widgetPanels);
  QARMacroJournal::StartRecording();
  QARUserEventDriver::Scene scene = BuildScene();
  QARSpecObject* part = scene.part;
  const std::string modelBefore = QARModelFingerprint(part);
  const std::vector<std::string> journalBefore = QARMacroJournal::GetLines();
  const size_t messagesBefore = QARDlgModalRecords().size();
  QARUserEventDriver driver(std::move(scene), MakeNotification, tape);
  // The ending is decided first, so that cutting steps out of the tape keeps it.
  const bool endWithOK = tape.Choose(2) == 0;
  const uint32_t length = tape.Choose(kMaxSteps + 1);
  bool cancelledByTheUser = false;
  try {
    QARCommand* started = Start(command, part);
    result.steps.push_back("start " + command + (widgetPanels ? " (widget panels)" : ""));
    for (uint32_t i = 0; started && i < length && !tape.Exhausted() && QARCommandSelector::Get().IsRunning(started);
         ++i) {
      result.stepStarts.push_back(tape.Recorded().size());
      result.steps.push_back(driver.Step());
    }
    if (started && QARCommandSelector::Get().IsRunning(started)) {
      result.steps.push_back(driver.End(endWithOK));
      cancelledByTheUser = !endWithOK && !QARCommandSelector::Get().IsRunning(started);
    }
    for (int guard = 0; guard < 8 && !QARCommandSelector::Get().GetRunningCommands().empty(); ++guard)
      QARCommandSelector::Get().CancelInnermostCommand();
    if (!QARCommandSelector::Get().GetRunningCommands().empty()) fail("commands still run after Escape");
    QARProcessDelayedDestructions();
  } catch (QARError* error) {
    fail("an error left the command: " + Describe(error));
  } catch (const std::exception& error) {
    fail(std::string("an exception left the command: ") + error.what());
  } catch (...) {
    fail("an unknown exception left the command");
  }
  if (!QARGetEngineFaults().empty())
    fail("the engine stopped a runaway command in state " + QARGetEngineFaults().front().stateName);
  if (cancelledByTheUser && !driver.StartedAnother()) {
    if (QARModelFingerprint(part) != modelBefore) fail("Cancel left the model changed");
    if (QARMacroJournal::GetLines() != journalBefore) fail("Cancel left lines in the journal");
  } else {
    if (auto where = DanglingReference(part)) fail("dangling reference at " + *where);
    if (HasFeatureInError(part) && QARDlgModalRecords().size() == messagesBefore)
      fail("a feature is left in error and no message was shown");
  }
  result.tape = tape.Recorded();
  QARResetSession();
  if (const long leaked = QARLiveObjectCount() - liveAtReset; leaked != 0)
    fail(std::to_string(leaked) + " platform objects outlived the session");
  return result;
}

}  // namespace

std::vector<std::string> CommandNames() {
  std::vector<std::string> names;
  for (const std::string& name : QARClassDictionary::Get().NamedCreations(kLibrary))
    if (!name.ends_with(kWidgetBuilderSuffix)) names.push_back(name);
  return names;
}

std::vector<std::string> StartableCommands() {
  std::vector<std::string> names = CommandNames();
  QARResetSession();
  QARUserEventDriver::Scene scene = BuildScene();
  Walk(scene.part, [&names](QARSpecObject* object) {
    if (QARIEdit_var(object)) names.push_back(std::string(kEditPrefix) + object->GetName().str());
  });
  QARResetSession();
  return names;
}

SequenceResult RunSequence(const std::string& command, uint32_t seed) {
  QARDecisionTape tape(seed);
  return Play(command, tape);
}

SequenceResult ReplaySequence(const std::string& command, const std::vector<uint32_t>& tape) {
  QARDecisionTape replay(tape);
  return Play(command, replay);
}

SequenceResult Shrink(const std::string& command, const SequenceResult& failing) {
  SequenceResult best = failing;
  for (bool cut = true; cut;) {
    cut = false;
    for (size_t step = best.stepStarts.size(); step-- > 0;) {
      const size_t from = best.stepStarts[step];
      const size_t to = step + 1 < best.stepStarts.size() ? best.stepStarts[step + 1] : best.tape.size();
      std::vector<uint32_t> shorter(best.tape.begin(), best.tape.begin() + static_cast<long>(from));
      shorter.insert(shorter.end(), best.tape.begin() + static_cast<long>(to), best.tape.end());
      SequenceResult tried = ReplaySequence(command, shorter);
      if (tried.failure && tried.steps.size() < best.steps.size()) {
        best = tried;
        cut = true;
        break;
      }
    }
  }
  return best;
}

std::string Describe(const std::string& command, uint32_t seed, const SequenceResult& result) {
  std::ostringstream out;
  out << command << ", seed " << seed << ": " << result.failure.value_or("passed") << "\n";
  for (const std::string& step : result.steps) out << "  " << step << "\n";
  out << "  tape {";
  for (size_t i = 0; i < result.tape.size(); ++i) out << (i ? ", " : "") << result.tape[i];
  out << "}\n  replay: QAR_ROBUSTNESS_COMMAND=" << command << " QAR_ROBUSTNESS_SEED=" << seed
      << " build/asan/tests/robustness_tests\n";
  return out.str();
}

}  // namespace robustness
