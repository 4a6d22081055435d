// What the shape-design command stack tells a command it starts.
#include "qar/mmui.h"

QAR_IMPLEMENT_CLASS(QARGuiCommandStackInfo, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARGuiCommandStackNotification, QARNotification, TypeOfClass_Implementation, "QARNull", "QARHost")

QARGuiCommandStackInfo::QARGuiCommandStackInfo(int creationMode, const QARISpecObject_var& feature,
                                               const QARUnicodeString& startUpName, const QARUnicodeString& itemName)
    : creationMode_(creationMode), feature_(feature), startUpName_(startUpName), itemName_(itemName) {}

QARGuiCommandStackNotification::QARGuiCommandStackNotification(QARGuiCommandStackInfo* info, int mode)
    : QARNotification(mode), info_(info) {}
