// Scalings and position import as the part-design library presents them. A scaling ("Scaling")
// scales the solid it builds on (its "ResultIN") by a ratio about a reference element; the part's
// factory makes one (QARIPrtFactory::CreateScaling). Position import: a feature imported with its
// own positioning set and transformations is brought onto the part by switching the set off and
// rerouting the transformations onto the part.
#pragma once

#include "qar/features/spec.h"
#include "qar/knowledge.h"
#include "qar/strings.h"

// ---------------------------------------------------------------------------------------------
// The scaling ("Scaling")
// ---------------------------------------------------------------------------------------------
// The feature library's words: the feature's own and the attribute name of its ratio parameter.
inline constexpr char strScaling[] = "Scaling";
inline constexpr char strFactor[] = "Ratio";

// A ratio the feature takes: a finite number above 0.
bool QARIsValidScalingRatio(double ratio);

class QARIScaling : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIScaling)
 public:
  // E_INVALIDARG, nothing changed, for a null reference.
  virtual HRESULT SetReference(const QARISpecObject_var& reference) = 0;
  // Null when the scaling has none.
  virtual QARISpecObject_var GetReference() = 0;
  virtual double GetRatio() = 0;
  // Writes the parameter of that name: strScaling + "_" + strFactor is the ratio. E_FAIL for
  // another name; E_INVALIDARG, the ratio unchanged, for a ratio QARIsValidScalingRatio refuses.
  virtual HRESULT SetValue(const QARUnicodeString& name, double value) = 0;
};
using QARIScaling_var = QARHandle<QARIScaling>;

// The automation object of a scaling: what "AddNewScaling" returns and the receiver of its entries.
class OrvekScaling : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekScaling)
};
using OrvekScaling_var = QARHandle<OrvekScaling>;

// ---------------------------------------------------------------------------------------------
// Position import
// ---------------------------------------------------------------------------------------------
// A feature an import makes is a "MechanicalImport". The positioning set an imported feature
// carries: while it is active the feature keeps the position it was imported with. Only features
// given one answer it (their attribute "PositioningSet", 1 active, 0 off).
class QARIMmiPositioningSet : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIMmiPositioningSet)
 public:
  // Non-zero while the set positions the feature.
  virtual int IsActive() = 0;
  virtual HRESULT SetActive(int on) = 0;
};
using QARIMmiPositioningSet_var = QARHandle<QARIMmiPositioningSet>;

class QARPrtTransformationRerouteServices {
 public:
  // True when the feature holds transformations of its import that are not yet the part's (its
  // attribute "ImportTransformation" counts them).
  static bool CheckImportFeatureTransformations(const QARISpecObject_var& feature);
  // Moves the feature's import transformations onto the part (added to the part's); E_FAIL,
  // nothing moved, without a part or without such transformations.
  static HRESULT RerouteImportFeatureTransformations(const QARISpecObject_var& part, const QARISpecObject_var& feature);
  // How many transformations the part took from rerouted imports.
  static int GetPartTransformationCount(const QARISpecObject_var& part);

  // The test's side: the feature becomes an imported feature with a positioning set (active or
  // not) and count transformations of its import.
  static void MakeImportedFeature(const QARISpecObject_var& feature, int positioned, int count);
  // The transformations the feature still holds of its import.
  static int GetImportTransformationCount(const QARISpecObject_var& feature);
};
