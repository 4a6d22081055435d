// velmor-session: the headless host. It loads libVelmorUI.so as a real host would (dlopen runs the
// library's static registrations), opens the sample part in an editor with the macro journal on,
// and plays a session script on it, printing what the script asks to see.
#include <dlfcn.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "ScriptPlayer.h"
#include "qar/editor.h"
#include "qar/features/spec.h"
#include "qar/journal.h"
#include "qar/records.h"
#include "testkit/QARSamplePart.h"

namespace {

// The statuses: 0 the script played to its end, 1 a line of it failed, 2 it was never played
// (wrong arguments, a script that cannot be read, the library not loaded).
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
  if (!dlopen(library.c_str(), RTLD_NOW | RTLD_GLOBAL)) {
    std::cerr << "velmor-session: cannot load " << library << ": " << dlerror() << "\n";
    return 2;
  }

  // The sample part: Pad.1 on Sketch.1 (the box with its named faces and edges) and Shaft.1 on
  // Sketch.2 in PartBody.
  const QARSamplePart sample = QARBuildSamplePart();
  QARFrmEditor::OpenEditor(sample.part);
  QARMacroJournal::StartRecording();
  // The messages shown are named by the keys the records keep.
  QARStartSessionRecords();

  bool played = false;
  {
    ScriptPlayer player(sample.part, std::cout);
    played = player.Play(script, scriptName, std::cerr);
  }
  // Ends the commands still running and frees the session's objects before the process ends.
  QARResetSession();
  return played ? 0 : 1;
}
