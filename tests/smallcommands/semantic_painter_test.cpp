// The semantic attribute painter: the source is the feature selected when it starts; each pick of
// a feature of its kind pastes its attributes; a double click keeps the pastes, an Escape undoes
// them.
#include <gtest/gtest.h>

#include <functional>

#include "SmallCommandsAreaTest.h"
#include "qar/brep.h"
#include "qar/features/bodyops.h"
#include "qar/features/draftfillet.h"
#include "qar/graphicproperties.h"
#include "qar/indication.h"
#include "testkit/QARSceneBuilder.h"

namespace {

// Each test preselects a source, starts the painter command, picks targets by name, then reads
// back the attributes and the temporary opacity of the faces. The fixture gives the pad and two
// boxes a painter of one kind, but only the pad gets attribute values, so a box whose material is
// empty has received nothing. Tests that loop over cases rebuild the part between them.
class SemanticPainterTest : public SmallCommandsAreaTest {
 protected:
  void SetUp() override {
    SmallCommandsAreaTest::SetUp();
    first = QARSceneBuilder::AddBox("Box.1", sample.body, 10, 10, 10);
    second = QARSceneBuilder::AddBox("Box.2", sample.body, 10, 10, 10);
    for (QARSpecObject* feature : {sample.pad, first, second}) Paintable(feature);
    sample.pad->SetAttribute("Semantic.Material", QARUnicodeString("Steel"));
    sample.pad->SetAttribute("Semantic.Finish", QARUnicodeString("Polished"));
  }
  // The shared kind string makes the pad and the boxes paintable from one another. The sample's
  // shaft and sketch are not passed here, and tests use them as features without a painter.
  static void Paintable(QARSpecObject* feature) {
    QARSemanticPainterControl::GivePainter(feature, "QARIPrtPad", {"Semantic.Material", "Semantic.Finish"});
  }
  // The preselection must come before the start, because the command takes its source from the
  // selection at that moment.
  void StartFromPad() const {
    QARPreselect(sample.pad);
    user->Start("QARKSTUESCCPCmd");
  }
  static std::string Material(QARSpecObject* feature) { return feature->GetString("Semantic.Material").str(); }
  // The temporary opacity shown over a face of feature, -1 when it has none.
  static int OpacityOf(QARSpecObject* feature, const char* face) {
    // The feature must already have a result body, as the face is looked up in it by name.
    QARBody* body = QARResultBodyOf(feature);
    QARBaseUnknown_var access = QARBaseUnknown_var::Adopt(new QARBRepAccess(body->FindCell(face), body, feature));
    QARVisPropertiesValues values;
    // Both a failed request and values without an opacity give -1, which cannot be mistaken for a
    // shown opacity such as 255 or 30.
    if (QARIMmiTemporaryVisProperties_var(access.get())->GetTemporaryVisProperties(values) != S_OK) return -1;
    return values.HasOpacity() ? values.GetOpacity() : -1;
  }

  QARSpecObject* first = nullptr;
  QARSpecObject* second = nullptr;
};

TEST_F(SemanticPainterTest, PastesKeptByADoubleClickAndUndoneByAnEscape) {
  for (const bool doubleClick : {true, false}) {
    SCOPED_TRACE(doubleClick ? "double click" : "escape");
    // The framework has already called SetUp once, so tearing down first keeps the calls paired
    // and gives each pass boxes without pasted attributes.
    TearDown();
    SetUp();
    StartFromPad();
    ASSERT_NE(user->Pick("Box.1"), nullptr);
    ASSERT_NE(user->Pick("Box.2"), nullptr);
    EXPECT_EQ(Material(first), "Steel");
    EXPECT_EQ(second->GetString("Semantic.Finish").str(), "Polished") << "every attribute is copied";
    if (doubleClick)
      EXPECT_NE(QAROfferDoubleClick(), nullptr);
    else
      QARCommandSelector::Get().CancelInnermostCommand();
    EXPECT_TRUE(NoCommandRuns());
    // Both passes make the same picks, so only the way of ending decides between "Steel" and the
    // empty string the boxes began with.
    EXPECT_EQ(Material(first), doubleClick ? "Steel" : "");
    EXPECT_EQ(Material(second), doubleClick ? "Steel" : "");
    EXPECT_TRUE(ShownKeys().empty());
  }
}

TEST_F(SemanticPainterTest, FeaturesOfTheSourcesKindAreShownOpaqueAndTheOthersDimmedUntilTheEnd) {
  StartFromPad();
  EXPECT_EQ(OpacityOf(first, "Top"), 255);
  EXPECT_EQ(OpacityOf(second, "Bottom"), 255);
  EXPECT_EQ(OpacityOf(sample.pad, "Top"), -1) << "the source is left as it is";
  EXPECT_EQ(Selection().GetSize(), 0) << "the selection is emptied";
  QARCommandSelector::Get().CancelInnermostCommand();
  EXPECT_EQ(OpacityOf(first, "Top"), -1) << "the marks go with the command";
}

TEST_F(SemanticPainterTest, PicksThatCannotTakeTheAttributesAreRefused) {
  QARSpecObject* locked = QARSceneBuilder::AddBox("Locked.1", sample.body, 10, 10, 10);
  Paintable(locked);
  // This box has a painter of the right kind, so only the pad's refusal of it can turn the pick
  // down.
  QARSemanticPainterControl::RefuseCompatibility(sample.pad, locked);
  QARSpecObject* inactive = QARSceneBuilder::AddBox("Inactive.1", sample.body, 10, 10, 10);
  Paintable(inactive);
  StartFromPad();
  // Deactivated only after the start, so the pick itself has to notice the state.
  inactive->SetAttribute("Inactive", 1);
  EXPECT_EQ(OpacityOf(locked, "Top"), 30) << "a feature the source cannot paint is dimmed";
  // In turn: the source itself, a feature without a painter, one the source refuses, and a
  // deactivated one.
  for (const char* name : {"Pad.1", "Shaft.1", "Locked.1", "Inactive.1"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(user->Pick(name), nullptr);
    // The pad still has its own "Steel" from SetUp; the other three must stay without a material.
    EXPECT_EQ(Material(QARSpecObject::From(sample.part->FindByName(name))),
              name == std::string("Pad.1") ? "Steel" : "");
  }
  EXPECT_FALSE(NoCommandRuns());
}

TEST_F(SemanticPainterTest, ARefusedSourceEndsTheCommandAtOnceWithItsMessage) {
  struct Case {
    const char* name;
    // Run only after the part is rebuilt, so the lambdas capture this and read the current sample
    // instead of holding pointers from an earlier pass.
    std::function<void()> select;
  };
  const Case cases[] = {
      {"nothing selected", [] {}},
      {"a sketch", [this] { QARPreselect(sample.sketch); }},
      {"a feature whose painter refuses copying",
       [this] {
         QARSemanticPainterControl::RefuseCopy(sample.pad);
         QARPreselect(sample.pad);
       }},
      {"a feature without a painter", [this] { QARPreselect(sample.shaft); }},
      {"a deactivated feature",
       [this] {
         sample.pad->SetAttribute("Inactive", 1);
         QARPreselect(sample.pad);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    c.select();
    user->Start("QARKSTUESCCPCmd");
    EXPECT_EQ(ShownKeys(), std::vector<std::string>{"SourceFeatureSelectionError"});
    EXPECT_TRUE(NoCommandRuns());
    EXPECT_EQ(OpacityOf(first, "Top"), -1);
  }
}

TEST_F(SemanticPainterTest, TheFirstSelectedPathWithAPainterIsTheSource) {
  // The sketch has no painter and is passed over, which leaves Box.1 as the first usable path
  // ahead of the pad.
  QARPreselect(sample.sketch);
  QARPreselect(first);
  QARPreselect(sample.pad);
  user->Start("QARKSTUESCCPCmd");
  EXPECT_EQ(Selection().GetSize(), 0);
  ASSERT_NE(user->Pick("Box.2"), nullptr);
  EXPECT_EQ(Material(second), "") << "Box.1, without the attributes it offers, is the source";
  // The source cannot be its own target, so this refusal confirms that Box.1 was chosen.
  EXPECT_EQ(user->Pick("Box.1"), nullptr);
  EXPECT_NE(user->Pick("Pad.1"), nullptr);
  // The pad held "Steel" since SetUp, so an empty value here comes from the paste.
  EXPECT_EQ(Material(sample.pad), "") << "what the source does not hold is taken away";
}

}  // namespace
