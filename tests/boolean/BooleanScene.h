// What the boolean tests share: the box part (PartBody holding Pad.1) with two more bodies, Body.2
// (Pad.2, a cylinder) and Body.3 (Pad.3, a box), in an open editor with a recording journal; the
// user; the command started by its dictionary name with an operation, or on an operation by its
// edit; the messages shown, the features of a body and the journal.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "boolean/QARPrtBoolCom.h"
#include "qar/editor.h"
#include "qar/features/boolean.h"
#include "qar/features/part.h"
#include "qar/journal.h"
#include "qar/records.h"
#include "qar/widgets.h"
#include "testkit/QARScenarioSession.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestParts.h"

class BooleanSceneTest : public QARScenarioSceneTest {
 protected:
  void SetUp() override {
    QARScenarioSceneTest::SetUp();
    box = QARBuildBoxPart();
    second = QARAddSecondBody(box.part);
    third = QARAddTestFeature(box.part, "Body", "Body.3");
    thirdPad = QARSceneBuilder::AddBox("Pad.3", third, 10, 10, 10);
    QARFrmEditor::OpenEditor(box.part);
    user = QARStartRecordedUser(box.part);
  }

  QARPrtBoolCom* StartBoolean(const char* operation, bool widget = false) {
    QARSetVidDisplayRequired(widget);
    return dynamic_cast<QARPrtBoolCom*>(user->Start("QARPrtBoolCom", operation));
  }
  // The names of the children of object, in order.
  static std::vector<std::string> Children(const QARSpecObject* object) {
    std::vector<std::string> names;
    for (const auto& child : object->GetChildren()) names.push_back(child->GetName().str());
    return names;
  }
  QARSpecObject* Find(const char* name) const { return box.part->FindByName(name); }
  static std::vector<std::string> Journal() { return QARMacroJournal::GetLines(); }
  // The keys of the messages shown in the session, in order.
  static std::vector<std::string> ShownKeys() { return QARShownMessageKeys(); }
  QARIPrtPart_var Part() const { return QARIPrtPart_var(box.part); }

  QARTestSecondBody second{};
  QARSpecObject* third = nullptr;
  QARSpecObject* thirdPad = nullptr;
};
