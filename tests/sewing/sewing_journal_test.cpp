// The sew surface's journal: a recorded macro makes the same sew surface again on another copy of
// the part; without a journal the sew surface is made all the same; a support is journaled only
// where there is one to set; the edit extension and the tangency item.
#include <gtest/gtest.h>

#include "SewingTestScene.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/editextensions.h"
#include "qar/zvnctx.h"
#include "sewing/QARPrtSewingAuto.h"
#include "sewing/QARPrtSewingEdit.h"
#include "sewing/QARPrtSewingTanPropCtxMenu.h"

namespace {

// Drives the sew command through simulated picks, clicks and typing, then checks the feature it
// leaves and the lines written to the macro journal. The bool parameter chooses the panel
// generation, so control names are picked by it wherever a test touches the panel directly. The
// later tests, which take no parameter, start a command mainly to have a live sew surface, then
// call the journaling functions, the edit extension or the context menu item themselves.
class SewingJournalTest : public SewingTestScene, public ::testing::WithParamInterface<bool> {};

TEST_P(SewingJournalTest, TheRecordedMacroMakesTheSameSewSurfaceOnAnotherPart) {
  StartSewing(nullptr, GetParam());
  user->Pick("Surface.Top");
  ClickArrow();
  ClickFacesField();
  user->PickCell("face", "Top", "Pad.1");
  user->PickCell("face", "Front", "Pad.1");
  // A second pick of a listed face takes it off again: Top, Front, Top leaves Front alone, hence
  // the count of 1 after the replay.
  user->PickCell("face", "Top", "Pad.1");
  user->Select(GetParam() ? "SewSurfaceDeviationCombo" : "TolerantModeCombo", "2");
  user->Type(GetParam() ? "SewSurfaceMaxDeviationSpinner" : "DevValueFr", "0.02");
  user->OK();
  const QARMacroScript script = QARMacroScript::Capture(box.part, 1);
  QARTestBoxPart fresh = QARBuildBoxPart("Part2");
  // The macro sews a surface picked as Surface.Top, so the second part needs one of that name
  // before the replay.
  QARAddSurface(fresh.part, "Surface.Top", QARMathPlane({10, 10, 20}, {1, 0, 0}, {0, 1, 0}), 40, 20);
  QARMacroScript::Renaming renamed;
  ASSERT_EQ(script.Replay(fresh.part, &renamed), "");
  ASSERT_FALSE(renamed.empty());
  // The last renaming pair is taken to be the sew surface, its second name being the one to find
  // in the fresh part; the check for an empty list must come before back().
  QARSpecObject* made = fresh.part->FindByName(renamed.back().second.c_str());
  const QARISewing_var replayed(made);
  ASSERT_TRUE(replayed);
  EXPECT_EQ(replayed->GetSewingSide(), 1);
  EXPECT_EQ(replayed->GetSimplifyMode(), 1);
  int mode = 0;
  replayed->GetDeviationMode(mode);
  EXPECT_EQ(mode, QARSewingDeviationManual);
  ASSERT_TRUE(replayed->GetDeviationParm());
  EXPECT_DOUBLE_EQ(replayed->GetDeviationParm()->GetRealValue(), 0.02);
  EXPECT_EQ(QARIPrtSewing_var(made)->GetFacesToRemove().Size(), 1) << "the face picked twice left the list";
}

TEST_P(SewingJournalTest, WithoutAJournalTheSewSurfaceIsMadeAllTheSame) {
  // Recording has to stop before the command starts, or lines written at its start would break the
  // empty-journal check below.
  QARMacroJournal::StopRecording();
  StartSewing(nullptr, GetParam());
  user->Pick("Surface.Top");
  ClickArrow();
  user->OK();
  ASSERT_TRUE(Sewing());
  EXPECT_EQ(Sewing()->GetSewingSide(), 1);
  EXPECT_TRUE(Journal().empty());
  EXPECT_TRUE(ShownKeys().empty());
}

INSTANTIATE_TEST_SUITE_P(BothPanels, SewingJournalTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Widget" : "Classic"; });

class SewingExtensionsTest : public SewingTestScene {};

// A support is set only in the volume and surface contexts; in another context there is no method
// to journal it with, and nothing is written.
TEST_F(SewingExtensionsTest, ASupportIsJournaledOnlyWhereTheContextHasOne) {
  StartSewing(nullptr, false);
  const QARISpecObject_var feature(Sewing().get());
  const QARISpecObject_var support(box.pad);
  const size_t before = Journal().size();
  EXPECT_EQ(QARPrtSewingAuto::SetSupport(feature, support, 0), E_FAIL);
  // Context 4 accepts a real support just below, so this failure comes from the empty reference
  // alone.
  EXPECT_EQ(QARPrtSewingAuto::SetSupport(feature, QARISpecObject_var(), 4), E_FAIL) << "no reference, no entry";
  EXPECT_EQ(Journal().size(), before);
  EXPECT_EQ(QARPrtSewingAuto::SetSupport(feature, support, 4), S_OK);
  EXPECT_EQ(Journal().back(), "sewSurface1.SetVolumeSupport ref(pad1)");
  user->Cancel();
}

// The maximum deviation is journaled only in the manual mode.
TEST_F(SewingExtensionsTest, TheDeviationIsJournaledInTheManualModeOnly) {
  StartSewing(nullptr, false);
  const QARISpecObject_var feature(Sewing().get());
  // The command has just started and its mode is not yet manual, so the same call that succeeds
  // below is refused here.
  EXPECT_EQ(QARPrtSewingAuto::put_Deviation(feature, Sewing()->GetDeviationParm()), E_FAIL);
  int manual = QARSewingDeviationManual;
  Sewing()->SetDeviationMode(manual);
  EXPECT_EQ(QARPrtSewingAuto::put_Deviation(feature, Sewing()->GetDeviationParm()), S_OK);
  // rfind with position 0 tests for a prefix: the method and its target are checked, the argument
  // text is left open.
  EXPECT_EQ(Journal().back().rfind("sewSurface1.put_Deviation ", 0), 0u);
  user->Cancel();
}

TEST_F(SewingExtensionsTest, EditingASewSurfaceGivesItsDefinitionCommandOnIt) {
  StartSewing("SHAPE", false);
  user->Pick("Surface.Far");
  user->Pick("Surface.Top");
  user->OK();
  const QARIEdit_var edit(QARSpecObject::From(QARISpecObject_var(Sewing().get()).get()));
  ASSERT_TRUE(edit);
  auto* edited = dynamic_cast<QARPrtModifySewingCom*>(edit->Activate(nullptr));
  ASSERT_TRUE(edited);
  EXPECT_EQ(edited->GetEditFlag(), 1);
  EXPECT_EQ(edited->GetContext(), 1);
  // The test called Activate itself, outside the simulated user, so it also gives the command
  // back.
  edited->Release();
}

TEST_F(SewingExtensionsTest, TheTangencyItemIsAlwaysOfferedWithItsNotification) {
  QARBaseUnknown_var made =
      QARBaseUnknown_var::Adopt(QARClassDictionary::Get().CreateByName("QARPrtSewingTanPropCtxMenu"));
  QARIZVNCtxItem_var item(made.get());
  ASSERT_TRUE(item);
  QARString name;
  item->GetName(name);
  EXPECT_EQ(name.str(), "TanPropCtxMenu");
  QARUnicodeString title;
  item->GetTitle(title);
  EXPECT_EQ(title.str(), "Tangency propagation");
  // Each output starts at the opposite of the expected answer (0 for 1, then 1 for 0, then "x" for
  // an empty name), so a method that writes nothing fails the test.
  unsigned char available = 0;
  unsigned long reserved = 0;
  item->IsAvailable(available, reserved, QARListValQARISpecObject_var());
  EXPECT_EQ(available, 1);
  unsigned char separator = 1;
  item->IsSeparatorNeededBefore(separator);
  EXPECT_EQ(separator, 0);
  QARString icon("x");
  item->GetIconName(icon);
  EXPECT_EQ(icon.str(), "");
  QARNotification* notification = nullptr;
  item->GetNotification(notification);
  // The cast yields null both for a missing notification and for one of another type, so this one
  // check covers both.
  EXPECT_TRUE(dynamic_cast<QARPrtRemoveFaceTanPropNotification*>(notification));
}

}  // namespace
