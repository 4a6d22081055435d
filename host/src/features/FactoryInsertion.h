// What the part's factories share: a new feature of a late type after the current feature of the
// part's current tool, made current (null when the part has no tool or a test made the factories
// refuse, QARPrtFactoryControl).
#pragma once

#include "qar/features/spec.h"

QARSpecObject* QARInsertFactoryFeature(QARSpecObject& part, const char* lateType);
