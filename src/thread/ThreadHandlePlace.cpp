/*
 * Works out a thread's place anew at each call and passes the outcome on to one handle. The handle
 * is moved before it is shown, so it does not appear at its old place.
 */
#include "thread/ThreadHandlePlace.h"

#include "qar/features/thread.h"

bool FindThreadHandlePlace(const QARISpecObject_var& feature, std::optional<ThreadHandlePlace>& place) {
  place.reset();
  QARIThread_var thread(feature);
  QARIPrtThread_var prt(feature);
  if (!thread || !prt) return false;
  if (!thread->GetLateralFace() || !thread->GetLimitFace()) return true;
  QARMathPoint origin;
  QARMathVector along;
  QARMathVector axis(1, 0, 0);
  prt->GetOrigin(origin);
  prt->GetThreadDirection(along);
  prt->GetAxisDirection(axis);
  // With axis (0,0,1) and direction (0,0,-2) the product is -2 and the axis becomes (0,0,-1); a
  // product of zero leaves it as it is.
  if (axis * along < 0) axis = -axis;
  if (axis.SquareNorm() == 0.0) axis = QARMathVector(1, 0, 0);
  place = ThreadHandlePlace{origin, QARMathDirection(axis)};
  return true;
}

void PlaceThreadHandle(QARAuiBasicHandle& handle, const QARISpecObject_var& thread,
                       const std::function<void(const ThreadHandlePlace&)>& put) {
  std::optional<ThreadHandlePlace> place;
  if (!FindThreadHandlePlace(thread, place)) return;
  if (place) put(*place);
  handle.SetVisibility(place ? 1 : 0, 0);
}
