// The limit-kind notifications of the pad and pocket panels, by limit and line.
#include "framework/sketchbased/LimitKindNotifications.h"

#include "notifications/QARPrtNotifications.h"

namespace {

using NotificationMaker = QARNotification* (*)();
// Gives every notification class a maker of one function type, so that a table can hold them.
template <class N>
QARNotification* Make() {
  return new N();
}
// Indexed directly by panel line, so the order must stay length, next, last, plane, surface.
constexpr NotificationMaker kEndKindNotifications[] = {
    Make<QARPrtEndDimNotification>, Make<QARPrtEndNextNotification>, Make<QARPrtEndLastNotification>,
    Make<QARPrtEndPlaneNotification>, Make<QARPrtEndSurfNotification>};
constexpr NotificationMaker kStartKindNotifications[] = {
    Make<QARPrtStartDimNotification>, Make<QARPrtStartNextNotification>, Make<QARPrtStartLastNotification>,
    Make<QARPrtStartPlaneNotification>, Make<QARPrtStartSurfNotification>};
// Bounds both tables, so it must match the length of each.
constexpr int kLines = 5;

}  // namespace

QARNotification* NewLimitKindNotification(int limit, int line) {
  if (line < 0 || line >= kLines) return nullptr;
  return (limit == 1 ? kEndKindNotifications : kStartKindNotifications)[line]();
}
