// QARIPrtPatternAnalysisPanel: the panel of the pattern analysis, which the classic and the widget
// dialog both implement, so that the analysis command reaches its panel whichever of them it shows.
// The library declares it under its own identifier; each panel implements it through a tie.
#pragma once

#include "analysis/AnalysisPanelTie.h"
#include "qar/lists.h"
#include "qar/objectmodeler.h"

class QARCommand;

inline constexpr IID IID_QARIPrtPatternAnalysisPanel = {
    0xA1DFA1EC, 0x8436, 0x46BE, {0x86, 0x15, 0x36, 0xE6, 0x58, 0x65, 0x54, 0x47}};

class QARIPrtPatternAnalysisPanel : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtPatternAnalysisPanel)
 public:
  // The panel object itself.
  virtual QARCommand* GetPanel() = 0;
  // 2 shows the panel, any other value hides it.
  virtual HRESULT SetVisibility(unsigned long visibility) = 0;
  // The counts by type (rectangular, circular, user) and by nature (solid, volume, surface).
  virtual HRESULT SetPatternCount(int rectangular, int circular, int user, int solid, int volume, int surface) = 0;
  // The records to show; a null entry is a record the filters hid. The records stay the command's.
  virtual HRESULT SetAnalysisTable(QARRawCollPV& records) = 0;
  // Three type statuses and three nature statuses, in the order of the counts: 1 shown, 0 hidden.
  virtual HRESULT GetAllFiltersStatus(QARRawCollint& types, QARRawCollint& natures) = 0;
};
using QARIPrtPatternAnalysisPanel_var = QARHandle<QARIPrtPatternAnalysisPanel>;

// The forwarding of QARIPrtPatternAnalysisPanel to a panel with the same operations: a tie class
// derives from QARTieIPrtPatternAnalysisPanel<Impl> and declares its own meta-class.
template <class Impl>
class QARTieIPrtPatternAnalysisPanel : public AnalysisPanelTie<QARIPrtPatternAnalysisPanel, Impl> {
 public:
  using AnalysisPanelTie<QARIPrtPatternAnalysisPanel, Impl>::AnalysisPanelTie;
  HRESULT SetPatternCount(int rectangular, int circular, int user, int solid, int volume, int surface) override {
    return Target()->SetPatternCount(rectangular, circular, user, solid, volume, surface);
  }
  HRESULT SetAnalysisTable(QARRawCollPV& records) override { return Target()->SetAnalysisTable(records); }
  HRESULT GetAllFiltersStatus(QARRawCollint& types, QARRawCollint& natures) override {
    return Target()->GetAllFiltersStatus(types, natures);
  }

 private:
  using AnalysisPanelTie<QARIPrtPatternAnalysisPanel, Impl>::Target;
};
