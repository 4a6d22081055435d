// A journal replayed as a macro onto a fresh copy of the model: each call by its receiver's
// automation interface and method name, objects found where they lie (in the tree, under what an
// earlier call returned, a cell by its label, a featurized cell, a parameter by its holder), and
// what cannot be replayed named.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "journal_test_support.h"
#include "qar/automation.h"
#include "qar/brep.h"
#include "qar/features/mirror.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/features/spec.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/paramframe.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

using journaltest::Journal;

QARIBRepAccess_var CellOf(QARSpecObject* feature, const char* label) {
  return QARBRepDecode(feature, dynamic_cast<QARBody*>(feature->GetObject("Body"))->FindCell(label));
}

class JournalReplayTest : public QARSessionTest {
 protected:
  // The scene both copies start from: the box part with a second sketch.
  static QARSpecObject* Scene() {
    QARTestBoxPart box = QARBuildBoxPart();
    QARAddSketch(box.body, "Sketch.2", QARMathPlane({0, 0, 0}, {0, 1, 0}, {0, 0, 1}), 20.0, 10.0);
    return box.part;
  }

  // What a pad creation journals, the calls made on the model as they are journaled.
  static void CreateAndJournalAPad(QARSpecObject* part) {
    QARSpecObject* sketch = part->FindByName("Sketch.2");
    QARSpecObject* box = part->FindByName("Pad.1");
    QARISpecObject_var pad = QARIPrtFactory_var(part)->CreatePad(QARISpecObject_var(sketch));
    QARIPrism_var prism(pad);
    Journal(OrvekShapeFactory::ClassName(), OrvekShapeFactory_var(part).get(), "AddNewPad", [&](QARICallTrac2* item) {
      item->SetObjectArgument(1, OrvekSketch_var(sketch).get(), 1, 1);
      item->SetReturnedObject(2, OrvekPad_var(pad).get(), 0);
    });
    // The first limit up to a face of the box.
    QARISpecObject_var limit = prism->GetFirstLimit();
    QARIPrtLimit_var(limit)->SetLimitType(PrtLimitUpToPlane);
    Journal(OrvekLimit::ClassName(), OrvekLimit_var(limit).get(), "put_LimitMode",
            [](QARICallTrac2* item) { item->SetIntegerArgument(1, PrtLimitUpToPlane); });
    QARISpecObject_var top = QARIFeaturize_var(CellOf(box, "Top").get())->Featurize();
    QARIPrtLimit_var(limit)->SetLimitingElement(top);
    Journal(OrvekLimit::ClassName(), OrvekLimit_var(limit).get(), "put_LimitingElement",
            [&](QARICallTrac2* item) { item->SetObjectArgument(1, GetReferenceFromSpec(top.get()).get(), 1, 1); });
    // The second limit's length typed in the panel.
    QARIQvoParm_var length = QARIPrtLimit_var(prism->GetSecondLimit())->GetLength();
    length->Valuate(7.0);
    QARQvoParamFrame::SaveInMacro(length.get());
    // The direction along an edge of the box.
    prism->SetDirectionElement(QARISpecObject_var(CellOf(box, "Front/Left").get()));
    Journal(OrvekPad::ClassName(), OrvekPad_var(pad).get(), "SetDirection", [&](QARICallTrac2* item) {
      item->SetObjectArgument(1, GetReferenceFromSpec(CellOf(box, "Front/Left")).get(), 1, 1);
    });
    QARSpecObject::From(part)->Update();
  }
};

TEST_F(JournalReplayTest, APadsJournalReplaysOnAFreshCopyToTheSameModel) {
  QARMacroJournal::StartRecording();
  QARSpecObject* part = Scene();
  const int before = QARMacroJournal::GetItemCount();
  CreateAndJournalAPad(part);
  const std::string made = QARModelFingerprintWithoutDisplay(part);
  const QARMacroScript script = QARMacroScript::Capture(part, before + 1);
  ASSERT_EQ(script.GetCalls().size(), 5u);
  QARResetSession();

  QARSpecObject* fresh = Scene();
  ASSERT_NE(QARModelFingerprintWithoutDisplay(fresh), made);
  EXPECT_EQ(script.Replay(fresh), "");
  EXPECT_EQ(QARModelFingerprintWithoutDisplay(fresh), made);
}

TEST_F(JournalReplayTest, WhatCannotBeReplayedIsNamed) {
  struct Case {
    const char* name;
    std::function<void(QARSpecObject* part)> journal;
    const char* answer;
  };
  const Case cases[] = {
      {"a method no replay knows",
       [](QARSpecObject* part) { Journal(OrvekPart::ClassName(), OrvekPart_var(part).get(), "Explode"); },
       "no replay of OrvekPart.Explode"},
      {"a receiver that is not of the interface the line names",
       [](QARSpecObject* part) {
         Journal(OrvekLimit::ClassName(), OrvekBase_var(part->FindByName("Sketch.2")).get(), "put_LimitMode",
                 [](QARICallTrac2* item) { item->SetIntegerArgument(1, 1); });
       },
       "OrvekLimit.put_LimitMode: the receiver is no OrvekLimit"},
      {"an object outside the part",
       [](QARSpecObject* part) {
         QARSpecObject_var loose = QARSpecObject_var::Adopt(QARSpecObject::Create("Sketch", "Loose"));
         Journal(OrvekPart::ClassName(), OrvekPart_var(part).get(), "put_InWorkObject",
                 [&](QARICallTrac2* item) { item->SetObjectArgument(1, OrvekBase_var(loose.get()).get(), 1, 1); });
       },
       "OrvekPart.put_InWorkObject names Loose is not in the part"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QARResetSession();
    QARMacroJournal::StartRecording();
    QARSpecObject* part = Scene();
    const int before = QARMacroJournal::GetItemCount();
    c.journal(part);
    const QARMacroScript script = QARMacroScript::Capture(part, before + 1);
    QARResetSession();
    EXPECT_EQ(script.Replay(Scene()), c.answer);
  }
}

// A line the feature refuses by raising an error (a mirror made about itself) stops the macro on
// that line with the error's key, as a line that answers a failure does: nothing escapes the player.
TEST_F(JournalReplayTest, ALineTheFeatureRefusesWithAnErrorStopsTheMacroWithItsKey) {
  const auto sceneWithAMirror = [] {
    QARSpecObject* part = Scene();
    QARIPrtMirrorFactory_var(part)->CreateMirror(QARISpecObject_var(part->FindByName("Sketch.2")),
                                                 QARListValQARISpecObject_var());
    return part;
  };
  QARMacroJournal::StartRecording();
  QARSpecObject* part = sceneWithAMirror();
  QARSpecObject* mirror = part->FindByName("Mirror.1");
  ASSERT_TRUE(mirror);
  const int before = QARMacroJournal::GetItemCount();
  Journal(OrvekMirror::ClassName(), OrvekMirror_var(mirror).get(), "put_MirroringPlane",
          [&](QARICallTrac2* item) { item->SetObjectArgument(1, OrvekBase_var(mirror).get(), 1, 1); });
  const QARMacroScript script = QARMacroScript::Capture(part, before + 1);
  QARResetSession();
  EXPECT_EQ(script.Replay(sceneWithAMirror()), "OrvekMirror.put_MirroringPlane failed: PrtInp7");
}

// A panel's own volatile parameter is no part of the document: its edit leaves no line that a
// macro could not name, while a feature's parameter is journaled.
TEST_F(JournalReplayTest, OnlyAParameterAFeatureHoldsIsJournaled) {
  QARMacroJournal::StartRecording();
  QARSpecObject* part = Scene();
  QARIQvoParm_var scratch = QARIQvoParm_var::Adopt(QARCreateParameter("EndValue", QARParmLength, 4.0));
  QARQvoParamFrame::SaveInMacro(scratch.get());
  EXPECT_TRUE(QARMacroJournal::GetLines().empty());
  QARIPrism_var pad(QARIPrtFactory_var(part)->CreatePad(QARISpecObject_var(part->FindByName("Sketch.2"))));
  ASSERT_TRUE(pad);
  QARIQvoParm_var held = QARIPrtLimit_var(pad->GetFirstLimit())->GetLength();
  ASSERT_TRUE(held);
  QARQvoParamFrame::SaveInMacro(held.get());
  EXPECT_EQ(QARMacroJournal::GetLines().size(), 1u);
}

// A parameter is named where it lay when its value was journaled: by its rank in a list, and under
// an object that a later change took out of the model. The replay writes the same parameters.
TEST_F(JournalReplayTest, AParameterIsNamedWhereItLayWhenItsValueWasJournaled) {
  auto build = [] {
    QARSpecObject* part = Scene();
    auto corner = QARSpecObject_var::Adopt(QARSpecObject::Create("Blend", "Blend.1"));
    part->FindByName("Pad.1")->InsertChild(corner.get());
    QARSpecObjectList values;
    for (double value : {1.0, 2.0})
      values.push_back(QARBaseUnknown_var::Adopt(QARCreateParameter("Value", QARParmLength, value)));
    corner->SetAttribute("Values", values);
    corner->SetAttribute("Distance", QARBaseUnknown_var::Adopt(QARCreateParameter("Distance", QARParmLength, 3.0)));
    return part;
  };
  QARMacroJournal::StartRecording();
  QARSpecObject* part = build();
  const int before = QARMacroJournal::GetItemCount();
  QARSpecObject* corner = part->FindByName("Blend.1");
  ASSERT_NE(corner, nullptr);
  const QARIQvoParm_var second(corner->GetObjectList("Values")[1].get());
  const QARIQvoParm_var distance(corner->GetObject("Distance"));
  for (auto [parameter, value] : {std::pair{second, 5.0}, std::pair{distance, 6.0}}) {
    ASSERT_EQ(parameter->Valuate(value), S_OK);
    QARQvoParamFrame::SaveInMacro(parameter.get());
  }
  ASSERT_EQ(QARMacroJournal::GetItemCount(), before + 2);
  ASSERT_EQ(part->FindByName("Pad.1")->RemoveChild(corner), S_OK);
  const QARMacroScript script = QARMacroScript::Capture(part, before + 1);
  QARResetSession();

  QARSpecObject* fresh = build();
  EXPECT_EQ(script.Replay(fresh), "");
  QARSpecObject* replayed = fresh->FindByName("Blend.1");
  ASSERT_NE(replayed, nullptr);
  auto value = [](const QARBaseUnknown_var& parameter) { return QARIQvoParm_var(parameter.get())->GetRealValue(); };
  EXPECT_EQ(value(replayed->GetObjectList("Values")[0]), 1.0);
  EXPECT_EQ(value(replayed->GetObjectList("Values")[1]), 5.0);
  EXPECT_EQ(value(replayed->GetObject("Distance")), 6.0);
}

}  // namespace

// A journal writes a prism's orientation before its direction element: setting the element the
// direction already has must keep the orientation, a new element resets it.
TEST_F(JournalReplayTest, TheDirectionsOrientationSurvivesItsUnchangedElement) {
  QARSpecObject* part = Scene();
  QARISpecObject_var pad = QARIPrtFactory_var(part)->CreatePad(QARISpecObject_var(part->FindByName("Sketch.2")));
  QARIPrism_var prism(pad);
  auto reversed = [&] { return QARSpecObject::From(prism->GetDirection().get())->GetInteger("Reversed"); };
  ASSERT_EQ(prism->ReverseDirection(), S_OK);
  ASSERT_EQ(reversed(), 1);

  EXPECT_EQ(prism->SetDirectionElement(QARISpecObject_var()), S_OK);
  EXPECT_EQ(reversed(), 1);
  const QARISpecObject_var edge = QARIFeaturize_var(CellOf(part->FindByName("Pad.1"), "Front/Left").get())->Featurize();
  EXPECT_EQ(prism->SetDirectionElement(edge), S_OK);
  EXPECT_EQ(reversed(), 0);
}
