// QAREPrtUIShapeUtilities: the shape utilities this library offers to others. After a
// shape-design feature is created or its inputs changed, it turns the feature into a datum when
// the user asks for datums, applies the keep mode, places the feature after its reference input in
// an unordered geometrical set, checks its insertion in a linear structure and replaces the input
// it stands for; it also shows or hides a feature's inputs. It keeps nothing between calls.
#pragma once

#include "qar/features/spec.h"
#include "qar/shapeutilities.h"

class QAREPrtUIShapeUtilities : public QARIPrtUIShapeUtilities {
  QAR_DECLARE_CLASS(QAREPrtUIShapeUtilities)
 public:
  QAREPrtUIShapeUtilities() = default;

  // E_FAIL when both flags are 0, for a null feature, or when the feature has no set with
  // children to go in; then nothing is changed. Otherwise 0, E_FAIL for an unordered set that the
  // feature may not be placed in, or the host's insertion check (a warning shown when it fails).
  HRESULT ManageFeatureInsertion(QARISpecObject* feature, int created, QARISpecObject* reference,
                                 int modified) override;
  // E_FAIL for a null feature, else 0. Inputs of solids are left alone, and so are inputs that lie
  // in an ordered set.
  HRESULT SetShowNoShowForInputs(QARISpecObject* feature, unsigned char show, QARBaseUnknown* input) override;
  // 0 when either handle is empty, else 1 once every user of the old object uses the new one.
  int ReplaceObject(QARBaseUnknown_var& oldObject, QARBaseUnknown_var& newObject, int reserved = 0) override;

 private:
  // When the user asks for datums, a new shape feature gives way to datums: the datums made of it
  // are appended to datums (outside the tree, for the caller to place); 0 when a datum was made
  // of its result or it was taken out of its procedural view, and only then is it taken out of
  // its father.
  HRESULT ConvertToDatums(QARISpecObject* feature, int created, QARListValQARISpecObject_var& datums);
  // What the insertion places: the datums made of the feature, else the feature itself.
  QARListValQARISpecObject_var NewElements(QARISpecObject* feature, int created);
  // The input a modification feature is placed after: the one of its inputs that comes last in
  // the unordered set of the input it modifies; that input otherwise.
  QARISpecObject_var FindReferenceInput(QARISpecObject* feature);
  // The input a feature goes after, and the one it stands for.
  void FindInsertionInputs(QARISpecObject* feature, QARISpecObject* givenReference, QARISpecObject_var& reference,
                           QARISpecObject_var& replaced);
};
