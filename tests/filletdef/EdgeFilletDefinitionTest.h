// The set-up shared by the tests of the edge fillet command base on a test edge command: a box part
// open in the editor with the test fillet commands registered, featurized edges, constant-radius
// edge fillets made at a software level, their edit, and the questions asked since the last look;
// every command still running is cancelled when a test ends.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "TestFilletDefinition.h"
#include "fillet/commands/QARPrtModifySetBackCom.h"
#include "fillet/handles/QARPrtSetbackPointManipulator.h"
#include "fillet/services/BlendCornerServices.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/editextensions.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/facades.h"
#include "qar/features/fillet.h"
#include "qar/features/update.h"
#include "qar/guimenus.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/path.h"
#include "qar/records.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/statecommand.h"
#include "qar/updateui.h"
#include "qar/zvnselector.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

class EdgeFilletDefinitionTest : public QARSessionTest {
 protected:
  using Lines = std::vector<std::string>;

  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARBuildBoxPart();
    QARFrmEditor::OpenEditor(box.part);
    registration = std::make_unique<TestFilletRegistration>(true);
  }
  void TearDown() override {
    while (!QARCommandSelector::Get().GetRunningCommands().empty()) QARCommandSelector::Get().CancelInnermostCommand();
    registration.reset();
    QARSessionTest::TearDown();
  }

  QARISpecObject_var Featurized(const char* label) const {
    QARPathElement* cell = QARPickPathOfCell(box.pad, label);
    QARISpecObject_var made = QARIFeaturize_var(cell->GetLeafElement())->Featurize();
    cell->Release();
    return made;
  }
  // A constant-radius edge fillet on the edges named, made at the software level given.
  QARSpecObject* EdgeFillet(std::initializer_list<const char*> edges, double radius, int level = 8) {
    QARISpecObject_var fillet = QARIPrtFilletFactory_var(box.part)->CreateConstRadEdgeFillet(0);
    QARListValQARISpecObject_var featurized;
    for (const char* edge : edges) featurized.Append(Featurized(edge));
    QARIEdgeFillet_var(fillet)->SetEdges(featurized);
    QARIEdgeFillet_var(fillet)->SetRadius(radius);
    QARSpecObject* made = QARSpecObject::From(fillet.get());
    made->SetAttribute("CreationLevel", level);
    return made;
  }
  TestEdgeFilletDefinition* Edit(QARSpecObject* fillet) {
    QARPathElement* path = QARPickPathOfFeature(fillet);
    QARCommand* edition = QARIEdit_var(fillet)->Activate(path);
    path->Release();
    if (!edition || !QARCommandSelector::Get().StartCommand(edition)) return nullptr;
    const auto& living = TestEdgeFilletDefinition::Living();
    return living.empty() ? nullptr : living.back();
  }
  // The names of the questions asked since the last look.
  Lines Questions() {
    Lines titles;
    const auto& records = QARDlgModalRecords();
    for (size_t i = seen; i < records.size(); ++i) titles.push_back(records[i].name.str());
    seen = records.size();
    return titles;
  }

  QARTestBoxPart box{};
  std::unique_ptr<TestFilletRegistration> registration;
  size_t seen = 0;
};

// A child of the late type given in body, which holds it from now on.
QARSpecObject* AddChild(QARSpecObject* body, const char* type, const char* name);
