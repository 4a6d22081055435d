// The run-command interface of the shape-design command stack: what a feature's extension answers
// so that the stack can start the command that creates such a feature, or the command that edits
// one. The library implements it on its extensions through ties (QARTieIZVNRunCommand).
#pragma once

#include "qar/engine.h"
#include "qar/mmui.h"
#include "qar/zvn.h"

class QARIZVNRunCommand : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIZVNRunCommand)
 public:
  // A new command (the caller starts it) that creates a feature as the stack's information says
  // (null info: started from no contextual item), or null; the two reserved arguments are the host's.
  virtual QARCommand* CreateCommand(QARZVNUIStateCmdInfo* info, void* reserved1, void* reserved2,
                                    QARCommandMode mode) = 0;
  // A new command (the caller starts it) that edits feature, or null.
  virtual QARCommand* RunCommand(QARBaseUnknown_var& feature, void* reserved1, void* reserved2,
                                 QARCommandMode mode) = 0;
};
using QARIZVNRunCommand_var = QARHandle<QARIZVNRunCommand>;

// The forwarding of QARIZVNRunCommand to an extension that has the same two operations: a tie
// class derives from QARTieIZVNRunCommand<Extension> and declares its own meta-class.
template <class Extension>
class QARTieIZVNRunCommand : public QARTie<QARIZVNRunCommand> {
 public:
  using QARTie<QARIZVNRunCommand>::QARTie;
  QARCommand* CreateCommand(QARZVNUIStateCmdInfo* info, void* reserved1, void* reserved2,
                            QARCommandMode mode) override {
    return Ext()->CreateCommand(info, reserved1, reserved2, mode);
  }
  QARCommand* RunCommand(QARBaseUnknown_var& feature, void* reserved1, void* reserved2, QARCommandMode mode) override {
    return Ext()->RunCommand(feature, reserved1, reserved2, mode);
  }

 private:
  Extension* Ext() const { return this->template Implementation<Extension>(); }
};
