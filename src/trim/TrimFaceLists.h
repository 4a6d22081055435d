// What the trim's commands and panels read of a trim's face lists: the faces a list holds, where a
// face (or a face with its adjacent face) stands in one and the cells a listed face designates.
#pragma once

#include "qar/brep.h"
#include "qar/features/spec.h"

class TrimFaceLists {
 public:
  // The entries of the list of that key (one of the six keys of qar/features/trim.h).
  static QARListValQARISpecObject_var Faces(const QARISpecObject_var& trim, const char* list);
  // The 1-based position of face in the list, 0 when it is not there; for a by-adjacency list the
  // adjacent face at that position must be adjacent as well.
  static int PositionOf(const QARISpecObject_var& trim, const char* list, QARBaseUnknown* face,
                        QARBaseUnknown* adjacent = nullptr);
  // A side's entries (the remove or the keep side) as they stand: its plain list, its by-adjacency
  // list and the adjacent faces beside that one.
  struct Side {
    QARListValQARISpecObject_var plain;
    QARListValQARISpecObject_var pairs;
    QARListValQARISpecObject_var adjacent;
  };
  static Side SideOf(const QARISpecObject_var& trim, bool remove);
  // A side's faces in one list: those of its plain list, then those of its by-adjacency list;
  // empty for an element that is no trim.
  static QARListValQARISpecObject_var SideFaces(const QARISpecObject_var& trim, bool remove);
  // The adjacent face of a face taken out of side: null when it stood in the plain list, the face
  // beside it when it stood in the by-adjacency list. The entry found leaves side, so that a face
  // listed twice is found once each time.
  static QARISpecObject_var TakeOut(Side& side, QARBaseUnknown* face);
  // The list beside a by-adjacency list, null for a plain list.
  static const char* ParallelOf(const char* list);
  static bool IsRemoveList(const char* list);
  // The first cell a face designates and the body that holds it; null without a B-rep.
  static QARCell* FirstCellOf(QARBaseUnknown* face, QARBody** body = nullptr);
  // Whether two elements designate the same cells.
  static bool SameFace(QARBaseUnknown* first, QARBaseUnknown* second);
};
