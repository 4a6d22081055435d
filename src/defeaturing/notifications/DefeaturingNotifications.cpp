// The defeaturing notifications: each concrete class passes the host mode -1.
#include "defeaturing/notifications/DefeaturingNotifications.h"

#include <utility>

#include "library/VelmorUIFramework.h"

// Defines the messages by which the defeaturing dialogs tell commands what the user asked for.
// They form three families: a filter to add, carrying its type; existing filters to edit or
// remove, carrying their positions; and changes to a named value, carrying name, kind and the new
// value or switch. The constructors just store what they are given. Receivers pick the messages by
// class name and tell them apart with dynamic_cast, so the parent named in each registration has
// to match the C++ base class.
QAR_IMPLEMENT_CLASS(QARPrtDefeaturingNotification_BaseNewFilter, QARNotification, TypeOfClass_Implementation, "QARNull",
                    kVelmorUIFramework)
QAR_IMPLEMENT_CLASS(QARDefeaturingNotification_AddFilter, QARPrtDefeaturingNotification_BaseNewFilter,
                    TypeOfClass_Implementation, "QARNull", kVelmorUIFramework)
QAR_IMPLEMENT_CLASS(QARPrtDefeaturingNotification_BaseExistingFilter, QARNotification, TypeOfClass_Implementation,
                    "QARNull", kVelmorUIFramework)
QAR_IMPLEMENT_CLASS(QARDefeaturingNotification_EditFilter, QARPrtDefeaturingNotification_BaseExistingFilter,
                    TypeOfClass_Implementation, "QARNull", kVelmorUIFramework)
QAR_IMPLEMENT_CLASS(QARDefeaturingNotification_RemoveFilter, QARPrtDefeaturingNotification_BaseExistingFilter,
                    TypeOfClass_Implementation, "QARNull", kVelmorUIFramework)
QAR_IMPLEMENT_CLASS(QARDefeaturingFilterWithRangeNotification_BaseEdit, QARNotification, TypeOfClass_Implementation,
                    "QARNull", kVelmorUIFramework)
QAR_IMPLEMENT_CLASS(QARDefeaturingFilterWithRangeNotification_EditValue,
                    QARDefeaturingFilterWithRangeNotification_BaseEdit, TypeOfClass_Implementation, "QARNull",
                    kVelmorUIFramework)
QAR_IMPLEMENT_CLASS(QARDefeaturingFilterWithRangeNotification_EditValueActivity,
                    QARDefeaturingFilterWithRangeNotification_BaseEdit, TypeOfClass_Implementation, "QARNull",
                    kVelmorUIFramework)
QAR_IMPLEMENT_CLASS(QARDefeaturingFilterNotification_EditValueSubActivity,
                    QARDefeaturingFilterWithRangeNotification_BaseEdit, TypeOfClass_Implementation, "QARNull",
                    kVelmorUIFramework)

namespace {
// Shared by the concrete classes. The family bases take the mode as a parameter instead, so a new
// concrete class has to pass it on.
constexpr int kMode = -1;
}  // namespace

// The type is stored as given, without a check that such a filter exists; that is left to the
// receiver.
QARPrtDefeaturingNotification_BaseNewFilter::QARPrtDefeaturingNotification_BaseNewFilter(
    const QARUnicodeString& lateType, int mode)
    : QARNotification(mode), _FilterLateType(lateType) {}

QARDefeaturingNotification_AddFilter::QARDefeaturingNotification_AddFilter(const QARUnicodeString& lateType)
    : QARPrtDefeaturingNotification_BaseNewFilter(lateType, kMode) {}

// The vector is taken by value and moved into the member, so a caller that passes a temporary pays
// for no copy. An empty list is accepted.
QARPrtDefeaturingNotification_BaseExistingFilter::QARPrtDefeaturingNotification_BaseExistingFilter(
    std::vector<int> positions, int mode)
    : QARNotification(mode), _FilterPositions(std::move(positions)) {}

// The braces make a list with one element: position 5 gives {5}. Parentheses would give five zeros
// instead.
QARPrtDefeaturingNotification_BaseExistingFilter::QARPrtDefeaturingNotification_BaseExistingFilter(int position,
                                                                                                   int mode)
    : QARNotification(mode), _FilterPositions{position} {}

// An edit concerns one filter, so there is no constructor from a list; the position still travels
// as a list of one.
QARDefeaturingNotification_EditFilter::QARDefeaturingNotification_EditFilter(int position)
    : QARPrtDefeaturingNotification_BaseExistingFilter(position, kMode) {}

// Order and duplicates are kept as passed, so a receiver that removes one by one has to allow for
// positions that shift.
QARDefeaturingNotification_RemoveFilter::QARDefeaturingNotification_RemoveFilter(std::vector<int> positions)
    : QARPrtDefeaturingNotification_BaseExistingFilter(std::move(positions), kMode) {}

QARDefeaturingNotification_RemoveFilter::QARDefeaturingNotification_RemoveFilter(int position)
    : QARPrtDefeaturingNotification_BaseExistingFilter(position, kMode) {}

// Name and kind together identify the value: "Default" with the kind minimum is the lower bound of
// that range. The kind is not checked here; the ranged command tests it before using it as an
// index.
QARDefeaturingFilterWithRangeNotification_BaseEdit::QARDefeaturingFilterWithRangeNotification_BaseEdit(
    const QARUnicodeString& name, QARDefeaturingFilterWithRangeValueKind kind, int mode)
    : QARNotification(mode), _Kind(kind), _Name(name) {}

// The number is carried unchanged, with no check against the range's other bound; the filter's
// setter may still refuse it.
QARDefeaturingFilterWithRangeNotification_EditValue::QARDefeaturingFilterWithRangeNotification_EditValue(
    const QARUnicodeString& name, QARDefeaturingFilterWithRangeValueKind kind, double value)
    : QARDefeaturingFilterWithRangeNotification_BaseEdit(name, kind, kMode), _Value(value) {}

// The flag is kept as the raw byte. The receiver reduces it to 0 or 1, so any non-zero byte means
// on.
QARDefeaturingFilterWithRangeNotification_EditValueActivity::
    QARDefeaturingFilterWithRangeNotification_EditValueActivity(const QARUnicodeString& name,
                                                                QARDefeaturingFilterWithRangeValueKind kind,
                                                                unsigned char activity)
    : QARDefeaturingFilterWithRangeNotification_BaseEdit(name, kind, kMode), _Activity(activity) {}

// Can be built with any kind, but the ranged command acts on it for single values alone.
QARDefeaturingFilterNotification_EditValueSubActivity::QARDefeaturingFilterNotification_EditValueSubActivity(
    const QARUnicodeString& name, QARDefeaturingFilterWithRangeValueKind kind, unsigned char subActivity)
    : QARDefeaturingFilterWithRangeNotification_BaseEdit(name, kind, kMode), _SubActivity(subActivity) {}
