// Functional fillets: the queries the dress-up commands ask to check the element a functional
// fillet is put on and to resolve it into the support the functional modifier refers to. A
// component of the functional design services that answers them implements
// QARIPrtFunctionalFilletServices, one of the product context's QARIPrtFunctionalFilletRVQServices.
#pragma once

#include "qar/features/functionalmodifier.h"
#include "qar/lists.h"

class QARIPrtFunctionalFilletServices : public QARIPrtFunctionalDressupServices {
  QAR_DECLARE_INTERFACE(QARIPrtFunctionalFilletServices)
 public:
  // The element a functional dress-up of feature on element builds on before it is resolved
  // (one reference for the caller), or null.
  virtual HRESULT ComputeIntermediateElement(QARBaseUnknown* feature, QARBaseUnknown* element,
                                             QARBaseUnknown** intermediate) = 0;
  // Completes support, resolved by the product context, for a dress-up of feature on element.
  virtual HRESULT CompleteSupport(QARBaseUnknown* feature, QARBaseUnknown* intermediate, QARISpecObject_var& support,
                                  QARBaseUnknown* element) = 0;
  // S_OK when the modifier can take a dress-up on element.
  virtual HRESULT CheckModifiedElement(QARBaseUnknown* modifier, QARBaseUnknown* element) = 0;
  // S_OK when a functional fillet can be put on the edge.
  virtual HRESULT CheckEdge(QARBaseUnknown* edge) = 0;
  // S_OK when feature can be a fillet on element with the further element (which may be null).
  virtual HRESULT CheckFilletInputs(QARBaseUnknown* feature, QARBaseUnknown* element, QARBaseUnknown* further) = 0;
  // S_OK when element belongs to what feature modifies.
  virtual HRESULT CheckFeatureElement(QARBaseUnknown* feature, QARBaseUnknown* element) = 0;
  // S_OK when element can be the support of a dress-up held by the modifier.
  virtual HRESULT CheckSupportElement(QARBaseUnknown* modifier, QARBaseUnknown* element) = 0;
  // The functional element feature gives for element (one reference for the caller); E_FAIL and
  // null when it gives none.
  virtual HRESULT GetDressupElement(QARBaseUnknown* feature, QARBaseUnknown* element, QARBaseUnknown** given) = 0;
};
using QARIPrtFunctionalFilletServices_var = QARHandle<QARIPrtFunctionalFilletServices>;

class QARIPrtFunctionalFilletRVQServices : public QARIPrtFunctionalRVQServices {
  QAR_DECLARE_INTERFACE(QARIPrtFunctionalFilletRVQServices)
 public:
  // S_OK when element is an element of the product context itself (no functional fillet on it).
  virtual HRESULT IsProductElement(QARBaseUnknown* element) = 0;
  // Resolves element, for the modifier, into support (which comes in as the reference known so far).
  virtual HRESULT ComputeSupport(QARBaseUnknown* modifier, QARBaseUnknown* element, QARISpecObject_var& support) = 0;
  // Records support as the one the modifier works on.
  virtual HRESULT SetSupport(QARBaseUnknown* modifier, QARBaseUnknown* support) = 0;
  // The elements element resolves into for the modifier (result emptied first); ambiguous is set
  // to 1 when a failure comes from an element that designates several.
  virtual HRESULT ResolveElement(QARBaseUnknown* modifier, QARBaseUnknown* element,
                                 QARListValQARBaseUnknown_var& result, int& ambiguous) = 0;
};
using QARIPrtFunctionalFilletRVQServices_var = QARHandle<QARIPrtFunctionalFilletRVQServices>;

// A functional fillet of a functional body holds the fillet it makes there, which is its child
// ("FunctionalEdgeFillet", "FunctionalFaceFillet", "FunctionalTritangentFillet" late types), and
// gives the support element it is put on (the functional services translate it into the element
// a panel shows, QARIPrtFunctionalServices::TranslateSupportElement).
#define QARIPrtFunctionalFillet_MEMBERS(X) \
  X(Spec, GetEdgeFillet, SetEdgeFillet, "Fillet") X(Spec, GetSupportElement, SetSupportElement, "Support")
QAR_DECLARE_FACADE_INTERFACE(QARIPrtFunctionalFillet, QARIPrtFunctionalFillet_MEMBERS)
#define QARIPrtFunctionalFaceFillet_MEMBERS(X) \
  X(Spec, GetFaceFillet, SetFaceFillet, "Fillet") X(Spec, GetSupportElement, SetSupportElement, "Support")
QAR_DECLARE_FACADE_INTERFACE(QARIPrtFunctionalFaceFillet, QARIPrtFunctionalFaceFillet_MEMBERS)
#define QARIPrtFunctionalTritangentFillet_MEMBERS(X)          \
  X(Spec, GetTritangentFillet, SetTritangentFillet, "Fillet") \
  X(Spec, GetSupportElement, SetSupportElement, "Support")
QAR_DECLARE_FACADE_INTERFACE(QARIPrtFunctionalTritangentFillet, QARIPrtFunctionalTritangentFillet_MEMBERS)

// The maker of a functional body's functional fillets (the functional design services give it,
// QARIPrtFunctionalServices::GetFilletMaker; functional bodies answer it). Each creation puts a new
// functional fillet after the part's current feature when that feature lies in the body, else at
// the body's end, makes it current and answers it (null when none could be made). The fillet it
// holds is made in the context given, on feature's result when a feature is given.
class QARIPrtFunctionalFilletMaker : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtFunctionalFilletMaker)
 public:
  // A constant-radius or a variable-radius edge fillet (the edges are given later).
  virtual QARISpecObject_var CreateFunctionalFillet(int contextCode) = 0;
  virtual QARISpecObject_var CreateFunctionalVarFillet(int contextCode) = 0;
  // A face-face fillet of radius on the faces given, a tritangent fillet on its supports.
  virtual QARISpecObject_var CreateFunctionalFaceFillet(const QARISpecObject_var& first,
                                                        const QARISpecObject_var& second, double radius,
                                                        const QARISpecObject_var& feature, int contextCode) = 0;
  virtual QARISpecObject_var CreateFunctionalTritangentFillet(const QARISpecObject_var& first,
                                                              const QARISpecObject_var& second,
                                                              const QARISpecObject_var& toRemove,
                                                              const QARISpecObject_var& feature, int contextCode) = 0;
  // A functional chamfer ("FunctionalChamfer", qar/features/chamfer.h) holding a new chamfer made
  // in the context given, its elements given later; a maker that makes no chamfer answers null.
  virtual QARISpecObject_var CreateFunctionalChamfer(int) { return QARISpecObject_var(); }
  // A functional draft ("FunctionalDraft", qar/features/draft.h) holding a new draft made in the
  // context given, on the result of the part's current feature; a maker that makes no draft
  // answers null.
  virtual QARISpecObject_var CreateFunctionalDraft(int) { return QARISpecObject_var(); }
};
using QARIPrtFunctionalFilletMaker_var = QARHandle<QARIPrtFunctionalFilletMaker>;
