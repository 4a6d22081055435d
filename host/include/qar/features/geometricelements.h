// Geometric line and plane features: features that are themselves a line or a plane, given by
// coordinates and referring to nothing, as a user's explicit line or plane is (not an edge or a
// face of another feature's result). Each one's result ("Body") holds its one cell: an edge
// "Line" whose curve is a QARLine, or a face "Plane" whose surface is a QARPlane. The feature
// answers that geometry (QARLine or QARPlane), the line or plane feature interface (QARIMfLine or
// QARIMfPlane) and QARIMfGeometryAccess, whose mode 3 gives the access to that cell.
#pragma once

#include <vector>

#include "qar/features/facades.h"
#include "qar/features/spec.h"
#include "qar/mathematics.h"

// The late types, both "GSMFeature"s.
inline constexpr const char* QARGeometricLineType = "GSMLine";
inline constexpr const char* QARGeometricPlaneType = "GSMPlane";

// The label of the one cell of a geometric line's or plane's result.
inline constexpr const char* QARGeometricLineCell = "Line";
inline constexpr const char* QARGeometricPlaneCell = "Plane";

// A geometric line feature named name: the segment from start to end (distinct points). Up to
// date; one reference for the caller.
QARSpecObject* QARCreateGeometricLine(const char* name, const QARMathPoint& start, const QARMathPoint& end);
// A geometric plane feature named name on plane, marked as an output plane. Up to date; one
// reference for the caller.
QARSpecObject* QARCreateGeometricPlane(const char* name, const QARMathPlane& plane);

// A geometric polyline feature named name (late type "GSMPolyline", a "GSMFeature"): a wire of the
// segments from each of points to the next (at least two, each distinct from the one before),
// edges "Segment.1", "Segment.2" and on, that the agents picking curves take as a whole. Up to
// date; one reference for the caller.
inline constexpr const char* QARGeometricPolylineType = "GSMPolyline";
QARSpecObject* QARCreateGeometricPolyline(const char* name, const std::vector<QARMathPoint>& points);

// What a wire result (a line or a polyline) answers to the agents that pick curves.
#define QARIMfMonoDimResult_MEMBERS(X)
QAR_DECLARE_FACADE_INTERFACE(QARIMfMonoDimResult, QARIMfMonoDimResult_MEMBERS)

// A surface feature: a shape of one planar face "Surface" (late type "GSMSurface", a "GSMFeature"),
// which answers the agents that pick surfaces as a whole (QARIMfBiDimResult, qar/features/shape.h).
// Up to date; one reference for the caller.
inline constexpr const char* QARGeometricSurfaceType = "GSMSurface";
inline constexpr const char* QARGeometricSurfaceCell = "Surface";
QARSpecObject* QARCreateGeometricSurface(const char* name, const QARMathPlane& plane);
