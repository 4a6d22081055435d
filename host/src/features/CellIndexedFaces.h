// The faces a feature lists under a key, in order, each beside the first cell it designates
// (under a second key): a face is looked up by its cell and appended or taken out alone, so that
// none of these costs more with the faces listed.
#pragma once

#include <cstddef>

#include "qar/features/spec.h"

class QARCell;

class CellIndexedFaces {
 public:
  static constexpr size_t npos = static_cast<size_t>(-1);

  // cellsKey names the list of the faces' first cells.
  CellIndexedFaces(QARSpecObject& feature, const char* facesKey, const char* cellsKey)
      : feature_(feature), facesKey_(facesKey), cellsKey_(cellsKey) {}

  int Count() const { return static_cast<int>(Faces().size()); }
  const QARSpecObjectList& Faces() const { return feature_.ViewObjectList(facesKey_); }
  // 1-based; null out of range.
  QARBaseUnknown* At(int position) const;
  // The position (from 0) of the listed face that is face or designates its cells; npos when none does.
  size_t Find(QARBaseUnknown* face) const;
  // The listed face that designates cell and nothing else; null when none does.
  QARBaseUnknown* FindByCell(const QARCell* cell) const;
  // False for a null face or one listed already.
  bool Append(QARBaseUnknown* face);
  // False for a face not listed. The lists go with their last face.
  bool Remove(QARBaseUnknown* face);

 private:
  const QARSpecObjectList& Cells() const { return feature_.ViewObjectList(cellsKey_); }
  // The first position from from on whose face begins with cell; npos when there is none.
  size_t NextBeside(const QARCell* cell, size_t from) const;

  QARSpecObject& feature_;
  const char* facesKey_;
  const char* cellsKey_;
};
