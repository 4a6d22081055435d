// Dialogs of the toolkit: the dialog tree and who owns a window, the resource chain and its texts,
// the long help of each window, and their allocation, which a test can make fail once.
#include <algorithm>
#include <map>
#include <new>

#include "ToolkitSession.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/dialoghelp.h"
#include "qar/records.h"

// Keeps each dialog in its parent's list of children and, unless that parent is a root window,
// also in the list of those the parent releases. Construction enters both lists; destruction and a
// delayed destruction request take the window out of them, so that it is released once. Help texts
// live outside the objects, in a map keyed by the window's address. Lookups of names, of
// permission for user actions and of resource texts walk down the tree, up the fathers and along
// the resource files.
QAR_IMPLEMENT_CLASS(QARDialog, QARCommand, TypeOfClass_Implementation, "QARNull", "QARHost")

namespace {

struct Helps {
  QARUnicodeString shortHelp, longHelp, help;
};

std::map<const QARDialog*, Helps>& HelpsOfWindows() {
  static std::map<const QARDialog*, Helps> helps;
  return helps;
}

// Looks up with find, so that asking for a help never adds an entry; the member pointer picks
// which of the three texts is returned.
QARUnicodeString HelpOf(const QARDialog* dialog, QARUnicodeString Helps::*kind) {
  const auto found = HelpsOfWindows().find(dialog);
  return found == HelpsOfWindows().end() ? QARUnicodeString() : found->second.*kind;
}

void Erase(std::vector<QARDialog*>& list, QARDialog* dialog) {
  list.erase(std::remove(list.begin(), list.end(), dialog), list.end());
}

// Longer resource chains than this are taken as a class that never ends its chain.
constexpr int kMaxResourceLevels = 64;

}  // namespace

QARDialog::QARDialog(QARCommand* parent, const char* name, QARDlgStyle style)
    : QARCommand(parent, name, QARCommandModeUndefined),
      style_(style),
      dialogParent_(dynamic_cast<QARDialog*>(parent)) {
  // A parent that is a command but no dialog leaves the window outside the tree, with no owner
  // here.
  if (!dialogParent_) return;
  dialogParent_->dialogChildren_.push_back(this);
  if (!dialogParent_->rootWindow_) {
    ownedByParent_ = true;
    dialogParent_->owned_.push_back(this);
  }
}

QARDialog::~QARDialog() {
  // Children are cut loose before any is released: their destructors then find no parent and leave
  // these lists alone while the loop below runs.
  for (QARDialog* child : dialogChildren_) {
    child->dialogParent_ = nullptr;
    child->ownedByParent_ = false;
  }
  std::vector<QARDialog*> owned;
  owned.swap(owned_);
  dialogChildren_.clear();
  for (QARDialog* child : owned) child->Release();
  LeaveDialogParent();
  // A later window may get the same address and would otherwise show this one's helps.
  HelpsOfWindows().erase(this);
}

void QARDlgSetShortHelp(QARDialog* dialog, const QARUnicodeString& help) {
  if (dialog) HelpsOfWindows()[dialog].shortHelp = help;
}

void QARDlgSetLongHelp(QARDialog* dialog, const QARUnicodeString& help) {
  if (dialog) HelpsOfWindows()[dialog].longHelp = help;
}

void QARDlgSetHelp(QARDialog* dialog, const QARUnicodeString& help) {
  if (dialog) HelpsOfWindows()[dialog].help = help;
}

QARUnicodeString QARDlgGetShortHelp(const QARDialog* dialog) { return HelpOf(dialog, &Helps::shortHelp); }
QARUnicodeString QARDlgGetLongHelp(const QARDialog* dialog) { return HelpOf(dialog, &Helps::longHelp); }
QARUnicodeString QARDlgGetHelp(const QARDialog* dialog) { return HelpOf(dialog, &Helps::help); }

void QARDialog::LeaveDialogParent() {
  if (!dialogParent_) return;
  Erase(dialogParent_->dialogChildren_, this);
  if (ownedByParent_) Erase(dialogParent_->owned_, this);
  ownedByParent_ = false;
  dialogParent_ = nullptr;
}

QARDialog* QARDialog::FindDialog(const char* name) const {
  for (QARDialog* child : dialogChildren_) {
    // A window on its way out is no longer there for whoever looks for it.
    if (child->destructionRequested_) continue;
    if (QARString(child->GetName()) == name) return child;
    // Depth first: a match below an earlier child wins over a later sibling. A child being
    // destroyed hides its whole subtree.
    if (QARDialog* found = child->FindDialog(name)) return found;
  }
  return nullptr;
}

void QARDialog::RequestDelayedDestruction() {
  if (destructionRequested_) return;
  destructionRequested_ = true;
  // The parent gives up its claim first, or its destructor would release a window already on its
  // way out.
  if (ownedByParent_) {
    Erase(dialogParent_->owned_, this);
    ownedByParent_ = false;
  }
  QARBaseUnknown::RequestDelayedDestruction();
}

QARString QARDialog::GetResourceFilename(int) const { return QARString(); }

bool QARDialog::IsUserActionAllowed() const {
  // One refusing window anywhere up the chain blocks the user's actions in all windows below it.
  for (const QARCommand* window = this; window; window = window->GetFather())
    if (window->RefusesUserActions()) return false;
  return true;
}

int QARDialog::GetResourceValueFromKey(const QARString& key, QARUnicodeString& value) const {
  for (int level = 0; level < kMaxResourceLevels; ++level) {
    QARString file = GetResourceFilename(level);
    if (file.IsNull()) return 0;
    // The first level that knows the key wins, and within a level the resource catalog comes
    // before the message catalog.
    if (QARRscCatalog::FindResource(file, key, value) || QARMsgCatalog::FindMessage(file, key, value)) return 1;
  }
  return 0;
}

// Being noexcept, a null result makes the new expression yield null without running the
// constructor, so whoever creates a window has to expect null.
void* QARDialog::operator new(size_t size) noexcept {
  if (qardialog::TakeWindowCreationFailure()) return nullptr;
  return ::operator new(size, std::nothrow);
}

void QARDialog::operator delete(void* p) { QARBaseUnknown::operator delete(p); }

void QARDialog::SetVisibility(int visibility) {
  const bool wasShown = visibility_ == QARDlgShow;
  visibility_ = visibility;
  // Only real dialog boxes are recorded, and only when they change between shown and not shown;
  // showing one twice records one event.
  if (!dynamic_cast<QARDlgDialog*>(this) || wasShown == (visibility == QARDlgShow)) return;
  QARRecordEvent({wasShown ? QARRecordKind::DialogHidden : QARRecordKind::DialogShown, GetName()});
}
