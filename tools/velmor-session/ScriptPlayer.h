// The session script player: plays a script line by line on the sample part, as a user at the
// host would (start commands, edit features, pick in the view and the tree, act on the open panel,
// answer questions), and prints what the user would see when the script asks for it.
#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "MessageKeys.h"
#include "testkit/QARScriptedUser.h"

class QARSpecObject;

class ScriptPlayer {
 public:
  // Plays on part (an open part in the current editor) and prints to out.
  ScriptPlayer(QARSpecObject* part, std::ostream& out);

  // Plays every line of script; on the first line that fails, writes "scriptName:LINE: what
  // failed" to err and answers false.
  bool Play(std::istream& script, const std::string& scriptName, std::ostream& err);

 private:
  using Handler = void (ScriptPlayer::*)(const std::string& arguments);
  static Handler HandlerOf(const std::string& command);

  void PlayLine(const std::string& line);
  void Start(const std::string& className);
  void Edit(const std::string& feature);
  void Run(const std::string& feature);
  void Pick(const std::string& what);
  void Type(const std::string& arguments);
  void Click(const std::string& control);
  void Check(const std::string& arguments);
  void Select(const std::string& arguments);
  void Ok(const std::string& arguments);
  void Apply(const std::string& arguments);
  void Cancel(const std::string& arguments);
  void Answer(const std::string& answer);
  void Print(const std::string& what);
  void Expect(const std::string& what);
  void Display(const std::string& toolkit);
  void Part(const std::string& name);

  QARSpecObject* part_;
  std::ostream& out_;
  QARScriptedUser user_;
  // The lines played so far, comments and blank lines left out.
  int linesPlayed_ = 0;
  // Messages shown before this index were looked at by an earlier expect line.
  size_t messagesExpected_ = 0;
};
