// The automatic fillet ("AutoFillet"): a fillet and round radius computed on a solid or, in the
// shape context, on a support surface, steered by its functional faces or its faces to fillet,
// its slivers and cracks and at most one parting element; its threshold, the defaults the next
// automatic fillet starts from and the faces its last computation recognised as slivers. Its
// automation object is the library's.
#pragma once

#include "qar/brep.h"
#include "qar/features/facades.h"
#include "qar/knowledge.h"
#include "qar/path.h"

// The lists hold featurized faces; adding an element held already, or removing one not held, is
// E_FAIL and changes nothing. The radii and the threshold are the length parameters
// "FilletRadius", "RoundRadius" and "Threshold" that the factory makes with every automatic fillet.
class QARIPrtAutoFillet : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtAutoFillet)
 public:
  virtual HRESULT GetFunctionalFaces(QARListValQARISpecObject_var& faces) = 0;
  virtual HRESULT AddFunctionalFaces(const QARListValQARISpecObject_var& faces) = 0;
  virtual HRESULT RemoveFunctionalFace(const QARISpecObject_var& face) = 0;
  virtual HRESULT GetSliversAndCracks(QARListValQARISpecObject_var& slivers) = 0;
  virtual HRESULT AddSliversAndCracks(const QARListValQARISpecObject_var& slivers) = 0;
  virtual HRESULT RemoveSliverAndCrack(const QARISpecObject_var& sliver) = 0;
  virtual HRESULT GetFacesToFillet(QARListValQARISpecObject_var& faces) = 0;
  virtual HRESULT AddFacesToFillet(const QARListValQARISpecObject_var& faces) = 0;
  virtual HRESULT RemoveFaceToFillet(const QARISpecObject_var& face) = 0;
  // The parting element: setting takes the first element of a one-element list (E_INVALIDARG for
  // another size) and replaces the one held, with whether the caller featurized it.
  virtual HRESULT GetPartingElements(QARListValQARISpecObject_var& elements) = 0;
  virtual HRESULT SetPartingElement(const QARListValQARISpecObject_var& element, int featurized) = 0;
  virtual HRESULT RemovePartingElement(const QARISpecObject_var& element) = 0;
  // 1 when the held parting element was featurized by the command that set it.
  virtual int IsPartingElementFeaturized() = 0;

  // The support surface of an automatic fillet made in the shape context ("SupportSurface").
  virtual QARISpecObject_var GetSupportSurface() = 0;
  virtual HRESULT SetSupportSurface(const QARISpecObject_var& surface) = 0;
  // The side of the support the material is on ("MaterialSide", 0 or 1).
  virtual int GetMaterialSide() = 0;
  virtual HRESULT SetMaterialSide(int side) = 0;
  // The context the automatic fillet was made in ("ContextType"): 0 part, 1 shape.
  virtual int GetContextType() = 0;

  virtual double GetFilletRadius() = 0;
  virtual HRESULT SetFilletRadius(double radius) = 0;
  virtual double GetRoundRadius() = 0;
  virtual HRESULT SetRoundRadius(double radius) = 0;
  // 1 when the rounds take the fillet radius ("SameRadius", 1 in a new automatic fillet).
  virtual int GetSameRadius() = 0;
  virtual HRESULT SetSameRadius(int same) = 0;
  // 1 when the threshold is taken into account ("ThresholdActivation").
  virtual int GetThresholdActivation() = 0;
  virtual HRESULT SetThresholdActivation(int active) = 0;
  virtual double GetThreshold() = 0;
  virtual HRESULT SetThreshold(double value) = 0;
  virtual QARIQvoParm_var GetFilletRadiusParameter() = 0;
  virtual QARIQvoParm_var GetRoundRadiusParameter() = 0;
  virtual QARIQvoParm_var GetThresholdParameter() = 0;
  // The fillet feature the rounds are computed with ("AssociatedFillet"), null while there is
  // none; the command keeps it related to the automatic fillet under
  // QARKeySetVelmor::GetKeyAutoFilletFilletRelation and among its children.
  virtual QARISpecObject_var GetAssociatedFillet() = 0;

  // The defaults the next automatic fillet starts from, kept for the session. A reader leaves its
  // variable as it was and answers S_FALSE while nothing was stored.
  virtual HRESULT GetDefaultFilletRadius(double& radius) = 0;
  virtual HRESULT SetDefaultFilletRadius(double radius) = 0;
  virtual HRESULT GetDefaultRoundRadius(double& radius) = 0;
  virtual HRESULT SetDefaultRoundRadius(double radius) = 0;
  virtual HRESULT GetDefaultThreshold(double& value) = 0;
  virtual HRESULT SetDefaultThreshold(double value) = 0;
  virtual HRESULT GetDefaultThresholdActivation(int& active) = 0;
  virtual HRESULT SetDefaultThresholdActivation(int active) = 0;
  virtual HRESULT GetDefaultSameRadius(int& same) = 0;
  virtual HRESULT SetDefaultSameRadius(int same) = 0;

  // Non-zero when the picked element is a face the automatic fillet can use: a face of a body,
  // not of the automatic fillet's own result.
  virtual int IsSelectable(QARPathElement* picked) = 0;
  // The faces the last computation recognised as slivers: the faces of the input body with an
  // edge shorter than the fillet radius (B-rep accesses of the input body's faces).
  virtual HRESULT GetComputedSlivers(QARListValQARBaseUnknown_var& faces) = 0;
  // Called once by a command that starts on an existing automatic fillet: the computed slivers of
  // an earlier session are forgotten.
  virtual HRESULT StartEdition() = 0;
};
using QARIPrtAutoFillet_var = QARHandle<QARIPrtAutoFillet>;

// The automation object of an automatic fillet, what "AddNewAutoFillet" returns and the receiver
// of its entries ("put_FunctionalFace", "put_RoundRadiusActivation"...).
class OrvekAutoFillet : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekAutoFillet)
};
using OrvekAutoFillet_var = QARHandle<OrvekAutoFillet>;
