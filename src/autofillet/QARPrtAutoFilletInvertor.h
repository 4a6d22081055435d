// QARPrtAutoFilletInvertor: the arrow of an automatic fillet made on a support surface. It stands
// at the centre of the support and points along its normal towards the side the material is on;
// a click asks the owning command to invert that side, and the command turns the arrow once the
// fillet took the change. Since the side only matters while the rounds have a radius of their
// own, the arrow shows only then.
#pragma once

#include "qar/manipulators.h"

class QARPrtAutoFilletInvertor : public QARAuiInvertor {
 public:
  explicit QARPrtAutoFilletInvertor(QARCommand* father);
  ~QARPrtAutoFilletInvertor() override;

  void Initialize() override { QARAuiInvertor::Initialize(); }
  // The automatic fillet whose side and radius option the arrow shows; nothing is recomputed.
  void SetElement(const QARBaseUnknown_var& feature) { feature_ = feature; }
  void SetSupport(const QARBaseUnknown_var& support);
  // Places and orients the arrow from the support's shell and the fillet's side, and shows it
  // while a support is set and the rounds have their own radius.
  void UpdatePosition();

  void ActivateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void PressCB(QARCommand* cmd, QARNotification* notification, void* data) override;

 private:
  // The command turns the arrow, not the click.
  void Clicked() override {}

  QARBaseUnknown_var support_;
  QARBaseUnknown_var feature_;
};
