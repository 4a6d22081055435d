// Named traces: diagnostic lines written to stderr, off unless enabled. A trace is enabled by the
// variable QAR_TRACE (read through QARGetEnvValue at each line, so a test can set it for its
// session): a list of trace names separated by ',', ':' or blanks, or "ALL".
#pragma once

#include <string>
#include <vector>

#include "qar/strings.h"

// A plain object (not reference counted): modules keep theirs in a function-local static that
// lives until the process exits.
class QARTrace {
 public:
  // The mode, output and buffer size are accepted for the callers' sake; every trace writes
  // unbuffered to stderr.
  QARTrace(const char* name, const char* title, int mode = 0, const char* output = "STDERR", int bufferSize = 1024);

  const QARString& GetName() const { return name_; }
  const QARString& GetTitle() const { return title_; }
  // True when QAR_TRACE names this trace (or "ALL").
  bool IsActive() const;
  // Writes "NAME: text" and a line feed when the trace is active.
  void TraPutLN(const QARString& text) const;

 private:
  QARString name_;
  QARString title_;
};

// The abend log: a line the library writes where something it relies on is missing (a pattern
// without its feature, a preview without its grid). The lines of the session stay readable until
// the session reset, so a test reads what was written.
void QARSysLogAbend(const char* text);
const std::vector<std::string>& QARGetAbendLog();
