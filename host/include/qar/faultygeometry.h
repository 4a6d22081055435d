// The faulty geometry a failed update leaves on a feature: the list attribute "listErrorGeom1" of
// the feature, whose elements are bodies (QARBody), one per element in error, each holding the
// faulty faces, edges or vertices. Commands show it (error indicators on its cells) or extract it
// into a geometrical set; the feature's next successful update unsets it.
#pragma once

#include <vector>

#include "qar/brep.h"
#include "qar/features/spec.h"

inline constexpr char kQARErrorGeometryAttribute[] = "listErrorGeom1";

// The error bodies of feature in the order its update left them; empty without the attribute.
std::vector<QARBody_var> QARGetErrorGeometry(const QARISpecObject_var& feature);
// Leaves a copy of each body as feature's error geometry (an empty list unsets it).
void QARSetErrorGeometry(QARSpecObject& feature, const std::vector<const QARBody*>& bodies);
// Unsets the attribute; nothing without it.
void QARUnsetErrorGeometry(const QARISpecObject_var& feature);

// The body a surface element gives: a surface feature's result body, or the body of the cell a
// featurized face designates; null for anything else.
QARBody_var QARSurfaceBodyOf(const QARISpecObject_var& surface);
