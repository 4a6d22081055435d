// Reading and saving the expanded states of the panels' expanders.
#include "framework/vid/QARPrtVidExpanderPreference.h"

#include "framework/commands/QARPrtPanelCmd.h"

namespace {

constexpr int kLowestLevelUsingPreferences = 7;

}  // namespace

QARUnicodeString QARPrtVidExpanderPreference::Repository(int contextCode) {
  return contextCode == QARPrtPanelCmd::FunctionalContext ? "MoldwiseVid" : "VelmorVid";
}

bool QARPrtVidExpanderPreference::IsExpanded(QARKstMasterPanelVidWidget* widget, const QARUnicodeString& repository,
                                             const QARUnicodeString& key, bool expandedByDefault) {
  // With the stored state in use, a value of 1 answers true and any other nonzero value false. A
  // value of 0 means collapsed only while found is nonzero; the panel's default applies once the
  // read has set found to 0.
  int value = 0;
  unsigned char found = 1;
  widget->ReadPanelPreference(repository, key, value, found);
  int level = -1;
  unsigned char recording = 0;
  GetSoftwareRecordLevelForVidPanelKst(level, recording);
  // The level counts only while recording is nonzero: recording at level 6 goes straight to the
  // default, recording at level 7 uses the stored state. The initial -1 also leads to the default
  // if a recording reports no level.
  if (recording == 0 || level >= kLowestLevelUsingPreferences) {
    if (value != 0) return value == 1;
    if (found != 0) return false;
  }
  return expandedByDefault;
}

void QARPrtVidExpanderPreference::Restore(QARKstMasterPanelVidWidget* widget, QARVidCtlExpander* expander,
                                          const QARUnicodeString& repository, const QARUnicodeString& key,
                                          bool expandedByDefault) {
  if (!expander) return;
  expander->SetExpandedFlag(IsExpanded(widget, repository, key, expandedByDefault) ? 1 : 0);
}

void QARPrtVidExpanderPreference::Save(QARKstMasterPanelVidWidget* widget, const QARVidCtlExpander* expander,
                                       const QARUnicodeString& repository, const QARUnicodeString& key) {
  // Only a flag of exactly 1 is stored as expanded, which matches IsExpanded, where 1 is the only
  // value read back as expanded.
  int value = expander && expander->GetExpandedFlag() == 1 ? 1 : 0;
  widget->WritePanelPreference(repository, key, value);
}
