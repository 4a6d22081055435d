// Printing the feature tree, the journal and the messages shown.
#include "SessionReport.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "MessageKeys.h"
#include "qar/dialog.h"
#include "qar/features/part.h"
#include "qar/journal.h"
#include "qar/objectmodeler.h"

namespace {

// The name the library registers its dictionary entries under, and the suffix of the entries that
// build its widget panels' classes, which are no commands.
constexpr const char* kLibrary = "VelmorUI";
constexpr std::string_view kWidgetBuilderSuffix = "SYPMetaClassBuilder";

void PrintObject(std::ostream& out, QARSpecObject* object, const QARSpecObject* current, int depth) {
  out << std::string(2 * depth, ' ') << object->GetName().str() << " (" << object->GetType().str() << ")";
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
}

void PrintMessages(std::ostream& out) {
  const std::vector<QARRecord> windows = QARGetRecords(QARRecordKind::WindowShown);
  out << "messages:" << (windows.empty() ? " none" : "") << "\n";
  for (const QARRecord& window : windows) {
    const std::string key = MessageKeys::KeyOf(window);
    out << "  " << window.subject << " \"" << window.name << "\": " << (key.empty() ? "-" : key) << " \"" << window.text
        << "\" -> " << AnswerName(window.answer) << "\n";
  }
}

void PrintCommands(std::ostream& out) {
  std::vector<std::string> names = QARClassDictionary::Get().NamedCreations(kLibrary);
  std::erase_if(names, [](const std::string& name) { return name.ends_with(kWidgetBuilderSuffix); });
  std::sort(names.begin(), names.end());
  out << "commands:" << (names.empty() ? " none" : "") << "\n";
  for (const std::string& name : names) out << "  " << name << "\n";
}
