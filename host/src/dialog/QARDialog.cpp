// Dialogs of the toolkit: their resource chain and their allocation, which a test can make fail
// once.
#include "qar/dialog.h"

#include <new>

#include "ToolkitSession.h"

QAR_IMPLEMENT_CLASS(QARDialog, QARCommand, TypeOfClass_Implementation, "QARNull", "QARHost")

QARDialog::QARDialog(QARCommand* parent, const char* name, QARDlgStyle style)
    : QARCommand(parent, name, QARCommandModeUndefined), style_(style) {}

QARDialog::~QARDialog() = default;

QARString QARDialog::GetResourceFilename(int) const { return QARString(); }

void* QARDialog::operator new(size_t size) noexcept {
  if (qardialog::TakeWindowCreationFailure()) return nullptr;
  return ::operator new(size, std::nothrow);
}

void QARDialog::operator delete(void* p) { QARBaseUnknown::operator delete(p); }
