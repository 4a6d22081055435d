/*
 * Answers an edit request on a mirror with a newly made command, picked by a setting and the
 * compatibility level.
 */
#include "mirror/QARPrtMirrorEdit.h"

#include <new>

#include "framework/registration/QARPrtMetaClasses.h"
#include "mirror/QARPrtEditMirrorCommand.h"
#include "mirror/QARPrtModifyNewMirrorCommand.h"
#include "qar/features/algoconfig.h"
#include "qar/settings.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtMirrorEdit, QARExtIEdit, TypeOfClass_DataExtension, "Mirror")

QARCommand* QARPrtMirrorEdit::Activate(QARPathElement*) {
  const QARISpecObject_var feature(GetImpl());
  // Both conditions must hold; a zero setting alone is enough to get the older edit command.
  const bool asResult = prt_mirror_as_result != 0 &&
                        !QARZwZqLevelServices::KeepsCompatibilityWith(QARZwZqLevelServices::TestedOlderRelease());
  try {
    if (asResult) return new QARPrtModifyNewMirrorCommand(feature);
    return new QARPrtEditMirrorCommand(feature);
  } catch (const std::bad_alloc&) {
    // Running out of memory reaches the caller as a null command, not an exception.
    return nullptr;
  }
}
