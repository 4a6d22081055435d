// The trace of the boolean module, "PRTBOOLUI": the boolean operation command writes an entry and
// an exit line around its operations, "<-- Entering <operation>" and "Exiting <operation> -->".
#pragma once

#include "qar/trace.h"

// The one trace of the process, made on the first call.
const QARTrace& GetBooleanModuleTrace();

// Writes the entry line when made and the exit line when it goes.
class BooleanTraceScope {
 public:
  explicit BooleanTraceScope(const char* operation);
  ~BooleanTraceScope();
  BooleanTraceScope(const BooleanTraceScope&) = delete;
  BooleanTraceScope& operator=(const BooleanTraceScope&) = delete;

 private:
  const char* operation_;
};
