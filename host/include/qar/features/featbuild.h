// The build of a feature during an edition: the operators that the feature's successive builds
// share, held by the feature's build manager while a definition command edits it, and the builds
// that a preview runs step by step with the body they produce.
#pragma once

#include "qar/brep.h"
#include "qar/features/spec.h"

// The operators of one edition's builds of a feature. While the feature's build manager holds it,
// each build of the feature runs through it, so that the previews of an edition reuse what the
// first one set up. It refers to its feature without a reference: the feature holds it.
class QARPrtOperatorManager : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARPrtOperatorManager)
 public:
  // A manager for feature (may be null: a manager that no feature's build has used yet).
  explicit QARPrtOperatorManager(QARISpecObject* feature);

  QARSpecObject* GetFeature() const { return feature_; }
  // The builds run through the manager since it was made or its operators were dropped.
  int GetBuildCount() const { return builds_; }
  void CountBuild() { ++builds_; }
  void DropOperators() { builds_ = 0; }

 private:
  QARSpecObject* feature_;
  int builds_ = 0;
};
using QARPrtOperatorManager_var = QARHandle<QARPrtOperatorManager>;

// The build manager of a shape feature.
class QARIPrtManageFeatBuild : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtManageFeatBuild)
 public:
  // Gives the feature's builds an operator manager (the feature keeps a reference), or none (null).
  virtual HRESULT SetOperatorManager(QARPrtOperatorManager* manager) = 0;
  // The manager held (no reference added), or null.
  virtual QARPrtOperatorManager* GetOperatorManager() = 0;
  // The held manager drops the operators it kept, so that the next build sets them up anew;
  // nothing without a manager.
  virtual HRESULT ResetOperators() = 0;
  // What the feature's builds made: which 1, the part of the result that its last build reached
  // before it failed (null when that build did not fail or reached nothing); null for any other.
  virtual QARISpecObject_var GetBuildObject(int which) = 0;

  // A build that the caller runs step by step: opened, the feature built by its own build
  // operation (which refuses to run outside an open build), closed. Closing a closed build does
  // nothing.
  virtual HRESULT OpenBuild() = 0;
  virtual HRESULT CloseBuild() = 0;
  virtual int IsBuildOpen() = 0;
  // The body that the feature's last step-by-step build produced, as the build keeps it (null:
  // none, or set to none).
  virtual QARBody_var GetCurrentResultBody() = 0;
  virtual HRESULT SetCurrentResultBody(QARBody* body) = 0;
};
using QARIPrtManageFeatBuild_var = QARHandle<QARIPrtManageFeatBuild>;
