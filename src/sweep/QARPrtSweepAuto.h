// QARPrtSweepAuto: the journal of a rib's or slot's changes, an extension of every feature of late
// type "Sweep". Each operation reads the value from the sweep and writes the call an automation
// script would make on it; the creation is written on the part's shape factory, once.
#pragma once

#include "qar/features/sweep.h"
#include "sweep/QARIPrtSweepAuto.h"

class QARICallTrac2;

class QARPrtSweepAuto : public QARIPrtSweepAuto {
  QAR_DECLARE_CLASS(QARPrtSweepAuto)
 public:
  QARPrtSweepAuto() = default;
  ~QARPrtSweepAuto() override = default;

  void LogProfileElement(const QARISpecObject_var& element) override;
  void LogProfileElementFromFeature() override;
  void LogCenterCurveElement(const QARISpecObject_var& element) override;
  void LogCenterCurveElementFromFeature() override;
  void LogKeepAngleOption() override;
  void LogPullingDirElement() override { LogElement("put_PullingDirElement", &QARISweep::GetPullingDirElement); }
  void LogReferenceSurfaceElement() override {
    LogElement("put_ReferenceSurfaceElement", &QARISweep::GetReferenceSurface);
  }
  void LogMergeMode() override;
  void LogCreation() override;
  void LogIsThin() override {
    LogFlag("put_IsThin", [](QARISweep* s, QARIPrtSweep*) { return s->IsThin(); });
  }
  void LogMergeEnd() override {
    LogFlag("put_MergeEnd", [](QARISweep* s, QARIPrtSweep*) { return s->IsMergeEnd(); });
  }
  void LogNeutralFiber() override {
    LogFlag("put_NeutralFiber", [](QARISweep* s, QARIPrtSweep*) { return s->IsNeutralFiber(); });
  }
  void LogMoveProfileToPath() override {
    LogFlag("put_MoveProfileToPath", [](QARISweep*, QARIPrtSweep* p) { return p ? p->IsMoveProfileToPath() : -1; });
  }
  void LogNormalAxisDirReverse() override {
    LogFlag("put_NormalAxisDirReverse", [](QARISweep*, QARIPrtSweep* p) { return p ? p->IsNormalAxisReversed() : -1; });
  }
  void LogAnchorDirReverse() override {
    LogFlag("put_AnchorDirReverse", [](QARISweep*, QARIPrtSweep* p) { return p ? p->IsAnchorDirReversed() : -1; });
  }

  // 1 once the creation entry was written.
  int IsCreationWritten() const { return creationWritten_; }

 private:
  // "OrvekRib" for a rib, "OrvekSlot" otherwise: the class a macro names the sweep by. Chosen on
  // first use, once the extension is bound to its sweep, and kept.
  const char* AutomationClassName();
  void LogElement(const char* method, QARISpecObject_var (QARISweep::*element)());
  // A flag the sweep answers (negative: it cannot), written as a boolean.
  void LogFlag(const char* method, int (*flag)(QARISweep*, QARIPrtSweep*));

  const char* className_ = nullptr;
  int creationWritten_ = 0;
};
