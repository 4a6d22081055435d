// The private factory of a part (its feature container): it makes the objects that the part's
// features hold for themselves, copied from start-up objects that it loads once for the part.
#pragma once

#include "qar/features/spec.h"
#include "qar/mathematics.h"

class QARIPrtPrivateFactory : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtPrivateFactory)
 public:
  // Loads the part's start-up objects, once: later calls find them loaded. S_OK.
  virtual HRESULT LoadStartUps() = 0;
  // 1 once the part's start-up objects are loaded.
  virtual int AreStartUpsLoaded() = 0;
  // A new automatic fillet after the current feature, made current, with its support (may be
  // null), both radii and the context code (0 part, 1 shape); null when the part refuses it.
  // secondElement, first and second are the modeler's; this factory neither reads nor fills them.
  virtual QARISpecObject_var CreateAutoFillet(const QARISpecObject_var& support, double filletRadius,
                                              double roundRadius, const QARISpecObject_var& secondElement,
                                              QARBaseUnknown_var& first, QARBaseUnknown_var& second,
                                              int contextCode) = 0;
  // A new automatic draft after the current feature (null when the part has no tool or the
  // factories refuse, QARPrtFactoryControl): its face (null: none), angle, mode, pulling
  // direction and main pulling direction element (null: none).
  virtual QARISpecObject_var CreateAutoDraft(const QARISpecObject_var& face, double angle, int mode,
                                             const QARMathVector& direction, const QARISpecObject_var& element) = 0;
  // A new draft on both sides of a parting element after the current feature (null when the part
  // refuses it, QARPrtFactoryControl): both sides in the standard mode, fitted, angles of 5
  // degrees on both sides, no propagation, a tolerance of 0 and an adjustment of 0.
  virtual QARISpecObject_var CreateDraftBothSides() = 0;
  // A new defeaturing after the current feature, made current, on that feature's body; the volume
  // form waits for its support volume. flag is the modeler's. Null when the part refuses it
  // (QARPrtFactoryControl).
  virtual QARISpecObject_var CreateDefeaturing(int flag) = 0;
  virtual QARISpecObject_var CreateVolumeDefeaturing(int flag) = 0;
};
using QARIPrtPrivateFactory_var = QARHandle<QARIPrtPrivateFactory>;
