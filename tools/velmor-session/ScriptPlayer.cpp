// Playing a session script: one line, one user action or one print.
#include "ScriptPlayer.h"

#include <map>
#include <utility>

#include "ScriptText.h"
#include "SessionReport.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/widgets.h"
#include "testkit/ScriptFailure.h"

namespace {

// The control name and the value after it; both are needed.
std::pair<std::string, std::string> ControlAndValue(const std::string& arguments, const char* usage) {
  // The value is the whole rest of the line, so it may hold blanks: "type Name a b" gives "Name"
  // and "a b". A line with a control name alone fails here, before a handler reaches the user.
  auto [control, value] = FirstWord(arguments);
  if (control.empty() || value.empty()) throw ScriptFailure(std::string("usage: ") + usage);
  return {control, value};
}

void NeedsNoArguments(const std::string& arguments, const char* command) {
  if (!arguments.empty()) throw ScriptFailure(std::string(command) + " takes no arguments");
}

}  // namespace

// The part is kept as a plain pointer and the stream as a reference; neither is released here, and
// both must outlive the player. The same part serves the simulated user and the tree that Print
// shows.
ScriptPlayer::ScriptPlayer(QARSpecObject* part, std::ostream& out) : part_(part), out_(out), user_(part) {}

ScriptPlayer::Handler ScriptPlayer::HandlerOf(const std::string& command) {
  // Built once, at the first call, and shared by all players. Names match exactly, case included;
  // a name missing here yields null, which PlayLine turns into a failure.
  static const std::map<std::string, Handler> handlers = {
      {"start", &ScriptPlayer::Start}, {"edit", &ScriptPlayer::Edit},     {"run", &ScriptPlayer::Run},
      {"pick", &ScriptPlayer::Pick},   {"type", &ScriptPlayer::Type},     {"click", &ScriptPlayer::Click},
      {"check", &ScriptPlayer::Check}, {"select", &ScriptPlayer::Select}, {"ok", &ScriptPlayer::Ok},
      {"apply", &ScriptPlayer::Apply}, {"cancel", &ScriptPlayer::Cancel}, {"answer", &ScriptPlayer::Answer},
      {"print", &ScriptPlayer::Print}, {"expect", &ScriptPlayer::Expect}, {"display", &ScriptPlayer::Display},
      {"part", &ScriptPlayer::Part},
  };
  const auto found = handlers.find(command);
  return found == handlers.end() ? nullptr : found->second;
}

// Lines play in order and the first failure ends the script, so later lines never act on a state
// that a failed one left. A script without any words plays to its end and answers true.
bool ScriptPlayer::Play(std::istream& script, const std::string& scriptName, std::ostream& err) {
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    // Blank and comment lines count here too, so the number in a failure is the line's place in
    // the script; linesPlayed_ skips them and can't serve for that.
    ++number;
    try {
      PlayLine(line);
    } catch (const ScriptFailure& failure) {
      err << scriptName << ":" << number << ": " << Shortened(failure.what(), kLongestMessage) << "\n";
      return false;
    } catch (QARError* error) {
      // A host error that a command let out: a fault of the library, reported with the line.
      err << scriptName << ":" << number
          << ": an error escaped: " << Shortened(error->GetNLSMessage().str(), kLongestMessage) << "\n";
      // The message is read before the flush, and the error is not touched after it.
      error->Flush();
      return false;
    }
  }
  return true;
}

void ScriptPlayer::PlayLine(const std::string& line) {
  const std::string words = WordsOf(line);
  if (words.empty()) return;
  // The echo precedes the lookup of the command, so even a line that fails as unknown shows in the
  // output.
  out_ << "> " << Shortened(words, kLongestEcho) << "\n";
  const auto [command, arguments] = FirstWord(words);
  const Handler handler = HandlerOf(command);
  if (!handler) throw ScriptFailure("unknown command " + command);
  // Counted before the handler runs: the first command sees 1, not 0, and Part relies on that.
  ++linesPlayed_;
  (this->*handler)(arguments);
}

void ScriptPlayer::Start(const std::string& line) {
  if (line.empty()) throw ScriptFailure("usage: start <dictionary name> [<argument>]");
  // Only the first blank splits, so the argument may be several words: "start Name a b" starts
  // Name with "a b".
  const auto [name, argument] = FirstWord(line);
  if (argument.empty())
    user_.Start(name);
  else
    user_.Start(name, argument);
}

void ScriptPlayer::Edit(const std::string& name) {
  if (name.empty()) throw ScriptFailure("usage: edit <feature>");
  user_.Edit(name);
}

void ScriptPlayer::Run(const std::string& name) {
  if (name.empty()) throw ScriptFailure("usage: run <feature>");
  user_.Run(name);
}

void ScriptPlayer::Pick(const std::string& what) {
  auto [kind, rest] = FirstWord(what);
  // These three words are taken as cell kinds first; any other text falls through to the pick of a
  // feature by name.
  if (kind == "face" || kind == "edge" || kind == "vertex") {
    auto [label, ofFeature] = FirstWord(rest);
    if (label.empty()) throw ScriptFailure("usage: pick " + kind + " <label> [of <feature>]");
    auto [of, owner] = FirstWord(ofFeature);
    // The owner is optional, but text after the label must be "of" and a name. "face Top of Pad.1"
    // gives the label "Top" and the owner "Pad.1"; "face Top" leaves the owner empty; "face Top
    // Pad.1" and "face Top of" both fail.
    if (!of.empty() && (of != "of" || owner.empty()))
      throw ScriptFailure("usage: pick " + kind + " <label> [of <feature>]");
    user_.PickCell(kind, label, owner);
    return;
  }
  if (what.empty()) throw ScriptFailure("usage: pick <feature> | pick face|edge|vertex <label> [of <feature>]");
  // The whole text is passed, not just its first word, so a feature name may contain blanks.
  user_.Pick(what);
}

void ScriptPlayer::Type(const std::string& arguments) {
  const auto [control, text] = ControlAndValue(arguments, "type <control> <text>");
  user_.Type(control, text);
}

void ScriptPlayer::Click(const std::string& control) {
  if (control.empty()) throw ScriptFailure("usage: click <control>");
  user_.Click(control);
}

void ScriptPlayer::Check(const std::string& arguments) {
  const auto [control, state] = ControlAndValue(arguments, "check <control> on|off");
  // Any other state is refused rather than read as off, which the comparison below would otherwise
  // do.
  if (state != "on" && state != "off") throw ScriptFailure("usage: check <control> on|off");
  user_.Check(control, state == "on");
}

void ScriptPlayer::Select(const std::string& arguments) {
  const auto [control, line] = ControlAndValue(arguments, "select <control> <line>");
  user_.Select(control, line);
}

void ScriptPlayer::Ok(const std::string& arguments) {
  NeedsNoArguments(arguments, "ok");
  user_.OK();
}

void ScriptPlayer::Apply(const std::string& arguments) {
  NeedsNoArguments(arguments, "apply");
  user_.Apply();
}

void ScriptPlayer::Cancel(const std::string& arguments) {
  NeedsNoArguments(arguments, "cancel");
  user_.Cancel();
}

void ScriptPlayer::Answer(const std::string& answer) {
  if (answer != "yes" && answer != "no") throw ScriptFailure("usage: answer yes|no");
  // Called on the class and not on user_, so the answer isn't tied to this player's own user.
  QARScriptedUser::Answer(answer == "yes");
}

void ScriptPlayer::Print(const std::string& what) {
  if (what == "tree")
    PrintTree(out_, part_);
  else if (what == "journal")
    PrintJournal(out_);
  else if (what == "panel")
    user_.Panel().Print(out_);
  else if (what == "messages")
    PrintMessages(out_);
  else if (what == "commands")
    PrintCommands(out_);
  else
    throw ScriptFailure("usage: print tree|journal|panel|messages|commands");
}

void ScriptPlayer::Expect(const std::string& what) {
  const std::vector<QARRecord> windows = QARGetRecords(QARRecordKind::WindowShown);
  const size_t from = messagesExpected_;
  // Moved on before any check, so each expect line consumes all windows shown until now, whichever
  // of them it matches. With 3 looked at and 5 shown, this line examines indexes 3 and 4 and the
  // next one starts at 5. Two messages shown between two expect lines therefore can't be matched
  // by one line each.
  messagesExpected_ = windows.size();
  if (what == "no message") {
    // Only the first unexpected window is quoted, by its text, as it may have no key.
    if (windows.size() > from) throw ScriptFailure("expected no message, shown: \"" + windows[from].text + "\"");
    return;
  }
  const auto [message, key] = FirstWord(what);
  if (message != "message" || key.empty()) throw ScriptFailure("usage: expect message <key> | expect no message");
  std::string shown;
  for (size_t i = from; i < windows.size(); ++i) {
    const std::string found = MessageKeys::KeyOf(windows[i]);
    // One match among the new windows is enough, in any position. A window without a catalog key
    // gives an empty name, which can't match because the expected key isn't empty here.
    if (MessageKeys::Names(key, found)) return;
    // Collected for the failure message: the key where there is one, otherwise the window's text.
    shown += " \"" + (found.empty() ? windows[i].text : found) + "\"";
  }
  throw ScriptFailure("expected message " + key + ", shown:" + (shown.empty() ? " none" : shown));
}

void ScriptPlayer::Display(const std::string& toolkit) {
  // Checked before the setting is touched, since the comparison below would take any other word as
  // classic.
  if (toolkit != "widget" && toolkit != "classic") throw ScriptFailure("usage: display widget|classic");
  // Commands read it when they start: the ones already running keep the panels they made.
  QARSetVidDisplayRequired(toolkit == "widget");
}

void ScriptPlayer::Part(const std::string&) {
  // The host opened the part this line names before the script played (an unknown name never
  // plays); a part line after the first would change nothing.
  if (linesPlayed_ > 1)
    throw ScriptFailure("part must be the first line of the script: its part is opened before it plays");
}
