// Weak references to commands: a hidden node under the command stays linked while the command
// lives; the command's destruction unlinks it, which the reference reads as "gone".
#include "qar/vidcheck.h"
#include "qar/weakref.h"

QARBaseUnknown_WR::QARBaseUnknown_WR(QARBaseUnknown* object) {
  if (!QAR_VID_CHECK(object, "pObj")) return;
  if (!QAR_VID_CHECK(object->GetImpl(0) == object, "i_pObj->GetImpl() == i_pObj")) return;
  auto* command = dynamic_cast<QARCommand*>(object);
  if (!QAR_VID_CHECK(command, "weak reference to an object that is not a command")) return;
  watch_ = QARHandle<QARCommand>::Adopt(new QARCommand(command, "WeakReferenceWatch"));
  object_ = object;
}

QARBaseUnknown* QARBaseUnknown_WR::Get() const { return watch_ && watch_->GetFather() ? object_ : nullptr; }
