// The shells and thicknesses the part's factory makes: inserted like every factory feature, on the
// part's current feature, with their default parameters (null when the factory refuses).
#pragma once

#include "qar/features/spec.h"

QARISpecObject_var QARInsertShell(QARSpecObject& part, const QARISpecObject_var& volume, bool volumeContext,
                                  const QARListValQARISpecObject_var& faces, double inside, double outside);
QARISpecObject_var QARInsertThickness(QARSpecObject& part, const QARISpecObject_var& volume, bool volumeContext,
                                      const QARListValQARISpecObject_var& faces, double thickness);
