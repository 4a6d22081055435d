// Multi-pads and multi-pockets as the feature modeler presents them: one sketch extruded along one
// direction shared by all its closed profiles, each profile (an extrusion domain) with a first and
// a second limit of its own; the remarks a multi-prism makes of a sketch, and the part's factory
// that makes them.
#pragma once

#include <vector>

#include "qar/features/prism.h"

// ---------------------------------------------------------------------------------------------
// Late types and attributes
// ---------------------------------------------------------------------------------------------
// "MultiPrism" (under "ShapeFeature"), "MultiPad" and "MultiPocket" (under "MultiPrism");
// "ExtrusionDomain" (a sub-object of a multi-prism, numbered from 1). A multi-prism made by the
// factory holds "Profile" (a "Profile"), "Direction" (a "PrismDirection", normal to the sketch
// until an element is given) and one domain per closed profile of its sketch, domain n under
// "Domain.n", their count under "DomainCount"; a domain holds "FirstLimit" and "SecondLimit"
// (each a "Limit", qar/features/prism.h) and the integer "DomainNumber".

#define QARIMultiPad_MEMBERS(X)
QAR_DECLARE_FACADE_INTERFACE(QARIMultiPad, QARIMultiPad_MEMBERS)
#define QARIMultiPocket_MEMBERS(X)
QAR_DECLARE_FACADE_INTERFACE(QARIMultiPocket, QARIMultiPocket_MEMBERS)

// One closed profile of a multi-prism's sketch, extruded between its own two limits.
class QARIPrtExtrusionDomain : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtExtrusionDomain)
 public:
  // The limits (QARIPrtLimit); limit 1 the first, 2 the second, null for another number.
  virtual QARISpecObject_var GetFirstLimit() = 0;
  virtual QARISpecObject_var GetSecondLimit() = 0;
  virtual QARISpecObject_var GetLimit(int limit) = 0;
  virtual int GetDomainNumber() = 0;
};
using QARIPrtExtrusionDomain_var = QARHandle<QARIPrtExtrusionDomain>;

// The multi-prism's profile, direction and domains. The direction object (QARIPrtAxis1) dispatches
// QARPrtModifyDirectionNotification and QARPrtModifyRevNotification as a prism's does.
class QARIMultiPrism : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIMultiPrism)
 public:
  virtual QARISpecObject_var GetProfile() = 0;
  // The first element of the profile (the sketch), or null.
  virtual QARISpecObject_var GetSketch() = 0;
  virtual HRESULT SetProfileElement(const QARISpecObject_var& element) = 0;

  virtual int GetNumberOfDomains() = 0;
  // The domain of that number (1 to GetNumberOfDomains), else null.
  virtual QARIPrtExtrusionDomain_var GetDomain(int number) = 0;

  virtual QARISpecObject_var GetDirection() = 0;
  virtual QARISpecObject_var GetDirectionElement() = 0;
  // Null makes the direction normal to the profile again.
  virtual HRESULT SetDirectionElement(const QARISpecObject_var& element) = 0;
  virtual HRESULT ReverseDirection() = 0;
};
using QARIMultiPrism_var = QARHandle<QARIMultiPrism>;

// What the modeler computes of a multi-prism.
class QARIPrtMultiPrism : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtMultiPrism)
 public:
  // Brings the domains in line with the sketch's closed profiles (domains past the new count are
  // removed from the end, missing ones are added after the others with a first limit of 20 mm and
  // a second of 0 mm, both dimensions) and reports the closed profiles, the open ones and those
  // that cross another (the modeler finds no crossing of its own: the sketch's integer
  // "CrossingProfiles" gives them, what a test injects).
  virtual HRESULT GetDomainReport(int& closed, int& open, int& crossing) = 0;
  // 1 with reverse set when vector can extrude the profile (reverse 1 when it runs against the
  // current direction), 0 when it lies in the sketch's plane.
  virtual int CheckDirection(const QARMathVector& vector, int& reverse) = 0;
  // 1 when the direction has no element: it is the normal of the profile.
  virtual int IsNormalDirection() = 0;
  // Forgets the direction element, keeping the side the multi-prism extrudes to. Raises
  // QARPrtPrismInputError ("PrtPrismInp11") when the modeler cannot serve: the multi-prism's
  // integer "NormalDirectionRefused" not 0, what a test injects.
  virtual HRESULT SetNormalDirection() = 0;
};
using QARIPrtMultiPrism_var = QARHandle<QARIPrtMultiPrism>;

// Remark codes of the multi-prism's sketch test.
enum QARPrtMultiPrismSketchRemark : int {
  PrtMultiPrismNested = 0x20002,    // a closed profile lies inside another (injected only)
  PrtMultiPrismOpen = 0x20004,      // an open profile
  PrtMultiPrismCrossing = 0x20006,  // profiles that cross each other
};

// A sketch tested as a multi-prism's profile: 1 when it is taken, 0 when it is refused with the
// remark in code (the sketch's integer "MultiPrismRemark" when it has one, what a test injects;
// else 0 for a sketch without geometry, PrtMultiPrismOpen when one of its profiles is open and
// PrtMultiPrismCrossing when its "CrossingProfiles" is not 0). The first argument is unused.
class QARIPrtMultiPrismSketch : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtMultiPrismSketch)
 public:
  virtual int CheckMultiPrismValidity(QARBaseUnknown* context, int& code) = 0;
};
using QARIPrtMultiPrismSketch_var = QARHandle<QARIPrtMultiPrismSketch>;

// A sketch as a two-dimensional profile: its closed profiles, one body each (one reference for the
// caller).
class QARI2DLProfileAccess : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARI2DLProfileAccess)
 public:
  virtual int GetClosedProfileCount() = 0;
  virtual QARBody_var GetClosedProfile(int number) = 0;
  // Every closed profile in order, from one reading of the sketch.
  virtual std::vector<QARBody_var> GetClosedProfiles() = 0;
};
using QARI2DLProfileAccess_var = QARHandle<QARI2DLProfileAccess>;

// The part's factory of multi-prisms, inserted like the prisms (and refused with them,
// QARPrtFactoryControl): a profile holding the sketch given (none for null) and one domain per
// closed profile of it.
class QARIPrtMultiPrismFactory : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtMultiPrismFactory)
 public:
  virtual QARISpecObject_var CreateMultiPad(const QARISpecObject_var& sketch) = 0;
  virtual QARISpecObject_var CreateMultiPocket(const QARISpecObject_var& sketch) = 0;
};
using QARIPrtMultiPrismFactory_var = QARHandle<QARIPrtMultiPrismFactory>;
