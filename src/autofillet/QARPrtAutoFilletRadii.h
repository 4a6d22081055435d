// QARPrtAutoFilletRadii: the three radius parameters of an automatic fillet as either panel edits
// them (fillet radius, round radius, curvature threshold) and the rule that keeps them consistent:
// the rounds take the fillet radius while they have none of their own, and the threshold stays
// within both radii, half the smaller one while it is off. The ranges the panel puts on them and
// its change callbacks go when Release is called, so the parameters outlive the panel safely.
#pragma once

#include <functional>

#include "framework/panels/KeptParameterRange.h"
#include "qar/features/autofillet.h"
#include "qar/knowledge.h"

class QARPrtAutoFilletRadii {
 public:
  enum Which { Fillet = 0, Round = 1, Threshold = 2 };

  QARPrtAutoFilletRadii() = default;
  ~QARPrtAutoFilletRadii() { Release(); }
  QARPrtAutoFilletRadii(const QARPrtAutoFilletRadii&) = delete;
  QARPrtAutoFilletRadii& operator=(const QARPrtAutoFilletRadii&) = delete;

  // Takes the feature's parameters; the two radii may not go below 0.
  void Bind(QARIPrtAutoFillet* feature);
  // changed runs after each change of one of the three parameters, until Release.
  void Subscribe(std::function<void()> changed);
  // Removes the callbacks, gives the parameters their ranges back and lets them go.
  void Release();
  const QARIQvoParm_var& Get(Which which) const { return parameters_[which]; }

  // The consistency rule on feature; false when it was already running (a write of its own came
  // back through the callback) or without a feature.
  bool KeepConsistent(QARIPrtAutoFillet* feature);
  // own: the rounds get their own radius (editable); otherwise they take the fillet radius.
  void SetOwnRoundRadius(QARIPrtAutoFillet* feature, bool own);
  // The fillet the rounds are computed with stays related to feature, under the relation key and
  // among its children, whichever way the round radius option turns.
  static void KeepFilletRelation(QARIPrtAutoFillet* feature);
  // The threshold on or off (editable while on), journaled.
  void SetThresholdActive(QARIPrtAutoFillet* feature, bool active);

  // parameter takes value; a change, when there is one, is journaled as a typed value is. Values
  // are read and written in the parameter's one unit, so a value written back is the value read.
  static void Write(const QARIQvoParm_var& parameter, double value);

 private:
  QARIQvoParm_var parameters_[3];
  KeptParameterRange ranges_[3];
  unsigned callbacks_[3] = {};
  bool updating_ = false;
};
