// Playing a session script: one line, one user action or one print.
#include "ScriptPlayer.h"

#include <map>
#include <utility>

#include "ScriptFailure.h"
#include "ScriptText.h"
#include "SessionReport.h"
#include "qar/dialog.h"
#include "qar/editextensions.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/spec.h"
#include "qar/selection.h"
#include "qar/widgets.h"
#include "qar/zvnruncommand.h"
#include "testkit/QARTestParts.h"

namespace {

// The control name and the value after it; both are needed.
std::pair<std::string, std::string> ControlAndValue(const std::string& arguments, const char* usage) {
  auto [control, value] = FirstWord(arguments);
  if (control.empty() || value.empty()) throw ScriptFailure(std::string("usage: ") + usage);
  return {control, value};
}

void NeedsNoArguments(const std::string& arguments, const char* command) {
  if (!arguments.empty()) throw ScriptFailure(std::string(command) + " takes no arguments");
}

// Whether the leaf of a pick is the kind of cell written: a face, an edge or a vertex.
bool IsCellOfKind(QARPathElement& path, const std::string& kind) {
  const bool face = QARPathElement::Answers(path.GetLeafElement(), "QARIRSur");
  const bool edge = QARPathElement::Answers(path.GetLeafElement(), "QARIREdge");
  if (kind == "face") return face;
  if (kind == "edge") return edge;
  return !face && !edge;
}

// The path of the first object of the tree, depth first, whose result holds a cell of that
// label and kind; null when none does.
QARHandle<QARPathElement> FindCell(QARSpecObject* object, const std::string& label, const std::string& kind) {
  auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(object, label.c_str()));
  if (path && IsCellOfKind(*path, kind)) return path;
  for (const auto& child : object->GetChildren())
    if (auto found = FindCell(child.get(), label, kind)) return found;
  return {};
}

}  // namespace

ScriptPlayer::ScriptPlayer(QARSpecObject* part, std::ostream& out) : part_(part), out_(out) {}

ScriptPlayer::Handler ScriptPlayer::HandlerOf(const std::string& command) {
  static const std::map<std::string, Handler> handlers = {
      {"start", &ScriptPlayer::Start}, {"edit", &ScriptPlayer::Edit},     {"run", &ScriptPlayer::Run},
      {"pick", &ScriptPlayer::Pick},   {"type", &ScriptPlayer::Type},     {"click", &ScriptPlayer::Click},
      {"check", &ScriptPlayer::Check}, {"select", &ScriptPlayer::Select}, {"ok", &ScriptPlayer::Ok},
      {"apply", &ScriptPlayer::Apply}, {"cancel", &ScriptPlayer::Cancel}, {"answer", &ScriptPlayer::Answer},
      {"print", &ScriptPlayer::Print}, {"expect", &ScriptPlayer::Expect}, {"display", &ScriptPlayer::Display},
  };
  const auto found = handlers.find(command);
  return found == handlers.end() ? nullptr : found->second;
}

bool ScriptPlayer::Play(std::istream& script, const std::string& scriptName, std::ostream& err) {
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    ++number;
    try {
      PlayLine(line);
    } catch (const ScriptFailure& failure) {
      err << scriptName << ":" << number << ": " << failure.what() << "\n";
      return false;
    } catch (QARError* error) {
      // A host error that a command let out: a fault of the library, reported with the line.
      err << scriptName << ":" << number << ": an error escaped: " << error->GetNLSMessage().str() << "\n";
      error->Flush();
      return false;
    }
  }
  return true;
}

void ScriptPlayer::PlayLine(const std::string& line) {
  const std::string trimmed = Trimmed(line);
  if (trimmed.empty() || trimmed[0] == '#') return;
  out_ << "> " << trimmed << "\n";
  const auto [command, arguments] = FirstWord(trimmed);
  const Handler handler = HandlerOf(command);
  if (!handler) throw ScriptFailure("unknown command " + command);
  (this->*handler)(arguments);
}

void ScriptPlayer::Start(const std::string& className) {
  if (className.empty()) throw ScriptFailure("usage: start <dictionary name>");
  if (!QARCommandSelector::Get().StartCommand(className.c_str()))
    throw ScriptFailure("the dictionary makes no command named " + className);
}

PanelDriver& ScriptPlayer::Panel() {
  // The toolkit the host asks for, unless only a panel of the other one is open (a command started
  // before the display changed keeps its panels).
  PanelDriver& wanted = IsVidDisplayRequired() ? static_cast<PanelDriver&>(vid_) : classic_;
  PanelDriver& other = IsVidDisplayRequired() ? static_cast<PanelDriver&>(classic_) : vid_;
  return !wanted.IsOpen() && other.IsOpen() ? other : wanted;
}

void ScriptPlayer::Edit(const std::string& name) {
  if (name.empty()) throw ScriptFailure("usage: edit <feature>");
  QARSpecObject& feature = Feature(name);
  QARIEdit_var edit(&feature);
  if (!edit) throw ScriptFailure(name + " has no edit extension");
  // The host edits what the user double-clicked: the feature's path in the tree.
  auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(&feature));
  QARCommand* command = edit->Activate(path.get());
  if (!command) throw ScriptFailure("the edit extension of " + name + " gave no command");
  QARCommandSelector::Get().StartCommand(command);
}

void ScriptPlayer::Run(const std::string& name) {
  if (name.empty()) throw ScriptFailure("usage: run <feature>");
  QARSpecObject& feature = Feature(name);
  QARIZVNRunCommand_var run(&feature);
  if (!run) throw ScriptFailure(name + " has no run-command extension");
  // The shape-design command stack edits the feature over the command running now.
  QARBaseUnknown_var edited(&feature);
  QARCommand* command = run->RunCommand(edited, nullptr, nullptr, QARCommandModeShared);
  if (!command) throw ScriptFailure("the run-command extension of " + name + " gave no command");
  QARCommandSelector::Get().StartCommand(command);
}

QARSpecObject& ScriptPlayer::Feature(const std::string& name) {
  QARSpecObject* feature = part_->FindByName(name.c_str());
  if (!feature) throw ScriptFailure("the part has no feature " + name);
  return *feature;
}

void ScriptPlayer::Pick(const std::string& what) {
  auto [kind, rest] = FirstWord(what);
  QARHandle<QARPathElement> path;
  if (kind == "face" || kind == "edge" || kind == "vertex") {
    auto [label, ofFeature] = FirstWord(rest);
    if (label.empty()) throw ScriptFailure("usage: pick " + kind + " <label> [of <feature>]");
    auto [of, owner] = FirstWord(ofFeature);
    if (!of.empty() && (of != "of" || owner.empty()))
      throw ScriptFailure("usage: pick " + kind + " <label> [of <feature>]");
    path = FindCell(owner.empty() ? part_ : &Feature(owner), label, kind);
    if (!path) throw ScriptFailure("no " + kind + " " + label + (owner.empty() ? "" : " on " + owner));
  } else {
    if (what.empty()) throw ScriptFailure("usage: pick <feature> | pick face|edge|vertex <label> [of <feature>]");
    path = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(&Feature(what)));
  }
  // A pick that no agent of the running commands takes becomes the current selection.
  if (QARCommandSelector::Get().OfferPick(path.get())) return;
  if (QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor()) {
    editor->GetCSO()->Empty();
    editor->GetCSO()->AddElement(path.get());
  }
}

void ScriptPlayer::Type(const std::string& arguments) {
  const auto [control, text] = ControlAndValue(arguments, "type <control> <text>");
  Panel().Type(control, text);
}

void ScriptPlayer::Click(const std::string& control) {
  if (control.empty()) throw ScriptFailure("usage: click <control>");
  Panel().Click(control);
}

void ScriptPlayer::Check(const std::string& arguments) {
  const auto [control, state] = ControlAndValue(arguments, "check <control> on|off");
  if (state != "on" && state != "off") throw ScriptFailure("usage: check <control> on|off");
  Panel().Check(control, state == "on");
}

void ScriptPlayer::Select(const std::string& arguments) {
  const auto [control, line] = ControlAndValue(arguments, "select <control> <line>");
  Panel().Select(control, line);
}

void ScriptPlayer::Ok(const std::string& arguments) {
  NeedsNoArguments(arguments, "ok");
  Panel().Press(PanelDriver::Button::OK);
}

void ScriptPlayer::Apply(const std::string& arguments) {
  NeedsNoArguments(arguments, "apply");
  Panel().Press(PanelDriver::Button::Apply);
}

void ScriptPlayer::Cancel(const std::string& arguments) {
  NeedsNoArguments(arguments, "cancel");
  Panel().Press(PanelDriver::Button::Cancel);
}

void ScriptPlayer::Answer(const std::string& answer) {
  if (answer != "yes" && answer != "no") throw ScriptFailure("usage: answer yes|no");
  QARDlgQueueModalAnswer(answer == "yes" ? QARDlgYesAnswer : QARDlgNoAnswer);
}

void ScriptPlayer::Print(const std::string& what) {
  if (what == "tree")
    PrintTree(out_, part_);
  else if (what == "journal")
    PrintJournal(out_);
  else if (what == "panel")
    Panel().Print(out_);
  else if (what == "messages")
    PrintMessages(out_, keys_);
  else
    throw ScriptFailure("usage: print tree|journal|panel|messages");
}

void ScriptPlayer::Expect(const std::string& what) {
  const auto& records = QARDlgModalRecords();
  const size_t from = messagesExpected_;
  messagesExpected_ = records.size();
  if (what == "no message") {
    if (records.size() > from)
      throw ScriptFailure("expected no message, shown: \"" + records[from].message.str() + "\"");
    return;
  }
  const auto [message, key] = FirstWord(what);
  if (message != "message" || key.empty()) throw ScriptFailure("usage: expect message <key> | expect no message");
  std::string shown;
  for (size_t i = from; i < records.size(); ++i) {
    const std::string found = keys_.KeyOf(records[i].message.str());
    if (MessageKeys::Names(key, found)) return;
    shown += " \"" + (found.empty() ? records[i].message.str() : found) + "\"";
  }
  throw ScriptFailure("expected message " + key + ", shown:" + (shown.empty() ? " none" : shown));
}

void ScriptPlayer::Display(const std::string& toolkit) {
  if (toolkit != "widget" && toolkit != "classic") throw ScriptFailure("usage: display widget|classic");
  // Commands read it when they start: the ones already running keep the panels they made.
  QARSetVidDisplayRequired(toolkit == "widget");
}
