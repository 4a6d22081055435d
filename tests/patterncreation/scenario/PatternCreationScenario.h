// What the pattern creation and explode scenarios share: the box part with two bosses after its
// pad in the main body, a second body, a geometrical set of references and surfaces, an open
// editor and a recording journal; the three creation commands by their dictionary names; the
// readers of what a creation left: the pattern the definition command edits, its items, the
// journal with the tree's names, the messages shown.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/journal.h"
#include "qar/records.h"
#include "qar/selection.h"
#include "qar/shapedesign.h"
#include "qar/widgets.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARScenarioSession.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestCaseName.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

// One pattern kind: its creation command, the definition command it runs, the late type of what
// it makes and the method names of its creation entry.
struct PatternKind {
  const char* name;
  const char* command;
  const char* definition;
  const char* lateType;
  const char* creation;         // one item or none, part context
  const char* listCreation;     // several items, part context
  const char* stackedCreation;  // shape-design context
  // The arguments after the item of the part creation entry, as the journal reads them.
  const char* arguments;
  // The declared argument counts of the part and the shape-design creation entries.
  size_t declared;
  size_t stackedDeclared;
};

inline const PatternKind kCircular{"Circular",
                                   "QARPrtCreateCircularPatternCommand",
                                   "QARPrtModifyCircularPatternCommand",
                                   "CircPattern",
                                   "AddNewCircPattern",
                                   "AddNewCircPatternofList",
                                   "AddNewSurfacicCircPattern",
                                   "1, 2, 20, 45, 1, 1, Nothing, Nothing, True, 0, True",
                                   13,
                                   14};
inline const PatternKind kRectangular{"Rectangular",
                                      "QARPrtCreateRectangularPatternCommand",
                                      "QARPrtModifyRectangularPatternCommand",
                                      "RectPattern",
                                      "AddNewRectPattern",
                                      "AddNewRectPatternofList",
                                      "AddNewSurfacicRectPattern",
                                      "2, 1, 20, 20, 1, 1, Nothing, Nothing, True, True, 0",
                                      13,
                                      13};
inline const PatternKind kUser{"User",
                               "QARPrtCreateUserPatternCommand",
                               "QARPrtModifyUserPatternCommand",
                               "UserPattern",
                               "AddNewUserPattern",
                               "AddNewUserPatternofList",
                               "AddNewSurfacicUserPattern",
                               "1",
                               3,
                               3};
inline const PatternKind kPatternKinds[] = {kCircular, kRectangular, kUser};

inline void PrintTo(const PatternKind& kind, std::ostream* out) { *out << kind.name; }

inline std::string PatternKindName(const testing::TestParamInfo<PatternKind>& info) { return info.param.name; }

class PatternCreationScene : public QARScenarioSceneTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    MakeScene();
  }

 public:
  // A fresh session: the box part ("Pad.1" on "Sketch.1"), the bosses "Boss" and "Boss.2" after
  // the pad in "PartBody" ("Boss.2" the in-work object), "Body.2" with "Pad.2", the geometrical
  // set "References" with the lines "Line.X", "Line.Y", "Line.Z" (vertical), the plane
  // "Plane.XY", the surfaces "Surface.1" and "Surface.2" and the point "Point.1"; the editor open, the journal
  // recording.
  void MakeScene() {
    user.reset();
    box = QARStartBoxPartSession();
    boss = QARSceneBuilder::AddCylinder("Boss", box.body, QARMathPoint(20, 25, 20), 5, 10);
    boss2 = QARSceneBuilder::AddCylinder("Boss.2", box.body, QARMathPoint(80, 25, 20), 5, 10);
    second = QARAddSecondBody(box.part);
    references = QARAddReferenceSet(box.part);
    QARSceneBuilder::AddLine("Line.X", references, QARMathPoint(0, -10, 0), QARMathPoint(100, -10, 0));
    QARSceneBuilder::AddLine("Line.Y", references, QARMathPoint(-10, 0, 0), QARMathPoint(-10, 50, 0));
    QARSceneBuilder::AddLine("Line.Z", references, QARMathPoint(-20, 0, 0), QARMathPoint(-20, 0, 10));
    QARSceneBuilder::AddPlane("Plane.XY", references, QARMathPlane());
    QARAddSurface(references, "Surface.1", QARMathPlane(), 10, 10);
    QARAddSurface(references, "Surface.2", QARMathPlane(), 20, 20);
    QARSpecObject_var point = QARSpecObject_var::Adopt(QARCreateZeroDimResult("Point.1", 200, 0, 0));
    references->InsertChild(point.get());
    QARSceneBuilder::SetUpToDate(point.get());
    SetInWork(boss2);
    user = QARStartRecordedUser(box.part);
  }

  QARSpecObject* Named(const std::string& name) const { return box.part->FindByName(name.c_str()); }
  void SetInWork(QARSpecObject* feature) const {
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(feature));
  }
  QARSpecObject* InWork() const { return QARSpecObject::From(QARIPrtPart_var(box.part)->GetCurrentFeature().get()); }
  // The features of those names in the current selection, in order, as the user picked them
  // before starting a command.
  void Preselect(const std::vector<std::string>& names) const {
    for (const std::string& name : names) QARPreselect(Named(name));
  }
  // A pattern of the kind made by the part's factory after the in-work object, up to date.
  QARSpecObject* AddPattern(const PatternKind& kind, QARSpecObject* item) const {
    QARIPrtPatternFactory_var factory(box.part);
    const QARISpecObject_var of(item);
    QARISpecObject_var made;
    if (std::string(kind.lateType) == "CircPattern") {
      made = factory->CreateCircPattern(of);
      QARICircPatt_var(made)->SetAxialReference(QARISpecObject_var(Named("Line.Z")));
    } else if (std::string(kind.lateType) == "RectPattern") {
      made = factory->CreateRectPattern(of, QARISpecObject_var(Named("Line.X")), QARISpecObject_var(Named("Line.Y")), 3,
                                        2, 30.0, 20.0);
    } else {
      made = factory->CreateUserPattern(of);
    }
    QARSpecObject* pattern = QARSpecObject::From(made.get());
    QARSceneBuilder::SetUpToDate(pattern);
    return pattern;
  }

  // ---- The commands -----------------------------------------------------------------------------
  QARCommand* Start(const PatternKind& kind) {
    command = user->Start(kind.command);
    return command;
  }
  bool Running() const { return command && QARCommandSelector::Get().IsRunning(command); }
  static QARPrtModifyCmd* Definition() { return QARPrtModifyCmd::GetCurrent(); }
  // The pattern the running definition command edits; null without one.
  static QARSpecObject* Created() {
    return Definition() ? QARSpecObject::From(Definition()->GiveMyFeature().get()) : nullptr;
  }
  long Patterns() const { return box.part->CountDescendantsOfType("Pattern"); }
  // The names of what a pattern copies (empty: the current solid).
  static std::vector<std::string> ItemNames(QARSpecObject* pattern) {
    std::vector<std::string> names;
    if (!pattern) return names;
    const QARListValQARISpecObject_var items = QARIPrtPattern_var(pattern)->GetItems();
    for (int k = 1; k <= items.Size(); ++k) {
      QARSpecObject* item = QARSpecObject::From(items[k].get());
      names.push_back(item ? item->GetName().str() : "?");
    }
    return names;
  }

  // ---- Journal and messages ---------------------------------------------------------------------
  // The journal's calls since mark, each object named by its name in the tree, a reference
  // "ref(<name>)", the null object and the null reference "Nothing".
  static std::vector<std::string> Calls(int mark = 0) {
    const CallNamer namer;
    std::vector<std::string> calls;
    for (int k = mark + 1; k <= QARMacroJournal::GetItemCount(); ++k)
      calls.push_back(QARMacroJournal::GetItem(k)->ToLine(namer));
    return calls;
  }
  // The item at 1-based position k, null past the end.
  static QARCallTrac2* Call(int k) { return QARMacroJournal::GetItem(k); }
  // A real argument of a call (1-based), NAN when it is no real.
  static double RealArgument(int k, int position) {
    QARCallTrac2* call = Call(k);
    if (!call || position < 1 || position > static_cast<int>(call->GetArguments().size())) return NAN;
    const auto* value = std::get_if<double>(&call->GetArguments()[static_cast<size_t>(position - 1)]);
    return value ? *value : NAN;
  }
  // The creation entry of a kind as the journal reads it.
  static std::string CreationLine(const std::string& method, QARSpecObject* pattern, const std::string& item,
                                  const std::string& arguments) {
    return (pattern ? pattern->GetName().str() : "?") + " = Part1." + method + "(" + item + ", " + arguments + ")";
  }
  // The keys of the blocking windows shown since the records began.
  static std::vector<std::string> ShownKeys() { return QARShownMessageKeys(); }
  // The messages of the item rules shown since the records began, in order: what the definition
  // command may say of the new pattern itself is left out.
  static std::vector<std::string> ItemRefusals() {
    static const std::set<std::string> itemKeys = {"PrtFilletInp14", "PrtInp2",      "PrtPattInp5",  "PrtInp3",
                                                   "PrtInp4",        "PrtPattInp17", "PrtPattInp40", "PrtPattInp25",
                                                   "PrtPattInp20",   "PrtPattInp16", "PrtPattInp15", "PrtPattInp27",
                                                   "PrtInt2"};
    std::vector<std::string> keys;
    for (const std::string& key : ShownKeys())
      if (itemKeys.count(key)) keys.push_back(key);
    return keys;
  }
  // The text of the first message of that key shown, empty without one.
  static std::string TextOf(const std::string& key) {
    for (const QARRecord& record : QARGetRecords(QARRecordKind::WindowShown))
      if (record.key == key) return record.text;
    return {};
  }

  QARTestSecondBody second{};
  QARSpecObject* boss = nullptr;
  QARSpecObject* boss2 = nullptr;
  QARSpecObject* references = nullptr;
  QARCommand* command = nullptr;

 private:
  struct CallNamer {
    std::string operator()(QARBaseUnknown* object) const {
      if (!object) return "Nothing";
      if (auto* reference = dynamic_cast<OrvekReference*>(object)) {
        QARBaseUnknown* referenced = reference->GetReferencedObject();
        return referenced ? "ref(" + (*this)(referenced) + ")" : "Nothing";
      }
      QARSpecObject* spec = QARSpecObject::From(object);
      return spec ? spec->GetName().str() : "?";
    }
  };
};
