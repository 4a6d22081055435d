// Objects the user can make UI-active (work in): a sketch-bearing feature whose sketch the
// sketcher edits, or a component edited in place through its site. An object answering
// QARIUIActivate can become the editor's UI-active object.
#pragma once

#include "qar/mathematics.h"
#include "qar/objectmodeler.h"

class QARIUIActivate : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIUIActivate)
};
using QARIUIActivate_var = QARHandle<QARIUIActivate>;

// ---------------------------------------------------------------------------------------------
// In-place sites
// ---------------------------------------------------------------------------------------------
// An object of a path that places the component below it in the assembly above it: a component
// edited in place.
class QARInPlaceSite : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARInPlaceSite)
 public:
  // The transformation from the component's coordinates into the assembly's.
  virtual HRESULT GetTransformation(QARMathTransformation& transformation) = 0;
};
using QARInPlaceSite_var = QARHandle<QARInPlaceSite>;

// The in-place site of a component shown in the 3D viewer. The user works in it: it answers
// QARIUIActivate.
class QARInPlace3DSite : public QARInPlaceSite {
  QAR_DECLARE_CLASS(QARInPlace3DSite)
 public:
  explicit QARInPlace3DSite(const QARMathTransformation& placement) : placement_(placement) {}
  HRESULT GetTransformation(QARMathTransformation& transformation) override {
    transformation = placement_;
    return S_OK;
  }
  using QARBaseUnknown::QueryInterface;
  HRESULT QueryInterface(const IID& iid, void** out) override;

 private:
  QARMathTransformation placement_;
};
