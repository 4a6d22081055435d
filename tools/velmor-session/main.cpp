// velmor-session: the headless host. It loads libVelmorUI.so as a real host would (dlopen runs the
// library's static registrations), opens the part the script names (the sample part when it names
// none) in an editor with the macro journal on, and plays the script on it, printing what the script
// asks to see.
#include <dlfcn.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "ScriptPlayer.h"
#include "ScriptText.h"
#include "SessionParts.h"
#include "SessionReport.h"
#include "qar/catalogs.h"
#include "qar/editor.h"
#include "qar/features/spec.h"
#include "qar/journal.h"
#include "qar/layout.h"
#include "qar/records.h"

namespace {

// The statuses: 0 the script played to its end, 1 a line of it failed, 2 it was never played
// (wrong arguments, a script that cannot be read, is no text or names no part there is, the library
// not loaded or not the UI library).
int Usage() {
  std::cerr << "usage: velmor-session [--library PATH] SCRIPT\n";
  return 2;
}

// The whole content of the script file (a file, a pipe, a terminal), none when it cannot be read.
std::optional<std::string> ReadScript(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  if (!in) return std::nullopt;
  std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return content;
}

// Whether a folder of the resource path holds a message catalog.
bool HoldsCatalogs(const std::string& resourcePath) {
  std::istringstream folders(resourcePath);
  for (std::string folder; std::getline(folders, folder, ':');) {
    std::error_code error;
    for (std::filesystem::directory_iterator file(std::filesystem::path(folder) / "catalogs", error), end;
         !error && file != end; file.increment(error))
      if (file->path().extension() == ".msg") return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::string library = VELMORUI_DEFAULT_PATH;
  std::string scriptName;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--library") == 0 && i + 1 < argc)
      library = argv[++i];
    else if (scriptName.empty() && argv[i][0] != '-')
      scriptName = argv[i];
    else
      return Usage();
  }
  if (scriptName.empty()) return Usage();

  // A folder opens as a stream that reads nothing: it is refused as a script that cannot be read.
  std::error_code error;
  if (std::filesystem::is_directory(scriptName, error)) {
    std::cerr << "velmor-session: " << scriptName << " is a folder, not a script\n";
    return 2;
  }
  // Read once, whole: a pipe cannot be read again for the part line.
  std::optional<std::string> content = ReadScript(scriptName);
  if (!content) {
    std::cerr << "velmor-session: cannot read " << scriptName << ": " << std::strerror(errno) << "\n";
    return 2;
  }
  if (!IsScriptText(*content)) {
    std::cerr << "velmor-session: " << scriptName << " is not a text script\n";
    return 2;
  }
  const std::string text = WithoutByteOrderMark(std::move(*content));
  std::istringstream partLines(text);
  const std::optional<PartLine> partLine = LeadingPartLine(partLines);
  const std::string partName = partLine ? partLine->name : SessionParts::kDefault;
  if (!dlopen(library.c_str(), RTLD_NOW | RTLD_GLOBAL)) {
    std::cerr << "velmor-session: cannot load " << library << ": " << dlerror() << "\n";
    return 2;
  }
  if (LibraryCommands().empty()) {
    std::cerr << "velmor-session: " << library << " registered no command: it is not the UI library\n";
    return 2;
  }
  if (!HoldsCatalogs(QARResourcePath().str()))
    std::cerr << "velmor-session: the resource path \"" << QARResourcePath().str()
              << "\" holds no message catalog: the messages shown have no text, only their keys\n";

  QARSpecObject* part = SessionParts::Build(partName);
  if (!part) {
    std::cerr << scriptName << ":" << partLine->number << ": no part named \"" << partName
              << "\"; the parts are: " << SessionParts::Names() << "\n";
    return 2;
  }
  // The part is shown in a document window, as a host shows the document it opens.
  QARFrmLayout::GetCurrentLayout()->OpenWindow();
  QARFrmEditor::OpenEditor(part);
  QARMacroJournal::StartRecording();
  // The messages shown are named by the keys the records keep.
  QARStartSessionRecords();

  bool played = false;
  {
    ScriptPlayer player(part, std::cout);
    std::istringstream script(text);
    played = player.Play(script, scriptName, std::cerr);
  }
  // Ends the commands still running and frees the session's objects before the process ends.
  QARResetSession();
  return played ? 0 : 1;
}
