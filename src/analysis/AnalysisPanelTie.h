// What the ties of the analyses' panel interfaces forward alike to the panel they stand for: the
// panel object itself and its visibility. A kind's tie derives from it with its interface and
// forwards its own operations through Target.
#pragma once

#include "qar/objectmodeler.h"

class QARCommand;

template <class Interface, class Impl>
class AnalysisPanelTie : public QARTie<Interface> {
 public:
  using QARTie<Interface>::QARTie;
  QARCommand* GetPanel() override { return Target()->GetPanel(); }
  HRESULT SetVisibility(unsigned long visibility) override { return Target()->SetAnalysisVisibility(visibility); }

 protected:
  Impl* Target() const { return this->template Implementation<Impl>(); }
};
