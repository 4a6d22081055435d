/*
 * Registers a build check for offsets that reports an error for as long as a flag shared by this
 * code is set. The flag keeps its value until the next call that sets it, so a test that turns it
 * on must turn it off again.
 */
#include "testkit/QAROffsetsThatFail.h"

#include "qar/errors.h"
#include "qar/features/update.h"
#include "qar/shapedesign.h"

namespace {

bool offsetsCannotBeBuilt = false;

}  // namespace

void QARDeclareOffsetsThatCanFail() {
  // The static initialiser runs once in the process, so repeated calls register a single check.
  static const bool declared =
      (QARMfDeclareBuildCheck(QAROffsetType,
                              [](QARSpecObject&) -> QARMfErrUpdate* {
                                if (!offsetsCannotBeBuilt) return nullptr;
                                auto* error = new QARMfErrUpdate(1, "OffsetCannotBeBuilt", "QARPrtErrorMsg");
                                error->SetDiagnostic(kQAROffsetDiagnostic);
                                return error;
                              }),
       true);
  (void)declared;
}

void QARSetOffsetsCannotBeBuilt(bool cannot) { offsetsCannotBeBuilt = cannot; }
