// QARPrtProfilePanelVid: the widget dialog of the profile definition command. It frames its
// window itself (title, icon, OK and Cancel) and builds a new widget each time it lays itself out,
// handing it the profile to show.
#pragma once

#include "qar/features/spec.h"
#include "qar/widgets.h"

class QARPrtProfilePanelVidWidget;

class QARPrtProfilePanelVid : public QARVidFraDialog {
  QAR_DECLARE_CLASS(QARPrtProfilePanelVid)
 public:
  explicit QARPrtProfilePanelVid(QARCommand* father);
  ~QARPrtProfilePanelVid() override;

  void SetProfile(const QARISpecObject_var& profile) { profile_ = profile; }
  // Frames the window, then BuildLayout.
  void Initialize();
  // A new widget, given the profile and initialised, becomes the applicative widget.
  void BuildLayout();
  // The widget built last (the window holds it), or null.
  QARPrtProfilePanelVidWidget* GetWidget() const { return widget_; }

 private:
  QARPrtProfilePanelVidWidget* BuildWidget();

  QARPrtProfilePanelVidWidget* widget_ = nullptr;  // not owned
  QARISpecObject_var profile_;
};
