// The thread's journal extension: the creation on the part's shape factory, every other entry on
// the thread.
#include "thread/QARPrtThreadAuto.h"

#include "framework/commands/FeatureJournalEntry.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/automation.h"
#include "qar/features/part.h"
#include "qar/features/thread.h"
#include "qar/journal.h"

// Turns the state of a thread into journal entries that replay as automation calls. Most
// operations read a value from the feature and pass Write a small filler that sets the arguments,
// or refuses and so drops the entry. Callers must therefore change the thread first and journal
// afterwards. The creation entry is built separately, because its receiver is the part's shape
// factory and the thread is its result; a flag keeps it from being written twice.
QAR_PRT_IMPLEMENT_CLASS(QARPrtThreadAuto, QARIPrtThreadAuto, TypeOfClass_DataExtension, "Thread")

QARPrtThreadAuto::QARPrtThreadAuto() : interfaceName_(OrvekThread::ClassName()) {}

// The filler runs before Write returns, which is why callers may capture their locals and
// parameters by reference. Method and receiver are already set when it is called, so it adds only
// arguments.
template <class Fill>
void QARPrtThreadAuto::Write(const char* method, int argumentCount, Fill&& fill) {
  OrvekThread_var receiver(GetImpl());
  if (!receiver) return;
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return;
  item->SetMethod(method, argumentCount);
  item->SetReceiver(interfaceName_, receiver);
  if (fill(item.get())) QARIExecLogEnv::InsertLogItem(item);
}

void QARPrtThreadAuto::AddNewThreadWithOutRef() {
  // The early returns below leave the flag at 0, so a call made without an active journal does not
  // prevent a later one from recording the creation.
  if (creationRecorded_) return;
  QARICallTrac2_var item = ActiveJournalItem();
  if (!item) return;
  QARISpecObject_var thread(GetImpl());
  QARIPrtContainer_var container(thread ? thread->GetFeatContainer().get() : nullptr);
  QARISpecObject_var part = container ? container->GetPart() : QARISpecObject_var();
  // An entry that names no shape factory or no thread would rebuild nothing: it is dropped.
  if (!part || !QARIThread_var(GetImpl())) return;
  // The creation counts as recorded once its entry is written, not before.
  creationRecorded_ = 1;
  item->SetMethod("AddNewThreadWithOutRef", 0, 1);
  item->SetReceiver(OrvekShapeFactory::ClassName(), OrvekShapeFactory_var(part));
  item->SetReturnedObject(1, OrvekThread_var(GetImpl()), 0);
  QARIExecLogEnv::InsertLogItem(item);
}

void QARPrtThreadAuto::WriteFace(const char* method, const char* face) {
  QARIThread_var thread(GetImpl());
  if (!thread) return;
  // Any name other than "LateralFace" selects the limit face.
  const QARISpecObject_var element =
      std::string(face) == "LateralFace" ? thread->GetLateralFace() : thread->GetLimitFace();
  Write(method, 1, [&](QARICallTrac2* item) {
    // A thread without this face gets no entry, since there would be nothing to reference.
    if (!element) return false;
    item->SetObjectArgument(1, GetReferenceFromSpec(element.get()), 1, 1);
    return true;
  });
}

void QARPrtThreadAuto::ReverseDirection() {
  Write("ReverseDirection", 0, [](QARICallTrac2*) { return true; });
}

void QARPrtThreadAuto::put_Side() {
  QARIThread_var thread(GetImpl());
  if (!thread) return;
  const int side = thread->GetSide();
  Write("put_Side", 1, [side](QARICallTrac2* item) {
    item->SetIntegerArgument(1, side);
    return true;
  });
}

// This getter and the two below use the interface without testing it; WriteReal makes that test
// before it calls them.
double QARPrtThreadAuto::Diameter() { return QARIThread_var(GetImpl())->GetDiameter(); }
double QARPrtThreadAuto::Pitch() { return QARIThread_var(GetImpl())->GetPitch(); }
double QARPrtThreadAuto::Depth() { return QARIThread_var(GetImpl())->GetDepth(); }

// The getter is passed as a member pointer, so one body serves three entries: for a pitch of 1.5,
// put_Pitch writes a call with 1.5 as its single argument.
void QARPrtThreadAuto::WriteReal(const char* method, double (QARPrtThreadAuto::*value)()) {
  if (!QARIThread_var(GetImpl())) return;
  const double read = (this->*value)();
  Write(method, 1, [read](QARICallTrac2* item) {
    item->SetRealArgument(1, read);
    return true;
  });
}

void QARPrtThreadAuto::CreateStandardThreadDesignTable(int type) {
  Write("CreateStandardThreadDesignTable", 1, [type](QARICallTrac2* item) {
    if (type != 0 && type != 1) return false;
    item->SetIntegerArgument(1, type);
    return true;
  });
}

void QARPrtThreadAuto::SetExplicitPolarity() {
  QARIPrtThread_var thread(GetImpl());
  // When the interface is missing, -1 fails the range test in the filler and the entry is dropped.
  const int polarity = thread ? thread->GetPolarity() : -1;
  Write("SetExplicitPolarity", 1, [polarity](QARICallTrac2* item) {
    if (polarity != 0 && polarity != 1) return false;
    item->SetIntegerArgument(1, polarity);
    return true;
  });
}

void QARPrtThreadAuto::CreateUserStandardDesignTable(QARUnicodeString& file, QARUnicodeString& name) {
  Write("CreateUserStandardDesignTable", 2, [&](QARICallTrac2* item) {
    // The script call takes the name first and the file second, the reverse of this method's
    // parameters.
    item->SetTextArgument(1, name);
    item->SetTextArgument(2, file);
    return true;
  });
}
