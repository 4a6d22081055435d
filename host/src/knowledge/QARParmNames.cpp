// The numbers the host appends to the names of the parameters it makes, and the names of a
// fillet's length parameters after what they measure.
#include <cctype>
#include <string>

#include "qar/knowledge.h"

namespace {

// The digits of text from first to last (excluded) read as a number; 0 when there are none or any
// other character.
int DigitsBetween(const std::string& text, size_t first, size_t last) {
  if (first >= last) return 0;
  int number = 0;
  for (size_t i = first; i < last; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return 0;
    number = number * 10 + (text[i] - '0');
  }
  return number;
}

// The name without its number: "Radius" for Radius, Radius.3 and Radius##12##.
std::string BaseName(const std::string& name, int number) {
  if (number == 0) return name;
  if (const size_t dot = name.rfind('.'); dot != std::string::npos) return name.substr(0, dot);
  const size_t last = name.rfind('#');
  const size_t first = last == std::string::npos || last < 2 ? std::string::npos : name.rfind('#', last - 2);
  return first == std::string::npos || first == 0 ? name : name.substr(0, first - 1);
}

}  // namespace

int GetDigitFromParamName(const QARUnicodeString& name) {
  const std::string& text = name.str();
  if (text.size() > 4 && text.ends_with("##")) {
    const size_t open = text.rfind("##", text.size() - 3);
    if (open != std::string::npos) return DigitsBetween(text, open + 2, text.size() - 2);
  }
  const size_t dot = text.rfind('.');
  return dot == std::string::npos ? 0 : DigitsBetween(text, dot + 1, text.size());
}

void QARRenameRadiusOrChordalParm(const QARIQvoParm_var& parameter, int chordal) {
  if (!parameter) return;
  const std::string name = parameter->GetName().str();
  const int number = GetDigitFromParamName(parameter->GetName());
  const char* from = chordal == 1 ? "Radius" : "ChordalLength";
  if (BaseName(name, number) != from) return;
  std::string renamed = chordal == 1 ? "ChordalLength" : "Radius";
  if (number != 0) renamed += "##" + std::to_string(number) + "##";
  const int mode = parameter->GetUserAccessMode();
  parameter->SetUserAccessMode(QARParmAccessEditing);
  parameter->Rename(QARUnicodeString(renamed));
  parameter->SetUserAccessMode(mode);
}
