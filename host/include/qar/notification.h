// Host notifications: the event objects that commands, panels and handles send each other. A
// notification handed to delivery belongs to it; the receivers neither keep nor free it.
#pragma once

#include "qar/objectmodeler.h"

class QARNotification : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARNotification)
 public:
  // The mode is the sender's: -1 for the library's notification base and stack notifications,
  // 0 for the classes derived directly.
  explicit QARNotification(int mode = 0) : mode_(mode) {}
  QARNotification(const QARNotification& other) : QARBaseUnknown(other), mode_(other.mode_) {}
  QARNotification& operator=(const QARNotification& other) {
    QARBaseUnknown::operator=(other);
    mode_ = other.mode_;
    return *this;
  }
  ~QARNotification() override = default;

  int GetMode() const { return mode_; }

 private:
  int mode_;
};
