/*
 * Rebuilds the side arrows for a splitting element: it reads the faces first and resets the old
 * arrows only once it has some, so an early return leaves those in place.
 */
#include "split/QARPrtSplitMultiAxis.h"

#include <vector>

#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/errors.h"
#include "split/SplitElementFaces.h"

namespace {

// Past this many faces the arrows stand on a tenth of them.
constexpr size_t kSampledFrom = 50;

std::vector<QARFace*> Sample(const std::vector<QARFace*>& faces) {
  if (faces.size() < kSampledFrom) return faces;
  // With 57 faces the step is 5 and the kept indices are 0, 5 ... 55: 12 faces, not 10.
  const size_t step = faces.size() / 10;
  std::vector<QARFace*> kept;
  for (size_t i = 0; i < faces.size(); i += step) kept.push_back(faces[i]);
  return kept;
}

}  // namespace

long QARPrtSplitMultiAxis::SetConfiguration(QARISpecObject_var element, int) {
  QARPrtModifyCmd* current = QARPrtModifyCmd::GetCurrent();
  if (!current || !current->GetPart() || !element) return 0;
  std::vector<QARFace*> faces;
  try {
    faces = BodyFacesOf(element);
  } catch (QARError* error) {
    error->Flush();
    return 0;
  }
  if (faces.empty()) return 0;
  ResetArrows();
  PlaceOnFaces(Sample(faces), nullptr, 0);
  ReapplySide();
  return 0;
}
