// The run-command extension of pads and pockets: the stacked context's contextual items start the
// part-context creation of their prism over the stacked context, which keeps the part's current
// feature aside until the creation ends; any other item, or none, starts nothing, and an existing
// prism is never edited through it.
#include <gtest/gtest.h>

#include "../framework/sketchbased/SketchBasedSteps.h"
#include "prism/QARPrtCreatePrtPadCom.h"
#include "prism/QARPrtCreatePrtPocketCom.h"
#include "qar/features/prism.h"
#include "qar/zvnruncommand.h"
#include "support/LaunchFixture.h"

namespace prismlaunch {
namespace {

class PrismRunCommandTest : public LaunchTest {};

TEST_F(PrismRunCommandTest, OnlyThePadAndPocketItemsStartTheirStackedCreation) {
  enum Built { None, Pad, Pocket };
  const RunCommandItem items[] = {{"VelmorPadCtxMenu", Pad},
                                  {"VelmorPocketCtxMenu", Pocket},
                                  {"VelmorShaftCtxMenu", None},
                                  {"", None},
                                  {nullptr, None}};
  QARIZVNRunCommand_var run(box.pad);
  ASSERT_TRUE(run);
  ExpectTheRunCommandCreatesItsItemsCreations<QARPrtCreatePrtPadCom, QARPrtCreatePrtPocketCom, QARPrtCreatePrismCom>(
      run, items);
  QARBaseUnknown_var feature(box.pad);
  EXPECT_EQ(run->RunCommand(feature, nullptr, nullptr, QARCommandModeShared), nullptr);
}

TEST_F(PrismRunCommandTest, APocketStartedFromItsItemIsCreatedBeforeTheCurrentFeatureAndCancelGivesItBack) {
  Part()->SetCurrentFeature(QARISpecObject_var(sketch));
  const std::string before = QARModelFingerprint(box.part);
  QARZVNUIStateCmdInfo info;
  info.SetSelectorContextualItem("VelmorPocketCtxMenu");
  auto* creation = dynamic_cast<QARPrtCreatePrismCom*>(
      QARIZVNRunCommand_var(box.pad)->CreateCommand(&info, nullptr, nullptr, QARCommandModeExclusive));
  ASSERT_NE(creation, nullptr);

  Start(creation);

  const int position = box.body->GetChildPosition(box.pad);
  ASSERT_LT(position, static_cast<int>(box.body->GetChildren().size()));
  QARSpecObject* next = box.body->GetChildren()[position].get();
  EXPECT_TRUE(next->IsSubTypeOf("Pocket")) << "the pocket comes right after Pad.1, before the current sketch";
  EXPECT_EQ(QARSpecObject::From(creation->GetCreatedFeature().get()), next);

  creation->GetDefinitionCommand()->PushCancelButton();

  EXPECT_FALSE(IsRunning(creation));
  EXPECT_EQ(Part()->GetCurrentFeature().get(), QARISpecObject_var(sketch).get());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

}  // namespace
}  // namespace prismlaunch
