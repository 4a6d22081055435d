// FilterValueRecords: the named values a filter panel shows, single values and ranges, in the
// order they were registered, found by name. A record keeps its kind: a name registered as a
// single value is never read or bound as a range, nor the other way round, so that a panel cannot
// take one kind's controls for the other's. Check is the panel's check box class, Field its value
// control, Frame the control that holds a value's widgets.
#pragma once

#include <deque>
#include <variant>

#include "qar/knowledge.h"
#include "qar/strings.h"

template <class Check, class Field, class Frame>
class FilterValueRecords {
 public:
  struct Single {
    QARUnicodeString name;
    QARIQvoParm_var parameter;
    Frame* editFrame = nullptr;
    Check* activity = nullptr;
    Check* subActivity = nullptr;
    Field* valueFrame = nullptr;
  };
  struct Range {
    QARUnicodeString name;
    QARIQvoParm_var minimum;
    QARIQvoParm_var maximum;
    Frame* editFrame = nullptr;
    Check* minActivity = nullptr;
    Check* maxActivity = nullptr;
    Field* minFrame = nullptr;
    Field* maxFrame = nullptr;
  };
  using Record = std::variant<Single, Range>;

  // The record of that name, null for an empty name or when none has it.
  Record* Locate(const QARUnicodeString& name) {
    if (name.str().empty()) return nullptr;
    for (Record& record : records_)
      if (std::visit([&name](const auto& held) { return held.name == name; }, record)) return &record;
    return nullptr;
  }
  // The single value, or the range, of that name: null when there is none of that kind.
  template <class Kind>
  Kind* Find(const QARUnicodeString& name) {
    Record* record = Locate(name);
    return record ? std::get_if<Kind>(record) : nullptr;
  }
  Single* FindSingle(const QARUnicodeString& name) { return Find<Single>(name); }
  Range* FindRange(const QARUnicodeString& name) { return Find<Range>(name); }
  // A control (member which) of the single value or the range of that name, null when there is none.
  template <class Kind, class Control>
  Control* ControlOf(const QARUnicodeString& name, Control* Kind::*which) {
    Kind* record = Find<Kind>(name);
    return record ? record->*which : nullptr;
  }
  // The single value (or range) of that name, made when no record has the name; null when the
  // name is one of the other kind.
  template <class Kind>
  Kind* RecordFor(const QARUnicodeString& name) {
    if (!Locate(name)) {
      Kind record;
      record.name = name;
      records_.emplace_back(record);
    }
    return Find<Kind>(name);
  }
  Single* SingleFor(const QARUnicodeString& name) { return RecordFor<Single>(name); }
  Range* RangeFor(const QARUnicodeString& name) { return RecordFor<Range>(name); }
  // Binds the parameter of a single value when it has none yet; false, nothing changed, when the
  // name is a range's.
  bool BindSingle(const QARUnicodeString& name, const QARIQvoParm_var& parameter) {
    Single* single = SingleFor(name);
    if (!single) return false;
    if (!single->parameter && parameter) single->parameter = parameter;
    return true;
  }
  // Binds both bounds of a range when it has neither yet and both are given; false, nothing
  // changed, when the name is a single value's.
  bool BindRange(const QARUnicodeString& name, const QARIQvoParm_var& minimum, const QARIQvoParm_var& maximum) {
    Range* range = RangeFor(name);
    if (!range) return false;
    if (!range->minimum && !range->maximum && minimum && maximum) {
      range->minimum = minimum;
      range->maximum = maximum;
    }
    return true;
  }
  std::deque<Record>& All() { return records_; }

 private:
  std::deque<Record> records_;  // a deque: records stay where they are as others are added
};
