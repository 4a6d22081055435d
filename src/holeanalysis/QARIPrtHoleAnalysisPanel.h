// QARIPrtHoleAnalysisPanel: the panel of the hole analysis, which the classic and the widget dialog
// both implement, so that the analysis command reaches its panel whichever of them it shows. The
// library declares it under its own identifier; each panel implements it through a tie.
#pragma once

#include "analysis/AnalysisPanelTie.h"
#include "qar/knowledge.h"
#include "qar/lists.h"
#include "qar/objectmodeler.h"

class QARCommand;

inline constexpr IID IID_QARIPrtHoleAnalysisPanel = {
    0x21C3FC55, 0xA015, 0x47A0, {0x89, 0xF0, 0x2C, 0x0B, 0x98, 0x4B, 0x61, 0x80}};

class QARIPrtHoleAnalysisPanel : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtHoleAnalysisPanel)
 public:
  // The panel object itself.
  virtual QARCommand* GetPanel() = 0;
  // 2 shows the panel, any other value hides it.
  virtual HRESULT SetVisibility(unsigned long visibility) = 0;
  // The records to show (null where the filters rejected one) and all records, of the same length
  // and in the same order; the records stay the command's.
  virtual HRESULT SetAnalysisTable(QARRawCollPV& shown, QARRawCollPV& all) = 0;
  // The five type flags (simple, tapered, counterbored, countersunk, counterdrilled: 1 kept, 0
  // filtered out), and each range as its minimum and maximum parameters (empty: no range).
  virtual HRESULT GetAllFiltersStatus(QARRawCollint& types, QARListValQARIQvoParm_var& diameter,
                                      QARListValQARIQvoParm_var& depth) = 0;
};
using QARIPrtHoleAnalysisPanel_var = QARHandle<QARIPrtHoleAnalysisPanel>;

// The forwarding of QARIPrtHoleAnalysisPanel to a panel with the same operations: a tie class
// derives from QARTieIPrtHoleAnalysisPanel<Impl> and declares its own meta-class.
template <class Impl>
class QARTieIPrtHoleAnalysisPanel : public AnalysisPanelTie<QARIPrtHoleAnalysisPanel, Impl> {
 public:
  using AnalysisPanelTie<QARIPrtHoleAnalysisPanel, Impl>::AnalysisPanelTie;
  HRESULT SetAnalysisTable(QARRawCollPV& shown, QARRawCollPV& all) override {
    return Target()->SetAnalysisTable(shown, all);
  }
  HRESULT GetAllFiltersStatus(QARRawCollint& types, QARListValQARIQvoParm_var& diameter,
                              QARListValQARIQvoParm_var& depth) override {
    return Target()->GetAllFiltersStatus(types, diameter, depth);
  }

 private:
  using AnalysisPanelTie<QARIPrtHoleAnalysisPanel, Impl>::Target;
};
