// The widget's limited-face table behind the sub-command's questions.
#include "removeface/limited/VidLimitedFaceTable.h"

// Turns the widget's out-parameter getters into return values; the row starts at 0, below the
// first valid row, and stays 0 if the widget sets nothing.
int VidLimitedFaceTable::GetSelectedRow() const {
  int row = 0;
  widget_->GetSelectedRow(row);
  return row;
}

QARListValQARISpecObject_var VidLimitedFaceTable::GetListLimitFaces(int position) const {
  QARListValQARISpecObject_var faces;
  widget_->GetListLimitFaces(faces, position);
  return faces;
}

QARISpecObject_var VidLimitedFaceTable::GetIntersectingLimitFace() const {
  QARISpecObject_var face;
  widget_->GetIntersectingLimitFace(face);
  return face;
}
