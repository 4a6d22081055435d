// QARPrtCreatePrismDFCom: the creation command of drafted-filleted pads and pockets. It takes only
// a sketch (or 3D sketched geometry) and creates, right after the prism, the draft of its lateral
// faces and the three fillets of its lateral, top and bottom edges, as one group that a cancel
// undoes. The dress-up creations are kept out of the journal: the group is journaled at once when
// its definition is validated.
#pragma once

#include "prism/QARPrtCreatePrismCom.h"

class QARPrtCreatePrismDFCom : public QARPrtCreatePrismCom {
  QAR_DECLARE_CLASS(QARPrtCreatePrismDFCom)
 public:
  QARPrtCreatePrismDFCom();
  ~QARPrtCreatePrismDFCom() override = default;

  void BuildGraph() override;
  bool ActCreate(void* data) override;
  // A group that did not end validated gives the journal back.
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;

 protected:
  // The graph after StartGraph: the sketch agent also takes 3D sketched geometry, which must not
  // be another feature's output plane; then the plain graph, which offers no planar element.
  void BuildDraftedFilletedGraph();

 private:
  // Set while this command holds the journal forbidden.
  bool journalForbidden_ = false;
};
