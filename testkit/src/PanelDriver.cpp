// What both panel drivers share: lines and numbers as a script writes them, texts as the prints show them.
#include "testkit/PanelDriver.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "qar/dialog.h"
#include "testkit/ScriptFailure.h"

// Turns what a script writes into lines and numbers, and turns refusals into a ScriptFailure with
// a readable reason. A Refusal must be created before the action it watches, as it remembers how
// many message windows there were; Unless is then given the action's answer.
Refusal::Refusal(const char* state) : windowsBefore_(QARDlgModalRecords().size()), state_(state) {}

void Refusal::Unless(bool accepted, const std::string& control) const {
  if (accepted) return;
  const std::vector<QARDlgModalRecord>& windows = QARDlgModalRecords();
  // A window that appeared since the Refusal was made explains the refusal better than the assumed
  // state, so the latest message is used.
  if (windows.size() > windowsBefore_) throw ScriptFailure(control + ": " + windows.back().message.str());
  throw ScriptFailure(control + " is " + state_);
}

int LineNamed(const std::vector<std::string>& lines, const std::string& written, const std::string& control) {
  const auto byText = std::find(lines.begin(), lines.end(), written);
  if (byText != lines.end()) return static_cast<int>(byText - lines.begin());
  // At most nine digits are accepted, so the largest value, 999999999, fits an int and the
  // conversions cannot overflow.
  const bool number = !written.empty() && written.size() < 10 &&
                      std::all_of(written.begin(), written.end(), [](unsigned char c) { return std::isdigit(c); });
  if (number && std::stoul(written) < lines.size()) return std::stoi(written);
  throw ScriptFailure(control + " has no line " + written);
}

const char* ButtonName(PanelDriver::Button button) {
  switch (button) {
    case PanelDriver::Button::OK:
      return "OK";
    case PanelDriver::Button::Apply:
      return "Apply";
    case PanelDriver::Button::Cancel:
      break;
  }
  return "Cancel";
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Lines A and B with 1 selected give "A" *"B", positions counting from 0.
std::string Listed(const std::vector<std::string>& lines, const std::vector<int>& selected) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    const bool isSelected = std::find(selected.begin(), selected.end(), static_cast<int>(i)) != selected.end();
    text += std::string(i ? " " : "") + (isSelected ? "*" : "") + Quoted(lines[i]);
  }
  return text.empty() ? "(empty)" : text;
}

double Number(const std::string& field, const std::string& text) {
  std::istringstream in(text);
  double value = 0.0;
  // Only white space may follow the number, so "12x" is refused.
  if (!(in >> value) || !(in >> std::ws).eof()) throw ScriptFailure(field + " takes a number, not " + text);
  return value;
}

double Number(const std::string& field, const std::string& text, const std::string& unit) {
  // With the unit mm, "12.5mm" becomes "12.5"; "12.5 mm" works as well, as the space left over is
  // skipped. A text that is only the unit is not cut and fails as a number.
  const bool withUnit = !unit.empty() && text.size() > unit.size() && text.ends_with(unit);
  const std::string bare = withUnit ? text.substr(0, text.size() - unit.size()) : text;
  std::istringstream in(bare);
  double value = 0.0;
  if (!(in >> value) || !(in >> std::ws).eof())
    throw ScriptFailure(field + " takes a number" + (unit.empty() ? "" : " (in " + unit + ")") + ", not " + text);
  return value;
}

std::string QuotedNames(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + Quoted(name);
  return text.empty() ? "none" : text;
}
