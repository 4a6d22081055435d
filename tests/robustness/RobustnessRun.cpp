// A robustness sequence: a fresh scene, the command started by its dictionary name, a random user
// of up to 40 steps (delayed destructions running between them), then the checks: nothing
// escaped, the engine never ran away, a Cancel or an Escape gave back the model and the journal
// exactly, an OK's journal (when it records) replayed on a fresh copy of the scene makes the same model, the
// selection sets hold nothing, no message shown lacks its text, and nothing outlived the session.
#include "RobustnessRun.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <sstream>

#include "ReplayFingerprint.h"
#include "notifications/QARPrtNotifications.h"
#include "profile/QARPrtModifyProfileCom.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/editextensions.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/prism.h"
#include "qar/journal.h"
#include "qar/kstselectors.h"
#include "qar/objectmodeler.h"
#include "qar/path.h"
#include "qar/records.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/undo.h"
#include "qar/updateui.h"
#include "qar/widgets.h"
#include "qar/zvnctx.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARTestCaseName.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace robustness {
namespace {

constexpr const char* kLibrary = "VelmorUI";
constexpr const char* kWidgetBuilderSuffix = "SYPMetaClassBuilder";
constexpr uint32_t kMaxSteps = 40;
// A command run through the edit extension of a feature of the scene is named "edit <feature>".
constexpr std::string_view kEditPrefix = "edit ";
// The values command of a variable fillet of the scene, played as a command of its own, is named
// "values <fillet>": the fillet is edited and its values table opened from the fillet's panel, as
// the user opens it, before the random user plays on.
constexpr std::string_view kValuesPrefix = "values ";
constexpr const char* kVariableFillet = "VarRadEdgeFillet";
constexpr const char* kValuesButton = "EditValuesPanel";
constexpr const char* kValuesMenuItem = "QARPrtEditVariableValuesFilletCtxMenu";
// The corner setback command of a blend of the scene, named "setback <fillet>": the fillet is
// edited and the setback command opened on its blends from the blend field, as the user opens it.
// The field offers the edition of a blend with the creation by vertex, and lists an edited
// fillet's blends in the older constant-radius command, which the switches then make.
constexpr std::string_view kSetbackPrefix = "setback ";
constexpr const char* kSetbackCommand = "QARPrtModifySetBackCom";
// The commands that do their whole work when they start and end at once, with no panel: their
// start is their OK.
const std::set<std::string> kDoneWhenStarted = {"QARPrtExplodePatternCommand"};
constexpr const char* kBlendEditButton = "...";
constexpr const char* kBlendEditMenuItem = "QARPrtFilletEditBlendCtxMenu";

// The contextual-menu items the library registers, by dictionary name.
std::vector<std::string> ContextualItemNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> found;
    QARUserEvent made;  // an item hands its notification to the cleaner when it goes
    for (const std::string& name : QARClassDictionary::Get().CreationsByName(kLibrary))
      if (QARIZVNCtxItem_var(QARBaseUnknown_var::Adopt(QARClassDictionary::Get().CreateByName(name.c_str())).get()))
        found.push_back(name);
    return found;
  }();
  return names;
}

QARNotification* MakeNotification(const std::string& className) {
  // The library's payload-free notifications and the dialog toolkit's.
  static const std::map<std::string, QARNotification* (*)()> makers = {
#define QAR_PRT_NOTIFICATION(Class, Base, Construction, Copying) \
  {#Class, []() -> QARNotification* { return new Class(); }},
#include "notifications/QARPrtNotificationList.def"
#undef QAR_PRT_NOTIFICATION
#define QAR_ROBUSTNESS_DIALOG_NOTIFICATION(Class) {#Class, []() -> QARNotification* { return new Class(); }},
      QAR_DIALOG_NOTIFICATIONS(QAR_ROBUSTNESS_DIALOG_NOTIFICATION)
#undef QAR_ROBUSTNESS_DIALOG_NOTIFICATION
  };
  auto it = makers.find(className);
  return it == makers.end() ? nullptr : it->second();
}

// Every spec object of the tree, depth first.
void Walk(QARSpecObject* object, const std::function<void(QARSpecObject*)>& visit) {
  visit(object);
  for (const auto& child : object->GetChildren()) Walk(child.get(), visit);
}

// The windows and controls under a command, at any depth.
void CollectControls(QARCommand* command, std::vector<QARCommand*>& found, int depth = 0) {
  constexpr int kDeepest = 32;
  if (!command || depth > kDeepest) return;
  found.push_back(command);
  for (QARCommand* child : command->GetChildren()) CollectControls(child, found, depth + 1);
}

bool OffersMenuEntry(QARCommand* control, const char* item) {
  auto* field = dynamic_cast<QARKstVidSelectorBase*>(control);
  if (!field || !field->GetEnableFlag()) return false;
  const auto items = field->GetContextualMenu().GetItems();
  return std::any_of(items.begin(), items.end(), [item](const auto& entry) { return entry.second == item; });
}

// The user asks the fillet's panel for a command of its own: the button of the classic panel, or
// the entry in the menu of a widget field.
void OpenFromPanel(const char* buttonName, const char* menuItem) {
  std::vector<QARCommand*> controls;
  for (QARCommand* running : QARCommandSelector::Get().GetRunningCommands()) CollectControls(running, controls);
  for (QARCommand* control : controls)
    if (auto* button = dynamic_cast<QARDlgPushButton*>(control);
        button && button->GetName() == std::string_view(buttonName) && button->GetSensitivity() == QARDlgEnable) {
      button->Push();
      return;
    }
  const auto field = std::find_if(controls.begin(), controls.end(),
                                  [menuItem](QARCommand* control) { return OffersMenuEntry(control, menuItem); });
  if (field != controls.end()) QARChooseMenuItem(*field, menuItem);
}

// Starts a command by its dictionary name (followed by the argument the host gives it, as "SHAPE"
// in a shape context, when there is one), or a feature's edit command as the host does when the
// user double-clicks it, or a variable fillet's edit with its values table opened, or an edge
// fillet's edit with the setback command of its blends opened.
QARCommand* Start(const std::string& command, QARSpecObject* part) {
  if (command.starts_with(kValuesPrefix)) {
    QARCommand* fillet = Start(std::string(kEditPrefix) + command.substr(kValuesPrefix.size()), part);
    if (fillet) OpenFromPanel(kValuesButton, kValuesMenuItem);
    return fillet;
  }
  if (command.starts_with(kSetbackPrefix)) {
    prt_create_by_vertex = force_old_cst_fillet_cmd = 1;
    QARCommand* fillet = Start(std::string(kEditPrefix) + command.substr(kSetbackPrefix.size()), part);
    if (fillet) OpenFromPanel(kBlendEditButton, kBlendEditMenuItem);
    return fillet;
  }
  if (const size_t space = command.find(' '); !command.starts_with(kEditPrefix) && space != std::string::npos) {
    // The fillet launchers take their header's argument as a C string, the boolean commands as a
    // QARString.
    static const std::set<std::string> takingAString = {"QARPrtBoolCom", "QARBoolReplaceCom"};
    const std::string name = command.substr(0, space);
    std::string argument = command.substr(space + 1);
    QARString text(argument);
    QARBaseUnknown* made = QARClassDictionary::Get().CreateByName(
        name.c_str(), takingAString.contains(name) ? static_cast<void*>(&text) : static_cast<void*>(argument.data()));
    if (auto* madeCommand = dynamic_cast<QARCommand*>(made)) return QARCommandSelector::Get().StartCommand(madeCommand);
    if (made) made->Release();
    return nullptr;
  }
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

// An update report that showed the user an error (report mode 1) since the sequence began.
bool ShownUpdateError(size_t reportsBefore) {
  const auto& reports = QARGetUpdateReports();
  return std::any_of(reports.begin() + static_cast<std::ptrdiff_t>(reportsBefore), reports.end(),
                     [](const QARUpdateReport& report) { return report.reportMode == 1 && report.inError; });
}

// A message the user was shown that reads as a missing catalog key, "[Catalog.Key]".
std::optional<std::string> MissingKeyText(size_t messagesBefore, size_t reportsBefore) {
  static const std::regex missing(R"(\[[A-Za-z0-9_]+\.[A-Za-z0-9_]+\])");
  const auto& records = QARDlgModalRecords();
  for (size_t i = messagesBefore; i < records.size(); ++i)
    for (const QARUnicodeString* text : {&records[i].title, &records[i].message})
      if (std::regex_search(text->str(), missing)) return text->str();
  const auto& reports = QARGetUpdateReports();
  for (size_t i = reportsBefore; i < reports.size(); ++i)
    if (std::regex_search(reports[i].diagnostic.str(), missing)) return reports[i].diagnostic.str();
  return std::nullopt;
}

// Where two model fingerprints part: the lines between their common beginning and common end
// (a few of them), under the object that holds the first.
std::string FirstDifference(const std::string& expected, const std::string& found) {
  auto lines = [](const std::string& text) {
    std::vector<std::string> split;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) split.push_back(line);
    return split;
  };
  const std::vector<std::string> a = lines(expected), b = lines(found);
  size_t first = 0;
  while (first < a.size() && first < b.size() && a[first] == b[first]) ++first;
  size_t last = 0;
  while (last + first < a.size() && last + first < b.size() && a[a.size() - 1 - last] == b[b.size() - 1 - last]) ++last;
  auto indentOf = [](const std::string& line) { return line.find_first_not_of(' '); };
  const std::string& firstDiffering = first < a.size() ? a[first] : b[first];
  std::string owner;
  for (size_t i = first; i-- > 0;)
    if (indentOf(a[i]) < indentOf(firstDiffering) && a[i].find(" = ") == std::string::npos) {
      owner = a[i].substr(indentOf(a[i]));
      break;
    }
  auto some = [first](const std::vector<std::string>& side, size_t end) {
    std::string shown;
    constexpr size_t kShown = 14;
    for (size_t i = first; i < end && i < first + kShown; ++i)
      shown += (shown.empty() ? "" : " | ") + side[i].substr(side[i].find_first_not_of(' '));
    if (end > first + kShown) shown += " | ...";
    return shown.empty() ? std::string("(nothing)") : shown;
  };
  return ": under " + (owner.empty() ? std::string("the part") : owner) + ", '" + some(a, a.size() - last) +
         "' became '" + some(b, b.size() - last) + "'";
}

// An element of a selection set as the user sees it: the name of its leaf.
std::string Shown(QARBaseUnknown* element) {
  QARBaseUnknown* leaf = element;
  if (auto* path = dynamic_cast<QARPathElement*>(element)) leaf = path->GetLeafElement();
  if (QARSpecObject* spec = QARSpecObject::From(leaf)) return spec->GetName().str();
  if (auto* access = dynamic_cast<QARIBRepAccess*>(leaf))
    if (QARSpecObject* feature = QARSpecObject::From(access->GetSpecObject().get()))
      return feature->GetName().str() + (access->GetCell() ? std::string(":") + access->GetCell()->GetLabel() : "");
  return leaf ? leaf->IsA() : "null";
}

// Whether a selected element is a feature of the part: what an OK selects of what it made.
bool IsFeatureOfThePart(QARBaseUnknown* element) {
  auto* path = dynamic_cast<QARPathElement*>(element);
  QARSpecObject* leaf = QARSpecObject::From(path ? path->GetLeafElement() : element);
  return leaf && leaf->GetPartObject();
}

// A face a validated partition made, which its OK leaves selected through the partition.
bool IsFaceOfAPartition(QARBaseUnknown* element) {
  auto* path = dynamic_cast<QARPathElement*>(element);
  if (!path || !QARIBRepAccess_var(path->GetLeafElement())) return false;
  for (int i = 0; i < path->GetSize(); ++i)
    if (QARSpecObject* object = QARSpecObject::From((*path)[i]); object && object->IsSubTypeOf("Split")) return true;
  return false;
}

// What the editor's selection sets still hold of the command once every command has ended: an OK
// leaves the features it made or edited selected (a partition, the faces it made), and nothing else; what the user
// selected before the command started may stay selected.
std::optional<std::string> HeldSelection(bool afterOK, const std::set<std::string>& before) {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  if (!editor) return std::nullopt;
  const std::pair<const char*, QARSO*> sets[] = {
      {"current selection", editor->GetCSO()}, {"highlight", editor->GetHSO()}, {"preselection", editor->GetPSO()}};
  for (const auto& [name, set] : sets) {
    std::string held;
    for (int i = 1; i <= set->GetSize(); ++i)
      if (!(afterOK && set == editor->GetCSO() &&
            (IsFeatureOfThePart(set->GetElement(i)) || IsFaceOfAPartition(set->GetElement(i)))) &&
          !(set == editor->GetCSO() && before.contains(Shown(set->GetElement(i)))))
        held += (held.empty() ? "" : ", ") + Shown(set->GetElement(i));
    if (!held.empty()) return std::string("the ") + name + " holds " + held;
  }
  if (editor->GetISO()->GetSize() != 0) return "the interactive set holds " + Shown(editor->GetISO()->GetElement(1));
  return std::nullopt;
}

// Whether the last end recorded of the command of that name was its completion.
bool CompletedLast(const std::string& name) {
  if (name.empty() || !QARSessionRecordsOn()) return false;
  const std::vector<QARRecord> cancels = QARGetRecords(QARRecordKind::CommandCancelled);
  for (auto it = cancels.rbegin(); it != cancels.rend(); ++it)
    if (it->subject == name) return it->code == QARCancelCompleted;
  return false;
}

// How a step that ended the command ended it: the user's OK or Cancel through the panel's
// notifications, an Escape, another command that interrupted it, or something else.
std::string EndingOnTheWay(const QARUserStep& step) {
  if (step.kind == "escape") return "escape on the way";
  if (step.kind == "start") return "interrupted";
  if (step.notification == QARDlgDiaOKNotification::ClassName()) return "OK on the way";
  if (step.notification == QARDlgDiaCANCELNotification::ClassName() ||
      step.notification == QARDlgDiaCLOSENotification::ClassName() ||
      step.notification == QARDlgWindCloseNotification::ClassName())
    return "Cancel on the way";
  return "ended on the way";
}

// What the current selection holds, as the user sees it.
std::set<std::string> SelectedNow() {
  std::set<std::string> selected;
  if (QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor())
    for (int i = 1; i <= editor->GetCSO()->GetSize(); ++i) selected.insert(Shown(editor->GetCSO()->GetElement(i)));
  return selected;
}

// The endings that keep what the command did without the user's OK, whose journal is replayed
// as an OK's is.
bool KeepsWhatItDid(const std::string& ending) {
  return ending == "interrupted" || ending == "ended on the way" || ending == "done when started";
}

// Faults the wider play found that lie deep in their areas, each written down with what shows it
// (the failure's text, and what the sequence played): a sequence that shows one of them is counted
// under its name instead of failing, so that any other fault still fails. Each goes once its area
// mends it.
struct KnownFault {
  const char* name;
  const char* failure;  // a pattern of the failure's text
  const char* played;   // a mark the sequence played, or null
  const char* command;  // the command played, or null for any
};
const KnownFault kKnownFaults[] = {
    // The shape design's fillets leave an edge they refuse (of a solid body, or not sharp)
    // highlighted for the user to see, also once the command has ended: that is how they are
    // meant to tell which edge was refused, so this stays counted apart.
    {"the shape design's variable fillet, started over a preselection it refuses, ends at once and leaves an edge "
     "highlighted",
     R"(^after ended on the way, the highlight holds )", "preselected", "QARPrtCreateVarFilletCommand SHAPE"},
    // The commands that wait for a pick without a panel and keep what was done on their Escape (the
    // technological-result commands, insert in a new body after a refused feature) keep a dimension
    // the user dragged in the view meanwhile, with its line in the journal. That is what they are meant to do: neither
    // undoes on
    // its Escape (insert in a new body only takes back a body it failed to make), so a change the
    // user made in the view while they waited stays the user's.
    {"a dimension dragged while the update of technological results waits for a body is kept by its Escape",
     R"(^(Escape|OK refused|escape on the way) left (the model changed|lines in the journal))", "dimension dragged",
     "QARPrtTechResOutputCmd"},
    // The reset of deleted technological results runs until the user leaves it: its Escape is its
    // only end and keeps the resets it made, as it keeps what else was done meanwhile.
    {"the reset of deleted technological results ends only by Escape, which keeps what was done",
     R"(^(Escape|OK refused|escape on the way) left (the model changed|lines in the journal))", nullptr,
     "QARPrtTechResResetDeletedTRCmd"},
    // Found on the drafted-filleted group, whose draft and fillets its creation command made
    // without their definition commands: the draft's edit leaves the group's draft without its
    // faces, neutral and pulling element where its journal keeps them, and the fillet's edit leaves
    // the update status its OK sets, which no line of its journal sets again.
    {"the edit of a drafted-filleted group's draft leaves it without the faces its journal keeps",
     R"(replays to another model: under Draft\.1 \[Draft\].*' became 'Faces = \[Pad\.4:Lateral)", nullptr,
     "edit Draft.1"},
    {"the edit of a drafted-filleted group's fillet leaves an update status its journal does not set",
     R"(replays to another model: under ConstRadEdgeFillet\.1 \[ConstRadEdgeFillet\][^']*'UpdateStatus = 0' became '\(nothing\)')",
     nullptr, "edit ConstRadEdgeFillet.1"},
    {"a dimension dragged while insert in a new body waits after a refused feature is kept by its Escape",
     R"(^(Escape|OK refused|escape on the way) left (the model changed|lines in the journal))", "dimension dragged",
     "QARPrtInsertInNewBodyCom"},
};

// The known fault a failure of the sequence shows, or null.
const KnownFault* KnownFaultOf(const std::string& command, const SequenceResult& result, const std::string& failure) {
  for (const KnownFault& fault : kKnownFaults) {
    if (fault.command && command != fault.command) continue;
    bool played =
        !fault.played || std::find(result.marks.begin(), result.marks.end(), fault.played) != result.marks.end();
    for (const QARUserStep& step : result.played)
      played = played || std::find(step.marks.begin(), step.marks.end(), fault.played) != step.marks.end();
    if (played && std::regex_search(failure, std::regex(fault.failure))) return &fault;
  }
  return nullptr;
}

SequenceResult Play(const SceneKind& sceneKind, const std::string& command, QARDecisionTape& tape) {
  SequenceResult result;
  auto fail = [&result](const std::string& why) {
    result.failures.push_back(why);
    if (!result.failure) result.failure = why;
  };
  QARResetSession();
  // The profile command's sub-element choice outlives its commands, as it does in the host between
  // the commands of one session; each sequence starts where a freshly loaded library starts.
  QARPrtModifyProfileCom::SetSubElementMode(1);
  const long liveAtReset = QARLiveObjectCount();
  // Half the sequences run with the widget panels the host may ask for instead of classic ones.
  const bool widgetPanels = tape.Choose(2) == 0;
  QARSetVidDisplayRequired(widgetPanels);
  // The host may run with the journal off, in a sequence of its own too.
  const bool journal = sceneKind.journal && tape.Choose(8) != 0;
  if (journal)
    QARMacroJournal::StartRecording();
  else
    QARMacroJournal::StopRecording();
  if (!journal) result.marks.emplace_back("journal off");
  // Each switch is on in some sequences (a quarter of them), as a site may set it.
  for (const QARUserEventDriver::Setting& setting : DrawnSwitches()) {
    *setting.value = tape.Choose(4) == 0 ? 1 : 0;
    if (*setting.value) result.marks.push_back("switch " + setting.name + " on");
  }
  QARUserEventDriver::Scene scene = sceneKind.build();
  // The part is opened as it was saved: the user's undo reaches back to the sequence's start.
  QARUndoLog::Get().Clear();
  scene.otherCommands = CommandNames();
  scene.contextualItems = ContextualItemNames();
  scene.settings = DrawnSwitches();
  if (!scene.pasteTarget) scene.pasteTarget = QARSpecObject::From(QARIPrtPart_var(scene.part)->GetMainTool().get());
  QARSpecObject* part = scene.part;
  const std::string modelBefore = QARModelFingerprint(part);
  const std::vector<std::string> journalBefore = QARMacroJournal::GetLines();
  const int journalItemsBefore = QARMacroJournal::GetItemCount();
  const size_t messagesBefore = QARDlgModalRecords().size();
  const size_t reportsBefore = QARGetUpdateReports().size();
  QARUserEventDriver driver(std::move(scene), MakeNotification, tape);
  // The ending is decided first, so that cutting steps out of the tape keeps it.
  const bool endWithOK = tape.Choose(2) == 0;
  const uint32_t length = tape.Choose(kMaxSteps + 1);
  bool rolledBack = false;
  bool anotherKept = false;
  bool endedByOK = false;
  std::string startedName;
  bool editedOutside = false;
  bool undone = false;
  std::optional<std::string> modelAfterOK;
  std::optional<QARMacroScript> script;
  // What an OK made and journaled, for the replay once the session is over.
  bool updateStopped = false;
  auto keepOK = [&] {
    // An interrupted command, or one that ended on the way, never ran its OK's update either.
    // A dimension dragged changed its feature's parameter, whose update is the host's next one.
    updateStopped = KeepsWhatItDid(result.ending) ||
                    std::any_of(result.played.begin(), result.played.end(), [](const QARUserStep& step) {
                      return step.fault == "update fails" || step.fault == "update interrupted" ||
                             step.fault == "update command not made" || step.fault == "update object not made" ||
                             std::find(step.marks.begin(), step.marks.end(), "dimension dragged") != step.marks.end();
                    });
    modelAfterOK = ReplayFingerprint(part, updateStopped, {}, anotherKept);
    script = QARMacroScript::Capture(part, journalItemsBefore + 1);
    const std::vector<std::string> lines = QARMacroJournal::GetLines();
    result.journalOfOK.assign(lines.begin() + journalItemsBefore, lines.end());
  };
  std::set<std::string> preselected;
  try {
    const QARUserStep selection = driver.Preselect();
    if (!selection.idle) {
      result.steps.push_back(selection.text);
      result.marks.insert(result.marks.end(), selection.marks.begin(), selection.marks.end());
    }
    preselected = SelectedNow();
    // The command's ends are recorded, so that one that completes on the way is told apart.
    QARStartSessionRecords();
    QARCommand* started = Start(command, part);
    // A command that ended as it started is gone: its dictionary name stands for it.
    if (started && QARCommandSelector::Get().IsRunning(started))
      startedName = *started->GetName() ? started->GetName() : started->IsA();
    else if (!command.starts_with(kEditPrefix))
      startedName = command.substr(0, command.find(' '));
    result.steps.push_back("start " + command + " on the " + sceneKind.name + (widgetPanels ? " (widget panels)" : ""));
    result.ending = started ? "ended on the way" : "not started";
    if (started && !QARCommandSelector::Get().IsRunning(started) && kDoneWhenStarted.contains(startedName))
      result.ending = "done when started";
    for (uint32_t i = 0; started && i < length && !tape.Exhausted() && QARCommandSelector::Get().IsRunning(started);
         ++i) {
      result.stepStarts.push_back(tape.Recorded().size());
      const size_t runningBefore = QARCommandSelector::Get().GetRunningCommands().size();
      QARUserStep step = driver.Step();
      result.steps.push_back(step.text);
      // The user's cut, paste or delete on the way changes the model outside the command: no ending
      // of the command gives it back, and no macro line records it. No line records an undo either:
      // the journal of an OK after one cannot make the model again.
      if (step.kind == "edit menu" && !step.idle && !step.marks.empty() &&
          step.marks.front() != "copy during a command")
        editedOutside = true;
      undone = undone || (!step.marks.empty() && step.marks.front() == "undo during a command");
      // The user's OK of another command (a profile edited on the way, say) keeps what it did.
      if (step.notification == QARDlgDiaOKNotification::ClassName() && QARCommandSelector::Get().IsRunning(started) &&
          QARCommandSelector::Get().GetRunningCommands().size() < runningBefore)
        anotherKept = true;
      if (!QARCommandSelector::Get().IsRunning(started)) {
        result.ending = EndingOnTheWay(step);
        // An interruption by another command is no Cancel: the command ends as the host ends it.
        rolledBack = result.ending == "escape on the way" || result.ending == "Cancel on the way";
        if (result.ending == "OK on the way") {
          endedByOK = true;
          keepOK();
        }
      }
      result.played.push_back(std::move(step));
      // The host frees what was let go between two user events.
      if (tape.Choose(2) == 0) QARProcessDelayedDestructions();
    }
    // The ending is played on the started command itself: what is stacked on it goes first.
    if (started && QARCommandSelector::Get().IsRunning(started)) {
      for (const std::string& left : driver.LeaveStacked(endWithOK)) {
        result.steps.push_back(left);
        // The stacked command's OK keeps what it did, as another command's OK on the way does.
        anotherKept = anotherKept || left.starts_with("OK");
      }
      if (!QARCommandSelector::Get().IsRunning(started)) {
        result.ending = "ended on the way";
        rolledBack = false;
      }
    }
    if (started && QARCommandSelector::Get().IsRunning(started)) {
      const std::string end = driver.End(endWithOK);
      result.steps.push_back(end);
      const bool ended = !QARCommandSelector::Get().IsRunning(started);
      if (endWithOK) {
        result.ending = ended ? "OK" : "OK refused";
        // A refused OK leaves the user one way out: Escape, which gives everything back.
        rolledBack = !ended;
      } else {
        result.ending = end == "escape" ? "Escape" : "Cancel";
        rolledBack = true;
      }
      if (endWithOK && ended) {
        endedByOK = true;
        keepOK();
      }
    }
    for (int guard = 0; guard < 8 && !QARCommandSelector::Get().GetRunningCommands().empty(); ++guard)
      QARCommandSelector::Get().CancelInnermostCommand();
    if (!QARCommandSelector::Get().GetRunningCommands().empty()) fail("commands still run after Escape");
    QARProcessDelayedDestructions();
    // An interrupted command, or one that ended on the way, keeps what it did as the host left it:
    // its journal must make the same model again.
    if (!modelAfterOK && KeepsWhatItDid(result.ending)) keepOK();
    // A command that did its whole work as it started, without a step: whether that work changed
    // the model, which a whole run must see it do.
    if (started && result.played.empty() && KeepsWhatItDid(result.ending) && QARModelFingerprint(part) != modelBefore)
      result.marks.emplace_back("changed the model when started");
  } catch (QARError* error) {
    fail("an error left the command: " + Describe(error));
  } catch (const std::exception& error) {
    fail(std::string("an exception left the command: ") + error.what());
  } catch (...) {
    fail("an unknown exception left the command");
  }
  result.seenControls = driver.SeenControls();
  result.reachedControls = driver.ReachedControls();
  result.panelOwners = driver.PanelOwners();
  if (!QARGetEngineFaults().empty())
    fail("the engine stopped a runaway command in state " + QARGetEngineFaults().front().stateName);
  if (rolledBack && !anotherKept && !editedOutside) {
    if (const std::string model = QARModelFingerprint(part); model != modelBefore)
      fail(result.ending + " left the model changed" + FirstDifference(modelBefore, model));
    if (QARMacroJournal::GetLines() != journalBefore) fail(result.ending + " left lines in the journal");
  } else {
    if (auto where = DanglingReference(part)) fail("dangling reference at " + *where);
    if (HasFeatureInError(part) && QARDlgModalRecords().size() == messagesBefore && !ShownUpdateError(reportsBefore))
      fail("a feature is left in error and no message was shown");
  }
  // A command that ran to its own end on the way (an automatic creation, its OK without the
  // button) leaves what it made selected as an OK does.
  const bool completedOnTheWay = result.ending == "ended on the way" && CompletedLast(startedName);
  if (auto held = HeldSelection(endedByOK || completedOnTheWay, preselected))
    fail("after " + result.ending + ", " + *held);
  if (auto text = MissingKeyText(messagesBefore, reportsBefore)) fail("a message was shown without its text: " + *text);
  result.tape = tape.Recorded();
  QARResetSession();
  const bool replayable = !editedOutside && !undone;
  if (modelAfterOK && !replayable) result.marks.emplace_back("journal replay left out after the edit menu");
  // Without the journal there is nothing to replay.
  if (modelAfterOK && journal && replayable) {
    // The journal of the OK, replayed on a fresh copy of the scene, makes the same model.
    QARSpecObject* fresh = sceneKind.build().part;
    QARMacroScript::Renaming made;
    // A command that ended without its OK's update left what cannot be built unbuilt: the replay
    // ends so too.
    const QARMacroScript::Ending ending =
        endedByOK ? QARMacroScript::Ending::kBuilt : QARMacroScript::Ending::kWithoutUpdate;
    if (const std::string failure = script->Replay(fresh, &made, ending); !failure.empty())
      result.replay = "does not replay: " + failure;
    else if (const std::string replayed = ReplayFingerprint(fresh, updateStopped, made, anotherKept);
             replayed != *modelAfterOK)
      result.replay = "replays to another model" + FirstDifference(*modelAfterOK, replayed);
    else
      result.replay = "replays to the same model";
    // Another command's OK on the way (a profile edited) kept changes of its own: counted apart.
    if (anotherKept) result.replay += " (after another command's OK)";
    const bool same = result.replay.starts_with("replays to the same model");
    // What an interrupted command, or one ended on the way or when started, keeps is what the user
    // made as much as what an OK keeps: its journal makes it again.
    if (!endedByOK) {
      result.marks.push_back(result.ending + (same ? ": the journal replayed" : ": the journal made another model"));
      result.replay = "after " + result.ending + ", " + result.replay;
    }
    if (!same) fail(endedByOK ? "the journal of the OK " + result.replay : "the journal " + result.replay);
    QARResetSession();
  }
  if (rolledBack && !anotherKept && !editedOutside) result.marks.push_back(result.ending + ": rolled back");
  if (const long leaked = QARLiveObjectCount() - liveAtReset; leaked != 0)
    fail(std::to_string(leaked) + " platform objects outlived the session");
  ForgiveKnownFaults(command, result);
  return result;
}

}  // namespace

void ForgiveKnownFaults(const std::string& command, SequenceResult& result) {
  std::erase_if(result.failures, [&](const std::string& failure) {
    const KnownFault* known = KnownFaultOf(command, result, failure);
    const std::string mark = known ? std::string("known fault: ") + known->name : std::string();
    if (known && std::find(result.marks.begin(), result.marks.end(), mark) == result.marks.end())
      result.marks.push_back(mark);
    return known != nullptr;
  });
  result.failure.reset();
  if (!result.failures.empty()) result.failure = result.failures.front();
}

std::vector<std::string> CommandNames() {
  // The fillet definition commands and the corner setback command take what they edit from the
  // command that starts them (the creation and edit launchers, the fillet's panel), and are
  // played so; started by name they would end at once.
  static const std::set<std::string> startedByTheirCaller = {
      "QARPrtModifyTriFilletCommand", "QARPrtModifyFaceFilletCommand", "QARPrtModifyVarFilletCommand",
      "QARPrtModifyFilletCommand", kSetbackCommand};
  // Commands the host's headers start with an argument naming what they do, played so.
  static const std::map<std::string, std::vector<std::string>> startedWithTheirArgument = {
      {"QARPrtBoolCom", {"ADD", "REMOVE", "INTERSECT", "ASSEMBLE"}}, {"QARBoolReplaceCom", {"RemoveOperation"}}};
  std::vector<std::string> names;
  for (const std::string& name : QARClassDictionary::Get().NamedCreations(kLibrary)) {
    if (name.ends_with(kWidgetBuilderSuffix) || startedByTheirCaller.contains(name)) continue;
    if (auto found = startedWithTheirArgument.find(name); found != startedWithTheirArgument.end()) {
      for (const std::string& argument : found->second) names.push_back(name + " " + argument);
      continue;
    }
    names.push_back(name);
  }
  return names;
}

std::vector<QARUserEventDriver::Setting> DrawnSwitches() {
  return {{"new_manip_3d", &new_manip_3d},
          {"prt_ui_modification", &prt_ui_modification},
          {"prt_blend_corner", &prt_blend_corner},
          {"prt_ZIV", &prt_ZIV},
          {"prt_revol_upto", &prt_revol_upto}};
}

std::vector<std::string> StartableCommands(const SceneKind& sceneKind) {
  if (!sceneKind.commands.empty()) return sceneKind.commands;
  std::vector<std::string> names = CommandNames();
  if (!sceneKind.editedFeatures.empty()) {
    for (const std::string& feature : sceneKind.editedFeatures) names.push_back(std::string(kEditPrefix) + feature);
    return names;
  }
  QARResetSession();
  QARUserEventDriver::Scene scene = sceneKind.build();
  Walk(scene.part, [&names](QARSpecObject* object) {
    if (QARIEdit_var(object)) names.push_back(std::string(kEditPrefix) + object->GetName().str());
    if (object->IsSubTypeOf(kVariableFillet)) names.push_back(std::string(kValuesPrefix) + object->GetName().str());
    if (QARIEdgeFillet_var edge{object}; edge && edge->GetBlendCount() > 0)
      names.push_back(std::string(kSetbackPrefix) + object->GetName().str());
  });
  QARResetSession();
  return names;
}

std::string CountedCommand(const std::string& played) {
  return played.starts_with(kSetbackPrefix) ? kSetbackCommand : played;
}

SequenceResult RunSequence(const SceneKind& scene, const std::string& command, uint32_t seed) {
  // The seed mixed with the command's name (FNV-1a), so that twin commands play apart.
  uint32_t mixed = 2166136261u;
  for (const char c : command) mixed = (mixed ^ static_cast<unsigned char>(c)) * 16777619u;
  QARDecisionTape tape(seed ^ mixed);
  return Play(scene, command, tape);
}

SequenceResult ReplaySequence(const SceneKind& scene, const std::string& command, const std::vector<uint32_t>& tape) {
  QARDecisionTape replay(tape);
  return Play(scene, command, replay);
}

SequenceResult Shrink(const SceneKind& scene, const std::string& command, const SequenceResult& failing) {
  SequenceResult best = failing;
  for (bool cut = true; cut;) {
    cut = false;
    for (size_t step = best.stepStarts.size(); step-- > 0;) {
      const size_t from = best.stepStarts[step];
      const size_t to = step + 1 < best.stepStarts.size() ? best.stepStarts[step + 1] : best.tape.size();
      std::vector<uint32_t> shorter(best.tape.begin(), best.tape.begin() + static_cast<long>(from));
      shorter.insert(shorter.end(), best.tape.begin() + static_cast<long>(to), best.tape.end());
      SequenceResult tried = ReplaySequence(scene, command, shorter);
      if (tried.failure && tried.steps.size() < best.steps.size()) {
        best = tried;
        cut = true;
        break;
      }
    }
  }
  return best;
}

std::string Describe(const SceneKind& scene, const std::string& command, uint32_t seed, const SequenceResult& result) {
  std::ostringstream out;
  out << command << " on the " << scene.name << ", seed " << seed << ": " << result.failure.value_or("passed") << " ("
      << result.ending << ")\n";
  for (const std::string& step : result.steps) out << "  " << step << "\n";
  if (!result.replay.empty()) {
    out << "  the journal " << result.replay << ":\n";
    for (const std::string& line : result.journalOfOK) out << "    " << line << "\n";
  }
  out << "  tape {";
  for (size_t i = 0; i < result.tape.size(); ++i) out << (i ? ", " : "") << result.tape[i];
  out << "}\n  replay: " << ReplayLine(scene, command, seed) << "\n";
  return out.str();
}

std::string ReplayLine(const SceneKind& scene, const std::string& command, uint32_t seed) {
  // The running executable, wherever the run was started from.
  std::error_code unknown;
  const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", unknown);
  std::ostringstream out;
  out << "QAR_ROBUSTNESS_SCENE='" << scene.name << "' QAR_ROBUSTNESS_COMMAND='" << command
      << "' QAR_ROBUSTNESS_SEED=" << seed << " " << (binary.empty() ? "robustness_tests" : binary.string())
      << " --gtest_filter='EveryScene/*/" << QARTestCaseName({scene.name, "", command}) << "'";
  return out.str();
}

}  // namespace robustness
