// The widget toolkit's check report: a failed pointer check or cast in a widget is reported with
// its expression, source file and line, and the caller goes on with null. Nothing is thrown, so a
// panel survives a style or a host that does not give what it expected. Also the checked cast
// by meta-class that widgets use on the objects a style gives them.
#pragma once

#include <vector>

#include "qar/objectmodeler.h"
#include "qar/strings.h"

struct QARVidCheckRecord {
  QARString expression;  // the expression or message that failed ("pEventFactory")
  QARString file;
  int line = 0;
};

// Records one failed check (kept for the session, see QARVidCheckReports).
void QARVidReportFailedCheck(const char* expression, const char* file, int line);
// The failed checks of this session, oldest first.
const std::vector<QARVidCheckRecord>& QARVidCheckReports();

// True when condition holds; otherwise reports text with the caller's file and line.
#define QAR_VID_CHECK(condition, text) \
  ((condition) ? true : (QARVidReportFailedCheck((text), __FILE__, __LINE__), false))

// The object when it is of the class (meta-class meta, or the class named className when meta is
// null) or of a class derived from it; otherwise null. No reference is added.
QARBaseUnknown* QARSysDynamicCast(const QARMetaClass* meta, QARBaseUnknown* object, const char* className);
