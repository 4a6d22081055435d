// The faces to remove of a remove-face feature that a limiting element's body designates, as the
// panels check them when the user gives a limiting element: one face is the face to limit the
// command may take at once; several are shown red with a warning, and the user picks one of them.
#pragma once

#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/features/spec.h"

class FacesUnderLimitingElement {
 public:
  // Reads the first body of element (none when reading it fails) and the faces to remove of
  // feature that lie on it, as features of the command.
  FacesUnderLimitingElement(QARPrtModifyCmd* command, const QARISpecObject_var& feature,
                            const QARISpecObject_var& element);

  // The face when there is exactly one, else null.
  QARISpecObject_var GetSingleFace() const;
  // The faces when there are several, else none.
  QARListValQARISpecObject_var GetSeveralFaces() const;
  // With several faces: colours them red, refreshes the part at once and warns the user.
  void ShowSeveral() const;

 private:
  QARPrtModifyCmd* command_;
  QARListValQARISpecObject_var faces_;
};
