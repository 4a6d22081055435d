// The boolean module's trace.
#include "boolean/BooleanTrace.h"

#include <string>

// Writes the boolean module's entry and exit lines on one shared trace; the exit line comes from a
// destructor, so an early return or an exception writes it too.
const QARTrace& GetBooleanModuleTrace() {
  static const QARTrace trace("PRTBOOLUI", "Part PRTBOOLUI", 0, "STDERR", 1024);
  return trace;
}

// The pointer is kept, not the text, so the text must outlive the scope; a string literal does.
BooleanTraceScope::BooleanTraceScope(const char* operation) : operation_(operation) {
  GetBooleanModuleTrace().TraPutLN(QARString((std::string("<-- Entering ") + operation_).c_str()));
}

BooleanTraceScope::~BooleanTraceScope() {
  GetBooleanModuleTrace().TraPutLN(QARString((std::string("Exiting ") + operation_ + " -->").c_str()));
}
