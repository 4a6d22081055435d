// A test's stand-in for geometry an offset cannot be computed on: once declared, while failing is
// set, the build of every offset fails with an error of the host's class ("OffsetCannotBeBuilt"
// of "QARPrtErrorMsg") whose diagnostic is kQAROffsetDiagnostic.
#pragma once

inline constexpr const char* kQAROffsetDiagnostic = "The offset cannot be built.";

// Declares the offsets' build check, once in the process.
void QARDeclareOffsetsThatCanFail();
// Whether the builds of offsets fail from now on.
void QARSetOffsetsCannotBeBuilt(bool cannot);
