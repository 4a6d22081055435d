// The explode command started by its dictionary name on a selected rectangular pattern of Pad.1
// (3 x 2 positions, 30 and 20 apart): the copies of the pad and its sketch it makes at each
// position, switched off where the pattern's instance is, the pattern deleted, one undo taking it
// all back, and the refusals that leave the part as it was.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/features/prism.h"
#include "qar/journal.h"
#include "qar/mathematics.h"
#include "qar/selection.h"
#include "qar/sketch.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSamplePart.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

constexpr const char* kExplode = "QARPrtExplodePatternCommand";

class PatternExplodeTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    sample = QARBuildSamplePart();
    QARSceneBuilder::AddLine("Line.X", sample.part, QARMathPoint(0, 0, 0), QARMathPoint(1, 0, 0));
    QARSceneBuilder::AddLine("Line.Y", sample.part, QARMathPoint(0, 0, 0), QARMathPoint(0, 1, 0));
    QARIPrtPart_var(sample.part)->SetCurrentFeature(QARISpecObject_var(sample.shaft));
    pattern = QARSpecObject::From(
        QARIPrtPatternFactory_var(sample.part)
            ->CreateRectPattern(QARISpecObject_var(sample.pad), QARISpecObject_var(sample.part->FindByName("Line.X")),
                                QARISpecObject_var(sample.part->FindByName("Line.Y")), 3, 2, 30.0, 20.0)
            .get());
    QARFrmEditor::OpenEditor(sample.part);
    user = std::make_unique<QARScriptedUser>(sample.part);
  }
  void TearDown() override {
    user.reset();
    QARSessionTest::TearDown();
  }

  void Explode() {
    user->Pick(pattern->GetName().str());
    QARCommandSelector::Get().StartCommand(kExplode);
  }
  static std::vector<std::string> Keys() { return QARShownMessageKeys(); }
  std::vector<QARSpecObject*> ChildrenOfType(const char* lateType) const {
    std::vector<QARSpecObject*> found;
    for (const auto& child : sample.body->GetChildren())
      if (child->GetLateTypeMeta()->IsAKindOf(lateType)) found.push_back(child.get());
    return found;
  }

  QARSamplePart sample{};
  QARSpecObject* pattern = nullptr;
  std::unique_ptr<QARScriptedUser> user;
};

// Each position but the item's own gives a copy of Sketch.1 and of Pad.1, in the order (1, 0),
// (2, 0), (0, 1), (1, 1), (2, 1), placed by the position's vector, after Shaft.1 where the pattern
// stood; each copied pad is built on its own copied sketch; the pattern is gone.
TEST_F(PatternExplodeTest, EachPositionButTheItemsGivesACopyOfThePadAndItsSketchPlacedByItsVector) {
  Explode();
  EXPECT_TRUE(Keys().empty());
  EXPECT_FALSE(sample.part->FindByName(pattern->GetName().str().c_str()));
  EXPECT_EQ(QARChildNames(sample.body),
            (std::vector<std::string>{"Sketch.1", "Pad.1", "Sketch.2", "Shaft.1", "Sketch.3", "Pad.2", "Sketch.4",
                                      "Pad.3", "Sketch.5", "Pad.4", "Sketch.6", "Pad.5", "Sketch.7", "Pad.6"}));
  const QARMathVector expected[] = {{30, 0, 0}, {60, 0, 0}, {0, 20, 0}, {30, 20, 0}, {60, 20, 0}};
  for (int k = 0; k < 5; ++k) {
    const std::string pad = "Pad." + std::to_string(k + 2), sketch = "Sketch." + std::to_string(k + 3);
    SCOPED_TRACE(pad);
    QARSpecObject* copy = sample.part->FindByName(pad.c_str());
    ASSERT_TRUE(copy);
    const QARMathVector moved = QARGetFeaturePlacement(QARISpecObject_var(copy)).GetTranslation();
    EXPECT_NEAR((moved - expected[k]).Norm(), 0.0, 1e-9);
    const QARListValQARISpecObject_var sketches = QARGetFavoriteSketches(QARISpecObject_var(copy));
    ASSERT_EQ(sketches.Size(), 1);
    EXPECT_EQ(sketches[1]->GetName().str(), sketch);
  }
  // The item and its sketch are left as they were.
  EXPECT_TRUE(QARGetFeaturePlacement(QARISpecObject_var(sample.pad)).IsIdentity());
  EXPECT_EQ(QARGetFavoriteSketches(QARISpecObject_var(sample.pad))[1]->GetName().str(), "Sketch.1");
}

// The explode is one change: the user's undo takes all of it back at once.
TEST_F(PatternExplodeTest, OneUndoTakesTheWholeExplodeBack) {
  user->Pick(pattern->GetName().str());
  const std::string before = QARModelFingerprint(sample.part);
  QARCommandSelector::Get().StartCommand(kExplode);
  ASSERT_NE(QARModelFingerprint(sample.part), before);
  QARCommandSelector::Get().UndoLastChange();
  EXPECT_EQ(QARModelFingerprint(sample.part), before);
}

// A position switched off in the pattern gives switched-off copies, its sketch's too; the others
// stay active. A pattern that has no site copies every position active.
TEST_F(PatternExplodeTest, APositionSwitchedOffGivesSwitchedOffCopiesAndAPatternWithoutSiteNone) {
  for (const bool withSite : {true, false}) {
    SCOPED_TRACE(withSite ? "with its site" : "without a site");
    const QARIPrtSite_var site(QARIPrtPattern_var(pattern)->GetSite());
    if (withSite) {
      site->Open();
      site->OpenAccess();
      site->SetInstanceState(1, 0, 0);
      site->Close(1);
    } else {
      pattern->EraseAttribute("Site");
    }
    Explode();
    std::vector<std::string> inactive;
    for (QARSpecObject* copy : ChildrenOfType("MechanicalFeature"))
      if (const QARIMechanicalProperties_var properties{copy}; properties && properties->IsInactive())
        inactive.push_back(copy->GetName().str());
    EXPECT_EQ(inactive, withSite ? (std::vector<std::string>{"Sketch.3", "Pad.2"}) : std::vector<std::string>{});
    if (!withSite) break;
    QARCommandSelector::Get().UndoLastChange();
    site->Open();
    site->OpenAccess();
    site->SetInstanceState(1, 0, 1);
    site->Close(1);
  }
}

// The in-work object was the pattern: the last copy becomes it; any other stays.
TEST_F(PatternExplodeTest, TheLastCopyTakesThePatternsPlaceAsTheInWorkObject) {
  ASSERT_EQ(QARIPrtPart_var(sample.part)->GetCurrentFeature()->GetName().str(), pattern->GetName().str());
  Explode();
  EXPECT_EQ(QARIPrtPart_var(sample.part)->GetCurrentFeature()->GetName().str(), "Pad.6");
}

// What refuses the explode leaves the part as it was, with its message when there is one: a
// pattern of one position (its site closed again), a pattern of a pattern, a No to the move
// warning, and a copy that fails part-way (the copies made before it taken back).
TEST_F(PatternExplodeTest, ARefusedOrFailedExplodeLeavesThePartAsItWas) {
  struct Case {
    const char* name;
    std::function<void(QARSpecObject*)> prepare;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"one position",
       [](QARSpecObject* p) {
         QARIRectPatt_var(p)->GetCountParameter(1)->Valuate(1);
         QARIRectPatt_var(p)->GetCountParameter(2)->Valuate(1);
       },
       {"PrtPattInp22"}},
      {"a pattern of a pattern",
       [this](QARSpecObject* p) {
         QARSpecObject* inner = QARSpecObject::From(
             QARIPrtPatternFactory_var(sample.part)->CreateCircPattern(QARISpecObject_var(sample.pad)).get());
         QARIPrtPatternObj_var(p)->SetItemToCopy(QARISpecObject_var(inner));
       },
       {"PrtPattInp37"}},
      {"the move warning answered No",
       [](QARSpecObject*) {
         QARPrtMoveValidityControl::RefuseNextChecks();
         QARScriptedUser::Answer(false);
       },
       {"WarningMsg"}},
      {"the third copy failing",
       [](QARSpecObject*) { QARMechanicalCloneControl::RefuseNextClones(1, 2); },
       {"PrtPattInp21"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QARResetSession();
    SetUp();
    c.prepare(pattern);
    user->Pick(pattern->GetName().str());
    const std::string before = QARModelFingerprint(sample.part);
    QARStartSessionRecords();
    QARCommandSelector::Get().StartCommand(kExplode);
    EXPECT_EQ(QARModelFingerprint(sample.part), before);
    EXPECT_EQ(Keys(), c.keys);
    EXPECT_EQ(QARIPrtSite_var(QARIPrtPattern_var(pattern)->GetSite())->GetOpenCount(), 0);
  }
}

// The move warning answered Yes lets the explode go on.
TEST_F(PatternExplodeTest, TheMoveWarningAnsweredYesExplodes) {
  QARPrtMoveValidityControl::RefuseNextChecks();
  QARScriptedUser::Answer(true);
  Explode();
  EXPECT_EQ(Keys(), std::vector<std::string>{"WarningMsg"});
  EXPECT_EQ(ChildrenOfType("Pad").size(), 6u);
}

// Only the last path of the selection counts: a last path without a pattern explodes nothing.
TEST_F(PatternExplodeTest, TheLastSelectedPathDecidesWhatIsExploded) {
  QARCSO* cso = QARFrmEditor::GetCurrentEditor()->GetCSO();
  for (QARSpecObject* picked : {pattern, sample.shaft}) {
    auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(picked));
    cso->AddElement(path.get());
  }
  const std::string before = QARModelFingerprint(sample.part);
  QARCommandSelector::Get().StartCommand(kExplode);
  EXPECT_EQ(QARModelFingerprint(sample.part), before);
}

}  // namespace
