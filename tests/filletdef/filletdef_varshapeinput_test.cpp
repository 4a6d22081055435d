// A fillet made in a shape design with nothing preselected takes its input from the first edge
// picked: the body that edge belongs to becomes the fillet's input and is shown as its reference
// element in either panel generation, which journal the same; the journal replayed gives the
// replayed fillet the same input. A pick the fillet refuses gives it none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EdgeFilletCommandTest.h"
#include "FilletReplay.h"
#include "FunctionalSupportServices.h"
#include "fillet/commands/QARPrtModifyFilletCommand.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "qar/features/shape.h"
#include "qar/settings.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"

namespace {

using Lines = std::vector<std::string>;

QARBaseUnknown* InputOf(QARBaseUnknown* fillet) {
  const QARIShapeInOutAccess_var inOut(fillet);
  return inOut && inOut->GetInputShape() ? inOut->GetInputShape()->GetImpl() : nullptr;
}

template <class Command>
class ShapeInputTest : public EdgeFilletCommandTest<Command> {
 protected:
  using Base = EdgeFilletCommandTest<Command>;

  void TearDown() override {
    force_old_cst_fillet_cmd = keptOldConstant_;
    QARSetVidDisplayRequired(false);
    Base::TearDown();
  }

  // The panel generations of the command: the older constant one has the classic panel only.
  static std::vector<bool> Generations(bool olderConstant) {
    return olderConstant ? std::vector<bool>{false} : std::vector<bool>{false, true};
  }
  // A new session with the launcher started in a shape design: the fillet it edits, or null.
  QARSpecObject* StartInShapeDesign(const char* launcher, bool widget, bool olderConstant) {
    this->Renew();
    force_old_cst_fillet_cmd = olderConstant ? 1 : 0;
    if (!Base::StartLauncher(widget, launcher, "SHAPE") || !Base::Definition() ||
        !Base::Definition()->IsInShapeContext())
      return nullptr;
    return QARSpecObject::From(Base::Definition()->GiveMyFeature().get());
  }

  // One session per panel generation the command has: the launcher started in a shape design, the
  // edge picked, what the fillet and the panels show checked, then OK. The journals of both are
  // compared, and the last one is replayed.
  void PickedEdgeGivesTheInput(const char* launcher, bool olderConstant = false) {
    Lines journals[2];
    const std::vector<bool> generations = Generations(olderConstant);
    for (const bool widget : generations) {
      SCOPED_TRACE(widget ? "widget" : "classic");
      QARSpecObject* fillet = StartInShapeDesign(launcher, widget, olderConstant);
      ASSERT_TRUE(fillet);
      ASSERT_EQ(InputOf(fillet), nullptr);
      EXPECT_EQ(ShownSupportOf(Base::Definition(), widget), nullptr);
      this->Pick("Top/Front");
      EXPECT_EQ(Base::FilletEdges(), Lines{"Top/Front"});
      EXPECT_EQ(InputOf(fillet), this->box.pad->GetImpl());
      EXPECT_EQ(ShownSupportOf(Base::Definition(), widget), this->box.pad->GetImpl());
      EXPECT_EQ(Base::ShownErrorKeys(), Lines{});
      QARScriptedUser user(this->box.part);
      user.OK();
      ASSERT_FALSE(Base::Definition());
      EXPECT_EQ(InputOf(fillet), this->box.pad->GetImpl());
      journals[widget ? 1 : 0] = Base::Journal();
      if (widget != generations.back()) continue;
      QARTestBoxPart fresh;
      QARSpecObject* replayed = ReplayedFeature(this->box.part, fresh);
      ASSERT_TRUE(replayed);
      EXPECT_EQ(InputOf(replayed), fresh.pad->GetImpl());
    }
    if (generations.size() == 2) {
      EXPECT_EQ(journals[1], journals[0]);
    }
  }

  // A sketch after the pad: its lines are no edges to fillet.
  void DressBox(const QARTestBoxPart& made) override {
    sketch_ = QARAddSketch(made.body, "Sketch.2", QARMathPlane(), 30.0, 20.0);
  }

  // A pick the fillet refuses leaves it without input, in either panel generation, and journals
  // nothing of it.
  void RefusedPickGivesNoInput(const char* launcher, bool olderConstant = false) {
    const std::vector<bool> generations = Generations(olderConstant);
    for (const bool widget : generations) {
      SCOPED_TRACE(widget ? "widget" : "classic");
      QARSpecObject* fillet = StartInShapeDesign(launcher, widget, olderConstant);
      ASSERT_TRUE(fillet);
      const Lines before = Base::Journal();
      QARPickInView(sketch_, "Line.1");
      EXPECT_EQ(Base::FilletEdges(), Lines{});
      EXPECT_EQ(InputOf(fillet), nullptr);
      EXPECT_EQ(ShownSupportOf(Base::Definition(), widget), nullptr);
      EXPECT_EQ(Base::Journal(), before);
      // The next edge picked gives the input.
      this->Pick("Top/Front");
      EXPECT_EQ(Base::FilletEdges(), Lines{"Top/Front"});
      EXPECT_EQ(InputOf(fillet), this->box.pad->GetImpl());
    }
  }

  QARSpecObject* sketch_ = nullptr;
  // Put back by every tear-down, Renew's too, so that each session sets the switch anew.
  const int keptOldConstant_ = force_old_cst_fillet_cmd;
};

using VarShapeInputTest = ShapeInputTest<QARPrtModifyVarFilletCommand>;
using ConstantShapeInputTest = ShapeInputTest<QARPrtModifyFilletCommand>;

TEST_F(VarShapeInputTest, TheFirstEdgePickedGivesTheFilletItsInputShownInBothPanels) {
  PickedEdgeGivesTheInput("QARPrtCreateVarFilletCommand");
}

TEST_F(ConstantShapeInputTest, TheOlderCommandsFirstEdgePickedGivesTheFilletItsInputShownInItsPanel) {
  PickedEdgeGivesTheInput("QARPrtCreateFilletCommand", true);
}

TEST_F(VarShapeInputTest, APickTheFilletRefusesGivesItNoInput) {
  RefusedPickGivesNoInput("QARPrtCreateVarFilletCommand");
}

TEST_F(ConstantShapeInputTest, APickTheOlderCommandRefusesGivesTheFilletNoInput) {
  RefusedPickGivesNoInput("QARPrtCreateFilletCommand", true);
}

}  // namespace
