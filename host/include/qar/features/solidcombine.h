// Solid combines as the feature modeler presents them: the solid common to two extrusions, each
// component a profile extruded along its own direction (the profile's normal or a picked line or
// plane); the checks the modeler makes of a component's profile, element and direction, and the
// part's factory that makes them.
#pragma once

#include "qar/features/prism.h"

// ---------------------------------------------------------------------------------------------
// Late types and attributes
// ---------------------------------------------------------------------------------------------
// "SolidCombine" (under "ShapeFeature"). A solid combine made by the factory holds, for component
// 1 and 2, "FirstProfile" and "SecondProfile" (each a "Profile") and "FirstDirection" and
// "SecondDirection" (each a "PrismDirection" holding the profile's normal until an element is
// given). Operations taking a component answer E_INVALIDARG (or null, 0) for a number other than
// 1 or 2.

// Whether a planar one-dimensional result may be picked as a component's profile (true, the
// default). A session option: a test turns it off; the session reset turns it on again.
bool IsSketchBasedPlanarProfileAllowed();
void QARSetSketchBasedPlanarProfileAllowed(bool allowed);

// The reason codes of the profile checks.
enum QARPrtSolidCombineRemark : int {
  PrtSolidCombineEmpty = 0x20002,  // no element, or a sketch without geometry
  PrtSolidCombineOpen = 0x20007,   // a sketch holding an open profile
};

class QARISolidCombine : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARISolidCombine)
 public:
  // The component's profile object (QARIPrtProfile, QARIPrtSolidCombineProfile).
  virtual HRESULT GetProfile(int component, QARISpecObject_var& profile) = 0;
  // Makes element the profile's only element (null empties it); the profile dispatches
  // QARPrtModifyProfileNotification.
  virtual HRESULT SetProfile(int component, const QARISpecObject_var& element) = 0;
  // The component's direction object (QARIPrtAxis1).
  virtual HRESULT GetDirection(int component, QARISpecObject_var& direction) = 0;
  // The direction runs along element (a line, a plane's normal); null makes it the profile's normal.
  virtual HRESULT SetDirection(int component, const QARISpecObject_var& element) = 0;
};
using QARISolidCombine_var = QARHandle<QARISolidCombine>;

// What the modeler computes of a solid combine.
class QARIPrtSolidCombine : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtSolidCombine)
 public:
  virtual HRESULT GetDirectionElement(int component, QARISpecObject_var& element) = 0;
  // 1 when the direction has no element: it is the profile's normal.
  virtual int IsDirectionNormal(int component) = 0;
  // 1 when the profile gives no normal (no element, or one that is not planar): the direction
  // must be picked.
  virtual int IsNormalUnavailable(int component) = 0;
  // The element that stands for the component's profile in the viewer (its first element), or null.
  virtual QARISpecObject_var GetProfileElement(int component) = 0;
  // The direction becomes the profile's normal; E_FAIL when the profile gives none.
  virtual HRESULT SetDirectionNormal(int component) = 0;
  // 0 when element may be a profile beside the profile of otherComponent, 1 when it already is
  // that component's profile element.
  virtual int CheckElement(const QARISpecObject_var& element, int otherComponent) = 0;
  // 0 when the direction can extrude the profile; 1 when it has neither element nor normal, or
  // lies in the profile's plane.
  virtual int CheckDirection(int component) = 0;
  // 0 when a preview can be built: both profiles have an element and both directions check.
  virtual int CheckPreview() = 0;
};
using QARIPrtSolidCombine_var = QARHandle<QARIPrtSolidCombine>;

// A solid combine's profile, and a sketch picked as one: 1 when it is taken, 0 when it is refused
// with the reason in code (the object's integer "SolidCombineRemark" when it has one, what a test
// injects; else PrtSolidCombineEmpty or PrtSolidCombineOpen). A profile is checked on its first
// element; one whose element is not a sketch is taken.
class QARIPrtSolidCombineProfile : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtSolidCombineProfile)
 public:
  virtual int Check(int& code) = 0;
};
using QARIPrtSolidCombineProfile_var = QARHandle<QARIPrtSolidCombineProfile>;

class QARIPrtSolidCombineSketch : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtSolidCombineSketch)
 public:
  virtual int Check(int& code) = 0;
};
using QARIPrtSolidCombineSketch_var = QARHandle<QARIPrtSolidCombineSketch>;

// The part's factory of solid combines, inserted like the prisms (and refused with them,
// QARPrtFactoryControl): each profile holding the element given (none for null), each direction
// normal to its profile.
class QARIPrtSolidCombineFactory : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtSolidCombineFactory)
 public:
  virtual QARISpecObject_var CreateSolidCombine(const QARISpecObject_var& firstProfile,
                                                const QARISpecObject_var& secondProfile) = 0;
};
using QARIPrtSolidCombineFactory_var = QARHandle<QARIPrtSolidCombineFactory>;
