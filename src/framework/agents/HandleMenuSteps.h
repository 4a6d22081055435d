// What a 3D handle does at the four moments of its contextual menu: in the 3D manner it fills the
// menu a context notification brings and lets go of its items as the context ends; in the V3D
// manner it fills the viewer's menu on a right-click and lets go of its items as the right-click
// ends, each before the host handle's own step. A handle names how it fills the menu and lets go.
#pragma once

#include "framework/agents/ContextualMenuOf.h"

class QARDlgContextualMenu;

template <class Handle, class HostHandle>
class HandleMenuSteps {
 public:
  using Fill = void (Handle::*)(QARDlgContextualMenu*);
  using LetGo = void (Handle::*)();
  HandleMenuSteps(Handle& handle, Fill fill, LetGo letGo) : handle_(handle), fill_(fill), letGo_(letGo) {}

  void Context(QARNotification* notification) const { (handle_.*fill_)(ContextualMenuOf(notification)); }
  void EndContext() const { (handle_.*letGo_)(); }
  void RightClick(QARCommand* cmd, QARNotification* notification, void* data) const {
    (handle_.*fill_)(handle_.GetViewerContextualMenu());
    handle_.HostHandle::RightClickCB(cmd, notification, data);
  }
  void EndRightClick(QARCommand* cmd, QARNotification* notification, void* data) const {
    (handle_.*letGo_)();
    handle_.HostHandle::EndRightClickCB(cmd, notification, data);
  }

 private:
  Handle& handle_;
  Fill fill_;
  LetGo letGo_;
};
