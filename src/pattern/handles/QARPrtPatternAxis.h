// QARPrtPatternAxis: the arrow of one direction of a pattern. Clicking it reverses the arrow and
// tells the command, which reverses the direction in the pattern.
#pragma once

#include "qar/manipulators.h"

class QARPrtPatternAxis : public QARAuiInvertor {
  QAR_DECLARE_CLASS(QARPrtPatternAxis)
 public:
  // direction 1 or 2 (any other gives no label and the second direction's notification); an
  // arrow that is not pickable flips its sign without telling anyone or turning.
  QARPrtPatternAxis(int direction, int pickable, QARCommand* father);
  ~QARPrtPatternAxis() override;

  int GetSign() const { return sign_; }
  int GetDirectionNumber() const { return direction_; }

  void ActivateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void PressCB(QARCommand* cmd, QARNotification* notification, void* data) override;

 protected:
  // The arrow turns in PressAction, once per click whatever the manner.
  void Clicked() override {}

 private:
  void PressAction();

  int sign_ = 1;
  int direction_;
  int pickable_;
};
