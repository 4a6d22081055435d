// 3D handles: the objects of the view that the user drags or clicks. A handle is a command of the
// tree, below the command it serves; the visualization area adds the rest of what handles do.
#pragma once

#include "qar/engine.h"

class QARAuiBasicHandle : public QARCommand {
  QAR_DECLARE_CLASS(QARAuiBasicHandle)
 public:
  explicit QARAuiBasicHandle(QARCommand* father = nullptr, const char* name = nullptr)
      : QARCommand(father, name, QARCommandModeUndefined) {}

  // Sends notification from the handle to its father command; the delivery frees it once its
  // receivers have run (at once when the handle has no father).
  void SendAndDelete(QARNotification* notification);
};
