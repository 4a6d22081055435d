// The geometry the 3D handles and arrows read from a sketch-based feature's profile: its support
// plane, the point they stand on, and the edges of its elements in order. The profile's elements
// are sketches (their wire is the sketch's result body) or planar faces.
#pragma once

#include <vector>

#include "qar/brep.h"
#include "qar/features/spec.h"
#include "qar/mathematics.h"
#include "qar/sketch.h"

// True when the profile has no element.
bool IsProfileEmpty(QARIPrtProfile* profile);

// The plane of the profile's first element (a sketch's plane or a planar face's); false without one.
bool GetProfileSupport(QARIPrtProfile* profile, QARMathPlane& support);
// The same plane from the profile's first element.
bool GetFirstElementSupport(const QARISpecObject_var& element, QARMathPlane& support);
// The same from the element and the sketch interface it answers (null when it is no sketch).
bool GetFirstElementSupport(const QARISpecObject_var& element, const QARISketch_var& sketch, QARMathPlane& support);

// The point the handles stand on: the first vertex of the first element's wire, else the
// support's origin, else the origin.
QARMathPoint GetProfileReferencePoint(QARIPrtProfile* profile);
// The same point from the profile's first element and its wire (null when it has none).
QARMathPoint GetFirstElementReferencePoint(const QARISpecObject_var& element, QARBody* wire);

// The centre of the box that holds the body's vertices and edges.
QARMathPoint GetBodyBoxCentre(const QARBody& body);

// A point of a limit's up-to element: its first face when it designates cells, else the centre of
// its result's box; false when it gives neither.
bool GetLimitingElementPoint(const QARISpecObject_var& element, QARMathPoint& point);

// The wire of a profile element (a sketch's result body), or null.
QARBody* GetElementWire(const QARISpecObject_var& element);
// The same of an element known to be a sketch.
QARBody* GetSketchWire(const QARISpecObject_var& sketch);

// The edges of a profile element's wire, in order, each with its orientation (1 along its
// vertices, -1 against them).
struct OrientedEdges {
  std::vector<QAREdge*> edges;
  std::vector<int> orientations;
};
OrientedEdges GetWireEdges(QARBody& wire);

// Where a side arrow stands on a profile element and which way it points: at the middle of the
// element's first edge, across it in the support plane (to the left of the edge as seen from the
// support's normal; away from the inside when the element is closed). False when the element has
// no straight first edge.
bool GetElementSideArrow(const QARISpecObject_var& element, const QARMathPlane& support, QARMathPoint& point,
                         QARMathVector& direction);

// The side (1 or -1) of a profile element on which the body's material lies, as seen from an
// arrow that stands at point and points along direction to the element's side 1: 1 when the
// arrow points towards the centre of the body's box (or across it), -1 when away from it.
int GetSideTowardsBody(const QARBody& body, const QARMathPoint& point, const QARMathVector& direction);
