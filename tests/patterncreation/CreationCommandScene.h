// What the pattern creation tests share: the sample part (Pad.1 on Sketch.1, Shaft.1 on Sketch.2,
// Pad.1 current) in an open editor with the journal recording, the user, the panel generation of
// each test, and readers of the pattern a creation made and of the messages shown.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/journal.h"
#include "qar/mmui.h"
#include "qar/selection.h"
#include "qar/shapedesign.h"
#include "qar/widgets.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARSamplePart.h"
#include "testkit/QARScenarioSession.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

class CreationCommandScene : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    sample = QARBuildSamplePart();
    // What the definition panels are completed with: an axis, a direction, a position.
    QARSceneBuilder::AddLine("Line.X", sample.part, QARMathPoint(0, 0, 0), QARMathPoint(1, 0, 0));
    QARSceneBuilder::AddLine("Line.Z", sample.part, QARMathPoint(0, 0, 0), QARMathPoint(0, 0, 1));
    QARSpecObject_var point = QARSpecObject_var::Adopt(QARCreateZeroDimResult("Point.A", 300, 0, 0));
    sample.part->InsertChild(point.get());
    QARSceneBuilder::SetUpToDate(point.get());
    QARFrmEditor::OpenEditor(sample.part);
    user = QARStartRecordedUser(sample.part);
  }
  void TearDown() override {
    user.reset();
    QARSetVidDisplayRequired(false);
    QARSessionTest::TearDown();
  }

  // Selects the features by name before a command starts, as a multi-selection in the tree.
  void Select(const std::vector<std::string>& names) {
    QARCSO* cso = QARFrmEditor::GetCurrentEditor()->GetCSO();
    cso->Empty();
    for (const std::string& name : names) {
      auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(sample.part->FindByName(name.c_str())));
      cso->AddElement(path.get());
    }
  }

  // The patterns of the part, in tree order.
  std::vector<QARSpecObject*> Patterns() const {
    std::vector<QARSpecObject*> found;
    for (const auto& child : sample.body->GetChildren())
      if (child->GetLateTypeMeta()->IsAKindOf(QARPatternType)) found.push_back(child.get());
    return found;
  }
  QARSpecObject* OnlyPattern() const {
    const std::vector<QARSpecObject*> patterns = Patterns();
    EXPECT_EQ(patterns.size(), 1u);
    return patterns.size() == 1 ? patterns.front() : nullptr;
  }
  static std::vector<std::string> ItemNames(QARSpecObject* pattern) {
    std::vector<std::string> names;
    const QARListValQARISpecObject_var items = QARIPrtPattern_var(pattern)->GetItems();
    for (int k = 1; k <= items.Size(); ++k) names.push_back(items[k]->GetName().str());
    return names;
  }
  // The keys of the error and warning windows shown, in order.
  static std::vector<std::string> ShownKeys() { return QARShownMessageKeys(); }
  static std::vector<std::string> JournalMethods() {
    std::vector<std::string> methods;
    for (int k = 1; k <= QARMacroJournal::GetItemCount(); ++k)
      methods.push_back(QARMacroJournal::GetItem(k)->GetMethod());
    return methods;
  }

  QARSamplePart sample{};
  std::unique_ptr<QARScriptedUser> user;
};
