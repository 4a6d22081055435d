// Printing the feature tree, the journal and the messages shown.
#include "SessionReport.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "MessageKeys.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/features/part.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/objectmodeler.h"

namespace {

// The name the library registers its dictionary entries under, and the suffix of the entries that
// build its widget panels' classes, which are no commands.
constexpr const char* kLibrary = "VelmorUI";
constexpr std::string_view kWidgetBuilderSuffix = "SYPMetaClassBuilder";

// A spec object as the tree shows it: "Pad.1 (Pad)".
std::string TreeName(QARSpecObject* object) { return object->GetName().str() + " (" + object->GetType().str() + ")"; }

void PrintObject(std::ostream& out, QARSpecObject* object, const QARSpecObject* current, int depth) {
  out << std::string(2 * depth, ' ') << TreeName(object);
  if (object == current) out << " <- current";
  out << "\n";
  for (const auto& child : object->GetChildren()) PrintObject(out, child.get(), current, depth + 1);
}

std::string AnswerName(int code) {
  switch (code) {
    case QARDlgOKAnswer:
      return "OK";
    case QARDlgYesAnswer:
      return "Yes";
    case QARDlgNoAnswer:
      return "No";
    default:
      return std::to_string(code);
  }
}

// The cells a featurized element designates: "face Top of Pad.1".
std::string CellsOf(QARIMfBRep* element) {
  static const char* const kinds[] = {"vertex", "edge", "face"};
  QARListValQARBaseUnknown_var accesses;
  element->GetBRepElements(accesses);
  std::string cells;
  for (int i = 1; i <= accesses.Size(); ++i) {
    const QARIBRepAccess_var access(accesses[i]);
    QARCell* cell = access ? access->GetCell() : nullptr;
    if (!cell) continue;
    QARSpecObject* feature = QARSpecObject::From(access->GetSpecObject().get());
    cells += (cells.empty() ? "" : ", ") + std::string(kinds[std::clamp(cell->GetDimension(), 0, 2)]) + " " +
             cell->GetLabel() + (feature ? " of " + feature->GetName().str() : "");
  }
  return cells.empty() ? "a cell no result holds any more" : cells;
}

// A parameter by the attribute that held it and the features that attribute lay in, inner first,
// as the call that named it saw them: "Length of FirstLimit of Pad.2".
std::string ParameterOf(QARBaseUnknown* parameter) {
  for (int position = 1; const QARCallTrac2* item = QARMacroJournal::GetItem(position); ++position) {
    const QARCallTrac2::ParameterPlace* place = item->GetParameterPlace(parameter);
    if (!place) continue;
    std::string text = "the parameter " + place->key + (place->rank ? "." + std::to_string(place->rank) : "");
    for (const auto& [holder, name] : place->holders) text += " of " + name;
    return text;
  }
  return "a parameter";
}

// What an object a journal line names stands for.
std::string WhatIs(QARBaseUnknown* object) {
  if (const QARIMfBRep_var element{object}) return CellsOf(element.get());
  if (QARSpecObject* spec = QARSpecObject::From(object)) return TreeName(spec);
  if (const QARIQvoParm_var parameter{object}) return ParameterOf(object);
  return "an object of the host";
}

}  // namespace

void PrintTree(std::ostream& out, QARSpecObject* part) {
  QARIPrtPart_var asPart(part);
  const QARSpecObject* current = asPart ? QARSpecObject::From(asPart->GetCurrentFeature().get()) : nullptr;
  out << "tree:\n";
  PrintObject(out, part, current, 1);
}

void PrintJournal(std::ostream& out) {
  const auto lines = QARMacroJournal::GetLines();
  out << "journal:" << (lines.empty() ? " empty" : "") << "\n";
  for (const std::string& line : lines) out << "  " << line << "\n";
  const auto named = QARMacroJournal::GetNamedObjects();
  if (named.empty()) return;
  out << "where:\n";
  for (const auto& [name, object] : named) out << "  " << name << ": " << WhatIs(object) << "\n";
}

void PrintMessages(std::ostream& out) {
  const std::vector<QARRecord> windows = QARGetRecords(QARRecordKind::WindowShown);
  out << "messages:" << (windows.empty() ? " none" : "") << "\n";
  for (const QARRecord& window : windows) {
    const std::string key = MessageKeys::KeyOf(window);
    // A message whose catalog was not found shows its key in brackets, which the key already says.
    const bool textless = !key.empty() && window.text == "[" + key + "]";
    out << "  " << window.subject << " \"" << window.name << "\": " << (key.empty() ? "-" : key) << " "
        << (textless ? "(no text)" : "\"" + window.text + "\"") << " -> " << AnswerName(window.answer) << "\n";
  }
}

std::vector<std::string> LibraryCommands() {
  std::vector<std::string> names = QARClassDictionary::Get().NamedCreations(kLibrary);
  std::erase_if(names, [](const std::string& name) { return name.ends_with(kWidgetBuilderSuffix); });
  std::sort(names.begin(), names.end());
  return names;
}

void PrintCommands(std::ostream& out) {
  const std::vector<std::string> names = LibraryCommands();
  out << "commands:" << (names.empty() ? " none" : "") << "\n";
  for (const std::string& name : names) out << "  " << name << "\n";
}
