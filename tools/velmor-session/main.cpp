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
#include <optional>
#include <string>

#include "ScriptPlayer.h"
#include "ScriptText.h"
#include "SessionParts.h"
#include "qar/editor.h"
#include "qar/features/spec.h"
#include "qar/journal.h"
#include "qar/layout.h"
#include "qar/records.h"

namespace {

// The statuses: 0 the script played to its end, 1 a line of it failed, 2 it was never played
// (wrong arguments, a script that cannot be read or names no part there is, the library not loaded).
int Usage() {
  std::cerr << "usage: velmor-session [--library PATH] SCRIPT\n";
  return 2;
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
  std::ifstream script(scriptName);
  if (!script) {
    std::cerr << "velmor-session: cannot read " << scriptName << ": " << std::strerror(errno) << "\n";
    return 2;
  }
  const std::optional<PartLine> partLine = LeadingPartLine(script);
  const std::string partName = partLine ? partLine->name : SessionParts::kDefault;
  script.clear();
  script.seekg(0);
  if (!dlopen(library.c_str(), RTLD_NOW | RTLD_GLOBAL)) {
    std::cerr << "velmor-session: cannot load " << library << ": " << dlerror() << "\n";
    return 2;
  }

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
    played = player.Play(script, scriptName, std::cerr);
  }
  // Ends the commands still running and frees the session's objects before the process ends.
  QARResetSession();
  return played ? 0 : 1;
}
