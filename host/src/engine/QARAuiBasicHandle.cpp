// 3D handles: what every handle shares with the engine, sending to its father command.
#include "qar/handles.h"

QAR_IMPLEMENT_CLASS(QARAuiBasicHandle, QARDialogAgent, TypeOfClass_Implementation, "QARNull", "QARHost")

QARAuiBasicHandle::QARAuiBasicHandle(QARCommand* father, const char* name) : QARDialogAgent(name) { SetFather(father); }
QARAuiBasicHandle::~QARAuiBasicHandle() = default;

void QARAuiBasicHandle::SendAndDelete(QARNotification* notification) { SendNotification(GetFather(), notification); }
