// Preference repositories: one per name, byte and int keys over the same stored number, a read
// of a key never written, saving, and a fresh start in each session.
#include <gtest/gtest.h>

#include "qar/preferences.h"
#include "testkit/QARSessionTest.h"

namespace {

// Adds nothing to the shared fixture. A repository is fetched by name, and its settings are
// written and read by key; the result code tells whether a key was found.
class SystemPreferencesTest : public QARSessionTest {};

TEST_F(SystemPreferencesTest, KeysReadBackWhatWasWrittenInTheirRepositoryOnly) {
  auto* fillet = QARSysPreferenceRepository::GetPreferenceRepository("FilletMore");
  auto* vid = QARSysPreferenceRepository::GetPreferenceRepository("VelmorVid");
  // The same name gives the same object, so callers that fetch it separately share its settings.
  EXPECT_EQ(QARSysPreferenceRepository::GetPreferenceRepository("FilletMore"), fillet);
  EXPECT_NE(fillet, vid);

  // Neither 0 nor 1, so it shows that a failed read leaves the caller's variable alone.
  unsigned char visible = 9;
  EXPECT_EQ(fillet->ReadSetting("FilletMoreVisible", visible), E_FAIL);
  EXPECT_EQ(visible, 9);
  // A bare 1 would be an int; the cast makes the byte form the one under test.
  EXPECT_EQ(fillet->WriteSetting("FilletMoreVisible", static_cast<unsigned char>(1)), S_OK);
  EXPECT_EQ(fillet->ReadSetting("FilletMoreVisible", visible), S_OK);
  EXPECT_EQ(visible, 1);

  int expanded = -1;
  vid->WriteSetting("Hole_HelpPicture", 0);
  EXPECT_EQ(vid->ReadSetting("Hole_HelpPicture", expanded), S_OK);
  EXPECT_EQ(expanded, 0);
  EXPECT_EQ(fillet->ReadSetting("Hole_HelpPicture", expanded), E_FAIL);

  EXPECT_EQ(vid->SaveRepository(), S_OK);
  EXPECT_EQ(vid->GetSaveCount(), 1);
}

TEST_F(SystemPreferencesTest, EachSessionStartsWithEmptyRepositories) {
  QARSysPreferenceRepository::GetPreferenceRepository("DraftBSMore")->WriteSetting("BSMoreVisible", 1);
  QARResetSession();
  int value = 5;
  // Fetched by name again, not through a pointer kept from before the reset.
  EXPECT_EQ(QARSysPreferenceRepository::GetPreferenceRepository("DraftBSMore")->ReadSetting("BSMoreVisible", value),
            E_FAIL);
  EXPECT_EQ(value, 5);
}

}  // namespace
