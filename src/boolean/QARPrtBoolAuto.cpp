// The journal of a boolean operation's operand changes.
#include "boolean/QARPrtBoolAuto.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "framework/commands/FeatureJournalEntry.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/features/boolean.h"
#include "qar/journal.h"

// Writes a journal entry when an operand of a boolean operation changes. The constructor chooses
// the interface name from the late type, and both setters go through Write, which finds the
// receiver on the feature and adds the operand's reference. The late type is therefore given
// twice, to the constructor and to each call.
QAR_PRT_IMPLEMENT_CLASS(QARPrtBoolAuto, QARBaseUnknown, TypeOfClass_Implementation, "Add", "Remove", "Intersect")

namespace {

std::string Upper(const QARUnicodeString& text) {
  std::string upper = text.str();
  // The character is taken as unsigned because toupper is undefined for negative values other than
  // EOF.
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  return upper;
}

}  // namespace

// Each kind is journaled through its own automation interface, the one its feature answers, so
// that a macro can make the change again; an assemble too.
QARPrtBoolAuto::QARPrtBoolAuto(const QARUnicodeString& lateType, const QARBaseUnknown_var& feature)
    : feature_(feature) {
  // Case does not matter here, and a volume kind shares the interface of its plain kind: "Add",
  // "ADD" and "add_volume" all give the add interface. Another text leaves the name null, and
  // Write then writes nothing.
  const std::string kind = Upper(lateType);
  if (kind == "ADD" || kind == "ADD_VOLUME") interfaceName_ = OrvekAdd::ClassName();
  if (kind == "REMOVE" || kind == "REMOVE_VOLUME") interfaceName_ = OrvekRemove::ClassName();
  if (kind == "INTERSECT" || kind == "INTERSECT_VOLUME") interfaceName_ = OrvekIntersect::ClassName();
  if (kind == "ASSEMBLE") interfaceName_ = OrvekAssemble::ClassName();
}

QARPrtBoolAuto::~QARPrtBoolAuto() { feature_ = nullptr; }

HRESULT QARPrtBoolAuto::SetOperatedObject(const QARISpecObject_var& operand, const QARUnicodeString& lateType) {
  return Write("SetOperatedObject", operand, lateType);
}

HRESULT QARPrtBoolAuto::SetOperatingVolume(const QARISpecObject_var& operand, const QARUnicodeString& lateType) {
  return Write("SetOperatingVolume", operand, lateType);
}

HRESULT QARPrtBoolAuto::Write(const char* method, const QARISpecObject_var& operand, const QARUnicodeString& lateType) {
  // The operand is tested before the journal, so a null one gives E_FAIL whether or not a journal
  // records.
  if (!operand) return E_FAIL;
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item || !interfaceName_) return 1;
  const std::string& type = lateType.str();
  QARBaseUnknown_var receiver;
  // The text must match exactly here: "Add" finds the receiver, "ADD" does not.
  if (type == "Add") receiver = QARBaseUnknown_var(OrvekAdd_var(feature_.get()).get());
  if (type == "Remove") receiver = QARBaseUnknown_var(OrvekRemove_var(feature_.get()).get());
  if (type == "Intersect") receiver = QARBaseUnknown_var(OrvekIntersect_var(feature_.get()).get());
  if (type == "Assemble") receiver = QARBaseUnknown_var(OrvekAssemble_var(feature_.get()).get());
  const OrvekReference_var reference = GetReferenceFromSpec(operand.get());
  // The lambda takes the reference by address, so it is meant to be called while this method runs.
  // The operand is argument 1 of the entry.
  WriteFeatureEntry(item.get(), method, interfaceName_, receiver.get(),
                    [&](QARICallTrac2* entry) { entry->SetObjectArgument(1, reference.get(), 1, 1); });
  return 1;
}
