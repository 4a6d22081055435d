// The automatic draft ("AutoDraft"): a dress-up that drafts functional faces of the solid at one
// angle from a main pulling direction, adding material (mode 1) or removing it (mode 2, which also
// needs a parting element). The part's private factory makes it (QARIPrtPrivateFactory).
#pragma once

#include "qar/features/spec.h"
#include "qar/knowledge.h"
#include "qar/lists.h"
#include "qar/mathematics.h"

// Attributes: "FunctionalFaces" (list), "Angle" (angle parameter), "Mode", "MainPullingDirection"
// (element), "PullingDirection" (three doubles), "Orientation" (1 along the element's direction,
// -1 reversed), "PartingElement" with "PartingFromFace" (1 when made from a picked face),
// "Created" and "Validated" (set by AfterCreation and BeforeValidation).
class QARIPrtAutoDraft : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtAutoDraft)
 public:
  // Non-zero for a face of the solid, featurized or picked (a B-rep access).
  virtual int IsValidFunctionalFace(QARBaseUnknown* candidate) = 0;
  virtual HRESULT GetFunctionalFaces(QARListValQARISpecObject_var& faces) = 0;
  // Appends the faces not already there.
  virtual HRESULT AddFunctionalFaces(const QARListValQARISpecObject_var& faces) = 0;
  // E_FAIL when the face is not a functional face.
  virtual HRESULT RemoveFunctionalFace(const QARISpecObject_var& face) = 0;
  virtual HRESULT GetDraftAngleValue(double& angle) = 0;
  virtual HRESULT GetDraftAngle(QARIQvoParm_var& angle) = 0;
  virtual HRESULT GetMainPullingDirection(QARISpecObject_var& element) = 0;
  virtual HRESULT GetPullingDirectionVector(double& x, double& y, double& z) = 0;
  // Sets (null: clears) the element; an element also gives the pulling direction with the
  // current orientation. E_FAIL for an element that gives no direction (nothing changed).
  virtual HRESULT SetMainPullingDirection(const QARISpecObject_var& element) = 0;
  virtual HRESULT GetMode(int& mode) = 0;
  // E_INVALIDARG for a mode other than 1 or 2.
  virtual HRESULT SetMode(int& mode) = 0;
  virtual HRESULT GetPartingElement(QARISpecObject_var& element) = 0;
  virtual HRESULT SetPartingElement(const QARISpecObject_var& element, int fromFace) = 0;
  // E_FAIL when element is not the parting element.
  virtual HRESULT RemovePartingElement(const QARISpecObject_var& element) = 0;
  virtual HRESULT GetOrientation(int& orientation) = 0;
  // Turning the orientation reverses the pulling direction. E_INVALIDARG for other than 1 or -1.
  virtual HRESULT SetOrientation(int orientation) = 0;
  // The element's direction (a line, plane, straight edge or planar face); E_FAIL otherwise.
  virtual HRESULT ComputePullingDirection(QARBaseUnknown* element, double& x, double& y, double& z) = 0;
  virtual HRESULT AfterCreation() = 0;
  virtual HRESULT BeforeValidation() = 0;
};
using QARIPrtAutoDraft_var = QARHandle<QARIPrtAutoDraft>;

// The automation object of an automatic draft, what "AddNewAutoDraft" returns and the receiver of
// its entries ("put_FunctionalFace", "put_PartingElement", "put_PullingDirection").
class OrvekAutoDraft : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekAutoDraft)
};
using OrvekAutoDraft_var = QARHandle<OrvekAutoDraft>;
