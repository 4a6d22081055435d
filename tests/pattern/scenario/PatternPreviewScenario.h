// What the preview scenarios share: the box part with "Boss" on its top and a circular pattern of
// it, the references a pattern or a mirror picks, an open editor and a recording journal; the
// readers of what the running command's instance preview draws (its bags, their placement and
// looks, the edges of the item they repeat) and of the messages shown.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/commands/QARPrtModifyCmd.h"
#include "pattern/panels/QARPrtCreatePatternPanel.h"
#include "pattern/preview/QARPrtPatternPreview.h"
#include "qar/brep.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/journal.h"
#include "qar/records.h"
#include "qar/selection.h"
#include "qar/shapedesign.h"
#include "qar/visualization.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"
#include "testkit/QARScenarioSession.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

class PatternPreviewScene : public QARScenarioSceneTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    box = QARStartBoxPartSession();
    boss = QARSceneBuilder::AddCylinder("Boss", box.body, QARMathPoint(20, 25, 20), 5, 10);
    QARSpecObject* set = QARAddReferenceSet(box.part);
    QARSceneBuilder::AddLine("Line.X", set, QARMathPoint(0, -10, 0), QARMathPoint(100, -10, 0));
    QARSceneBuilder::AddLine("Line.Z", set, QARMathPoint(50, 25, 0), QARMathPoint(50, 25, 10));
    for (const auto& [name, x] : {std::pair{"Plane.Mid", 50.0}, std::pair{"Plane.Quarter", 25.0}})
      QARSceneBuilder::AddPlane(name, set,
                                QARMathPlane(QARMathPoint(x, 0, 0), QARMathVector(0, 1, 0), QARMathVector(0, 0, 1)));
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(boss));
    QARISpecObject_var made = QARIPrtPatternFactory_var(box.part)->CreateCircPattern(QARISpecObject_var(boss));
    QARICircPatt_var(made)->SetAxialReference(QARISpecObject_var(Named("Line.Z")));
    circular = QARSpecObject::From(made.get());
    QARSceneBuilder::SetUpToDate(circular);
    QARIPrtPart_var(box.part)->SetCurrentFeature(made);
    user = QARStartRecordedUser(box.part);
  }

 public:
  QARSpecObject* Named(const char* name) const { return box.part->FindByName(name); }
  static QARPrtModifyCmd* Definition() { return QARPrtModifyCmd::GetCurrent(); }
  static QARSpecObject* Edited() {
    return Definition() ? QARSpecObject::From(Definition()->GiveMyFeature().get()) : nullptr;
  }

  // ---- What the preview draws -------------------------------------------------------------------
  // The instance preview of the running definition command, null without one.
  static QARPrtPatternPreview* Preview() { return FindBelow<QARPrtPatternPreview>(Definition()); }
  // What the shown preview's last build returned (below the agent's placement), null when the
  // preview is hidden or its build returned nothing.
  static QAR3DRep* Drawn() {
    QARPrtPatternPreview* preview = Preview();
    if (!preview || !preview->GetVisibility() || !preview->GetBagRep()) return nullptr;
    const auto& children = preview->GetBagRep()->GetChildren();
    return children.empty() ? nullptr : dynamic_cast<QAR3DRep*>(children.front().get());
  }
  // The bags of the copies: the children of the bag of all instances.
  static std::vector<QAR3DBagRep*> Copies(QAR3DRep* instances) {
    std::vector<QAR3DBagRep*> copies;
    if (auto* bag = dynamic_cast<QAR3DBagRep*>(instances))
      for (const auto& child : bag->GetChildren())
        if (auto* copy = dynamic_cast<QAR3DBagRep*>(child.get())) copies.push_back(copy);
    return copies;
  }
  // The item's bag that a copy repeats (its only child).
  static QAR3DBagRep* ItemOf(QAR3DBagRep* copy) {
    if (!copy || copy->GetChildren().size() != 1) return nullptr;
    return dynamic_cast<QAR3DBagRep*>(copy->GetChildren().front().get());
  }
  // The edges the item's bag draws.
  static std::vector<QAR3DLineRep*> Edges(QAR3DBagRep* item) {
    std::vector<QAR3DLineRep*> edges;
    if (item)
      for (const auto& child : item->GetChildren())
        if (auto* edge = dynamic_cast<QAR3DLineRep*>(child.get())) edges.push_back(edge);
    return edges;
  }
  // Where a copy puts a point of the item.
  static QARMathPointf Placed(QAR3DBagRep* copy, const QARMathPoint& point) {
    return copy->GetMatrix().Apply(QARMathPointf(point));
  }
  static size_t EdgeCount(QARSpecObject* feature) {
    const auto* body = feature ? dynamic_cast<QARBody*>(feature->GetObject("Body")) : nullptr;
    return body ? body->GetEdges().size() : 0;
  }
  // The look every drawn copy has: highlighted (1, 0), thickness 1, inheritance 80.
  static void ExpectCopyLook(QAR3DBagRep* copy) {
    EXPECT_EQ(copy->GetHighlightMode(), 1);
    EXPECT_EQ(copy->GetHighlightOption(), 0);
    EXPECT_EQ(copy->GetThickness(), 1);
    EXPECT_EQ(copy->GetInheritanceModes(), std::vector<int>{80});
  }

  // The classic panel's objects field opens its list (its bag button), where the user adds
  // objects; false without the field.
  static bool OpenObjectList() {
    QARPrtCreatePatternPanel* panel = FindBelow<QARPrtCreatePatternPanel>(Definition());
    return panel && panel->GetItemMultiSelector() && panel->GetItemMultiSelector()->PushBag();
  }

  // ---- Messages ---------------------------------------------------------------------------------
  static std::vector<std::string> ShownKeys() { return QARShownMessageKeys(); }
  static std::string ShownText(const std::string& key) {
    for (const QARRecord& record : QARGetRecords(QARRecordKind::WindowShown))
      if (record.key == key) return record.text;
    return {};
  }

  QARSpecObject* boss = nullptr;
  QARSpecObject* circular = nullptr;

 private:
  // The first command of type Found below from, depth first.
  template <class Found>
  static Found* FindBelow(QARCommand* from) {
    if (!from) return nullptr;
    for (QARCommand* child : from->GetChildren()) {
      if (auto* found = dynamic_cast<Found*>(child)) return found;
      if (Found* found = FindBelow<Found>(child)) return found;
    }
    return nullptr;
  }
};
