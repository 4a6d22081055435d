// The corner setback command's entries: made by its class name, and its application of a value
// to several corners offered to others.
#include "fillet/commands/QARPrtModifySetBackCom.h"
#include "framework/registration/QARPrtRegistrations.h"

QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(QARPrtModifySetBackCom, const QARPrtSetBackRequest*);
QAR_PRT_TIE_EXTENSION(QARIApplyQvoParmToMultiple, QARPrtModifySetBackCom);
