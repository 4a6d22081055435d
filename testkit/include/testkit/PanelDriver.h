// What the user does in the open panel of the running command, whichever toolkit shows it:
// controls found by name, the user's actions on them, the standard buttons, and the panel's
// state as the user sees it. Each action raises a ScriptFailure when it cannot be done.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

class PanelDriver {
 public:
  enum class Button { OK, Apply, Cancel };

  virtual ~PanelDriver() = default;

  // Whether a panel is open for the innermost running command (or a command it runs in).
  virtual bool IsOpen() = 0;
  virtual void Type(const std::string& control, const std::string& text) = 0;
  virtual void Click(const std::string& control) = 0;
  virtual void Check(const std::string& control, bool on) = 0;
  // line: the text of a line, else its 0-based number.
  virtual void Select(const std::string& control, const std::string& line) = 0;
  virtual void Press(Button button) = 0;
  // The title, the standard buttons and every control with its value.
  virtual void Print(std::ostream& out) = 0;
};

// How an action the toolkit refused is reported: in the host's own words when the host said why in
// a blocking window while the action ran (a typed value out of the parameter's range), else by the
// control's state (state: "insensitive", "hidden or disabled"). Made before the action.
class Refusal {
 public:
  explicit Refusal(const char* state);
  // A ScriptFailure about control unless accepted.
  void Unless(bool accepted, const std::string& control) const;

 private:
  size_t windowsBefore_;
  const char* state_;
};

// The 0-based line that written names among lines: the first line whose text it is, else the
// number it spells when that line exists; a ScriptFailure otherwise.
int LineNamed(const std::vector<std::string>& lines, const std::string& written, const std::string& control);
// The number that text spells for a field that takes one; a ScriptFailure otherwise.
double Number(const std::string& field, const std::string& text);
// The number that text spells for a field of that unit ("mm", "deg", or empty), written bare or
// with the unit as the panel shows the value ("12mm", "3deg"); a ScriptFailure otherwise.
double Number(const std::string& field, const std::string& text, const std::string& unit);
// The names, in quotes and separated by commas, that a failure lists as what there is.
std::string QuotedNames(const std::vector<std::string>& names);
// text in double quotes, as the panel prints show texts.
std::string Quoted(const std::string& text);
// The lines of a list or combo in quotes, the selected ones marked "*"; "(empty)" without lines.
std::string Listed(const std::vector<std::string>& lines, const std::vector<int>& selected);
// "OK", "Apply" or "Cancel".
const char* ButtonName(PanelDriver::Button button);
