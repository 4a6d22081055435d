// The shape utilities: what follows the creation or edition of a shape-design feature. The host
// declares the interface; a library implements it in the component "QAREPrtUIShapeUtilities",
// made by name through the class dictionary. A test can put a component of its own in its place
// for the session.
#pragma once

#include "qar/features/spec.h"
#include "qar/objectmodeler.h"

class QARIPrtUIShapeUtilities : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtUIShapeUtilities)
 public:
  // Places feature after its creation (created not 0) or a change of its inputs (modified not 0);
  // reference is the input it is placed after, or null.
  virtual HRESULT ManageFeatureInsertion(QARISpecObject* feature, int created, QARISpecObject* reference,
                                         int modified) = 0;
  // Shows (show true) or hides the inputs of feature, or only input when it is given.
  virtual HRESULT SetShowNoShowForInputs(QARISpecObject* feature, unsigned char show, QARBaseUnknown* input) = 0;
  // Replaces oldObject by newObject where it is used; 1 when it did, 0 when a handle is empty.
  virtual int ReplaceObject(QARBaseUnknown_var& oldObject, QARBaseUnknown_var& newObject, int reserved = 0) = 0;
};
using QARIPrtUIShapeUtilities_var = QARHandle<QARIPrtUIShapeUtilities>;

// *out receives the shape utilities (one reference for the caller): the component a test put in
// place, else "QAREPrtUIShapeUtilities" made by name; E_FAIL with a null pointer when neither is there.
HRESULT QARCreateQARIPrtUIShapeUtilities(QARIPrtUIShapeUtilities** out);
// Test side: creator makes the component used in place of the registered one for this session;
// null goes back to the registered one.
void QARReplaceShapeUtilitiesComponent(QARNamedCreationFunction creator);
