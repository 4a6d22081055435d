// What the scaling and position-import scenarios share: the box part with a geometrical set of
// references (the planes "Plane.XY" and "Plane.YZ", the points "Point.1" and "Point.2"), an open editor and a
// recording journal; the readers of the classic scaling panel (its reference selector and the
// in-panel editor of the ratio), of the scalings of the part, of the journal with the tree's
// names and of the messages shown.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/part.h"
#include "qar/journal.h"
#include "qar/paramframe.h"
#include "qar/records.h"
#include "qar/selection.h"
#include "qar/shapedesign.h"
#include "qar/zvnselector.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARScenarioSession.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARTreeSearch.h"
#include "testkit/QARUserGestures.h"

class ScalingScene : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARStartBoxPartSession();
    references = QARAddReferenceSet(box.part);
    QARSceneBuilder::AddPlane("Plane.XY", references, QARMathPlane());
    QARSceneBuilder::AddPlane("Plane.YZ", references,
                              QARMathPlane(QARMathPoint(0, 0, 0), QARMathVector(0, 1, 0), QARMathVector(0, 0, 1)));
    for (const auto& [name, x] : {std::pair{"Point.1", 200.0}, std::pair{"Point.2", -50.0}}) {
      QARSpecObject_var point = QARSpecObject_var::Adopt(QARCreateZeroDimResult(name, x, 0, 0));
      references->InsertChild(point.get());
      QARSceneBuilder::SetUpToDate(point.get());
    }
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad));
    user = QARStartRecordedUser(box.part);
  }
  void TearDown() override {
    user.reset();
    QARSessionTest::TearDown();
  }

 public:
  QARSpecObject* Named(const std::string& name) const { return box.part->FindByName(name.c_str()); }
  bool Running(QARCommand* command) const { return command && QARCommandSelector::Get().IsRunning(command); }

  // ---- Scaling ------------------------------------------------------------------------------------
  QARCommand* StartScaling() {
    command = user->Start("QARPrtCreateScalingCom");
    return command;
  }
  bool Running() const { return Running(command); }
  long Scalings() const { return box.part->CountDescendantsOfType("Scaling"); }
  // The scalings of the part, in the order of the tree.
  std::vector<QARSpecObject*> ScalingFeatures() const { return QARFeaturesOfType(box.part, "Scaling"); }
  // A scaling made as the user makes one: the command started, the reference picked, OK.
  QARSpecObject* MakeScaling(const char* reference) {
    StartScaling();
    user->Pick(reference);
    user->OK();
    const std::vector<QARSpecObject*> all = ScalingFeatures();
    return all.empty() ? nullptr : all.back();
  }

  // The running definition command's classic panel, null without one.
  static QARDlgDialog* Panel() {
    QARPrtModifyCmd* definition = QARPrtModifyCmd::GetCurrent();
    return definition ? definition->GiveMyPanel() : nullptr;
  }
  static bool PanelShown() { return Panel() && Panel()->GetVisibility() == 2; }
  // The element the reference selector shows.
  static QARBaseUnknown* ShownReference() {
    auto* selector = Panel() ? dynamic_cast<QARZVNUISelector*>(Panel()->FindDialog("ObjectFrame")) : nullptr;
    QARBaseUnknown* shown = selector ? selector->GetShownElement() : nullptr;
    QARSpecObject* spec = shown ? QARSpecObject::From(shown) : nullptr;
    return spec ? spec : shown;
  }
  // The in-panel editor of the ratio, and the parameter it edits.
  static QARQvoParamFrame* RatioEditor() { return Panel() ? FindOfType<QARQvoParamFrame>(Panel()) : nullptr; }
  static QARIQvoParm_var Ratio() { return RatioEditor() ? RatioEditor()->GetParameter() : QARIQvoParm_var(); }
  // The user types a ratio into its editor.
  static bool TypeRatio(double value) { return RatioEditor() && RatioEditor()->TypeValue(value); }
  // How many controls of the panel bear that name.
  static int CountNamed(const char* name) { return Panel() ? CountNamed(Panel(), name) : 0; }
  static bool OKSensitive() { return Panel() && Panel()->GetButtonSensitivity(QARDlgWndBtnOK) != QARDlgDisable; }

  // ---- Journal and messages ---------------------------------------------------------------------
  // The journal's calls since mark, objects named by their names in the tree, references
  // "ref(<name>)", null ones "Nothing".
  static std::vector<std::string> Calls(int mark = 0) {
    std::vector<std::string> calls;
    const QARCallTrac2::Namer namer = [](QARBaseUnknown* object) { return NameOf(object); };
    for (int k = mark + 1; k <= QARMacroJournal::GetItemCount(); ++k)
      calls.push_back(QARMacroJournal::GetItem(k)->ToLine(namer));
    return calls;
  }
  static std::vector<std::string> ShownKeys() { return QARShownMessageKeys(); }
  static std::vector<QARRecord> Shown() { return QARGetRecords(QARRecordKind::WindowShown); }

  QARTestBoxPart box{};
  QARSpecObject* references = nullptr;
  QARCommand* command = nullptr;
  std::unique_ptr<QARScriptedUser> user;

 private:
  static std::string NameOf(QARBaseUnknown* object) {
    if (!object) return "Nothing";
    if (auto* reference = dynamic_cast<OrvekReference*>(object)) {
      QARBaseUnknown* referenced = reference->GetReferencedObject();
      return referenced ? "ref(" + NameOf(referenced) + ")" : "Nothing";
    }
    QARSpecObject* spec = QARSpecObject::From(object);
    return spec ? spec->GetName().str() : "?";
  }
  template <class Control>
  static Control* FindOfType(QARCommand* from) {
    for (QARCommand* child : from->GetChildren()) {
      if (auto* control = dynamic_cast<Control*>(child)) return control;
      if (Control* found = FindOfType<Control>(child)) return found;
    }
    return nullptr;
  }
  static int CountNamed(QARCommand* from, const char* name) {
    int count = 0;
    for (QARCommand* child : from->GetChildren()) {
      if (std::string(child->GetName()) == name) ++count;
      count += CountNamed(child, name);
    }
    return count;
  }
};
