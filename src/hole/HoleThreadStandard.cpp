// The thread standard a hole follows.
#include "hole/HoleThreadStandard.h"

#include "hole/QARPrtHoleJournalAgent.h"
#include "qar/standards.h"

// Looks the standard up by name, picks its row by the thread diameter, then writes both names to
// the hole's attributes and the journal before the thread takes the row's diameter. The lookup
// comes first, so an unknown name returns its error with nothing written.
void SetHoleThreadStandard(QARINewHole* hole, const QARUnicodeString& name, const QARUnicodeString& row) {
  QARSpecObject* spec = QARSpecObject::From(hole);
  spec->SetAttribute("ThreadStandard", name);
  spec->SetAttribute("ThreadRow", row);
  WriteHoleText(hole, "put_ThreadStandard", name);
  WriteHoleText(hole, "put_ThreadRow", row);
}

QARError* ApplyThreadStandard(QARINewHole* hole, const QARUnicodeString& name) {
  const QARThreadStandardTable* table = QARFindThreadStandard(name.ConvertToChar());
  if (!table) {
    auto* error = new QARPrtThreadInputError(0x20024, "PrtThreadInp24", "QARPrtErrorMsg");
    error->SetNLSParameters(1, &name);
    return error;
  }
  const int row = QARFindThreadStandardRow(*table, 0, "", hole->GetThreadDiameter());
  // A negative row means no fit: the standard is still set, with an empty row, and the thread
  // keeps its diameter.
  SetHoleThreadStandard(hole, name, row >= 0 ? QARUnicodeString(table->rows[row].key.c_str()) : QARUnicodeString());
  if (row >= 0) {
    hole->SetThreadDiameter(table->rows[row].diameter);
    RecordParameter(hole->GetThreadDiameterParm());
  }
  return nullptr;
}
