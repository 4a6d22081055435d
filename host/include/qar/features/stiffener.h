// Stiffeners as the feature modeler presents them: a profile given a thickness on one or both
// sides and a depth, built from the side (the depth runs in the profile's plane) or from the top
// (the depth runs along the plane's normal); the remarks a stiffener makes of a sketch or a planar
// element. The part's factory of sweeps and stiffeners (qar/features/sweep.h) makes them.
#pragma once

#include "qar/features/dimensions.h"
#include "qar/features/prism.h"

// ---------------------------------------------------------------------------------------------
// Late types and attributes
// ---------------------------------------------------------------------------------------------
// "Stiffener" (under "ShapeFeature"). A stiffener made by the factory holds "Profile" (a "Profile")
// and the parameters "ThinThickness1", "ThinThickness2", from the side with the depth of that
// mode (orientation 1); its options are the integers "FromTop",
// "NeutralFiber" (the symmetric flag), "ThicknessReversed" and "DepthOrientation" (its sign is the
// side of the depth, 0 until computed).

// The profile, the neutral fibre and the two thicknesses are those of every sketch-based feature
// (thickness 1 the first, 2 the second). The stiffener dispatches QARPrtModifySymNotification when
// its neutral fibre is set, QARPrtModifyRevNotification when its thickness side is reversed and
// QARPrtModifyDirectionNotification when its depth is reversed.
class QARIStiffener : public QARISketchBasedFeature {
  QAR_DECLARE_INTERFACE(QARIStiffener)
 public:
  virtual int IsFromTop() = 0;
  virtual HRESULT SetFromTop(int fromTop) = 0;
  virtual int IsThicknessReversed() = 0;
  virtual HRESULT ReverseThickness() = 0;
  virtual int GetDepthOrientation() = 0;
  virtual HRESULT ReverseDepth() = 0;
};
using QARIStiffener_var = QARHandle<QARIStiffener>;

// What the modeler computes of a stiffener and the bookkeeping of its creation and edition, each
// recorded in the host's edition events ("InitStiffener", "PrepareStiffenerEdition").
class QARIPrtStiffener : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtStiffener)
 public:
  // The default depth orientation of each mode (1 from side, -1 from top), stored in the feature.
  virtual HRESULT ComputeFromSideOrientation() = 0;
  virtual HRESULT ComputeFromTopOrientation() = 0;
  // After a creation: the default depth orientation of the stiffener's mode.
  virtual HRESULT InitStiffener() = 0;
  virtual HRESULT PrepareEdition() = 0;
  // The unit vector across the profile's first component to the side the thickness is laid: the
  // component's side 1 (qar/sketch.h), the other one when the thickness is reversed. E_FAIL when
  // the profile has no component.
  virtual HRESULT GetThicknessDirection(QARMathVector& direction) = 0;
  // Where the depth handle of a stiffener from the top stands: the centre of the box of the
  // profile's first wire. E_FAIL without one.
  virtual HRESULT GetFromTopHandlePoint(QARMathPoint& point) = 0;
};
using QARIPrtStiffener_var = QARHandle<QARIPrtStiffener>;

// Remark codes of the stiffener's profile tests.
enum QARPrtStiffenerRemark : int {
  PrtStiffenerSelfIntersecting = 0x20003,  // refused
  PrtStiffenerClosed = 0x20004,            // taken: the stiffener is then made from the top
  PrtStiffenerEmpty = 0x20006,             // refused
};

// A sketch or a planar element tested as a stiffener's profile: S_OK when the test has a remark,
// given in code (the element's integer attribute "StiffenerRemark" when it has one, what a test
// injects; PrtStiffenerEmpty for a sketch without geometry, PrtStiffenerClosed for a closed wire),
// E_FAIL when the element is taken as it is.
class QARIPrtStiffenerSketch : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtStiffenerSketch)
 public:
  virtual HRESULT Check(int mode, int& code) = 0;
};
using QARIPrtStiffenerSketch_var = QARHandle<QARIPrtStiffenerSketch>;

class QARIPrtStiffenerMonoDimPlanarResult : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtStiffenerMonoDimPlanarResult)
 public:
  virtual HRESULT Check(int mode, int& code) = 0;
};
using QARIPrtStiffenerMonoDimPlanarResult_var = QARHandle<QARIPrtStiffenerMonoDimPlanarResult>;
