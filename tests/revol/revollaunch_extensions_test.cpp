// What the host reaches through an existing shaft or groove: the edit extension's command (Cancel
// gives back exactly the revolution there was, OK keeps the change), the in-place components, the
// run-command extension of the stacked context and the preview, which brings a revolution of an
// older release up to date first.
#include <gtest/gtest.h>

#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/editextensions.h"
#include "qar/features/update.h"
#include "qar/previewvisu.h"
#include "qar/zvnruncommand.h"
#include "revol/QARPrtCreatePrtGrooveCom.h"
#include "revol/QARPrtCreatePrtShaftCom.h"
#include "revol/QARPrtEditGrooveCom.h"
#include "revol/QARPrtEditShaftCom.h"
#include "revollaunch_fixture.h"

namespace revollaunch {
namespace {

// The tests take a revolution that already exists, ask it for one extension interface and drive
// whatever that interface returns. The revolution comes either straight from the part's factory,
// through Made, or from a creation command that was validated first, when the edition must start
// from a finished feature. A command obtained from an extension is only built at that point; it
// runs once it is handed to QARCommandSelector. Tables of cases call SetUp and TearDown around
// each case, so that fingerprints and recorded events belong to one case alone.
class RevolExtensionTest : public RevolLaunchTest {
 protected:
  // A revolution made by the part's factory on the second sketch, as an older session left it.
  QARSpecObject* Made(bool groove) {
    // The factory is reached as an interface of the part, so no definition command opens and no OK
    // is needed.
    QARIPrtFactory_var factory(box.part);
    QARISpecObject_var profile(sketch);
    return QARSpecObject::From((groove ? factory->CreateGroove(profile) : factory->CreateShaft(profile)).get());
  }
};

TEST_F(RevolExtensionTest, TheEditionRunsTheDefinitionCommandCancelGivesTheRevolutionBackAndOKKeepsTheChange) {
  struct Case {
    const char* creation;
    bool groove;
    bool ok;
  };
  const Case cases[] = {{"QARPrtCreatePrtShaftCom", false, false},
                        {"QARPrtCreatePrtGrooveCom", true, false},
                        {"QARPrtCreatePrtShaftCom", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.creation) + (c.ok ? " then OK" : " then Cancel"));
    SetUp();
    QARSpecObject* revol = CreateAndValidate(c.creation);
    ASSERT_NE(revol, nullptr);
    // Taken after the creation was validated and before the edition starts: Cancel has to return
    // to this model, with the revolution in it.
    const std::string before = QARModelFingerprint(box.part);
    QARPathElement* path = QARPickPathOfFeature(revol);
    QARCommand* edit = QARIEdit_var(revol)->Activate(path);
    path->Release();
    ASSERT_NE(edit, nullptr);
    // Exactly one of the two casts may succeed. For a shaft the groove cast must give null and the
    // shaft cast must not, which also shows that neither class derives from the other.
    EXPECT_EQ(dynamic_cast<QARPrtEditGrooveCom*>(edit) != nullptr, c.groove);
    EXPECT_EQ(dynamic_cast<QARPrtEditShaftCom*>(edit) != nullptr, !c.groove);
    QARCommandSelector::Get().StartCommand(edit);
    // Asked for only after StartCommand, because it is the running edit command that opens the
    // definition command.
    auto* definition = dynamic_cast<QARPrtModifyRevolCom*>(QARPrtModifyCmd::GetCurrent());
    ASSERT_NE(definition, nullptr);
    ASSERT_TRUE(IsRunning(edit));
    EXPECT_EQ(definition->GiveMyFeature().get(), QARISpecObject_var(revol).get());
    EXPECT_EQ(definition->IsGroove(), c.groove ? 1 : 0);

    // Without a change, the fingerprints would match even if Cancel restored nothing.
    QARIRevol_var(revol)->SetAngle(1, 90.0);  // as the panel's angle editor does
    ASSERT_TRUE(c.ok ? definition->PushOKButton() : definition->PushCancelButton());

    EXPECT_FALSE(IsRunning(edit));
    if (c.ok)
      EXPECT_EQ(QARIRevol_var(revol)->GetAngle(1), 90.0);
    else
      EXPECT_EQ(QARModelFingerprint(box.part), before);
    TearDown();
  }
}

TEST_F(RevolExtensionTest, TheEditCommandsNameTheirOwnResourceFiles) {
  // Both commands get the same shaft, so the names can differ only through the class of the
  // command.
  QARISpecObject_var shaft(Made(false));
  // Adopt takes over the reference that new gives, so the handle frees a command that is never
  // started.
  auto shaftEdit = QARHandle<QARPrtEditShaftCom>::Adopt(new QARPrtEditShaftCom(shaft));
  auto grooveEdit = QARHandle<QARPrtEditGrooveCom>::Adopt(new QARPrtEditGrooveCom(shaft));
  EXPECT_STREQ(shaftEdit->GetResourceFilename(0), "QARPrtEditShaftCom");
  EXPECT_STREQ(grooveEdit->GetResourceFilename(0), "QARPrtEditGrooveCom");
  // The chain of names is short here: the command's own name at level 0, then the empty name that
  // ends it.
  EXPECT_STREQ(grooveEdit->GetResourceFilename(1), "");
}

TEST_F(RevolExtensionTest, TheInPlaceComponentsAreTheSketchesOfTheProfileInOrder) {
  QARSpecObject* groove = Made(true);
  QARIPrtProfile_var profile(QARIRevol_var(groove)->GetProfile());
  profile->AddElement(Featurized(box.pad, "Top"));  // a planar face, no sketch
  profile->AddElement(QARISpecObject_var(box.sketch));

  QARListValQARBaseUnknown_var* components = QARIEditComponent_var(groove)->GetComponents();
  ASSERT_NE(components, nullptr);
  // The profile holds three elements: the sketch from Made, the face and the box's sketch. The
  // face is skipped, so component 2 is the third element of the profile.
  ASSERT_EQ(components->Size(), 2);
  EXPECT_EQ((*components)[1]->GetImpl(), sketch);
  EXPECT_EQ((*components)[2]->GetImpl(), box.sketch);
  // The caller owns the list and has to delete it after each call.
  delete components;

  // A null element empties the profile; the result is then a list of size 0 rather than a null
  // pointer.
  QARIRevol_var(groove)->SetProfileElement(nullptr);
  components = QARIEditComponent_var(groove)->GetComponents();
  EXPECT_EQ(components->Size(), 0);
  delete components;
}

TEST_F(RevolExtensionTest, TheRunCommandStartsTheStackedCreationOfItsOwnContextualItemsOnly) {
  enum Built { None, Shaft, Groove };
  // An item that belongs to another feature, an empty name and a null name must all be accepted
  // without creating a command.
  const RunCommandItem items[] = {{"VelmorShaftCtxMenu", Shaft},
                                  {"VelmorGrooveCtxMenu", Groove},
                                  {"VelmorPadCtxMenu", None},
                                  {"", None},
                                  {nullptr, None}};
  QARIZVNRunCommand_var run(Made(false));
  ASSERT_TRUE(run);
  ExpectTheRunCommandCreatesItsItemsCreations<QARPrtCreatePrtShaftCom, QARPrtCreatePrtGrooveCom, QARPrtCreateRevolCom>(
      run, items);
  QARBaseUnknown_var feature(sketch);
  // RunCommand itself starts nothing and returns null; the creations come from CreateCommand, as
  // in the next test.
  EXPECT_EQ(run->RunCommand(feature, nullptr, nullptr, QARCommandModeShared), nullptr);
}

TEST_F(RevolExtensionTest, AStackedShaftWorksBeforeTheCurrentFeatureUntilItIsCancelled) {
  // The shaft whose contextual item the user chose ends the body; the sketch before it is current.
  Part()->SetCurrentFeature(QARISpecObject_var(sketch));
  QARSpecObject* existing = Made(false);
  // Set again so that the sketch is current when the item is run, whatever making the shaft did to
  // the current feature.
  Part()->SetCurrentFeature(QARISpecObject_var(sketch));
  QARZVNUIStateCmdInfo info;
  info.SetSelectorContextualItem("VelmorShaftCtxMenu");
  // CreateCommand picks the creation by the item name held in info, and only builds it; the
  // selector starts it below.
  auto* creation = dynamic_cast<QARPrtCreateRevolCom*>(
      QARIZVNRunCommand_var(existing)->CreateCommand(&info, nullptr, nullptr, QARCommandModeExclusive));
  ASSERT_NE(creation, nullptr);
  QARCommandSelector::Get().StartCommand(creation);
  QARSpecObject* stacked = Created();
  ASSERT_NE(stacked, nullptr) << "the new shaft comes right after Pad.1, before the sketch that was current";
  EXPECT_EQ(QARSpecObject::From(creation->GetCreatedFeature().get()), stacked);
  // Status 1 marks a creation launched from an existing feature's contextual item.
  EXPECT_EQ(creation->GetDefinitionCommand()->GetStackedStatus(), 1);

  creation->GetDefinitionCommand()->PushCancelButton();

  // Cancel has to do two things: make the sketch current again and remove the stacked shaft.
  // Created does not report the existing shaft, so null means that the new one is gone.
  EXPECT_EQ(Part()->GetCurrentFeature().get(), QARISpecObject_var(sketch).get());
  EXPECT_EQ(Created(), nullptr);
}

TEST_F(RevolExtensionTest, ThePreviewPreparesARevolutionOfAnOlderReleaseBeforeItIsBuilt) {
  struct Case {
    int creationLevel;  // -1: made by this release
    bool prepared;
  };
  // The limit lies between 3 and 4: a groove of level 3 is prepared and one of level 4 is not.
  // With -1 the attribute is left as the factory set it.
  const Case cases[] = {{-1, false}, {4, false}, {3, true}, {0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.creationLevel);
    SetUp();
    QARSpecObject* groove = Made(true);
    if (c.creationLevel >= 0) groove->SetAttribute("CreationLevel", c.creationLevel);
    // Events logged while the groove was being made are dropped, so that only those caused by the
    // preview count.
    groove->Host().editionEvents.clear();
    QARError* error = nullptr;
    {
      // The inner scope lets go of the preview before the results are read and the scene is taken
      // down.
      QARIPrtPreviewVisu_var preview(groove);
      ASSERT_TRUE(preview);
      error = preview->BuildPreview();
      preview->Show(editor, nullptr);
      preview->Hide();
    }

    EXPECT_EQ(error, nullptr);
    // The event is expected once, though the preview is built, shown and hidden.
    EXPECT_EQ(groove->Host().editionEvents, c.prepared ? Strings{"PrepareOldFeature"} : Strings{});
    const std::string name = groove->GetName().str();
    const std::vector<QARPreviewRecord> steps = {{name, "Build"}, {name, "Show"}, {name, "Hide"}};
    EXPECT_EQ(QARGetPreviewRecords(), steps);
    TearDown();
  }
}

TEST_F(RevolExtensionTest, AFailedPreviewHandsTheUpdateErrorBack) {
  QARSpecObject* shaft = Made(false);
  // Armed before the preview is built, because the failure applies to the updates that come next.
  QARMfUpdateControl::FailNextUpdates(shaft, "the profile crosses the axis");
  // The preview handle is a temporary that is gone after this statement, whereas the error stays
  // usable through the reference handed to the caller, who releases it.
  QARError* error = QARIPrtPreviewVisu_var(shaft)->BuildPreview();
  ASSERT_NE(error, nullptr);
  error->Release();
}

}  // namespace
}  // namespace revollaunch
