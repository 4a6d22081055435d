// Dimensions: the constraints ("DimCst", qar/sketch.h) through which the viewer shows a parameter
// of a feature, such as the setback distance of a fillet's or a chamfer's corner. The part's
// dimension provider makes the dimension of a parameter under the feature the first time it is
// asked for it, answers the same one afterwards, and removes it again.
#pragma once

#include "qar/features/spec.h"
#include "qar/knowledge.h"

class QARPathElement;

class QARIDimProvider : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIDimProvider)
 public:
  // dimension receives the path from the part down to the dimension of parameter (one reference
  // for the caller); E_INVALIDARG, and a null path, without feature or parameter.
  virtual HRESULT GetDimension(const QARISpecObject_var& feature, const QARIQvoParm_var& parameter,
                               QARPathElement** dimension) = 0;
  // Removes the feature's dimension of parameter; S_FALSE when it has none.
  virtual HRESULT RemoveDimension(const QARISpecObject_var& feature, const QARIQvoParm_var& parameter) = 0;
};
using QARIDimProvider_var = QARHandle<QARIDimProvider>;

// The dimensions a feature shows of itself, laid again on the provider by each SetDimProvider (a
// stiffener records "RefreshStiffenerDimensions" in the host's edition events).
class QARIDimVisualization : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIDimVisualization)
 public:
  virtual HRESULT SetDimProvider(QARIDimProvider* provider) = 0;
};
using QARIDimVisualization_var = QARHandle<QARIDimVisualization>;
