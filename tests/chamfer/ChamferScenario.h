// What the chamfer scenarios share: the box part in an open editor, a recording journal, the user,
// the chamfer the creation made and the definition command running on it, with the controls of its
// widget.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "chamfer/QARPrtCreateChamferCommand.h"
#include "chamfer/QARPrtCreateChamferPanelVidWidget.h"
#include "chamfer/QARPrtModifyChamferCommand.h"
#include "qar/editor.h"
#include "qar/features/chamfer.h"
#include "qar/journal.h"
#include "qar/kstselectors.h"
#include "qar/widgets.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARScenarioSession.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

// The name a case played on either panel gives it.
inline std::string PanelName(bool widget) { return widget ? "widget" : "classic"; }

class ChamferScenarioTest : public QARScenarioSceneTest {
 protected:
  void SetUp() override {
    QARScenarioSceneTest::SetUp();
    OpenNewBox();
  }

  // Starts the creation by its dictionary name, with the context argument when given; the
  // definition command it runs.
  QARPrtModifyChamferCommand* StartCreation(const char* context = nullptr);
  // A click in the panel's hold-curve field, or in its objects field.
  static void ClickHoldCurveField(QARPrtModifyChamferCommand* definition);
  static void ClickObjectField(QARPrtModifyChamferCommand* definition);
  // A click in the corner list of the panel's corner part.
  static void ClickCornerField(QARPrtModifyChamferCommand* definition);
  // The widget of a definition shown with the widget panel, and its controls by name; null when
  // there is none.
  static QARPrtCreateChamferPanelVidWidget* WidgetOf(QARPrtModifyChamferCommand* definition) {
    return definition ? definition->GetWidget() : nullptr;
  }
  template <class Control>
  static Control* Child(QARPrtModifyChamferCommand* definition, const char* name) {
    QARPrtCreateChamferPanelVidWidget* widget = WidgetOf(definition);
    return widget ? dynamic_cast<Control*>(widget->RetrieveSypNamedObject(name)) : nullptr;
  }
  static QARKstVidMultiSelector* List(QARPrtModifyChamferCommand* definition, const char* name) {
    return Child<QARKstVidMultiSelector>(definition, name);
  }
  // The chamfers of the main body, in order.
  std::vector<QARSpecObject*> Chamfers() const {
    std::vector<QARSpecObject*> chamfers;
    for (const auto& child : box.body->GetChildren())
      if (child->IsSubTypeOf("Chamfer")) chamfers.push_back(child.get());
    return chamfers;
  }
  QARIChamfer_var Chamfer() const {
    const auto chamfers = Chamfers();
    return chamfers.empty() ? QARIChamfer_var() : QARIChamfer_var(chamfers.back());
  }
  // The labels of the cells the chamfer's elements designate, in order.
  static std::vector<std::string> Labels(const QARListValQARISpecObject_var& elements);
  static std::vector<std::string> Journal() { return QARMacroJournal::GetLines(); }
  // The journal's lines of one method on the chamfer, in order, and the last of them ("" for none).
  static std::vector<std::string> JournalOf(const std::string& method);
  static std::string LastOf(const std::string& method) {
    const std::vector<std::string> lines = JournalOf(method);
    return lines.empty() ? std::string() : lines.back();
  }
  // The journal replayed as a macro onto a fresh box plays every call and makes the same model.
  void ExpectReplayMakesTheSameModel();

  // A fresh session on a fresh box, with the panel generation asked.
  void Restart(bool widget);
  // What the user does, with the control of each panel: an edge picked, a line chosen, a check set
  // on or off (a widget button that is no check box is clicked), a value typed, a field clicked.
  enum class Gesture { Pick, Select, Toggle, Type, Field };
  struct Act {
    Gesture gesture;
    const char* classic;
    const char* widget;
    const char* value;
  };
  void Play(QARPrtModifyChamferCommand* definition, const Act& act, bool widget);

 private:
  // A new box in an open editor, recorded, with its user.
  void OpenNewBox();
};
