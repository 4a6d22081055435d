// The macro journal of the session: recording switch, nested log prohibitions, the items in order
// (each insertion recorded in the undo log) and their reading as macro lines.
#include <map>

#include "qar/automation.h"
#include "qar/brep.h"
#include "qar/features/spec.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/records.h"
#include "qar/undo.h"

namespace {

struct Journal {
  bool recording = false;
  int forbidden = 0;
  std::vector<QARHandle<QARCallTrac2>> items;
};

Journal& journal() {
  static Journal j;
  return j;
}

void resetJournal() { journal() = Journal{}; }
const bool journalResetHooked = (QARAddSessionResetHook(resetJournal), true);

// Names the objects of the lines: one variable per object, numbered per stem in order of first
// appearance; a parameter that is no spec object reads as parameter1, parameter2...
class VariableNamer {
 public:
  std::string operator()(QARBaseUnknown* object) {
    if (!object) return "Nothing";
    if (auto* reference = dynamic_cast<OrvekReference*>(object)) return Reference(reference->GetReferencedObject());
    // A draft's second side reads as its draft's domain.
    if (auto* domain = dynamic_cast<OrvekDraftDomain*>(object); domain && domain->GetPosition() > 1)
      return (*this)(domain->GetDraft()) + ".DraftDomains.Item(" + std::to_string(domain->GetPosition()) + ")";
    QARBaseUnknown* impl = object->GetImpl();
    if (auto it = names_.find(impl); it != names_.end()) return it->second;
    const QARSpecObject* spec = QARSpecObject::From(impl);
    const std::string stem = spec                    ? QARFindAutomationStem(spec->GetLateTypeMeta())
                             : QARIQvoParm_var(impl) ? "parameter"
                                                     : "object";
    std::string name = stem + std::to_string(++counts_[stem]);
    names_.emplace(impl, name);
    named_.emplace_back(name, impl);
    return name;
  }

  const std::vector<std::pair<std::string, QARBaseUnknown*>>& Named() const { return named_; }

 private:
  std::string Reference(QARBaseUnknown* referenced) {
    if (!referenced) return "Nothing";
    if (auto* access = dynamic_cast<QARIBRepAccess*>(referenced)) {
      QARISpecObject_var feature = access->GetSpecObject();
      const std::string label = access->GetCell() ? access->GetCell()->GetLabel() : "";
      return "ref(" + (*this)(feature.get()) + ":" + label + ")";
    }
    return "ref(" + (*this)(referenced) + ")";
  }

  std::map<QARBaseUnknown*, std::string> names_;
  std::vector<std::pair<std::string, QARBaseUnknown*>> named_;
  std::map<std::string, int> counts_;
};

// The record of an item as it is inserted, its objects named in order of insertion.
void RecordItem(const QARCallTrac2& item) {
  static VariableNamer namer;
  static const bool hooked = (QARAddSessionResetHook([] { namer = VariableNamer{}; }), true);
  (void)hooked;
  QARRecord record{QARRecordKind::JournalItem, item.GetReceiverInterface(), item.GetMethod()};
  record.arguments = item.ArgumentTexts(std::ref(namer));
  record.flags = item.GetArgumentFlags();
  // The position of the returned object where the call gives one, else the one its method has.
  record.code = item.GetReturnedPosition() ? item.GetReturnedPosition() : item.GetReturnPosition();
  QARRecordEvent(std::move(record));
}

}  // namespace

QARICallTrac2* QARIExecLogEnv::QueryActiveLog2() {
  (void)journalResetHooked;
  if (!journal().recording || journal().forbidden > 0) return nullptr;
  return new QARCallTrac2;
}

HRESULT QARIExecLogEnv::InsertLogItem(QARICallTrac2* item) {
  auto* call = dynamic_cast<QARCallTrac2*>(item);
  if (!call) return E_INVALIDARG;
  if (!journal().recording) return E_FAIL;
  // An item handed back without a method was taken and not filled: it makes no line.
  if (call->GetMethod().empty()) return S_FALSE;
  journal().items.emplace_back(call);
  RecordItem(*call);
  QARUndoLog::Get().Record([keep = QARHandle<QARCallTrac2>(call)] {
    auto& items = journal().items;
    for (auto it = items.rbegin(); it != items.rend(); ++it)
      if (it->get() == keep.get()) {
        items.erase(std::next(it).base());
        return;
      }
  });
  return S_OK;
}

void QARIExecLogEnv::LogForbidden() { ++journal().forbidden; }

void QARIExecLogEnv::LogAuthorized() {
  if (journal().forbidden > 0) --journal().forbidden;
}

void QARMacroJournal::StartRecording() { journal().recording = true; }
void QARMacroJournal::StopRecording() { journal().recording = false; }
bool QARMacroJournal::IsRecording() { return journal().recording; }
int QARMacroJournal::GetItemCount() { return static_cast<int>(journal().items.size()); }

QARCallTrac2* QARMacroJournal::GetItem(int position) {
  const auto& items = journal().items;
  if (position < 1 || position > static_cast<int>(items.size())) return nullptr;
  return items[static_cast<size_t>(position - 1)].get();
}

std::vector<std::string> QARMacroJournal::GetLines() {
  VariableNamer namer;
  std::vector<std::string> lines;
  for (const auto& item : journal().items) lines.push_back(item->ToLine(std::ref(namer)));
  return lines;
}

std::vector<std::pair<std::string, QARBaseUnknown*>> QARMacroJournal::GetNamedObjects() {
  VariableNamer namer;
  for (const auto& item : journal().items) item->ToLine(std::ref(namer));
  return namer.Named();
}

std::string QARMacroJournal::Print() {
  std::string text;
  for (const auto& line : GetLines()) text += line + "\n";
  return text;
}
