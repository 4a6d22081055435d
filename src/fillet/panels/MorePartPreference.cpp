/*
 * Reads and writes one byte setting that tells whether a "More" part is shown.
 */
#include "fillet/panels/MorePartPreference.h"

#include "qar/dialog.h"
#include "qar/preferences.h"

bool MorePartPreference::IsVisible(bool otherwise) const {
  // The default is loaded first, so it stands when the repository is missing.
  unsigned char visible = otherwise ? 1 : 0;
  if (QARSysPreferenceRepository* preferences = QARSysPreferenceRepository::GetPreferenceRepository(repository))
    preferences->ReadSetting(key, visible);
  return visible != 0;
}

void MorePartPreference::Remember(const QARDlgFrame* more) const {
  if (!more) return;
  QARSysPreferenceRepository* preferences = QARSysPreferenceRepository::GetPreferenceRepository(repository);
  if (!preferences) return;
  // Anything other than QARDlgHide is stored as 1.
  preferences->WriteSetting(key, static_cast<unsigned char>(more->GetVisibility() != QARDlgHide ? 1 : 0));
  preferences->SaveRepository();
}
