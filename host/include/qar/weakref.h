// Weak references: a handler of a widget event keeps the object it calls without keeping it
// alive, so that a command and the widgets it listens to never hold each other. A weak reference
// is kept to a command (every widget is one); the command tree tells when the command is gone.
#pragma once

#include "qar/engine.h"

class QARBaseUnknown_WR {
 public:
  QARBaseUnknown_WR() = default;
  // Refers to object without a reference count. An extension cannot be referred to (its
  // implementation object is what lives), nor an object that is not a command: both are reported
  // as failed checks and the reference stays empty.
  explicit QARBaseUnknown_WR(QARBaseUnknown* object);

  // The object while it lives, null once it has been destroyed (or when the reference is empty).
  QARBaseUnknown* Get() const;
  bool IsNull() const { return Get() == nullptr; }

 private:
  // A hidden node under the referred command: destroying the command unlinks it (its father
  // becomes null), which is how the reference learns that the object is gone.
  QARHandle<QARCommand> watch_;
  QARBaseUnknown* object_ = nullptr;
};
