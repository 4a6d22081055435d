// The hole scenarios through the widget panel: the panel generation chosen before the creation, the
// widget's named children, and the widget events raised.
#pragma once

#include <algorithm>

#include "HoleScenario.h"
#include "hole/QARPrtHolePanelVidWidget.h"
#include "qar/engine.h"
#include "qar/records.h"
#include "qar/widgets.h"

class HoleWidgetTest : public HoleScenarioTest {
 protected:
  // The hole made on the pad's top face, shown in the widget panel when widget.
  void Create(bool widget) {
    QARSetVidDisplayRequired(widget);
    ASSERT_NE(CreateOnTop(), nullptr);
  }
  // The widget of the open widget panel, whichever command opened it.
  static QARVidCtl* OpenWidget() {
    for (QARCommand* command = QARCommandSelector::Get().GetInnermostCommand(); command; command = command->GetFather())
      for (QARCommand* child : command->GetChildren())
        if (auto* panel = dynamic_cast<QARVidFraDialog*>(child); panel && panel->GetVisibleFlag())
          if (auto* widget = dynamic_cast<QARVidCtl*>(panel->GetApplicativeWidget())) return widget;
    return nullptr;
  }
  // The named child of the open widget panel's widget.
  template <class Control>
  static Control* Child(const char* name) {
    QARVidCtl* widget = OpenWidget();
    return widget ? dynamic_cast<Control*>(widget->RetrieveSypNamedObject(name)) : nullptr;
  }
  // How many times the widget panel raised that event in the session.
  static int RaisedCount(const char* event) {
    const auto events = QARGetRecords(QARRecordKind::WidgetEvent);
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [&](const QARRecord& r) { return r.name == event; }));
  }
  static bool Raised(const char* event) {
    const auto events = QARGetRecords(QARRecordKind::WidgetEvent);
    return std::any_of(events.begin(), events.end(), [&](const QARRecord& r) { return r.name == event; });
  }
};
