// What a test sets and reads of the host for the instance preview of patterns and mirrors: the
// first query of a pattern object (which, for a pattern of a pattern, asks for one copy), and how
// many times a mirror was asked to compute its copies again.
#pragma once

#include "qar/features/spec.h"

class QARPrtPatternPreviewControl {
 public:
  // What QARIPrtPatternObj::GetFirstQuery answers for pattern (false until set).
  static void SetFirstQuery(QARSpecObject* pattern, bool answer);
  // The calls of QARIPrtMirror::Recompute on mirror in this session.
  static int GetMirrorRecomputeCount(QARBaseUnknown* mirror);
};
