// What the part's factories share: a new feature of a late type after the current feature of the
// part's current tool, made current (null when the part has no tool or a test made the factories
// refuse, QARPrtFactoryControl).
#pragma once

#include "qar/features/spec.h"

QARSpecObject* QARInsertFactoryFeature(QARSpecObject& part, const char* lateType);

namespace qar_prism_facades {
// Whether a test made the factories refuse this creation (QARPrtFactoryControl); it takes one
// refusal.
bool refuseThisCreation();
}  // namespace qar_prism_facades

// A new functional feature of lateType in body, named after its kind's count in the part, after
// the part's current feature when that feature lies in the body, else at the body's start, and
// made current (null when body is in no part).
QARSpecObject* QARInsertFunctionalFeature(QARSpecObject& body, const char* lateType);
// A new feature of lateType named after its kind's count in within's part.
QARSpecObject_var QARNewCountedFeature(const QARSpecObject& within, const char* lateType);
