// The notifications that carry filter requests and value changes from the defeaturing panels to
// the defeaturing command and to the filter commands. Their payloads are public: the receivers
// read them directly.
#pragma once

#include <vector>

#include "qar/notification.h"
#include "qar/strings.h"

// The kind of a filter value a notification names.
enum QARDefeaturingFilterWithRangeValueKind {
  QARDefeaturingFilterWithRangeMinimum = 0,
  QARDefeaturingFilterWithRangeMaximum = 1,
  QARDefeaturingFilterWithRangeSingleValue = 2,
};

// Names a filter that the feature does not hold yet, so it carries the late type to create and not
// a position.
class QARPrtDefeaturingNotification_BaseNewFilter : public QARNotification {
  QAR_DECLARE_CLASS(QARPrtDefeaturingNotification_BaseNewFilter)
 public:
  QARPrtDefeaturingNotification_BaseNewFilter(const QARUnicodeString& lateType, int mode);
  QARUnicodeString _FilterLateType;
};

// The classic panel sends this when an item of its kinds menu is chosen, with the late type found
// at the item's place in the list it was last given.
class QARDefeaturingNotification_AddFilter : public QARPrtDefeaturingNotification_BaseNewFilter {
  QAR_DECLARE_CLASS(QARDefeaturingNotification_AddFilter)
 public:
  explicit QARDefeaturingNotification_AddFilter(const QARUnicodeString& lateType);
};

// Positions count from 1, in the feature's order of filters.
class QARPrtDefeaturingNotification_BaseExistingFilter : public QARNotification {
  QAR_DECLARE_CLASS(QARPrtDefeaturingNotification_BaseExistingFilter)
 public:
  // Takes the positions as they are, with no sorting and no range check, so a receiver has to
  // compare them with the feature's filters itself.
  QARPrtDefeaturingNotification_BaseExistingFilter(std::vector<int> positions, int mode);
  QARPrtDefeaturingNotification_BaseExistingFilter(int position, int mode);
  // The first position, 0 when there is none.
  int GetFirstFilterIndex() const { return _FilterPositions.empty() ? 0 : _FilterPositions.front(); }
  // May be empty, which is why GetFirstFilterIndex tests it before calling front(). Its 0 cannot
  // be mistaken for a filter, as positions start at 1.
  std::vector<int> _FilterPositions;
};

// Concerns one filter at a time: with several rows selected, the classic panel passes the first
// one its list reports.
class QARDefeaturingNotification_EditFilter : public QARPrtDefeaturingNotification_BaseExistingFilter {
  QAR_DECLARE_CLASS(QARDefeaturingNotification_EditFilter)
 public:
  explicit QARDefeaturingNotification_EditFilter(int position);
};

// Can name several filters at once, all by their place before any removal. Taking out position 1
// first would move the filter at 3 to 2, so a receiver that removes them one by one must allow for
// the shift.
class QARDefeaturingNotification_RemoveFilter : public QARPrtDefeaturingNotification_BaseExistingFilter {
  QAR_DECLARE_CLASS(QARDefeaturingNotification_RemoveFilter)
 public:
  explicit QARDefeaturingNotification_RemoveFilter(std::vector<int> positions);
  explicit QARDefeaturingNotification_RemoveFilter(int position);
};

// The name and the kind together identify the value: the two ends of a range are told apart by the
// kind. The derived classes add what changed.
class QARDefeaturingFilterWithRangeNotification_BaseEdit : public QARNotification {
  QAR_DECLARE_CLASS(QARDefeaturingFilterWithRangeNotification_BaseEdit)
 public:
  QARDefeaturingFilterWithRangeNotification_BaseEdit(const QARUnicodeString& name,
                                                     QARDefeaturingFilterWithRangeValueKind kind, int mode);
  QARDefeaturingFilterWithRangeValueKind _Kind;
  QARUnicodeString _Name;
};

class QARDefeaturingFilterWithRangeNotification_EditValue : public QARDefeaturingFilterWithRangeNotification_BaseEdit {
  QAR_DECLARE_CLASS(QARDefeaturingFilterWithRangeNotification_EditValue)
 public:
  QARDefeaturingFilterWithRangeNotification_EditValue(const QARUnicodeString& name,
                                                      QARDefeaturingFilterWithRangeValueKind kind, double value);
  double _Value;
};

class QARDefeaturingFilterWithRangeNotification_EditValueActivity
    : public QARDefeaturingFilterWithRangeNotification_BaseEdit {
  QAR_DECLARE_CLASS(QARDefeaturingFilterWithRangeNotification_EditValueActivity)
 public:
  QARDefeaturingFilterWithRangeNotification_EditValueActivity(const QARUnicodeString& name,
                                                              QARDefeaturingFilterWithRangeValueKind kind,
                                                              unsigned char activity);
  unsigned char _Activity;
};

// Derives from the ranged base although its name leaves the range out, so code that handles that
// base type also meets this one.
class QARDefeaturingFilterNotification_EditValueSubActivity
    : public QARDefeaturingFilterWithRangeNotification_BaseEdit {
  QAR_DECLARE_CLASS(QARDefeaturingFilterNotification_EditValueSubActivity)
 public:
  QARDefeaturingFilterNotification_EditValueSubActivity(const QARUnicodeString& name,
                                                        QARDefeaturingFilterWithRangeValueKind kind,
                                                        unsigned char subActivity);
  unsigned char _SubActivity;
};
